#include "match/IndicatorLayer.h"

#include <string>

#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "match/Indicator.h"
#include "match/IndicatorEdges.h"
#include "match/LocationIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TweenAlpha.h"

namespace {
// Label sizes in pixels of a 960-high screen.
constexpr float kNameSize = 21;
constexpr float kNameOutline = 2;
constexpr float kArrowSize = 34;
constexpr float kArrowGap = 9;  // from the plate's rim to the arrow's centre
// The plate is drawn at a tenth of its units, so that its widths read as authored.
constexpr float kPlateScale = 0.1f;
constexpr float kPlateHeight = 230;
constexpr float kPlateRim = 25;
constexpr float kDigits = 165;
constexpr float kFade = 0.3f;    // seconds
constexpr float kMarkerGap = 6;  // between two markers spread along an edge

GameObject* Point(GameObject* parent, const std::string& name) {
    return ScreenKit::Widget(parent, name, {0, 0}, {0, 0}, {0, 0});
}

Image* Plain(GameObject* o, Color color, float radius) {
    auto* image = o->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = radius;
    image->raycastTarget = false;
    return image;
}

Indicator* Create(GameObject* layer, size_t index) {
    GameObject* root = ScreenKit::Fill(layer, "Indicator_" + std::to_string(index));
    auto* group = root->AddComponent<CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* fade = root->AddComponent<TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = kFade;
    fade->Sample(1);
    auto* indicator = root->AddComponent<Indicator>();
    auto* place = root->AddComponent<LocationIndicator>();
    indicator->locationIndicator = place;
    indicator->twn_Alpha = fade;
    place->indicator = indicator;

    // The arrow is drawn first, so that the plate covers its root.
    GameObject* rotational = Point(root, "UiRotational");
    rotational->SetActive(false);
    place->UiRotational = rotational->transform();
    Image* arrow =
        ScreenKit::Icon(rotational, KitIcon::ArrowRight, kArrowSize, {0.5f, 0.5f}, {0, 0});
    // The kit's arrow points right; at no rotation this one points up.
    arrow->transform()->SetLocalEulerAngles({0, 0, 90});
    indicator->imageRenders.push_back(arrow);
    place->arrowGap = kArrowGap;

    GameObject* stational = Point(root, "UiStational");
    place->UiStational = stational->transform();
    GameObject* holder = Point(stational, "Plate");
    holder->transform()->SetLocalScale({kPlateScale, kPlateScale, 1});
    indicator->plateScale = kPlateScale;
    place->plate = holder->transform();
    GameObject* rim = ScreenKit::Widget(holder, "img_BGKill", {0.5f, 0.5f}, {0, 0},
                                        {Indicator::kPlateWidth1, kPlateHeight});
    indicator->img_BGKill = Plain(rim, KitStyle::kOutlineColor, kPlateHeight / 2);
    GameObject* face = ScreenKit::Fill(rim, "Face", kPlateRim);
    indicator->imageRenders.push_back(Plain(face, Color::white(), kPlateHeight / 2 - kPlateRim));
    Text* digits = ScreenKit::Label(face, "0", kDigits, {0.5f, 0.5f}, {0, 4},
                                    {Indicator::kPlateWidth3, kPlateHeight});
    digits->outlineWidth = kNameOutline / kPlateScale;
    digits->gameObject()->SetName("txt_KillCount");
    indicator->txt_KillCount = digits;

    float nameY = kPlateHeight * kPlateScale / 2 + kNameSize * 0.6f;
    Text* name = ScreenKit::Label(stational, "", kNameSize, {0.5f, 0.5f}, {0, nameY},
                                  {260, kNameSize * 1.4f});
    name->outlineWidth = kNameOutline;
    name->gameObject()->SetName("txt_NamePlayer");
    indicator->txt_NamePlayer = name;

    root->SetActive(false);
    return indicator;
}
}  // namespace

std::vector<Ref<Indicator>> IndicatorLayer::Build(Transform* parent, size_t count) {
    GameObject* layer = GameObject::Create("indicatorCanvas", parent);
    auto* canvas = layer->AddComponent<Canvas>();
    // Canvas units are then pixels of a 960-high screen.
    canvas->referenceResolution = {540, 960};
    canvas->matchWidthOrHeight = 1;
    canvas->sortingOrder = kSortingOrder;
    // Nothing paints without a UI font (headless runs): the layer then stays
    // out of the per-frame widget pass, and the indicators still place themselves.
    canvas->SetEnabled(TextMetrics::HasFont());
    auto* edges = layer->AddComponent<IndicatorEdges>();
    edges->markerSize = {Indicator::kPlateWidth3 * kPlateScale + kMarkerGap,
                         kArrowSize + kMarkerGap};
    std::vector<Ref<Indicator>> indicators;
    indicators.reserve(count);
    for (size_t i = 0; i < count; ++i) indicators.push_back(Create(layer, i));
    return indicators;
}
