/*
 * Shows how to steer: a picture of the input device slides along a track until the player has got
 * the idea. Create builds the hint hidden; once it is shown, Update matches the picture to the
 * device last used, hides the moving parts during a touch and counts touches as they begin. The
 * hint goes away after the third touch, or at the first one when the save already shows good
 * results.
 */
#include "screens/Tutorial.h"

#include "kit/IconCanvas.h"
#include "kit/ScreenKit.h"
#include "match/ArenaTouch.h"
#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TweenPosition.h"

namespace {
using K = ScreenKit;
constexpr float kTrackWidth = 620, kTrackHeight = 220, kHandSize = 200;

// A finger pointing up from a fist, white with a dark rim.
std::shared_ptr<Sprite> HandPicture() {
    // Drawn on the first call and shared from then on; the other pictures are cached the same way.
    static std::shared_ptr<Sprite> sprite;
    if (sprite) return sprite;
    using C = IconCanvas;
    // Y grows upwards: the fist sits around 0.32 and the finger's tip is at 0.88.
    C::Shape hand = C::Union(C::Box({0.5f, 0.32f}, {0.22f, 0.2f}, 0.1f),
                             C::Segment({0.43f, 0.5f}, {0.43f, 0.88f}, 0.075f));
    hand = C::Union(hand, C::Segment({0.3f, 0.36f}, {0.22f, 0.52f}, 0.065f));
    IconCanvas canvas(128);
    // The grown dark shape goes first; the hand drawn over it leaves a rim 0.04 wide.
    canvas.Fill(C::Grow(hand, 0.04f), Color(0.1f, 0.12f, 0.2f, 0.9f));
    canvas.Fill(hand, Color(0.85f, 0.88f, 0.95f, 1), Color::white());
    sprite = Sprite::Create(canvas.ToTexture());
    return sprite;
}

// A key cap with an arrow to each side: the keys that steer.
std::shared_ptr<Sprite> KeysPicture() {
    static std::shared_ptr<Sprite> sprite;
    if (sprite) return sprite;
    using C = IconCanvas;
    C::Shape cap = C::Box({0.5f, 0.5f}, {0.4f, 0.3f}, 0.08f);
    // The tips at 0.16 and 0.84 mirror each other about the middle and stay inside the cap, which
    // reaches from 0.1 to 0.9.
    C::Shape arrows = C::Union(C::Polygon({{0.16f, 0.5f}, {0.38f, 0.66f}, {0.38f, 0.34f}}),
                               C::Polygon({{0.84f, 0.5f}, {0.62f, 0.34f}, {0.62f, 0.66f}}));
    IconCanvas canvas(128);
    canvas.Fill(C::Grow(cap, 0.04f), Color(0.1f, 0.12f, 0.2f, 0.9f));
    canvas.Fill(cap, Color(0.85f, 0.88f, 0.95f, 1), Color::white());
    // Filled last, or the cap would cover the arrows.
    canvas.Fill(arrows, Color(0.1f, 0.12f, 0.2f, 1));
    sprite = Sprite::Create(canvas.ToTexture());
    return sprite;
}

// A stick on its base, seen from above: the pad's left stick.
std::shared_ptr<Sprite> StickPicture() {
    static std::shared_ptr<Sprite> sprite;
    if (sprite) return sprite;
    using C = IconCanvas;
    // A ring 0.08 wide, from radius 0.34 to 0.42.
    C::Shape base = C::Subtract(C::Circle({0.5f, 0.5f}, 0.42f), C::Circle({0.5f, 0.5f}, 0.34f));
    C::Shape knob = C::Circle({0.5f, 0.5f}, 0.22f);
    IconCanvas canvas(128);
    // The whole disc is darkened first, so the gap between ring and knob stays shaded.
    canvas.Fill(C::Grow(C::Circle({0.5f, 0.5f}, 0.42f), 0.04f), Color(0.1f, 0.12f, 0.2f, 0.6f));
    canvas.Fill(base, Color(0.85f, 0.88f, 0.95f, 1));
    canvas.Fill(C::Grow(knob, 0.03f), Color(0.1f, 0.12f, 0.2f, 0.9f));
    canvas.Fill(knob, Color(0.85f, 0.88f, 0.95f, 1), Color::white());
    sprite = Sprite::Create(canvas.ToTexture());
    return sprite;
}

// The track the hand drags along: a bar with an arrow head at each end.
std::shared_ptr<Sprite> TrackPicture() {
    static std::shared_ptr<Sprite> sprite;
    if (sprite) return sprite;
    using C = IconCanvas;
    // The bar ends at 0.2 and 0.8, where the bases of the two arrow heads stand.
    C::Shape bar = C::Segment({0.2f, 0.5f}, {0.8f, 0.5f}, 0.035f);
    C::Shape left = C::Polygon({{0.04f, 0.5f}, {0.2f, 0.64f}, {0.2f, 0.36f}});
    C::Shape right = C::Polygon({{0.96f, 0.5f}, {0.8f, 0.36f}, {0.8f, 0.64f}});
    C::Shape track = C::Union(bar, C::Union(left, right));
    IconCanvas canvas(128);
    canvas.Fill(C::Grow(track, 0.025f), Color(0.1f, 0.12f, 0.2f, 0.6f));
    canvas.Fill(track, Color(1, 0.85f, 0.3f, 0.95f));
    sprite = Sprite::Create(canvas.ToTexture());
    return sprite;
}
}  // namespace

