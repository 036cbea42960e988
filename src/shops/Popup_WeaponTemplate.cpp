// The layout of the weapon shop: the weapon's name over its turning model
// between the browse arrows, what it is and how it opens, its skins, the
// parts of skin 0 and the palette they are painted from, and the buttons.
#include <string>

#include "kit/IconCanvas.h"
#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "kit/ScreenKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "screens/Card_Color.h"
#include "screens/Card_Weapon.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/PopupUI.h"
#include "shops/Popup_Weapon.h"
#include "shops/PriceColours.h"
#include "shops/WeaponPreview.h"

namespace {
using K = ScreenKit;
constexpr Vector2 kPanel{1000, 1560};
// Raised a little, clear of the banner under it.
constexpr float kPanelRise = 40;
constexpr float kPreview = 480;
// A gap here runs from middle to middle, not edge to edge: tiles of 160 set 184 apart leave 24
// units between them.
constexpr float kSkinTile = 160, kSkinGap = 184;
constexpr float kPart = 100, kPartGap = 136;
// Swatches of 80 set 90 apart leave 10 between them, so eight columns span 7 * 90 + 80 = 710.
constexpr float kSwatch = 80, kSwatchGap = 90;
constexpr int kSkinSlots = 4, kPartSlots = 5, kPaletteColumns = 8, kPaletteRows = 2;
// The buttons' height above the panel's foot; what shows above them ends
// at these depths below the top of the body.
constexpr float kButtons = 24;
// Each depth follows from where its row is placed below: the info line starts at 656 and is 104
// tall, which makes 760; the skins end at 775 + 160 = 935 and the palette at 1076 + 200 = 1276,
// both with 10 to spare. When a row moves or grows, its depth must follow, or the buttons of a
// fitted panel would overlap it.
constexpr float kInfoEnd = 760, kSkinsEnd = 945, kPaletteEnd = 1286;

// A green disc with a white tick: the equipped skin.
std::shared_ptr<Sprite> EquippedMark() {
    // Drawn on the first call and kept, so the four skin tiles share one sprite.
    static std::shared_ptr<Sprite> mark;
    if (mark) return mark;
    using C = IconCanvas;
    C c(96);
    // Later fills cover earlier ones: this dark disc is wider by 0.06 of the canvas, about 6 of
    // its 96 pixels, and stays visible as a rim round the green one.
    c.Fill(C::Circle({0.5f, 0.5f}, 0.46f), Color::FromBytes(20, 60, 30, 230));
    c.Fill(C::Circle({0.5f, 0.5f}, 0.4f), KitStyle::kGreenEdge, KitStyle::kGreen);
    // The tick's two strokes meet at (0.44, 0.34) and are joined into one shape before the single
    // white fill.
    c.Fill(C::Union(C::Segment({0.28f, 0.52f}, {0.44f, 0.34f}, 0.065f),
                    C::Segment({0.44f, 0.34f}, {0.74f, 0.68f}, 0.065f)),
           Color::white());
    mark = Sprite::Create(c.ToTexture());
    return mark;
}

// A painter's palette with four colours: the skin the player paints.
std::shared_ptr<Sprite> PaintMark() {
    static std::shared_ptr<Sprite> mark;
    if (mark) return mark;
    using C = IconCanvas;
    C c(96);
    // The hole is cut out of the shape itself, so whatever lies behind the icon shows through it.
    const C::Shape board =
        C::Subtract(C::Circle({0.5f, 0.5f}, 0.44f), C::Circle({0.66f, 0.7f}, 0.09f));
    // The grown copy goes down first and leaves a dark rim 0.04 wide around the board and inside
    // its hole.
    c.Fill(C::Grow(board, 0.04f), Color::FromBytes(20, 22, 40, 230));
    c.Fill(board, Color::FromBytes(214, 160, 96), Color::FromBytes(240, 196, 130));
    const Color dots[] = {Color::FromBytes(235, 64, 52), Color::FromBytes(255, 214, 40),
                          Color::FromBytes(40, 200, 90), Color::FromBytes(50, 130, 240)};
    const Vector2 at[] = {{0.3f, 0.36f}, {0.5f, 0.26f}, {0.7f, 0.36f}, {0.3f, 0.6f}};
    // Colour and place are paired by index, so both arrays must hold as many entries as this loop
    // counts.
    for (int i = 0; i < 4; ++i) c.Fill(C::Circle(at[i], 0.085f), dots[i]);
    mark = Sprite::Create(c.ToTexture());
    return mark;
}

Image* Plate(GameObject* o, Color colour, float radius) {
    Image* i = K::Plate(o, colour, radius);
    return i;
}

// A part or palette swatch: the colour inside a white outline when chosen.
Card_Color* Swatch(GameObject* parent, const std::string& name, int id, float size, Vector2 at,
                   bool withArrow) {
    GameObject* go = K::Widget(parent, name, {0.5f, 0.5f}, at, {size, size});
    // The card itself takes the taps; its rim shows under the colour.
    auto* rim = go->AddComponent<Image>();
    rim->color = Color::FromBytes(0, 0, 0, 50);
    rim->cornerRadius = size * 0.28f;
    // Added before the colour, which then covers its middle and leaves only a white band at the
    // edge.
    auto* outline = K::Fill(go, "Outline")->AddComponent<Image>();
    outline->color = Color::white();
    outline->cornerRadius = size * 0.28f;
    outline->raycastTarget = false;
    auto* card = go->AddComponent<Card_Color>();
    card->idCard = id;
    card->outline = outline;
    // Inset on each side by 9% of the size: 9 units on a part of 100, 7.2 on a swatch of 80.
    GameObject* inner = K::Fill(go, "Colour", size * 0.09f);
    auto* colour = inner->AddComponent<Image>();
    colour->cornerRadius = size * 0.22f;
    colour->raycastTarget = false;
    card->img_Color = colour;
    if (withArrow) {
        // The play icon points right, so a quarter turn makes it point up at the card from the
        // lower edge. Palette swatches are built without it and leave `obj_Arrow` unset.
        Image* arrow = K::Icon(go, KitIcon::Play, size * 0.42f, {0.5f, 0}, {0, -size * 0.34f});
        arrow->gameObject()->transform()->SetLocalEulerAngles({0, 0, 90});
        arrow->raycastTarget = false;
        card->obj_Arrow = arrow->gameObject();
    }
    // Left without a listener: the caller adds one, since parts and palette colours call different
    // methods.
    go->AddComponent<Button>();
    return card;
}
}  // namespace

