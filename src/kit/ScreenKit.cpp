/*
 * Builds each widget as a small tree of game objects and returns the parts a screen needs later.
 * Widget places an object of fixed size, while Fill and Band stretch one with its parent; the
 * other builders stand on these three. Filled buttons start in Shell, which makes the root, edge,
 * face and gloss, and then Content or Icon puts the symbol and text on the face and records them
 * in the KitButton. A popup is put together from FadingDim, MakePanel, PopIn and IconPress, with
 * PopupOpenMotion tying the two tweens to the popup's root. Creation order matters throughout,
 * since later siblings lie over earlier ones.
 */
#include "kit/ScreenKit.h"

#include <algorithm>

#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/PopupOpenMotion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"

namespace {
// The edge colour serves twice: for the strip under the face and, in Content, for the outline of
// the label.
struct Colours {
    Color face, edge;
};

// Price and Secondary share the blue; Button tells them apart by the coin and the gold text. The
// return after the switch covers a value outside the enumeration.
Colours ColoursOf(ScreenKit::Look look) {
    switch (look) {
        case ScreenKit::Look::Primary:
            return {KitStyle::kOrange, KitStyle::kOrangeEdge};
        case ScreenKit::Look::Video:
            return {KitStyle::kGreen, KitStyle::kGreenEdge};
        case ScreenKit::Look::Price:
        case ScreenKit::Look::Secondary:
            return {KitStyle::kBlue, KitStyle::kBlueEdge};
    }
    return {KitStyle::kBlue, KitStyle::kBlueEdge};
}

// Decorative layers leave `catchesPointer` false, so that a press goes through them to the one
// image meant to take it, such as a button's root or a panel's card.
Image* Rounded(GameObject* o, Color color, float radius, bool catchesPointer = false) {
    auto* image = o->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = radius;
    image->raycastTarget = catchesPointer;
    return image;
}

// Fills the parent but `depth` short, flush with its top or its bottom.
GameObject* Band(GameObject* parent, const std::string& name, float depth, bool top) {
    GameObject* o = GameObject::Create(name, parent->transform());
    auto* rt = o->AddComponent<RectTransform>();
    // With the anchors on opposite corners, sizeDelta is added to the parent's own size, and the
    // pivot decides which side stays flush. In a parent 120 high, a depth of 10 gives a band 110
    // high; with `top` the 10 units are left free at the bottom, otherwise at the top.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, top ? 1.0f : 0.0f};
    rt->sizeDelta = {0, -depth};
    return o;
}

// The root, the edge, the face and its gloss: the parts every kit button shares.
KitButton* Shell(GameObject* parent, const std::string& name, Colours colours, Vector2 size,
                 Vector2 anchor, Vector2 offset, float radius) {
    GameObject* root = ScreenKit::Widget(parent, name, anchor, offset, size);
    // One clear target over the whole button, so a press that sinks the face still lands.
    Rounded(root, Color::clear(), radius, true);
    auto* button = root->AddComponent<Button>();
    auto* look = root->AddComponent<KitButton>();
    look->button = button;
    look->faceColor = colours.face;
    look->edgeColor = colours.edge;
    // Set before the two bands below, which both take their shortening from it.
    look->depth = KitStyle::kEdge;
    // The edge sits flush with the bottom and the face, made after it, flush with the top. The
    // face covers all of the edge but a strip `depth` high along the bottom, which gives the
    // raised look.
    look->edgeImage = Rounded(Band(root, "Edge", look->depth, false), colours.edge, radius);
    GameObject* face = Band(root, "Face", look->depth, true);
    look->face = face->GetComponent<RectTransform>();
    look->faceImage = Rounded(face, colours.face, radius);
    GameObject* gloss = ScreenKit::Widget(face, "Gloss", {0.5f, 1}, {0, -8},
                                          {size.x - 24, (size.y - look->depth) * 0.36f});
    // The gloss keeps clear of the face's rim, so its corners get a radius 8 smaller to follow the
    // face's curve.
    Rounded(gloss, Color(1, 1, 1, 0.12f), radius - 8);
    return look;
}

// An icon and a label side by side, centred on the face.
void Content(KitButton* look, GameObject* face, KitIcon* icon, const std::string& text,
             float fontSize, Color textColor, Vector2 size) {
    // `size` is the face's size, without the edge strip, because the row is centred on the face.
    const float height = size.y;
    // The icon takes 62% of the face height and stops growing at 88, which a face about 142 high
    // reaches.
    float iconSize = icon ? std::min(height * 0.62f, 88.0f) : 0;
    float gap = icon && !text.empty() ? 16 : 0;
    float textWidth = text.empty() ? 0 : TextMetrics::Measure(text, fontSize).x + 8;
    // The left end of the row, measured from the face's centre. With an icon of 60, a gap of 16
    // and a text width of 124 the row is 200 wide and starts at -100; the icon is then centred at
    // -70 and the text at 38.
    float left = -(iconSize + gap + textWidth) / 2;
    if (icon) {
        Image* i = ScreenKit::Icon(face, *icon, iconSize, {0.5f, 0.5f}, {left + iconSize / 2, 0});
        look->icons.push_back(i);
    }
    if (!text.empty()) {
        // As wide as the face allows, so that a longer text set later (a
        // price, "开始区域 2") stays on one line instead of wrapping.
        float room = std::max(textWidth + 16, size.x - iconSize - gap - 2 * KitStyle::kRadius);
        Text* t = ScreenKit::Label(face, text, fontSize, {0.5f, 0.5f},
                                   {left + iconSize + gap + textWidth / 2, 2},
                                   {room, fontSize * 1.3f}, textColor);
        // Replaces the dark outline that Label sets with the button's own edge colour, thicker for
        // text of title size and up.
        t->outlineColor = look->edgeColor;
        t->outlineWidth = fontSize >= KitStyle::kTitle ? 5 : KitStyle::kOutline;
        // Recorded only when there is text; an icon-only row makes no label and leaves these two
        // fields as they were.
        look->label = t;
        look->labelColor = textColor;
    }
}
}  // namespace

