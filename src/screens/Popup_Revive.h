#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "screens/PopupBase.h"

class AudioSource;
class GameObject;
class Image;
class Text;
struct Sprite;

// The revive offer after the player's death: a gold revive (once per match,
// while the player's isRebornCount is 0) or a rewarded video, within a
// countdown of `time` seconds of game time that stands still while the
// video covers the screen. Running out, or declining, closes the popup and
// runs `onCancel` once, which ends the match.
//
// The opener (the screen manager's ShowPopup_Revive) calls Prepare, then Show.
class Popup_Revive : public PopupBase {
  public:
    int32_t time = 5;         // seconds left
    int32_t goldRevive = 50;  // price of a gold revive
    Ref<Text> txt_Time, txt_Gold;
    Ref<GameObject> obj_BtnGold, obj_BtnVideoAds;
    std::function<void()> onOk;      // nothing calls it
    std::function<void()> onCancel;  // run once when the popup closes without a revive
    bool isFirebase_Click = false;
    std::shared_ptr<Sprite> sprite_BtnOn, sprite_BtnOff;
    Ref<Image> img_BtnVideoAds;
    std::string nameMode;
    Ref<AudioSource> audio_Count2, audio_Click;

    // The price at a rank: rank × 50 + 50, within 32 bits.
    static int32_t PriceForRank(int32_t rank);
    // The opener's settings: 5 seconds, the price of the save's rank shown
    // in digits, and the action that ends the match.
    void Prepare(int32_t rank, std::function<void()> cancel);

    void Show() override;
    void Close(bool hideForm) override;
    void BtnOk();
    void BtnVideoAds();
    void BtnClose();
    Sequence CountTime();

    // The template at "Popup/Popup_Revive": the shell, texts, buttons and
    // their bindings.
    static void BuildTemplate(GameObject& root);

  private:
    void Revived();
    // The click event of the first press in a showing, by gold or by video.
    void PostClickOnce(bool byGold);
    // "Revive_" followed by the current mode record's name, or "Error".
    static std::string PlacementName();
    SequenceHandle countdown_;
};
