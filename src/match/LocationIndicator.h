#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

class Camera;
class GameObject;
class Indicator;
class Transform;

// Places an indicator every physics step: the label over its fighter while
// the fighter is on screen, else the label and the edge arrow at the screen
// edge, pointing toward it. Screen values are pixels, origin bottom left;
// graphics are drawn for a 960-pixel-high screen and scaled by
// `rateResolution`. The label stays above the banner when one can show.
class LocationIndicator : public Component {
  public:
    // How far in from the edge the label and arrow sit, in 960-high pixels.
    static constexpr float kEdgeMargin = 32;

    Ref<Indicator> indicator;
    Ref<GameObject> TargetToIndicate;  // the fighter's obj_CenterIndicator
    Ref<Transform> targetTransform;
    float rateResolution = 1;    // screen height / 960
    float standardHeight = 960;  // pixels: the height a 16:9 layout would use
    float highBanner = 0;        // pixels
    Ref<Camera> mainCam;
    Ref<Transform> UiRotational;  // the edge arrow
    Ref<Transform> UiStational;   // the label
    Vector3 pos;                  // the target's screen point; z is its depth before the camera
    Vector3 pos_Display;          // where the label goes, before edge placement
    bool isOnScreen = false;
    float lastUpdateTime = 0;  // not read
    // The kill-point plate under `UiStational`. Off screen it steps back
    // from the arrow toward the centre, `arrowGap` label units clear of it.
    Ref<Transform> plate;
    float arrowGap = 0;

    // Binds the target (or none) and its transform.
    void SetTarget(GameObject* target);

    void Start() override;
    void FixedUpdate() override;

    // Puts the label and the arrow at the edge point toward `display`.
    void UpdateOffScreen(Vector3 display, bool isInFront);

    // Width x 16 / 9 on screens taller than 16.5:9, else the height.
    static float StandardHeight(int width, int height);
    // 0 when no banner can show (the scene flag or ads off), else `highBanner`.
    float BottomLimit() const;

  private:
    void TakeScreen();
    float LabelLift() const;
    // How far the plate reaches from its centre toward the arrow, in label units.
    float PlateReach(float angle) const;
    bool LabelShown() const;
    // Screen pixels to the canvas units of the indicator's widgets.
    Vector3 ToCanvas(Vector2 screen) const;

    int screenWidth_ = 0, screenHeight_ = 0;
    float pixelsPerUnit_ = 1;
    bool hadTarget_ = false;
};
