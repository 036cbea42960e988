/*
 * Keeps a hidden banner strip and a hidden full-screen card on one high-sorted canvas and makes
 * them follow AdNetwork. Awake builds both parts once and stores the pieces that change;
 * LateUpdate needs them, so the building has to come first. Each frame LateUpdate asks the network
 * what is visible, switches the two parts on or off and rewrites the card's texts, picture and
 * progress bar. Presses go the other way, straight to AdNetwork, and show here only when a later
 * poll reports a changed state.
 */
#include "services/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/KitButton.h"
#include "kit/KitIcons.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderDevice.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using K = ScreenKit;
constexpr int kSortingOrder = 32000;  // above every screen and popup
constexpr float kCardWidth = 940;
constexpr float kCardHeight = 1320;
constexpr Color kAdBlue = Color::FromBytes(34, 104, 200);
constexpr Color kAdSky = Color::FromBytes(120, 196, 255);

Image* Plate(GameObject* o, Color color, float radius, bool catchesPointer = false) {
    auto* image = o->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = radius;
    // Off by default, so that decorative plates do not take the pointer from a button; the banner
    // strip and the full-screen backdrop turn it on.
    image->raycastTarget = catchesPointer;
    return image;
}

// The yellow "广告" tag every ad carries.
void AdTag(GameObject* parent, Vector2 anchor, Vector2 offset) {
    GameObject* tag = K::Widget(parent, "AdTag", anchor, offset, {96, 48});
    Plate(tag, KitStyle::kGold, 10);
    Text* t = K::Label(tag, "广告", KitStyle::kSmall, {0.5f, 0.5f}, {0, 1}, {96, 48},
                       KitStyle::kTextDark);
    t->outlineWidth = 0;
}

}  // namespace

// The network is told about a viewer last, when both parts exist to show an ad. Without a render
// device it is told there is none.
void AdOverlay::Awake() {
    GameObject* canvasObject = GameObject::Create("AdCanvas", transform());
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->referenceResolution = {1080, 1920};
    canvas->screenMatchMode = Canvas::ScaleMode::Expand;
    canvas->sortingOrder = kSortingOrder;
    BuildBanner(canvasObject);
    BuildFullScreen(canvasObject);
    AdNetwork::SetViewer(RenderDevice::Current() != nullptr);
}

// Withdraws the viewer, so that the network does not go on waiting for presses that can no longer
// come.
void AdOverlay::OnDestroy() {
    AdNetwork::SetViewer(false);
}

void AdOverlay::BuildBanner(GameObject* canvas) {
    GameObject* strip = GameObject::Create("Banner", canvas->transform());
    auto* rt = strip->AddComponent<RectTransform>();
    // The anchors span the bottom edge, so a width delta of 0 means the full canvas width, while
    // the bottom pivot makes the strip grow upward by kBannerHeight.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {0, kBannerHeight};
    // A banner takes the touches that land on it, as a real one does.
    bannerBack = Plate(strip, Color::black(), 0, true);
    GameObject* icon = K::Widget(strip, "AppIcon", {0, 0.5f}, {130, -4}, {112, 112});
    Plate(icon, KitStyle::kOrange, 24);
    K::Icon(icon, KitIcon::Crown, 84);
    Text* name = K::Label(strip, "豆豆小菜园", KitStyle::kBody, {0, 0.5f}, {270, 22}, {420, 60});
    name->alignment = TextAnchor::MiddleLeft;
    Text* line = K::Label(strip, "种菜浇水，轻松一刻", KitStyle::kSmall, {0, 0.5f}, {270, -30},
                          {420, 44}, KitStyle::kGreyText);
    line->alignment = TextAnchor::MiddleLeft;
    line->outlineWidth = 0;
    GameObject* get = K::Widget(strip, "Install", {1, 0.5f}, {-36, -4}, {200, 92});
    // This plate ignores the pointer, so a touch on it falls through to the strip behind.
    Plate(get, KitStyle::kGreen, 22);
    K::Label(get, "下载", KitStyle::kBody, {0.5f, 0.5f}, {0, 2}, {200, 92});
    AdTag(strip, {0, 1}, {8, -8});
    banner = strip;
    // Starts hidden; LateUpdate shows it once the network reports a banner colour.
    strip->SetActive(false);
}

