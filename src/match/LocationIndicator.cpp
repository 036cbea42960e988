/*
 * Turns a fighter's world position into a screen point each physics step and puts its label there,
 * or slides label and arrow onto an inset rectangle along the ray from the screen centre.
 * TakeScreen caches the screen size, scales and banner height that the placement steps read, so it
 * has to run before them; FixedUpdate repeats it when the camera is missing or the screen size
 * changes. Off screen, the side and the point chosen are kept for reading after the step.
 */
#include "match/LocationIndicator.h"

#include <algorithm>
#include <cmath>

#include "match/CharacterBase.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/IndicatorEdges.h"
#include "match/MatchRoster.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Taller than 16.5:9 counts as a tall screen.
constexpr float kTallRatio = 1.8333334f;
// The banner's height on the 2560-pixel-high reference.
constexpr float kBannerHeight = 207;
constexpr float kBannerReference = 2560;
// In 960-high pixels, since FixedUpdate multiplies the lift by `rateResolution`: 30 becomes 60 on
// a 1920-pixel-high screen.
constexpr float kLabelLift = 30;

void Show(Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

bool InZombieCity() {
    return DataLoader::gameSave && DataLoader::gameSave->idMode == GameModeId::ZombieCity;
}

PlayerController* ThePlayer() {
    MatchRoster* gui = MatchRoster::Current();
    return gui ? gui->playerInstance.get() : nullptr;
}
}  // namespace

float LocationIndicator::StandardHeight(int width, int height) {
    // 1080 x 2400 has a ratio of 2.22 and gives 1920; the width test keeps a zero width out of the
    // division.
    if (width > 0 && float(height) / float(width) > kTallRatio) return float(width) * 16 / 9;
    return float(height);
}

// With neither a manager nor a save loaded, the banner's room is still reserved.
float LocationIndicator::BottomLimit() const {
    GameManager* gm = GameManager::instance.get();
    bool noBanner =
        (gm && gm->isNoBanner) || (DataLoader::gameSave && DataLoader::gameSave->isRemoveAds);
    return noBanner ? 0 : highBanner;
}

Rect LocationIndicator::EdgeBounds() const {
    float margin = kEdgeMargin * rateResolution;
    float low = BottomLimit() + margin;
    float band = edges_ ? edges_->TopBand() : 0;
    // Holding the top at or above `low` keeps the height from going negative and gives the clamp
    // in UpdateOffScreen the ordered limits it requires, even when the margins and the top band
    // use up the screen.
    float high = std::max(low, float(screenHeight_) - margin - band);
    return {margin, low, std::max(0.0f, float(screenWidth_) - 2 * margin), high - low};
}

void LocationIndicator::SetTarget(GameObject* target, Transform* head) {
    TargetToIndicate = target;
    targetTransform = target ? target->transform() : nullptr;
    headTop = head;
    // Lets FixedUpdate tell a fighter that has vanished from an indicator that was never bound;
    // binding null therefore doesn't switch the object off.
    hadTarget_ = target != nullptr;
}

void LocationIndicator::Start() {
    if (!TargetToIndicate) return;
    TakeScreen();
}

void LocationIndicator::TakeScreen() {
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();
    // The follow rig drives the main camera.
    if (!mainCam) mainCam = Camera::main();
    if (Transform* layer = transform()->parent()) edges_ = layer->GetComponent<IndicatorEdges>();
    if (GameObject* target = TargetToIndicate.get()) targetTransform = target->transform();
    standardHeight = StandardHeight(screenWidth_, screenHeight_);
    // Scales with the 16:9 height, not the real one: 1080 x 2400 gives 1920 / 2560 x 207 = 155.25
    // pixels, while `rateResolution` there is 2.5.
    highBanner = standardHeight / kBannerReference * kBannerHeight;
    rateResolution = float(screenHeight_) / 960;
    auto* rt = GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    pixelsPerUnit_ = canvas ? canvas->scaleFactor() : 1;
    // The canvas applies its own scale factor on top, so it is divided out here.
    float s = rateResolution / pixelsPerUnit_;
    if (UiRotational) UiRotational->SetLocalScale({s, s, s});
    if (UiStational) UiStational->SetLocalScale({s, s, s});
}

// Distance from the centre of a rectangle to its border along the arrow's direction: the nearer of
// the vertical and horizontal sides. Half sizes of 40 x 20 give 20 at angle 0 and 40 at a quarter
// turn. The starting sum is never shorter than the true distance, and the thresholds skip a
// division by nearly zero.
float LocationIndicator::PlateReach(float angle) const {
    Vector2 half = indicator ? indicator->plateHalfSize : Vector2{};
    // The arrow's way out is the label's up turned by `angle`.
    float dx = std::fabs(std::sin(angle)), dy = std::fabs(std::cos(angle));
    float reach = half.x + half.y;
    if (dx > 1e-4f) reach = std::min(reach, half.x / dx);
    if (dy > 1e-4f) reach = std::min(reach, half.y / dy);
    return reach;
}

Vector3 LocationIndicator::ToCanvas(Vector2 screen) const {
    return {screen.x / pixelsPerUnit_, screen.y / pixelsPerUnit_, 0};
}

float LocationIndicator::LabelLift() const {
    const CharacterBase* shown = indicator ? indicator->data.get() : nullptr;
    const PlayerController* player = ThePlayer();
    int32_t playerLevel = player ? player->level : 0;
    if (!shown || shown == player) return float(playerLevel) + kLabelLift;
    // A level 8 fighter seen by a level 5 player gets 8 + 30 - 5 = 33, while the player's own
    // label gets 35.
    return float(shown->level) + kLabelLift - float(playerLevel);
}

