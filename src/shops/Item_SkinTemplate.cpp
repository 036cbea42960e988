// The layout of a skin tile: the preview frame behind a raised face, the
// picture, and the marks of each state over it.
#include "kit/KitIcons.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shops/Item_Skin.h"

void Item_Skin::BuildTemplate(GameObject& root) {
    using K = ScreenKit;
    auto* item = root.AddComponent<Item_Skin>();
    auto* rt = root.AddComponent<RectTransform>();
    // Anchor and pivot both sit at the top left, because Place gives offsets to the right and down
    // from that corner of the page.
    rt->SetAnchorPoint({0, 1});
    rt->pivot = {0, 1};
    rt->sizeDelta = {kSize, kSize};
    item->rect_obj = rt;

    GameObject* frame = K::Fill(&root, "Selected", -8);
    K::Plate(frame, KitStyle::kSelected, KitStyle::kRadius + 6);
    item->selected = frame;

    // The hit area and the darker edge under the face.
    auto* edge = root.AddComponent<Image>();
    edge->color = KitStyle::kPanelLightBorder;
    edge->cornerRadius = KitStyle::kRadius;
    auto* button = root.AddComponent<Button>();
    item->btn_obj = button;
    Item_Skin* self = item;
    // The press reaches Selected on the component added to this same root. Selected does nothing
    // until BuildTiles has set `popup`.
    button->onClick.AddListener([self] { self->Selected(); });

    // The face is kEdge shorter than the tile and anchored at its top, so a strip of the root's
    // darker image stays visible along the bottom.
    GameObject* face =
        K::Widget(&root, "Face", {0.5f, 1}, {0, 0}, {kSize, kSize - KitStyle::kEdge});
    item->img_face = K::Plate(face, KitStyle::kPanelLight, KitStyle::kRadius);

    GameObject* holder = K::Widget(face, "Model", {0.5f, 0.5f}, {0, 14}, {146, 146});
    item->trans_3D = holder;
    auto* picture = K::Fill(holder, "Picture")->AddComponent<Image>();
    // The picture must not catch the pointer, since the press belongs to the button on the root.
    picture->raycastTarget = false;
    item->img_IconSkin = picture;

    // The lock, the price and the video mark share this parent, so ReInit hides them all with one
    // switch for an unlocked skin.
    GameObject* locked = K::Fill(face, "Locked");
    K::Icon(locked, KitIcon::Lock, 46, {1, 1}, {-4, -4});
    GameObject* price = K::Widget(locked, "Price", {0.5f, 0}, {0, 6}, {162, 48});
    K::Plate(price, KitStyle::kPlate, 24);
    K::Icon(price, KitIcon::Coin, 40, {0, 0.5f}, {6, 0});
    item->txt_price =
        K::Label(price, "0", KitStyle::kSmall + 4, {1, 0.5f}, {-10, 0}, {110, 46}, KitStyle::kGold);
    item->txt_price->bold = true;
    item->img_priceMark = K::Icon(locked, KitIcon::Video, 46, {0, 1}, {4, -4});
    item->locked = locked;

    // This strip takes the same bottom edge as the price. They never show together after ReInit:
    // the price needs a locked skin, the strip an unlocked one that is worn.
    GameObject* worn = K::Widget(face, "Unlocked", {0.5f, 0}, {0, 0}, {kSize, 50});
    K::Plate(worn, KitStyle::kGreen, KitStyle::kRadius);
    item->txt_unlocked =
        K::Label(worn, "EQUIPPED", KitStyle::kSmall, {0.5f, 0.5f}, {0, 0}, {kSize, 46});
    item->txt_unlocked->bold = true;
    item->unlocked = worn;

    GameObject* coming = K::Fill(face, "Comming");
    // This is only the starting size: the placeholder's Init() enlarges both the text and the
    // tile.
    item->txt_comming = K::Label(coming, "敬请期待", KitStyle::kBody, {0.5f, 0.5f}, {0, 0},
                                 {kSize, 80}, KitStyle::kTextDark);
    coming->SetActive(false);
    item->comming = coming;
}
