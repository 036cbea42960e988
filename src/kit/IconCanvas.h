#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

class Texture2D;

// A small square picture painted from signed-distance shapes, anti-aliased
// over one pixel. Shapes are in unit coordinates: (0, 0) bottom left,
// (1, 1) top right; a shape's distance is negative inside. Painting
// composites straight-alpha colour over what is there.
class IconCanvas {
  public:
    using Shape = std::function<float(Vector2)>;

    // `size` in pixels, at least 8.
    explicit IconCanvas(int size);

    void Fill(const Shape& shape, Color color);
    // A vertical gradient from `bottom` (y = 0) to `top` (y = 1) inside the shape.
    void Fill(const Shape& shape, Color bottom, Color top);
    // Removes what the shape covers.
    void Erase(const Shape& shape);
    std::shared_ptr<Texture2D> ToTexture() const;

    static Shape Circle(Vector2 centre, float radius);
    static Shape Box(Vector2 centre, Vector2 halfSize, float cornerRadius = 0);
    // A stroke from a to b with round caps, `halfWidth` to either side.
    static Shape Segment(Vector2 a, Vector2 b, float halfWidth);
    // Any simple polygon, corners in order.
    static Shape Polygon(std::vector<Vector2> corners);
    // The shape grown by `amount` (shrunk when negative), rounding its corners.
    static Shape Grow(Shape shape, float amount);
    static Shape Union(Shape a, Shape b);
    static Shape Intersect(Shape a, Shape b);
    static Shape Subtract(Shape a, Shape b);
    // The shape turned by `degrees` counter-clockwise about `pivot`.
    static Shape Rotate(Shape shape, Vector2 pivot, float degrees);
    // The shape grown about `pivot` by `factor` (above 0).
    static Shape Scale(Shape shape, Vector2 pivot, float factor);
    // A five-pointed star.
    static Shape Star(Vector2 centre, float outerRadius, float innerRadius);

  private:
    void Paint(const Shape& shape, const std::function<Color(Vector2)>& colorAt, bool erase);

    int size_;
    std::vector<Color> pixels_;  // straight alpha, row 0 at the bottom
};
