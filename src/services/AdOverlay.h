#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameObject;
class Image;
class KitButton;
class Text;

// Shows the simulated network's ads in the window, over every screen, in
// the screens' kit look and labelled "广告": the banner as a strip at the
// bottom, an interstitial as a full-screen card whose close button appears
// after 3 s, a rewarded video as a full-screen card with a 5-second
// countdown that may be closed early. It draws what AdNetwork reports and
// sends the viewer's presses back; it holds no ad state of its own.
// Created by MaxManager on its object; it makes the network wait for a
// viewer only when a window draws (headless ads complete at once).
class AdOverlay : public Component {
  public:
    static constexpr float kBannerHeight = 155;  // canvas units of the 1920 reference

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // The parts, for tests and the look tool.
    Ref<GameObject> banner;
    Ref<Image> bannerBack;  // the colour the network set behind the banner
    Ref<GameObject> fullScreen;
    Ref<Text> title;      // the card's strip, starting with "广告"
    Ref<Text> headline;   // what the ad advertises, or the reward line
    Ref<Text> countdown;  // seconds left: of the video, or until the close button
    Ref<Text> hint;
    Ref<Image> art;
    Ref<Image> progress;  // the video's played share
    Ref<KitButton> close;
    Ref<KitButton> learnMore;

  private:
    void BuildBanner(GameObject* canvas);
    void BuildFullScreen(GameObject* canvas);
};
