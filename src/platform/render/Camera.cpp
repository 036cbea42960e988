/*
 * Converts points between world, viewport and screen space, and finds and draws cameras. World
 * points go through the view matrix and a perspective divide to the viewport, then are scaled by
 * the target's pixel size; the way back undoes these steps, and rays are built from two such
 * points. Enabling adds the camera to the render system's list, which main and allCameras read.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}
int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    return float(pixelWidth()) / float(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // A scale of one keeps the object's own scale from stretching the view.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one())
        .inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(world);
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // Points on the camera plane have no projection; keep them finite.
    float z = std::fabs(v.z) < 1e-6f ? 1e-6f : v.z;
    float nx = v.x / (z * tanHalf * aspect());
    float ny = v.y / (z * tanHalf);
    // At 90 degrees and aspect 2, a view point (10, -10, 10) has nx = 0.5 and ny = -1, giving
    // (0.75, 0, 10). The true depth is returned, so callers can tell a point behind the camera by
    // its negative z.
    return {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z};
}

// Inverse of WorldToViewportPoint: (0.75, 0, 10) gives local x = 0.5 * 10 * 1 * 2 = 10. At z = 0
// any viewport point lands on the camera position, so callers must supply a depth.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float z = viewport.z;
    Vector3 local{(viewport.x * 2 - 1) * z * tanHalf * aspect(), (viewport.y * 2 - 1) * z * tanHalf,
                  z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Any greater depth at the same viewport point lies on the same line from the camera, so one
    // unit further is enough for the direction.
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Render() {
    if (auto* system = RenderSystem::Current()) system->RenderCamera(*this);
}

Camera* Camera::main() {
    auto* system = RenderSystem::Current();
    if (!system) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : system->cameras()) {
        if (!c->enabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        // Remembered as the fallback while the search for a tagged camera goes on.
        if (!first) first = c;
    }
    return first;
}

// Returns the list by value, so a caller can enable or disable cameras while looping over it.
std::vector<Camera*> Camera::allCameras() {
    auto* system = RenderSystem::Current();
    return system ? system->cameras() : std::vector<Camera*>{};
}

void Camera::OnEnable() {
    if (auto* system = RenderSystem::Current()) system->Register(this);
}

void Camera::OnDisable() {
    if (auto* system = RenderSystem::Current()) system->Unregister(this);
}