Tutorial* Tutorial::Create(GameObject* parent) {
    // 620 by 420: the track's height plus the hand's.
    GameObject* root = K::Widget(parent, "Tutorial", {0.5f, 0.32f}, {0, 0},
                                 {kTrackWidth, kTrackHeight + kHandSize});
    auto* hint = root->AddComponent<Tutorial>();
    GameObject* all = K::Fill(root, "obj_All");
    auto* track = K::Widget(all, "Track", {0.5f, 0.7f}, {0, 0}, {kTrackWidth, kTrackHeight})
                      ->AddComponent<Image>();
    track->sprite = TrackPicture();
    track->raycastTarget = false;
    GameObject* hand = K::Widget(all, "obj_Hand", {0.5f, 0.5f}, {0, 0}, {kHandSize, kHandSize});
    auto* picture = hand->AddComponent<Image>();
    picture->sprite = HandPicture();
    picture->raycastTarget = false;
    // Back and forth along the track, as a finger drags.
    auto* swipe = hand->AddComponent<TweenPosition>();
    // The hand swings from -186 to 186 (0.3 * 620), 20 units below its anchor.
    swipe->from = {-kTrackWidth * 0.3f, -kHandSize * 0.1f, 0};
    swipe->to = {kTrackWidth * 0.3f, -kHandSize * 0.1f, 0};
    swipe->duration = 0.9f;
    swipe->ease = Ease::OutCubic;
    // Keeps the hand moving even while game time is slowed or stopped.
    swipe->ignoreTimeScale = true;
    // Each finish starts the opposite run: after a forward one the direction is not negative, so
    // it plays backward, and the other way round, without end.
    swipe->onFinished.AddListener([swipe] { swipe->Play(swipe->direction() < 0); });
    swipe->PlayForward();
    hint->obj_All = all;
    hint->obj_Hand = hand;
    hint->img_Hand = picture;
    root->SetActive(false);
    return hint;
}

void Tutorial::Awake() {
    amountRelease = 0;
}

// Either result is enough: a `top` of 5 in the first mode passes and 6 does not; a `bestCore` of 5
// in the second passes and 4 does not. Without a save the answer is false and the hint stays.
bool Tutorial::PlayerDoneWell() {
    if (!DataLoader::gameSave || !DataLoader::gameSave->gameMode) return false;
    const auto& modes = *DataLoader::gameSave->gameMode;
    return (modes.size() > 0 && modes[0].top < 6) || (modes.size() > 1 && modes[1].bestCore > 4);
}

void Tutorial::Update() {
    GameManager* gm = GameManager::instance.get();
    // The third touch brings the count to 3 and the next Update hides the hint, even if the game
    // has stopped running by then.
    if (amountRelease > 2) {
        gameObject()->SetActive(false);
        return;
    }
    // Touches outside a running game are not counted.
    if (!gm || !gm->isGameRunning) return;
    ShowDevice(Input::lastDevice());
    const bool held = ArenaTouch::held();
    // Counts a touch when it begins, so a long drag counts once.
    if (ArenaTouch::began()) ++amountRelease;
    if (held) {
        if (obj_All) obj_All->SetActive(false);
        // Asked only during a touch, so even an experienced player sees the hint until the first
        // one.
        if (PlayerDoneWell()) gameObject()->SetActive(false);
    } else if (held_ && obj_All) {
        // Reached on the first frame after a release, when held_ still tells of the frame before.
        obj_All->SetActive(true);
    }
    // Updated last, because the release test above needs the previous frame's value.
    held_ = held;
}

// Touch, and whatever else is neither keys nor gamepad, gets the hand.
std::shared_ptr<Sprite> Tutorial::PictureOf(InputDevice device) {
    switch (device) {
        case InputDevice::Keys:
            return KeysPicture();
        case InputDevice::Gamepad:
            return StickPicture();
        default:
            return HandPicture();
    }
}

void Tutorial::ShowDevice(InputDevice device) {
    // Called on each running frame, so the sprite is replaced only when the device changes.
    if (shownDevice_ == device) return;
    shownDevice_ = device;
    if (Image* picture = img_Hand.get()) picture->sprite = PictureOf(device);
}
