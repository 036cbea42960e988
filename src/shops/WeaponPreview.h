#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Camera;
class GameObject;
class Image;
class Obj_3D;
class Texture2D;
class Transform;
struct WeaponData;

// The shop's live view of a weapon: the model turns on a stage of its own
// far below the city, drawn every frame by a camera of its own into a
// picture shown by `image`. Headless runs draw nothing and show the
// weapon's stand-in picture instead. Lives on the image's widget; the stage
// shows while the widget does.
class WeaponPreview : public Component {
  public:
    Ref<Image> image;
    float degreesPerSecond = 45;

    // Puts weapon `weapon` (its shop pose) on the stage in place of the last
    // one; returns the model, or null when it has none.
    Obj_3D* Show(const WeaponData& weapon, int32_t idWeapon);
    // The transform the model sits under (the card's `tran_3D`).
    Transform* holder();
    // Shows the model's current colours (and the stand-in's).
    void Repaint();
    // A short pop of the turning model: the unlock's celebration.
    void Celebrate();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Frame();

    Ref<GameObject> stage_;
    Ref<Transform> spinner_, holder_;
    Ref<Camera> camera_;
    Ref<Obj_3D> model_;
    std::shared_ptr<Texture2D> picture_;
    int32_t idWeapon_ = -1;
    float pop_ = 0;  // seconds left of the celebration
};
