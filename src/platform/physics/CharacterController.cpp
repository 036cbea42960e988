#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

// Gap left after a push-out, so that rounding does not leave the circle still touching the solid
// it was just moved away from.
constexpr float kSkin = 1e-3f;

// A solid's outline on the ground plane: a circle, or a rectangle given by
// its centre, two unit axes and half extents.
struct Footprint {
    bool circle = false;
    Vector2 c, u, v;
    float r = 0, hu = 0, hv = 0;
    float top = 0;
};

Vector2 Flat(Vector3 p) {
    return {p.x, p.z};
}

// Reduces a solid to the outline Penetration can test. An upright capsule (or sphere) gives an
// exact circle and an upright box an exact rotated rectangle.
Footprint Outline(const WorldShape& s) {
    Footprint f;
    Aabb box = s.bounds();
    f.top = box.max.y;
    if (s.kind == WorldShape::Kind::Capsule && std::fabs(s.a.x - s.b.x) < 1e-4f &&
        std::fabs(s.a.z - s.b.z) < 1e-4f) {
        f.circle = true;
        f.c = Flat(s.a);
        f.r = s.radius;
        return f;
    }
    // The absolute value accepts an upside-down box too; the limit allows a tilt of about 2.5
    // degrees.
    if (s.kind == WorldShape::Kind::Box && std::fabs(s.axis[1].y) > 0.999f) {
        f.c = Flat(s.center);
        f.u = Vector2(s.axis[0].x, s.axis[0].z).normalized();
        f.v = Vector2(s.axis[2].x, s.axis[2].z).normalized();
        f.hu = s.half.x;
        f.hv = s.half.z;
        return f;
    }
    // Tilted shapes block by their bounds.
    f.c = {(box.min.x + box.max.x) * 0.5f, (box.min.z + box.max.z) * 0.5f};
    f.u = {1, 0};
    f.v = {0, 1};
    f.hu = (box.max.x - box.min.x) * 0.5f;
    f.hv = (box.max.z - box.min.z) * 0.5f;
    return f;
}

// How far a circle at `p` of radius `r` sinks into `f`, and the way out.
float Penetration(const Footprint& f, Vector2 p, float r, Vector2& normal) {
    Vector2 d = p - f.c;
    if (f.circle) {
        float dist = d.magnitude();
        float depth = f.r + r - dist;
        if (depth <= 0) return 0;
        // With coinciding centres there is no direction to divide out, so x is picked and the push
        // still has a unit normal.
        normal = dist > 1e-6f ? d / dist : Vector2(1, 0);
        return depth;
    }
    float a = Vector2::Dot(d, f.u), b = Vector2::Dot(d, f.v);
    // The circle's centre is inside the rectangle, so it leaves through the nearest side and then
    // by its own radius. With hu 2, hv 1, a 1.5, b 0 and r 0.5, outU is 0.5 and outV is 1, so the
    // push is 1.0 along +u.
    if (std::fabs(a) <= f.hu && std::fabs(b) <= f.hv) {
        float outU = f.hu - std::fabs(a), outV = f.hv - std::fabs(b);
        if (outU < outV) {
            normal = f.u * (a < 0 ? -1.0f : 1.0f);
            return outU + r;
        }
        normal = f.v * (b < 0 ? -1.0f : 1.0f);
        return outV + r;
    }
    // The centre is outside, so the nearest point of the rectangle decides. With hu 2, hv 1, a
    // 2.3, b 0 and r 0.5, that point is 0.3 away and the depth is 0.2.
    Vector2 q = f.c + f.u * std::clamp(a, -f.hu, f.hu) + f.v * std::clamp(b, -f.hv, f.hv);
    Vector2 e = p - q;
    float dist = e.magnitude();
    if (dist >= r) return 0;
    normal = e / dist;
    return r - dist;
}

// The gap between two boxes of one orientation (the city's blocks) when it
// is narrower than `width` along one axis and they face each other along
// the other: a box that fills it. A fighter cannot pass such a gap, and its
// mouth would catch it like a notch as it slides along the row.
bool Bridge(const Footprint& a, const Footprint& b, float width, Footprint& out) {
    if (a.circle || b.circle) return false;
    float bu, bv;
    if (std::fabs(Vector2::Dot(a.u, b.u)) > 0.9999f) {
        bu = b.hu;
        bv = b.hv;
    } else if (std::fabs(Vector2::Dot(a.u, b.v)) > 0.9999f) {
        bu = b.hv;
        bv = b.hu;
    } else {
        return false;
    }
    Vector2 d = b.c - a.c;
    float du = Vector2::Dot(d, a.u), dv = Vector2::Dot(d, a.v);
    float gapU = std::fabs(du) - a.hu - bu, gapV = std::fabs(dv) - a.hv - bv;
    // The filler across one of a's axes: `gap` wide just past a's face on b's
    // side (`centre`, b's offset along it), along the faces' common stretch
    // on the other axis.
    auto fill = [&](float gap, float centre, float ha, float overlapLo, float overlapHi,
                    bool acrossU) {
        if (gap <= 0 || gap >= width || overlapHi <= overlapLo) return false;
        float mid = centre > 0 ? ha + gap * 0.5f : -ha - gap * 0.5f;
        float side = (overlapLo + overlapHi) * 0.5f;
        out = a;
        out.c = a.c + (acrossU ? a.u * mid + a.v * side : a.u * side + a.v * mid);
        out.hu = acrossU ? gap * 0.5f : (overlapHi - overlapLo) * 0.5f;
        out.hv = acrossU ? (overlapHi - overlapLo) * 0.5f : gap * 0.5f;
        out.top = std::min(a.top, b.top);
        return true;
    };
    return fill(gapU, du, a.hu, std::max(-a.hv, dv - bv), std::min(a.hv, dv + bv), true) ||
           fill(gapV, dv, a.hv, std::max(-a.hu, du - bu), std::min(a.hu, du + bu), false);
}

}  // namespace