bool LocationIndicator::LabelShown() const {
    if (!InZombieCity()) return true;
    const CharacterBase* shown = indicator ? indicator->data.get() : nullptr;
    // The null test matters: without it, no fighter and no player would compare equal and show the
    // label.
    return shown && shown == ThePlayer();
}

void LocationIndicator::FixedUpdate() {
    if (!TargetToIndicate) {
        // The fighter is gone: a label frozen where it last stood would mislead.
        if (hadTarget_) {
            hadTarget_ = false;
            gameObject()->SetActive(false);
        }
        return;
    }
    // Comes after the missing-target check, so an indicator whose fighter is gone is still
    // switched off when labels aren't placed here.
    if (const RenderSystem* render = RenderSystem::Current(); render && !render->placesLabels)
        return;
    if (!mainCam || Screen::width() != screenWidth_ || Screen::height() != screenHeight_)
        TakeScreen();
    Camera* cam = mainCam.get();
    Transform* target = targetTransform.get();
    if (!cam || !target) return;

    pos = cam->WorldToScreenPoint(target->position());
    pos_Display = {pos.x, pos.y + rateResolution * LabelLift(), 0};
    bool inFront = pos.z >= 0;
    // Close up a fighter is taller on screen than the lift: the plate goes above its head.
    if (Transform* head = headTop.get(); head && inFront && indicator) {
        // Half the plate's height above the head point, as the plate is placed by its centre; the
        // maximum below can only raise the label.
        float clear = cam->WorldToScreenPoint(head->position()).y +
                      rateResolution * indicator->plateHalfSize.y;
        pos_Display.y = std::max(pos_Display.y, clear);
    }
    // A point behind the camera projects mirrored, possibly inside the screen.
    isOnScreen = inFront && 0 < pos_Display.x && pos_Display.x < float(screenWidth_) &&
                 BottomLimit() < pos_Display.y && pos_Display.y < float(screenHeight_);

    Show(UiStational.get(), LabelShown());
    Text* name = indicator ? indicator->txt_NamePlayer.get() : nullptr;
    if (name) name->gameObject()->SetActive(isOnScreen);
    if (isOnScreen) {
        edge_ = Edge::None;
        Show(UiRotational.get(), false);
        if (UiRotational) UiRotational->SetLocalEulerAngles({0, 0, 180});
        if (UiStational) UiStational->SetLocalPosition(ToCanvas({pos_Display.x, pos_Display.y}));
        // Undoes the step back from the arrow that UpdateOffScreen gave the plate.
        if (plate) plate->SetLocalPosition({0, 0, 0});
        return;
    }
    Show(UiRotational.get(), true);
    UpdateOffScreen(pos_Display, inFront);
}

// Leaves `edgePoint_` alone, so the point from before any spreading stays readable.
void LocationIndicator::MoveMarker(Vector2 screen) {
    Vector3 at = ToCanvas(screen);
    if (UiStational) UiStational->SetLocalPosition(at);
    if (UiRotational) UiRotational->SetLocalPosition(at);
}

void LocationIndicator::UpdateOffScreen(Vector3 display, bool isInFront) {
    Vector2 c{float(screenWidth_) / 2, float(screenHeight_) / 2};
    Vector2 v{display.x - c.x, display.y - c.y};
    if (!isInFront) v = -v;
    // Measured from straight up, counter-clockwise: a target above gives 0, one to the right -90
    // degrees.
    float angle = std::atan2(v.y, v.x) - Mathf::PI / 2;
    float cosA = std::cos(angle);
    // The negated slope of the ray, so points on it satisfy y = -m * x.
    float m = cosA / std::sin(angle);
    float margin = kEdgeMargin * rateResolution;
    Vector2 b{c.x - margin, c.y - margin};
    // The banner below and the HUD above shorten the sides.
    Rect bounds = EdgeBounds();
    float low = bounds.yMin() - c.y, high = bounds.yMax() - c.y;
    if (cosA > 0)
        v = {-b.y / m, high};
    else
        v = {b.y / m, low};
    edge_ = cosA > 0 ? Edge::Top : Edge::Bottom;
    // Past a side, the ray is cut there instead. On 1080 x 1920, `b` is (476, 896): a direction of
    // (500, 2000) has m = -4 and meets the top at x = 224, while (2000, 500) has m = -0.25,
    // reaches x = 3584 and so ends on the right at y = 119.
    if (v.x > b.x) {
        v = {b.x, -b.x * m};
        edge_ = Edge::Right;
    } else if (v.x < -b.x) {
        v = {-b.x, b.x * m};
        edge_ = Edge::Left;
    }
    // A side arrow low down would otherwise sit behind the banner, high up under the HUD.
    v.y = std::clamp(v.y, low, high);
    // From centre-relative back to pixels from the bottom left.
    v += c;
    edgePoint_ = v;
    MoveMarker(v);
    if (UiRotational) UiRotational->SetLocalEulerAngles({0, 0, angle * Mathf::Rad2Deg});
    if (plate) {
        float back = PlateReach(angle) + arrowGap;
        // The arrow points along (-sin, cos), so this is the opposite way; at angle 0 the plate
        // moves straight down.
        plate->SetLocalPosition({std::sin(angle) * back, -std::cos(angle) * back, 0});
    }
}
