#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Rect.h"

class Camera;
class GameObject;
class Indicator;
class IndicatorEdges;
class Transform;

// Places an indicator every physics step: the label over its fighter while
// the fighter is on screen, else the label and the edge arrow at the screen
// edge, pointing toward it. Screen values are pixels, origin bottom left;
// graphics are drawn for a 960-pixel-high screen and scaled by
// `rateResolution`. The label stays above the banner when one can show,
// below the HUD's top widgets, and clear of its fighter's head.
class LocationIndicator : public Component {
  public:
    enum class Edge { None, Top, Bottom, Left, Right };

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
    // The top of the fighter's head, which the label sits above; or none.
    Ref<Transform> headTop;

    // Binds the target (or none), its transform and the head top.
    void SetTarget(GameObject* target, Transform* head = nullptr);

    void Start() override;
    void FixedUpdate() override;

    // Puts the label and the arrow at the edge point toward `display`.
    void UpdateOffScreen(Vector3 display, bool isInFront);

    // Width x 16 / 9 on screens taller than 16.5:9, else the height.
    static float StandardHeight(int width, int height);
    // 0 when no banner can show (the scene flag or ads off), else `highBanner`.
    float BottomLimit() const;
    // The rectangle, in pixels, on whose sides the edge markers sit.
    Rect EdgeBounds() const;
    // The side the marker was put on by the last step; None while on screen.
    Edge edge() const { return edge_; }
    // Where on that side it was put, pixels, before markers were spread.
    Vector2 edgePoint() const { return edgePoint_; }
    // Moves the label and the arrow to a point of the screen, pixels.
    void MoveMarker(Vector2 screen);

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
    Edge edge_ = Edge::None;
    Vector2 edgePoint_;
    Ref<IndicatorEdges> edges_;
};