Canvas* ScreenKit::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* o = GameObject::Create(name);
    auto* canvas = o->AddComponent<Canvas>();
    canvas->referenceResolution = {1080, 1920};
    // A 1080 x 2400 screen gives a canvas 2400 units high at the same width, so layouts must
    // anchor to the edges rather than count on a height of 1920.
    canvas->screenMatchMode = Canvas::ScaleMode::Expand;
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

GameObject* ScreenKit::Widget(GameObject* parent, const std::string& name, Vector2 anchor,
                              Vector2 offset, Vector2 size) {
    // `parent` must not be null, since its transform is read at once. CreateCanvas is the one
    // builder here that makes an object without a parent.
    GameObject* o = GameObject::Create(name, parent->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchorPoint(anchor);
    rt->pivot = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(offset);
    return o;
}

GameObject* ScreenKit::Fill(GameObject* parent, const std::string& name, float inset) {
    GameObject* o = GameObject::Create(name, parent->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // The size is relative to the parent, so an inset of 8 makes the object 16 smaller each way, 8
    // on each side. It keeps following the parent when that is resized.
    rt->sizeDelta = {-2 * inset, -2 * inset};
    return o;
}

// The outline set here is a default; Content and MakePanel overwrite it through the returned Text.
Text* ScreenKit::Label(GameObject* parent, const std::string& text, float fontSize, Vector2 anchor,
                       Vector2 offset, Vector2 size, Color color) {
    auto* t = Widget(parent, "Label", anchor, offset, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->outlineWidth = KitStyle::kOutline;
    t->outlineColor = KitStyle::kOutlineColor;
    t->bold = true;
    return t;
}

// Gives the same result as Rounded without pointer catching, for objects that a screen has built
// itself.
Image* ScreenKit::Plate(GameObject* o, Color color, float radius) {
    auto* image = o->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = radius;
    image->raycastTarget = false;
    return image;
}

Image* ScreenKit::Icon(GameObject* parent, KitIcon icon, float size, Vector2 anchor,
                       Vector2 offset) {
    auto* image = Widget(parent, "Icon", anchor, offset, {size, size})->AddComponent<Image>();
    image->sprite = KitIcons::Get(icon);
    // Icons lie on top of button faces; one that caught the pointer would take the press from the
    // button's root.
    image->raycastTarget = false;
    return image;
}

Image* ScreenKit::RankBadge(GameObject* parent, int rank, float size, Vector2 anchor,
                            Vector2 offset) {
    // Goes through Icon for the placement and the pointer setting, then swaps the name and the
    // sprite. The shield is only a placeholder and does not stay on the image.
    Image* image = Icon(parent, KitIcon::Shield, size, anchor, offset);
    image->gameObject()->SetName("RankBadge");
    image->sprite = KitIcons::RankBadge(rank);
    return image;
}

KitButton* ScreenKit::Button(GameObject* parent, const std::string& name, Look look,
                             const std::string& text, Vector2 size, Vector2 anchor,
                             Vector2 offset) {
    Colours colours = ColoursOf(look);
    KitButton* b = Shell(parent, name, colours, size, anchor, offset, KitStyle::kRadius);
    GameObject* face = b->face->gameObject();
    // Judged by the full height, edge included: a button 180 high gets the big font, one of 179
    // the normal one.
    float fontSize = size.y >= 180 ? KitStyle::kBigButton : KitStyle::kButton;
    // The coin is also set for looks that show no icon; `withIcon` decides whether Content gets to
    // see it.
    KitIcon icon = look == Look::Video ? KitIcon::Video : KitIcon::Coin;
    bool withIcon = look == Look::Video || look == Look::Price;
    Color textColor = look == Look::Price ? KitStyle::kGold : Color::white();
    // Content reads the icon during the call and keeps no pointer to it, so the address of a local
    // is enough. The height passed is the face's, which is `depth` less than the button's.
    Content(b, face, withIcon ? &icon : nullptr, text, fontSize, textColor,
            {size.x, size.y - b->depth});
    return b;
}

KitButton* ScreenKit::IconLabelButton(GameObject* parent, const std::string& name, KitIcon icon,
                                      const std::string& text, Vector2 size, Vector2 anchor,
                                      Vector2 offset) {
    KitButton* b =
        Shell(parent, name, ColoursOf(Look::Secondary), size, anchor, offset, KitStyle::kRadius);
    // The font stays at the normal button size whatever the height, unlike in Button.
    Content(b, b->face->gameObject(), &icon, text, KitStyle::kButton, Color::white(),
            {size.x, size.y - b->depth});
    return b;
}

KitButton* ScreenKit::IconButton(GameObject* parent, const std::string& name, KitIcon icon,
                                 float size, Vector2 anchor, Vector2 offset) {
    KitButton* b = Shell(parent, name, ColoursOf(Look::Secondary), {size, size}, anchor, offset,
                         KitStyle::kRadius);
    // The share is taken from the whole button and has no upper limit, unlike in Content: a button
    // of 200 gets an icon of 124.
    b->icons.push_back(Icon(b->face->gameObject(), icon, size * 0.62f));
    return b;
}

// Does without Shell, so the KitButton gets no edge or face image and no colours here, only a face
// that holds the icon.
KitButton* ScreenKit::IconPress(GameObject* parent, const std::string& name, KitIcon icon,
                                float size, Vector2 anchor, Vector2 offset) {
    GameObject* root = Widget(parent, name, anchor, offset, {size, size});
    Rounded(root, Color::clear(), 0, true);
    auto* look = root->AddComponent<KitButton>();
    // The leading colons are needed: inside ScreenKit the plain name finds the function
    // ScreenKit::Button, not the component.
    look->button = root->AddComponent<::Button>();
    look->depth = 6;
    // The face covers the whole root; `depth` is not taken off its height as it is in Shell.
    GameObject* face = Fill(root, "Face");
    look->face = face->GetComponent<RectTransform>();
    look->icons.push_back(Icon(face, icon, size));
    return look;
}

// The layers are stacked by creation order: shadow, card, inner plate, title strip and body. The
// root itself has no image.
ScreenKit::Panel ScreenKit::MakePanel(GameObject* parent, const std::string& title, Vector2 size,
                                      bool light) {
    GameObject* root = Widget(parent, "Panel", {0.5f, 0.5f}, {0, 0}, size);
    // As large as the card but 16 lower, so only its lower rim shows.
    GameObject* shadow = Widget(root, "Shadow", {0.5f, 0.5f}, {0, -16}, size);
    Rounded(shadow, Color(0, 0, 0, 0.35f), KitStyle::kPanelRadius);
    // The card catches the pointer, so taps on it do not reach the dim behind.
    // A lighter border sets the card off the dimmed screen.
    Rounded(Fill(root, "Card"), light ? KitStyle::kPanelLightBorder : KitStyle::kPanelBorder,
            KitStyle::kPanelRadius, true);
    // The inset of 8 leaves that much of the card visible as a border, and the radius shrinks by
    // the same 8 to keep the border even round the corners.
    Rounded(Fill(root, "Inner", 8), light ? KitStyle::kPanelLight : KitStyle::kPanel,
            KitStyle::kPanelRadius - 8);
    const float inset = 20;
    GameObject* strip = Widget(root, "TitleStrip", {0.5f, 1}, {0, -inset},
                               {size.x - 2 * inset, KitStyle::kTitleStrip});
    Rounded(strip, KitStyle::kTitleBar, KitStyle::kRadius);
    Rounded(Widget(strip, "Gloss", {0.5f, 1}, {0, -6}, {size.x - 2 * inset - 20, 46}),
            Color(1, 1, 1, 0.2f), KitStyle::kRadius - 6);
    // Leaves 100 units free on each side of the panel's width, so that a long title keeps away
    // from the close mark on the corner. A panel 900 wide has a strip of 860 and a title box of
    // 700.
    Text* t = Label(strip, title, KitStyle::kTitle, {0.5f, 0.5f}, {0, 2},
                    {size.x - 200, KitStyle::kTitleStrip});
    t->outlineColor = KitStyle::kOrangeEdge;
    t->outlineWidth = 5;
    // Shortened by the strip and the gap above it, so the body's top edge meets the strip's lower
    // edge, and widgets anchored to the top of the body start below the title.
    GameObject* body = Band(root, "Body", KitStyle::kTitleStrip + inset, false);
    return {root, t, body};
}

// Sets the tween up and hands it back; in a popup PopupOpenMotion starts it.
TweenScale* ScreenKit::PopIn(Panel& panel) {
    auto* zoom = panel.root->AddComponent<TweenScale>();
    zoom->from = {0.8f, 0.8f, 1};
    zoom->to = {1, 1, 1};
    zoom->duration = 0.28f;
    zoom->ease = Ease::OutBack;
    zoom->ignoreTimeScale = true;
    return zoom;
}

TweenAlpha* ScreenKit::FadingDim(GameObject* parent) {
    auto* dim = Fill(parent, "Dim")->AddComponent<Image>();
    dim->color = KitStyle::kDim;
    auto* fade = dim->gameObject()->AddComponent<TweenAlpha>();
    fade->from = 0;
    // Ends on the alpha of the dim colour itself, so the finished fade agrees with the colour set
    // on the image.
    fade->to = KitStyle::kDim.a;
    fade->duration = 0.2f;
    fade->ignoreTimeScale = true;
    return fade;
}

ScreenKit::Popup ScreenKit::MakePopup(GameObject* parent, const std::string& name,
                                      const std::string& title, Vector2 panelSize) {
    GameObject* root = Fill(parent, name);
    // The dim has to come before the panel, or it would cover the panel.
    TweenAlpha* fade = FadingDim(root);
    Panel panel = MakePanel(root, title, panelSize);
    TweenScale* zoom = PopIn(panel);
    // The references are filled in after the component is added, and OnEnable tests both before it
    // uses them.
    auto* motion = root->AddComponent<PopupOpenMotion>();
    motion->zoom = zoom;
    motion->dim = fade;
    // Anchor and pivot are both the top right corner, so the offset pushes the mark 22 units out
    // over the card's corner. No click handler is attached here; that is left to the caller.
    KitButton* close = IconPress(panel.root, "BtnClose", KitIcon::Close, 104, {1, 1}, {22, 22});
    return {root, panel, close};
}

ScreenKit::Counter ScreenKit::MakeCounter(GameObject* parent, const std::string& name, KitIcon icon,
                                          Vector2 anchor, Vector2 offset, float width) {
    const float height = 96;
    GameObject* root = Widget(parent, name, anchor, offset, {width, height});
    // The plate hangs on the right and starts 40 in from the left, so the 96 wide icon overlaps
    // its first 56 units. The radius of 38 is half the height, which rounds the ends fully.
    GameObject* plate = Widget(root, "Plate", {1, 0.5f}, {0, 0}, {width - 40, 76});
    Rounded(plate, KitStyle::kPlate, 38);
    Icon(root, icon, height, {0, 0.5f}, {0, 0});
    // Moved right to clear the icon. At a width of 300 the plate runs from 40 to 300 and the text
    // box from 89 to 299.
    Text* value = Label(plate, "0", KitStyle::kNumber, {0.5f, 0.5f}, {24, 2}, {width - 90, 76});
    return {root, value};
}
