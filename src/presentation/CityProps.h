#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"

class Mesh;
class Transform;

// The look of a city's props (trees, benches, cars): they never change, so
// their parts are collected as they are added and joined into one renderer,
// a material slot per colour, nearest the camera's side (south) first.
class CityProps {
  public:
    void Tree(Vector3 at);
    void Bench(Vector3 at, float yaw);
    void Car(Vector3 at, float yaw);
    // The "PropsLook" object under `parent`; nothing when no prop was added.
    void Build(Transform* parent);

  private:
    struct Part {
        std::shared_ptr<Mesh> mesh;
        Color color;
        Matrix4x4 transform;
        float z;  // of the prop, for the order of drawing
    };
    void Add(const std::shared_ptr<Mesh>& mesh, Color color, const Matrix4x4& prop,
             Vector3 position, Vector3 scale);

    std::vector<Part> parts_;
};