void Popup_Weapon::Register() {
    Resources::Register("Popup/Popup_Weapon", [](GameObject& root) { BuildTemplate(root); });
}

// Builds the popup's objects under `root` and fills the fields its methods later work through.
// Rows are placed from the top of the body and the action buttons from its foot, so the buttons
// can follow a change of the panel's height while the rows stay put. Siblings added later draw
// over earlier ones, so the order of creation matters.
void Popup_Weapon::BuildTemplate(GameObject& root) {
    auto [popup, shell] = MatchPopupTemplates::StartKitPopup<Popup_Weapon>(root, "武器", kPanel,
                                                                           PopupUI::PopupWeapon);
    popup->isViewGold = true;
    // The panel covers the view: a light dim keeps the gold counter readable beside the prices.
    if (auto* fade = shell.root->transform()->Find("Dim")->gameObject()->GetComponent<TweenAlpha>())
        fade->to = 0.35f;
    if (auto* rt = shell.panel.root->GetComponent<RectTransform>())
        rt->SetAnchoredPosition({0, kPanelRise});
    // The button listeners outlive this call, so they hold this Ref and test it before using it.
    Ref<Popup_Weapon> self = popup;
    GameObject* body = shell.panel.body;

    popup->txt_NameWeapon = K::Label(body, "", KitStyle::kTitle * 0.85f, {0.5f, 1}, {0, -16},
                                     {820, 90}, KitStyle::kGold);
    popup->txt_NameWeapon->bold = true;

    // The turning model on a lit round plate.
    GameObject* stage = K::Widget(body, "WeaponMain", {0.5f, 1}, {0, -100}, {kPreview, kPreview});
    // A corner radius of half the side turns the square into a disc.
    Image* bg = Plate(stage, KitStyle::kPanelBorder, kPreview * 0.5f);
    auto* main = stage->AddComponent<Card_Weapon>();
    main->img_BG = bg;
    // -1 is no list position, so the stage stands for no weapon until one is set.
    main->idWeapon = -1;
    popup->weaponMain = main;
    GameObject* view = K::Fill(stage, "View", 10);
    auto* viewImage = view->AddComponent<Image>();
    viewImage->raycastTarget = false;
    auto* preview = view->AddComponent<WeaponPreview>();
    // The preview puts its sprite into this image and skips that step while the link is empty, so
    // it has to be set before the first weapon is shown.
    preview->image = viewImage;
    popup->preview = preview;
    Text* cheer = K::Label(stage, "解锁!", KitStyle::kTitle * 1.3f, {0.5f, 0.5f}, {0, 0},
                           {600, 160}, KitStyle::kGold);
    cheer->bold = true;
    auto* pop = cheer->gameObject()->AddComponent<TweenScale>();
    pop->from = {0.4f, 0.4f, 1};
    pop->to = {1, 1, 1};
    pop->duration = 0.35f;
    // Runs on real time, so the word still grows from 0.4 to full size in 0.35 seconds when the
    // game is paused.
    pop->ignoreTimeScale = true;
    cheer->gameObject()->SetActive(false);
    popup->txt_Celebrate = cheer;

    // Level with the middle of the model: the stage's middle is 100 + 480 / 2 = 340 down, and so
    // is that of a 150 tall button starting at 265.
    KitButton* left = K::IconPress(body, "BtnLeft", KitIcon::ArrowLeft, 150, {0, 1}, {20, -265});
    KitButton* right =
        K::IconPress(body, "BtnRight", KitIcon::ArrowRight, 150, {1, 1}, {-20, -265});
    left->button->onClick.AddListener([self] {
        if (self) self->BtnLeft();
    });
    right->button->onClick.AddListener([self] {
        if (self) self->BtnRight();
    });

    // Under the model: locked, and what opens it.
    GameObject* lock = K::Widget(body, "TextLock", {0.5f, 1}, {0, -588}, {900, 64});
    popup->obj_TextLock = lock;
    popup->txt_UnlockByAds = K::Label(lock, "(Lock)", KitStyle::kBody, {0.5f, 0.5f}, {0, 0},
                                      {860, 64}, KitStyle::kGreyText);
    // The lock on the model itself while the weapon is shut.
    Image* badge = K::Icon(lock, KitIcon::Lock, 110, {0.5f, 1}, {kPreview * 0.36f, 150});
    // The badge is a child of the lock line, so hiding the line hides it too; its offset of 150
    // lifts it from there onto the model's plate.
    badge->raycastTarget = false;

    GameObject* info = K::Widget(body, "Info", {0.5f, 1}, {0, -656}, {900, 104});
    popup->obj_Info = info;
    popup->txt_Info =
        K::Label(info, "", KitStyle::kSmall, {0.5f, 0.5f}, {0, 0}, {880, 104}, KitStyle::kGreyText);

    // The skins, each a picture of the weapon in it.
    GameObject* skins = K::Widget(body, "ListSkin", {0.5f, 1}, {0, -775}, {900, kSkinTile});
    popup->obj_ListSkin = skins;
    for (int i = 0; i < kSkinSlots; ++i) {
        // The middles fall at -276, -92, 92 and 276. The 1.5 is the middle of indexes 0 to 3, so
        // it must change along with `kSkinSlots`.
        GameObject* tile = K::Widget(skins, "Skin" + std::to_string(i), {0.5f, 0.5f},
                                     {(i - 1.5f) * kSkinGap, 0}, {kSkinTile, kSkinTile});
        auto* card = tile->AddComponent<Card_Weapon>();
        card->idCard = i;
        card->img_BG = Plate(tile, KitStyle::kPanelLight, KitStyle::kRadius);
        // The tile's button needs one surface that takes taps; the picture, shade and marks above
        // it all let them through.
        card->img_BG->raycastTarget = true;
        GameObject* picture = K::Fill(tile, "Picture", 10);
        picture->AddComponent<Image>()->raycastTarget = false;
        card->weapon = picture;
        card->tran_3D = picture->transform();
        // Added after the picture, so the shade and its icons lie over the skin and can be shown
        // or hidden as one object.
        GameObject* locked = K::Fill(tile, "Lock", 10);
        auto* shade = locked->AddComponent<Image>();
        shade->color = Color::FromBytes(10, 14, 30, 150);
        shade->cornerRadius = KitStyle::kRadius - 8;
        shade->raycastTarget = false;
        K::Icon(locked, KitIcon::Lock, 72, {0.5f, 0.5f}, {0, 14})->raycastTarget = false;
        K::Icon(locked, KitIcon::Video, 52, {0.5f, 0}, {0, 16})->raycastTarget = false;
        card->obj_Lock = locked;
        Image* equipped = K::Icon(tile, KitIcon::Star, 60, {1, 1}, {12, 12});
        // The star only gives the mark its size and place; its sprite is replaced here.
        equipped->sprite = EquippedMark();
        equipped->raycastTarget = false;
        // Pushed in the same order as the cards, so one index finds both a tile and its mark.
        popup->list_SkinEquipped.push_back(equipped->gameObject());
        // Only skin 0 is painted by the player. Its mark takes the top left corner, clear of the
        // equipped mark at the top right.
        if (i == 0) {
            Image* paint = K::Icon(tile, KitIcon::Star, 56, {0, 1}, {-10, 10});
            paint->sprite = PaintMark();
            paint->raycastTarget = false;
        }
        // The id is read from the card at the tap, not fixed here, so a card given another
        // `idCard` sends the new one.
        Ref<Card_Weapon> ref = card;
        tile->AddComponent<Button>()->onClick.AddListener([self, ref] {
            if (self && ref) self->BtnSelectSkin(ref->idCard);
        });
        popup->list_SkinWeapon.push_back(card);
    }

    // Skin 0's parts, then the palette they take their colours from.
    GameObject* parts = K::Widget(body, "ListColor", {0.5f, 1}, {0, -950}, {900, kPart});
    popup->obj_ListColor = parts;
    // Part k is centred at (k - 2) * 136, which runs from -272 to 272.
    for (int k = 0; k < kPartSlots; ++k) {
        Card_Color* card = Swatch(parts, "Part" + std::to_string(k), k, kPart,
                                  {(k - (kPartSlots - 1) * 0.5f) * kPartGap, 0}, true);
        Ref<Card_Color> ref = card;
        card->GetComponent<Button>()->onClick.AddListener([self, ref] {
            if (self && ref) self->BtnClickColor(ref->idCard);
        });
        popup->list_ColorCur.push_back(card);
    }
    // Sized from the grid: 8 * 90 + 20 = 740 wide and 2 * 90 + 20 = 200 tall, which leaves a
    // margin of 15 outside the outer swatches.
    GameObject* table =
        K::Widget(body, "TableColors", {0.5f, 1}, {0, -1076},
                  {kPaletteColumns * kSwatchGap + 20, kPaletteRows * kSwatchGap + 20});
    Plate(table, Color::FromBytes(0, 0, 0, 70), KitStyle::kRadius);
    popup->obj_TableColors = table;
    for (int i = 0; i < kPaletteColumns * kPaletteRows; ++i) {
        // Cards fill row by row from the top left. Card 10 is row 1, column 2, so it sits at x =
        // (2 - 3.5) * 90 = -135 and y = (0.5 - 1) * 90 = -45.
        const int row = i / kPaletteColumns, column = i % kPaletteColumns;
        Card_Color* card = Swatch(table, "Colour" + std::to_string(i), i, kSwatch,
                                  {(column - (kPaletteColumns - 1) * 0.5f) * kSwatchGap,
                                   ((kPaletteRows - 1) * 0.5f - row) * kSwatchGap},
                                  false);
        Ref<Card_Color> ref = card;
        card->GetComponent<Button>()->onClick.AddListener([self, ref] {
            if (self && ref) self->BtnChooseColor(ref->idCard);
        });
        popup->list_ColorCustom.push_back(card);
    }

    // How it opens: the price (grey until the weapon before is open) and
    // the videos watched towards it.
    KitButton* buy =
        K::Button(body, "BtnBuy", K::Look::Price, "0", {420, 150}, {0.5f, 0}, {0, kButtons});
    // The buy, video, select and skin video buttons are all built at the same centred spot, so
    // showing two of them together also means moving them apart.
    popup->obj_BtnBuy = buy->gameObject();
    popup->btn_Buy = buy;
    popup->img_BtnBuy = buy->faceImage.get();
    popup->txt_CostUnlock = buy->label.get();
    popup->color_TextOn_Buy = PriceColours::kAffordable;
    popup->color_TextOff_Buy = KitStyle::kGreyText;
    popup->color_TextShort_Buy = PriceColours::kShort;
    buy->button->onClick.AddListener([self] {
        if (self) self->BtnUnlock();
    });
    KitButton* video =
        K::Button(body, "BtnVideoAds", K::Look::Video, "0/0", {420, 150}, {0.5f, 0}, {0, kButtons});
    popup->obj_BtnVideoAds = video->gameObject();
    popup->txt_AmountVideoAds = video->label.get();
    // A button built without icons leaves this image unset, so code using it has to allow for
    // that.
    if (!video->icons.empty()) popup->img_BtnVideoAds = video->icons.front().get();
    video->button->onClick.AddListener([self] {
        if (self) self->BtnVideoAds_Unlock();
    });
    popup->sprite_BtnOn = MatchPopupTemplates::VideoOn();
    popup->sprite_BtnOff = MatchPopupTemplates::VideoOff();

    // A body stretched inside the panel has a negative `sizeDelta.y`, the amount by which it is
    // shorter; a value of -100 would give a strip of 100.
    const float strip = -body->GetComponent<RectTransform>()->sizeDelta.y;  // above the body
    // The gap under the buttons plus the tallest of them, 24 + 150 = 174; the 140 tall ones fit in
    // the same room.
    const float button = kButtons + 150;
    popup->rect_Panel = shell.panel.root->GetComponent<RectTransform>();
    popup->rect_PanelShadow =
        shell.panel.root->transform()->Find("Shadow")->gameObject()->GetComponent<RectTransform>();
    // 40 + 1560 / 2 = 820. Keeping the top there at another height h means a middle at 820 - h /
    // 2.
    popup->panelTop = kPanelRise + kPanel.y * 0.5f;
    // Each height adds the strip, the depth of the lowest row shown and the buttons' room: strip +
    // 1460 here, strip + 1119 for the skins alone and strip + 934 for a locked weapon.
    popup->heightPaint = strip + kPaletteEnd + button;
    popup->heightSkins = strip + kSkinsEnd + button;
    popup->heightLocked = strip + kInfoEnd + button;
    popup->partSpacing = kPartGap;
    KitButton* select = K::Button(body, "BtnSelect", K::Look::Primary, "选择", {520, 140},
                                  {0.5f, 0}, {0, kButtons});
    popup->obj_BtnSelect = select->gameObject();
    popup->txt_Select = select->label.get();
    select->button->onClick.AddListener([self] {
        if (self) self->BtnSelect();
    });
    KitButton* skinVideo = K::Button(body, "BtnUnlockSkin", K::Look::Video, "解锁皮肤", {520, 140},
                                     {0.5f, 0}, {0, kButtons});
    popup->obj_BtnUnlockSkin = skinVideo->gameObject();
    if (!skinVideo->icons.empty()) popup->img_BtnVideoAds2 = skinVideo->icons.front().get();
    skinVideo->button->onClick.AddListener([self] {
        if (self) self->BtnVideoAds_Unlock_Skin();
    });

    popup->audio_Click = MatchPopupTemplates::ClickSound(root);
    // A source of its own, so the unlock sound keeps its clip apart from the click's.
    popup->audio_Unlock = root.AddComponent<AudioSource>();
    popup->audio_Unlock->clip = AudioSystem::Clip("size_up");
    shell.close->button->onClick.AddListener([self] {
        if (self) self->BtnClose();
    });
    // Left inactive, so the popup stays hidden until it is shown.
    root.SetActive(false);
}
