#include "kit/AxeHead.h"

IconCanvas::Shape AxeHead::Shape(Vector2 hub) {
    return IconCanvas::Intersect(IconCanvas::Polygon({{0.32f, 0.8f},
                                                      {0.52f, 0.75f},
                                                      {0.84f, 1.0f},
                                                      {0.84f, 0.3f},
                                                      {0.52f, 0.57f},
                                                      {0.32f, 0.52f}}),
                                 IconCanvas::Circle(hub, 0.48f));
}
