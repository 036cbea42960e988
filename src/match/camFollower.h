#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

class Camera;
class GameObject;
class Transform;

// The camera rig of a match scene. It moves the rig between the framings of
// the player (menu, skin shop, match) and stretches the match framing on
// screens taller than 16:9. The rig hangs under a follow point that trails
// the target and backs off as the player's range ring grows past the reach
// the framing holds, so the camera follows the player whatever the framing
// state and the whole ring stays in view.
class camFollower : public Component {
  public:
    static inline Ref<camFollower> Instance;

    Ref<Camera> _camera;              // the camera under the rig
    Ref<GameObject> obj_Shot_Camera;  // the screenshot camera; hidden at start
    Ref<Transform> target;            // defaults to the player fighter
    Vector3 positionOffset;           // the last offset from the target
    // Menu framing: pitch (degrees), depth ratio, height (x; y unused).
    float angle_1 = 40;
    float rateXY_1 = 1;
    Vector2 remapDistance_1{10, 0};
    // Skin-shop framing, as the menu's.
    float angle_CharSkin = 30;
    float rateXY_CharSkin = 1;
    Vector2 remapDistance_CharSkin{6, 0};
    // Match framing: pitch and the rig's local position under the follow point.
    float angle_2 = 50;
    Vector3 localPosition_2{0, 19.15f, -16.07f};
    float rate21_9 = 1;  // tall-screen stretch of localPosition_2
    float angle_EndGame = 0, rate_EndGame = 0;
    Vector2 remapDistance_EndGame;
    Vector3 targetPos;         // the position being approached
    float distance = 0;        // the height of the last framing
    Ref<Transform> thisTrans;  // the rig; defaults to this object's transform
    // The framing under way; back to State_Idle once arrived.
    static constexpr int32_t State_Idle = 0;
    static constexpr int32_t State_Menu = 1;
    static constexpr int32_t State_Match = 2;
    static constexpr int32_t State_CharSkin = 3;
    static constexpr int32_t State_MenuAtOnce = 4;  // the menu framing without easing
    int32_t state = State_Idle;
    // How fast the follow point closes on the target (per second), and the
    // range ring's radius that the match framing shows whole: the start
    // reach, which fills most of a 16:9 screen's width.
    float followSharpness = 6;
    float reachFramed = 7;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Switches the camera's object off and on again.
    void ResetMainCamera();
    // Shows the screenshot camera and restarts the main camera.
    void EnableCamera();

  private:
    void Follow(bool snap);
    // The follow point's scale: how far the view backs off for the ring.
    float Zoom() const;
    void FrameAround(float angle, float rateXY, float height, bool atOnce);
    void FrameMatch();
};
