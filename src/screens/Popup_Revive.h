#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "screens/PopupBase.h"

class Text;

// The revive offer after the player's death: a countdown of `time` seconds
// of game time (5 shows 5 down to 0 and closes after 6 s) and the price.
// Closing it without a revive, by the close button or the countdown, runs
// `onCancel` once. The gold and video revives come with the revive screen.
class Popup_Revive : public PopupBase {
  public:
    int32_t time = 5;         // seconds left
    int32_t goldRevive = 50;  // the opener sets it
    Ref<Text> txt_Time, txt_Gold;
    std::function<void()> onCancel;  // run once when closed without a revive

    void Show() override;
    void Close(bool showUIForm) override;

  private:
    Sequence CountTime();
    SequenceHandle countdown_;
};
