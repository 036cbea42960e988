/*
 * Draws anti-aliased pictures from shapes that are functions: given a point of the unit square,
 * with y upwards, they return a distance that is negative inside. The factories and combinators
 * only wrap functions in one another, and nothing is evaluated until Fill or Erase hands the
 * result to Paint. Paint turns distance into pixel coverage and blends over what is there, so the
 * order of fills matters. ToTexture copies the finished pixels out.
 */
#include "kit/IconCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture2D.h"

// The buffer is sized from the clamped size_, so size_ must be declared before pixels_.
IconCanvas::IconCanvas(int size)
    : size_(std::max(8, size)), pixels_(size_t(size_) * size_, Color::clear()) {}

void IconCanvas::Paint(const Shape& shape, const std::function<Color(Vector2)>& colorAt,
                       bool erase) {
    float px = 1.0f / size_;
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            Vector2 p{(x + 0.5f) * px, (y + 0.5f) * px};
            // Coverage falls from 1 to 0 across one pixel at the outline: a centre on it gets 0.5,
            // one a quarter pixel inside 0.75, one half a pixel outside 0.
            float cover = std::clamp(0.5f - shape(p) / px, 0.0f, 1.0f);
            if (cover <= 0) continue;
            Color& d = pixels_[size_t(y) * size_ + x];
            // Handled before colorAt is called, because Erase passes an empty function, which
            // would throw.
            if (erase) {
                d.a *= 1 - cover;
                continue;
            }
            Color s = colorAt(p);
            float sa = s.a * cover;
            // Source-over with colours not multiplied by alpha, hence the division in mix. Half
            // coverage of an opaque colour on a clear pixel gives alpha 0.5 and the unmixed
            // colour; on an opaque pixel, alpha 1 and the average.
            float a = sa + d.a * (1 - sa);
            if (a <= 0) continue;
            auto mix = [&](float sc, float dc) { return (sc * sa + dc * d.a * (1 - sa)) / a; };
            d = Color(mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), a);
        }
}

void IconCanvas::Fill(const Shape& shape, Color color) {
    Paint(
        shape, [&](Vector2) { return color; }, false);
}

// The gradient spans the canvas, not the shape: one between y 0.4 and 0.6 shows only the middle
// fifth.
void IconCanvas::Fill(const Shape& shape, Color bottom, Color top) {
    Paint(
        shape, [&](Vector2 p) { return Color::Lerp(bottom, top, p.y); }, false);
}

void IconCanvas::Erase(const Shape& shape) {
    Paint(shape, nullptr, true);
}

std::shared_ptr<Texture2D> IconCanvas::ToTexture() const {
    auto t = std::make_shared<Texture2D>(size_, size_);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) t->SetPixel(x, y, pixels_[size_t(y) * size_ + x]);
    // Keeps filtering at one border from blending in the opposite one.
    t->wrapMode = TextureWrapMode::Clamp;
    t->Apply();
    return t;
}

IconCanvas::Shape IconCanvas::Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return Vector2::Distance(p, centre) - radius; };
}

// Measures to a box shrunk by the corner radius, then takes the radius off again. For half size
// 0.46 and radius 0.18, the middle of the right side has qx 0.18 and qy -0.28, which gives 0.18 -
// 0.18 = 0.
IconCanvas::Shape IconCanvas::Box(Vector2 centre, Vector2 halfSize, float cornerRadius) {
    return [=](Vector2 p) {
        float qx = std::fabs(p.x - centre.x) - halfSize.x + cornerRadius;
        float qy = std::fabs(p.y - centre.y) - halfSize.y + cornerRadius;
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
    };
}

// Clamping h to the two ends makes them round. The ends must differ, as their squared distance is
// the divisor.
IconCanvas::Shape IconCanvas::Segment(Vector2 a, Vector2 b, float halfWidth) {
    return [=](Vector2 p) {
        Vector2 ab = b - a, ap = p - a;
        float h = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        return Vector2::Distance(p, a + ab * h) - halfWidth;
    };
}

IconCanvas::Shape IconCanvas::Polygon(std::vector<Vector2> v) {
    return [v = std::move(v)](Vector2 p) {
        // Distance to the nearest edge, signed by the crossing count.
        float best = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            Vector2 e = v[j] - v[i], w = p - v[i];
            float h = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.0f, 1.0f);
            best = std::min(best, Vector2::Distance(w, e * h));
            // An edge counts only if its ends lie on different sides of p.y, so a level edge never
            // reaches the division.
            if ((v[i].y > p.y) != (v[j].y > p.y) &&
                p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

IconCanvas::Shape IconCanvas::Grow(Shape shape, float amount) {
    return [=](Vector2 p) { return shape(p) - amount; };
}

IconCanvas::Shape IconCanvas::Union(Shape a, Shape b) {
    return [=](Vector2 p) { return std::min(a(p), b(p)); };
}

IconCanvas::Shape IconCanvas::Intersect(Shape a, Shape b) {
    return [=](Vector2 p) { return std::max(a(p), b(p)); };
}

// Negating b swaps its inside and outside, so this is a intersected with all that is not b.
IconCanvas::Shape IconCanvas::Subtract(Shape a, Shape b) {
    return [=](Vector2 p) { return std::max(a(p), -b(p)); };
}

// Turns the sample point the opposite way, so positive degrees turn the shape anticlockwise: at
// 90, a point above the pivot reads what was to its right.
IconCanvas::Shape IconCanvas::Rotate(Shape shape, Vector2 pivot, float degrees) {
    float r = -degrees * 3.14159265f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return [=](Vector2 p) {
        Vector2 d = p - pivot;
        return shape(pivot + Vector2{c * d.x - s * d.y, s * d.x + c * d.y});
    };
}

// Multiplying by the factor restores true distances, so edges stay one pixel soft. At 0.8, a point
// 0.4 from the pivot reads the shape at 0.5.
IconCanvas::Shape IconCanvas::Scale(Shape shape, Vector2 pivot, float factor) {
    return [=](Vector2 p) { return shape(pivot + (p - pivot) / factor) * factor; };
}

// Ten corners 36 degrees apart, outer and inner in turn, starting with an outer one at the top.
IconCanvas::Shape IconCanvas::Star(Vector2 centre, float outerRadius, float innerRadius) {
    std::vector<Vector2> corners;
    for (int i = 0; i < 10; ++i) {
        float angle = 3.14159265f / 2 + i * 3.14159265f / 5;
        float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre + Vector2{r * std::cos(angle), r * std::sin(angle)});
    }
    return Polygon(std::move(corners));
}