// Builds one card that serves both formats. Texts that depend on the ad start empty and are filled
// by LateUpdate.
void AdOverlay::BuildFullScreen(GameObject* canvas) {
    GameObject* root = K::Fill(canvas, "FullScreenAd");
    // Nothing of the game shows or takes touches behind a full-screen ad.
    Plate(root, Color::FromBytes(6, 8, 20, 250), 0, true);
    K::Panel panel = K::MakePanel(root, "广告", {kCardWidth, kCardHeight});
    title = panel.title;
    GameObject* body = panel.body;

    GameObject* artBox = K::Widget(body, "Art", {0.5f, 1}, {0, -30}, {kCardWidth - 80, 640});
    Plate(artBox, kAdBlue, KitStyle::kPanelRadius);
    // The box is 940 - 80 = 860 wide and the sky 940 - 112 = 828, which leaves a 16-unit rim on
    // both sides, equal to the gap at the top. Keep the two widths in step.
    Plate(K::Widget(artBox, "Sky", {0.5f, 1}, {0, -16}, {kCardWidth - 112, 300}), kAdSky,
          KitStyle::kPanelRadius - 12);
    // The crown is only a first picture: LateUpdate sets the sprite for the current format.
    art = K::Icon(artBox, KitIcon::Crown, 320, {0.5f, 0.5f}, {0, 40});
    AdTag(artBox, {0, 1}, {20, -20});
    headline = K::Label(artBox, "", KitStyle::kTitle, {0.5f, 0}, {0, 40}, {kCardWidth - 120, 96});

    countdown = K::Label(body, "", KitStyle::kNumber * 1.6f, {0.5f, 1}, {0, -700}, {400, 120},
                         KitStyle::kGold);
    GameObject* bar = K::Widget(body, "Progress", {0.5f, 1}, {0, -840}, {kCardWidth - 160, 28});
    Plate(bar, KitStyle::kPlate, 14);
    progress = Plate(K::Fill(bar, "Played", 4), KitStyle::kGreen, 10);
    // Filled makes fillAmount decide how much of the bar is drawn, so LateUpdate never has to
    // resize it.
    progress->type = Image::Type::Filled;
    hint = K::Label(body, "", KitStyle::kSmall, {0.5f, 1}, {0, -890}, {kCardWidth - 120, 50},
                    KitStyle::kGreyText);
    learnMore = K::Button(body, "BtnLearnMore", K::Look::Primary, "了解更多", {560, 132}, {0.5f, 0},
                          {0, 40});
    // The handlers capture nothing and call static functions, so they hold no pointer to this
    // component.
    learnMore->button->onClick.AddListener([] { AdNetwork::ViewerClick(); });
    // Placed on the panel's root rather than its body, and shifted 22 units up and right from the
    // top right corner.
    close = K::IconPress(panel.root, "BtnCloseAd", KitIcon::Close, 104, {1, 1}, {22, 22});
    close->button->onClick.AddListener([] { AdNetwork::ViewerClose(); });
    fullScreen = root;
    root->SetActive(false);
}

void AdOverlay::LateUpdate() {
    std::optional<Color> strip = AdNetwork::visibleBanner();
    // The colour is set before the strip is switched on, so it does not appear in the previous
    // banner's colour.
    if (strip) bannerBack->color = *strip;
    if (banner->activeSelf() != strip.has_value()) banner->SetActive(strip.has_value());

    std::optional<AdScreen> ad = AdNetwork::fullScreen();
    if (fullScreen->activeSelf() != ad.has_value()) fullScreen->SetActive(ad.has_value());
    // The banner is handled above this return because it must also follow the network when no
    // full-screen ad is up. The hidden card keeps its old contents, which is harmless only as long
    // as both branches below write the same five fields: title, headline, countdown, progress and
    // hint.
    if (!ad) return;
    const bool video = ad->format == AdFormat::Rewarded;
    art->sprite = KitIcons::Get(video ? KitIcon::Video : KitIcon::Crown);
    close->gameObject()->SetActive(ad->closable);
    if (video) {
        headline->text = ad->rewardEarned ? "奖励已获得!" : "看完视频领奖励";
        title->text = "广告 · 奖励视频";
        // Rounded up, so that a started second still counts: 4.2 s left reads "5" and 0.3 s reads
        // "1".
        countdown->text =
            ad->rewardEarned ? "完成" : std::to_string(int(std::ceil(ad->secondsLeft)));
        // The clamp keeps the share within 0..1 if the shown time runs past the video's length.
        progress->fillAmount =
            float(std::clamp(ad->secondsShown / AdNetwork::kRewardedSeconds, 0.0, 1.0));
        hint->text = ad->rewardEarned ? "点击右上角关闭" : "现在关闭将无法获得奖励";
    } else {
        title->text = "广告";
        headline->text = "豆豆小菜园";
        // Counts down to the moment the ad may be closed, not to its end. With a limit of 3 s, 1.2
        // s shown leaves 1.8, which reads "2"; the text goes blank once the ad is closable.
        double left = AdNetwork::kInterstitialCloseAfter - ad->secondsShown;
        countdown->text = ad->closable ? "" : std::to_string(int(std::ceil(left)));
        progress->fillAmount =
            float(std::clamp(ad->secondsShown / AdNetwork::kInterstitialCloseAfter, 0.0, 1.0));
        hint->text = ad->closable ? "点击右上角关闭" : "广告结束后可关闭";
    }
}
