#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/render/Ray.h"

class RenderTexture;

// A perspective view from its object's transform (looking along forward).
// Screen points are pixels of the target (or the screen), origin bottom
// left, z = depth in world units along the camera's forward. Viewport
// points are the same in [0, 1].
class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.55f, 0.78f, 0.95f, 1};
    int cullingMask = -1;  // bit per layer
    float depth = 0;       // cameras draw in increasing depth
    // Draws here instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    // Width over height: the target's unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // `z` of the point is the depth in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Draws this camera now (into its target when set).
    void Render();

    // The enabled camera tagged "MainCamera", else the first enabled one, else null.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::optional<float> aspect_;
};