void CharacterController::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void CharacterController::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CharacterController::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CharacterController::BuildWorldShape(WorldShape& out) const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.z));
    float halfCore = std::max(0.0f, height_ * std::fabs(s.y) * 0.5f - r);
    Vector3 c = t->TransformPoint(center_);
    // Uses the world's up rather than the object's, so the capsule stays upright when the object
    // tilts. Move relies on this: both ends share one x and z.
    out = WorldShape::Capsule(c - Vector3::up() * halfCore, c + Vector3::up() * halfCore, r);
}

CharacterController::CollisionFlags CharacterController::Move(Vector3 delta) {
    Transform* t = transform();
    WorldShape cap = worldShape();
    float r = cap.radius;
    float bottom = cap.a.y - r, top = cap.b.y + r;
    Vector2 start = Flat(cap.a);
    Vector2 step = Flat(delta);

    // Kept between moves: a move allocates nothing once they have grown.
    thread_local std::vector<Footprint> blocking, support;
    blocking.clear();
    support.clear();
    solids_.clear();
    if (PhysicsWorld* world = PhysicsWorld::Find()) {
        Aabb area = cap.bounds();
        // Wide enough to see both sides of a gap narrower than the fighter.
        area = area.Union(area.Translated(delta)).Expanded(2 * r + kSkin * 10);
        world->CollectSolids(area, *t, solids_);
    }
    for (const WorldShape& s : solids_) {
        Aabb box = s.bounds();
        if (box.min.y >= top) continue;
        (box.max.y > bottom + stepOffset_ + kSkin ? blocking : support).push_back(Outline(s));
    }
    for (size_t i = 0, walls = blocking.size(); i < walls; ++i)
        for (size_t j = i + 1; j < walls; ++j)
            if (Footprint gap; Bridge(blocking[i], blocking[j], 2 * r, gap))
                blocking.push_back(gap);

    uint8_t flags = None;
    // The deepest overlap goes first: where two solids meet in one face, the
    // face pushes the fighter straight out and the corner at the seam, no
    // longer touched, cannot turn it back.
    auto resolve = [&](Vector2& p) {
        for (int iteration = 0; iteration < 8; ++iteration) {
            float deepest = 0;
            Vector2 out;
            for (const Footprint& f : blocking) {
                Vector2 n;
                float depth = Penetration(f, p, r, n);
                if (depth <= deepest) continue;
                deepest = depth;
                out = n;
            }
            if (deepest <= 0) return true;
            p += out * (deepest + kSkin);
            flags |= Sides;
        }
        Vector2 n;
        for (const Footprint& f : blocking)
            if (Penetration(f, p, r, n) > kSkin) return false;
        return true;
    };

    // Short sub-steps so that a long move cannot jump over a thin wall.
    Vector2 p = start;
    float length = step.magnitude();
    int n = std::clamp(static_cast<int>(std::ceil(length / std::max(0.5f * r, 0.01f))), 1, 64);
    for (int i = 0; i < n; ++i) {
        Vector2 before = p;
        p += step / float(n);
        if (!resolve(p)) {
            p = before;
            break;
        }
    }

    float supportTop = -Mathf::Infinity;
    for (const Footprint& f : support) {
        Vector2 ignored;
        if (Penetration(f, p, r - kSkin, ignored) > 0) supportTop = std::max(supportTop, f.top);
    }
    float newBottom = bottom + delta.y;
    bool supported = supportTop > -Mathf::Infinity;
    if (supported && newBottom < supportTop) newBottom = supportTop;
    isGrounded_ = supported && newBottom - supportTop <= 0.01f;
    if (isGrounded_) flags |= Below;

    Vector2 moved = p - start;
    t->SetPosition(t->position() + Vector3(moved.x, newBottom - bottom, moved.y));
    flags_ = static_cast<CollisionFlags>(flags);
    return flags_;
}
