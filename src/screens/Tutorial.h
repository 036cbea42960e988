#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/input/Input.h"

class GameObject;
class Image;
class Sprite;

// The touch hint over the start of a match: a hand that drags across a
// track, shown while the finger is up and hidden while it is down, so that
// the first presses teach drag-to-run and release-to-throw. It goes for good
// after the third press, or at the first press of a player who has already
// done well. The hand is a key cap or a stick when the keys or a pad were
// used last.
class Tutorial : public Component {
  public:
    int32_t amountRelease = 0;  // presses counted since it was first enabled
    Ref<GameObject> obj_All;    // the hint's picture
    Ref<GameObject> obj_Hand;   // the hand; it moves on its own tween
    Ref<Image> img_Hand;        // its picture, after the device last used

    void Awake() override;
    void Update() override;

    // The hand and the track under `parent`, hidden; the hint itself.
    static Tutorial* Create(GameObject* parent);

  private:
    static bool PlayerDoneWell();
    static std::shared_ptr<Sprite> PictureOf(InputDevice device);
    void ShowDevice(InputDevice device);
    InputDevice shownDevice_ = InputDevice::Pointer;
    bool held_ = false;  // a press was down last frame
};
