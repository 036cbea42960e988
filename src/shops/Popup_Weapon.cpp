/*
 * Drives the weapon shop: browsing weapons, opening them with gold or videos, and choosing or
 * painting a skin. Show picks the weapon to view and sorts the browsing list; Browse steps through
 * it. Both end in Reload_Weapon, which redraws from the save and passes on to Reload_SelectSkin.
 * The idWeapon fields hold what is on view, the save what is owned and equipped, and the two may
 * differ until Equip is called. Skin 0 is the one that can be painted. Video callbacks carry their
 * own weapon and skin numbers, because the view may have moved on or the popup may be gone.
 */
#include "shops/Popup_Weapon.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "match/GameManager.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaturatingInt.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Timer.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenScale.h"
#include "presentation/ModelPicture.h"
#include "presentation/Obj_3D.h"
#include "presentation/SkinTextures.h"
#include "screens/Card_Color.h"
#include "screens/Card_Weapon.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"
#include "services/MaxManager.h"
#include "shops/WeaponPreview.h"

namespace {
constexpr float kGlossiness = 0.83f;
constexpr float kCelebrateSeconds = 1.2f;
const char* const kUnlockWeapon = "Unlock Weapon";
const char* const kUnlockSkin = "Unlock Skin";

GameSave* Save() {
    return DataLoader::gameSave.get();
}
// Returned by mutable reference on purpose: BtnChooseColor writes the painted colours of skin 0
// into this list.
std::vector<WeaponData>& Weapons() {
    return GameContent::instance().listWeapon;
}
const std::vector<Color>& Palette() {
    return GameContent::instance().gameManager.listColors_SkinCustom;
}
FireBaseManager* Firebase() {
    return FireBaseManager::me.get();
}
// The save entry of weapon `v`, or null past either end of the list.
Weapon_Save* Entry(int v) {
    // Also null without a save or without its weapon list. The pointer leads into a vector, so
    // callbacks look the entry up again by number instead of keeping it.
    GameSave* save = Save();
    if (!save || !save->listWeapon || v < 0 || size_t(v) >= save->listWeapon->size())
        return nullptr;
    return &(*save->listWeapon)[size_t(v)];
}
// False for a number outside the list, so Unlocked(-1) is a valid question.
bool Unlocked(int v) {
    const Weapon_Save* s = Entry(v);
    return s && s->isUnlock;
}
bool Has(const std::vector<int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
std::string Upper(std::string text) {
    // The cast is needed because toupper is undefined for negative values, which a plain char can
    // hold.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
void SetText(const Ref<Text>& t, const std::string& text) {
    if (Text* x = t.get()) x->text = text;
}
void SetShown(const Ref<GameObject>& o, bool shown) {
    if (GameObject* x = o.get()) x->SetActive(shown);
}
// Changes the save in memory only; the caller has to write it with SaveGame or with the gold.
void Equip(int v, int skin) {
    if (GameSave* save = Save()) {
        save->idWeapon = v;
        save->idSkin = skin;
    }
}
void RaiseBest(int v) {
    // Moves only upwards: with a best of 4, unlocking weapon 2 leaves it at 4.
    DataLoader::idWeaponBest = std::max(DataLoader::idWeaponBest, int32_t(v));
}
// The colour a part of weapon `v` shows in skin `skin`.
std::vector<Color> SkinColours(int v, int skin) {
    // Gives the colours of all parts, in part order, as a copy. A weapon or skin outside its list
    // gives an empty list, and the caller's loop then paints nothing.
    const auto& weapons = Weapons();
    if (v < 0 || size_t(v) >= weapons.size()) return {};
    const auto& skins = weapons[size_t(v)].listSkin;
    if (skin < 0 || size_t(skin) >= skins.size()) return {};
    return skins[size_t(skin)].listColor;
}
}  // namespace

void Popup_Weapon::Show() {
    PopupBase::Show();
    GameSave* save = Save();
    const auto& weapons = Weapons();
    if (!save || weapons.empty()) return;
    // A stored number past the list is pulled back to its end: with 10 weapons, 12 becomes 9.
    idWeaponView = std::clamp<int>(save->idWeapon, 0, int(weapons.size()) - 1);
    idWeapon_Skin = save->idSkin;
    const GUIManager* gui = GUIManager::instance.get();
    const FormGamePlay* form = gui ? gui->formGamePlay.get() : nullptr;
    // The last test keeps the next weapon inside the list: with 10 weapons, a best of 8 opens on
    // 9, while a best of 9 leaves the equipped weapon on view.
    if (form && form->obj_Weapon_Tip && form->obj_Weapon_Tip->activeSelf() &&
        DataLoader::idWeaponBest < int(weapons.size()) - 1) {
        // The shop opens on the next weapon to unlock.
        idWeaponView = DataLoader::idWeaponBest + 1;
        idWeapon_Skin = 1;
    }
    idWeapon_Color = 0;
    const auto& palette = Palette();
    for (size_t i = 0; i < list_ColorCustom.size(); ++i)
        if (Card_Color* card = list_ColorCustom[i].get()) {
            card->gameObject()->SetActive(i < palette.size());
            if (i < palette.size()) card->Reload(palette[i], false);
        }

    // Browsing order in three groups, each by rising number: unlocked weapons, those that videos
    // can open now because the weapon before them is open, and the rest. With 0, 1 and 3 unlocked
    // out of six, and videos allowed for the others, the result is 0, 1, 3, 2, 4, 5.
    std::vector<int> a, b, c;
    for (int i = 0; i < int(weapons.size()); ++i) {
        Weapon_Save* s = Entry(i);
        const WeaponData& d = weapons[size_t(i)];
        if (s && s->isUnlock) {
            a.push_back(i);
        } else if (s && i >= 1 && d.amountVideoAds > 0 && Unlocked(i - 1)) {
            // Enough videos were already watched, so the weapon opens here. As the loop goes
            // upwards, this can make the next weapon eligible in the same pass.
            if (s->amountVideAds >= d.amountVideoAds) {
                Unlock(i, "Ads");
                a.push_back(i);
            } else {
                b.push_back(i);
            }
        } else {
            c.push_back(i);
        }
    }
    listIDWeaponSort = a;
    listIDWeaponSort.insert(listIDWeaponSort.end(), b.begin(), b.end());
    listIDWeaponSort.insert(listIDWeaponSort.end(), c.begin(), c.end());
    // Each index went into exactly one group, so the viewed weapon is found. Despite its name,
    // idWeaponEquippedSort is the position of the viewed weapon in the sorted list.
    const auto at = std::find(listIDWeaponSort.begin(), listIDWeaponSort.end(), idWeaponView);
    idWeaponEquippedSort = int(at - listIDWeaponSort.begin());
    Reload_Weapon();
    StopSequence(videoLoop_);
    videoLoop_ = StartSequence(CountVideoButton());
}

// Polls once a second until a video is ready, then ends; the icon keeps its last sprite until Show
// starts the loop again. Either image may be missing.
Sequence Popup_Weapon::CountVideoButton() {
    while (true) {
        const MaxManager* max = MaxManager::Ins.get();
        const bool ready = Device::isEditor() || (max && max->isRewardedVideoAvailable());
        for (Image* i : {img_BtnVideoAds.get(), img_BtnVideoAds2.get()})
            if (i) i->sprite = ready ? sprite_BtnOn : sprite_BtnOff;
        if (ready) co_return;
        co_await Wait(1);
    }
}

// Steps through the sorted list, not through weapon numbers: in the order 0, 1, 3, 2 the right
// button leads from weapon 1 to weapon 3. Both ends stop without wrapping round.
void Popup_Weapon::Browse(int step) {
    const int next = idWeaponEquippedSort + step;
    if (next < 0 || next >= int(listIDWeaponSort.size())) return;
    idWeaponEquippedSort = next;
    idWeaponView = listIDWeaponSort[size_t(next)];
    const GameSave* save = Save();
    // The equipped weapon comes up in the skin it wears, others in skin 1.
    idWeapon_Skin = save && save->idWeapon == idWeaponView ? save->idSkin : 1;
    Reload_Weapon();
}

void Popup_Weapon::BtnLeft() {
    if (Save() && Save()->isSound && audio_Click) audio_Click->Play();
    Browse(-1);
}

void Popup_Weapon::BtnRight() {
    if (Save() && Save()->isSound && audio_Click) audio_Click->Play();
    Browse(1);
}

// Opens a weapon that videos have paid for. It neither equips nor saves, and type is only passed
// on to the event. BtnUnlock does not come through here, because it must write the save before
// announcing.
void Popup_Weapon::Unlock(int v, const char* type) {
    Weapon_Save* s = Entry(v);
    if (!s) return;
    s->isUnlock = true;
    RaiseBest(v);
    Announce(v, type);
}

// Reports an unlock that has already been made. Weapons() is indexed unchecked, so v must be
// valid; the cheer is kept for the weapon on view.
void Popup_Weapon::Announce(int v, const char* type) {
    if (FireBaseManager* fb = Firebase())
        fb->post_event_weapon_unlock(Weapons()[size_t(v)].nameWeapon, type);
    if (v == idWeaponView) Celebrate();
}

void Popup_Weapon::Celebrate() {
    if (WeaponPreview* p = preview.get()) p->Celebrate();
    if (Text* t = txt_Celebrate.get()) {
        t->gameObject()->SetActive(true);
        if (auto* pop = t->GetComponent<TweenScale>()) pop->PlayAToZ();
        // The timer gets a Ref to the text, so hiding it is skipped if the text is gone by then.
        Ref<Text> shown = txt_Celebrate;
        Timer::Schedule(this, kCelebrateSeconds, [shown] {
            if (Text* x = shown.get()) x->gameObject()->SetActive(false);
        });
    }
    if (Save() && Save()->isSound && audio_Unlock) audio_Unlock->Play();
}

// Redraws everything for idWeaponView, and is called after any change of weapon or ownership. The
// skin part is left to Reload_SelectSkin at the end.
void Popup_Weapon::Reload_Weapon() {
    const auto& weapons = Weapons();
    const int v = idWeaponView;
    Weapon_Save* s = Entry(v);
    if (!s || size_t(v) >= weapons.size()) return;
    const WeaponData& d = weapons[size_t(v)];
    // Weapons open in order. Weapon 0 has none before it, so this is false there.
    const bool prevOpen = v > 0 && Unlocked(v - 1);
    // Has to come before the fields below are filled: they read isUnlock through the same entry
    // and must already see the weapon as open.
    if (v > 0 && d.amountVideoAds > 0 && prevOpen && !s->isUnlock &&
        s->amountVideAds >= d.amountVideoAds)
        Unlock(v, "Ads");

    SetText(txt_NameWeapon, Upper(d.nameWeapon));
    SetShown(obj_TextLock, !s->isUnlock);
    SetShown(obj_ListSkin, s->isUnlock);
    SetText(txt_Info, d.info);

    const bool showBuy = !s->isBuy && !s->isUnlock;
    SetShown(obj_BtnBuy, showBuy);
    // Videos are offered only while some are still owed: with 3 required, the button shows at 0 to
    // 2 watched.
    const bool showVideo = v >= 1 && prevOpen && d.amountVideoAds >= 1 &&
                           s->amountVideAds < d.amountVideoAds && !s->isUnlock;
    SetShown(obj_BtnVideoAds, showVideo);
    if (showVideo)
        if (FireBaseManager* fb = Firebase()) fb->post_event_ads_reward_click(kUnlockWeapon);
    if (showBuy) {
        SetText(txt_CostUnlock, std::to_string(d.costUnlock));
        const GameSave* save = Save();
        // Three states: the weapon before is still locked, the gold suffices, or the gold falls
        // short. Only the first disables the button; with too little gold it can still be pressed,
        // and BtnUnlock answers.
        const Color colour = !prevOpen                            ? color_TextOff_Buy
                             : save && save->gold >= d.costUnlock ? color_TextOn_Buy
                                                                  : color_TextShort_Buy;
        // The button repaints its label every frame: the colour goes through it.
        if (KitButton* buy = btn_Buy.get()) {
            buy->labelColor = colour;
            buy->SetInteractable(prevOpen);
        } else if (Text* price = txt_CostUnlock.get()) {
            price->color = colour;
        }
    }
    // Side by side when both show, each alone in the middle.
    const float half = showBuy && showVideo ? 225.0f : 0.0f;
    const std::pair<GameObject*, float> places[] = {{obj_BtnBuy.get(), -half},
                                                    {obj_BtnVideoAds.get(), half}};
    for (auto [button, x] : places)
        if (button)
            if (auto* rt = button->GetComponent<RectTransform>())
                rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
    SetText(txt_AmountVideoAds,
            std::to_string(s->amountVideAds) + "/" + std::to_string(d.amountVideoAds));
    // Names the weapon that has to be opened first: for a locked weapon 3 behind a locked weapon
    // 2, that is weapon 2. Testing v < 1 first keeps the index v - 1 valid.
    SetText(txt_UnlockByAds, v < 1 || s->isUnlock || prevOpen
                                 ? "(Lock)"
                                 : "(Unlock " + weapons[size_t(v - 1)].nameWeapon + " First)");

    Card_Weapon* main = weaponMain.get();
    WeaponPreview* view = preview.get();
    // A model is built only when the weapon changes; another skin just repaints the one in place.
    // main->idWeapon still holds the former weapon here, as Reload_SelectSkin updates it later. If
    // no model came out last time, the next reload tries again.
    const bool newWeapon = !main || !main->weapon || main->idWeapon != v;
    if (main && view && newWeapon) {
        Obj_3D* model = view->Show(d, v);
        main->weapon = model ? model->gameObject() : nullptr;
        main->tran_3D = view->holder();
    }
    ShowSkinPictures();
    for (size_t k = 0; k < list_ColorCur.size(); ++k)
        if (Card_Color* card = list_ColorCur[k].get()) {
            card->idCard = int(k);
            const Obj_3D* model =
                main && main->weapon ? main->weapon->GetComponent<Obj_3D>() : nullptr;
            const size_t parts = model ? model->slotCount() : 0;
            card->gameObject()->SetActive(k < parts);
            // The weapon's parts side by side in the middle.
            if (auto* rt = card->GetComponent<RectTransform>(); rt && k < parts)
                rt->SetAnchoredPosition({(float(k) - (float(parts) - 1) * 0.5f) * partSpacing, 0});
        }
    Reload_SelectSkin();
}

// The skin tiles: each shows its skin's picture, the selected one framed,
// the locked ones under their lock.
void Popup_Weapon::ShowSkinPictures() {
    // Indexes the weapon list unchecked, so callers must have made sure that idWeaponView is
    // valid.
    const int v = idWeaponView;
    const Weapon_Save* s = Entry(v);
    const auto& skins = Weapons()[size_t(v)].listSkin;
    for (size_t i = 0; i < list_SkinWeapon.size(); ++i) {
        Card_Weapon* card = list_SkinWeapon[i].get();
        if (!card) continue;
        const bool shown = i < skins.size();
        card->gameObject()->SetActive(shown);
        if (!shown) continue;
        card->idCard = int(i);
        card->idWeapon = v;
        // The colours are part of the request, so a freshly painted skin 0 gets a matching
        // picture.
        if (GameObject* picture = card->weapon.get())
            if (auto* image = picture->GetComponent<Image>())
                image->sprite =
                    ModelPicture::Weapon(v, int(i), skins[i].listColor, KitStyle::kPanelBorder);
        // The first argument is the lock, the second the selection.
        card->Reload(s && !Has(s->listUnlock, int(i)), int(i) == idWeapon_Skin);
        const GameSave* save = Save();
        // list_SkinEquipped runs parallel to the tiles but may be shorter.
        if (i < list_SkinEquipped.size())
            SetShown(list_SkinEquipped[i], save && save->idWeapon == v && save->idSkin == int(i));
    }
}

// Redraws what depends on the chosen skin: the colour table, the buttons, the panel's height, the
// model's paint and the tile backgrounds. It reuses the model that Reload_Weapon put in place.
void Popup_Weapon::Reload_SelectSkin() {
    const int v = idWeaponView;
    Weapon_Save* s = Entry(v);
    const GameSave* save = Save();
    if (!s || !save) return;
    const bool painting = idWeapon_Skin == 0;
    SetShown(obj_TableColors, painting);
    SetShown(obj_ListColor, painting);
    SetText(txt_Select, save->idWeapon == v && save->idSkin == idWeapon_Skin ? "已选" : "选择");
    // Takes the selection off each part card. Reload wants a colour as well, so the card's own is
    // handed back to it.
    for (const auto& card : list_ColorCur)
        if (card) card->Reload(card->img_Color ? card->img_Color->color : Color::white(), false);
    // The lock wins over painting: a locked weapon gets heightLocked even when skin 0 is chosen.
    FitPanel(!s->isUnlock ? heightLocked : painting ? heightPaint : heightSkins);
    // Selects the first part for painting; for a skin other than 0 the call returns at once.
    if (!list_ColorCur.empty() && list_ColorCur[0]) Reload_ClickColor(0);
    // A locked weapon offers neither button, an owned skin can be selected, and an unowned one can
    // be opened by a video.
    if (!s->isUnlock) {
        SetShown(obj_BtnSelect, false);
        SetShown(obj_BtnUnlockSkin, false);
    } else if (Has(s->listUnlock, idWeapon_Skin)) {
        SetShown(obj_BtnSelect, true);
        SetShown(obj_BtnUnlockSkin, false);
    } else {
        SetShown(obj_BtnSelect, false);
        SetShown(obj_BtnUnlockSkin, true);
        if (FireBaseManager* fb = Firebase()) fb->post_event_ads_reward_click(kUnlockSkin);
    }
    Card_Weapon* main = weaponMain.get();
    if (!main) return;
    // Records whose model is showing; Reload_Weapon compares against this to decide whether to
    // build a new one.
    main->idWeapon = v;
    Obj_3D* model = main->weapon ? main->weapon->GetComponent<Obj_3D>() : nullptr;
    if (model) {
        const std::vector<Color> colours = SkinColours(v, idWeapon_Skin);
        const auto& skins = Weapons()[size_t(v)].listSkin;
        const std::string texture =
            size_t(idWeapon_Skin) < skins.size() ? skins[size_t(idWeapon_Skin)].texture : "";
        // Stops at the shorter of slots and colours; slots beyond the list keep the colour they
        // have.
        for (size_t j = 0; j < model->slotCount() && j < colours.size(); ++j) {
            model->SetSlotColor(j, colours[j]);
            if (j < list_ColorCur.size() && list_ColorCur[j] && list_ColorCur[j]->img_Color)
                list_ColorCur[j]->img_Color->color = colours[j];
        }
        model->SetTexture(SkinTextures::Get(texture));
        for (const auto& material : model->mesh3D->sharedMaterials())
            if (material) material->SetFloat("_Glossiness", kGlossiness);
        // Comes last, so that the preview is drawn with the new colours, texture and gloss.
        if (WeaponPreview* p = preview.get()) p->Repaint();
    }
    for (const auto& card : list_SkinWeapon)
        if (card && card->img_BG)
            card->img_BG->color =
                card->idCard == idWeapon_Skin ? KitStyle::kSelected : KitStyle::kPanelLight;
}

// Changes the height while the top edge stays put, by moving the centre: with panelTop at 400, a
// height of 600 puts the centre at 100 and a height of 800 puts it at 0.
void Popup_Weapon::FitPanel(float height) {
    for (RectTransform* rt : {rect_Panel.get(), rect_PanelShadow.get()})
        if (rt) rt->sizeDelta = {rt->sizeDelta.x, height};
    if (RectTransform* rt = rect_Panel.get())
        rt->SetAnchoredPosition({rt->anchoredPosition().x, panelTop - height * 0.5f});
}

void Popup_Weapon::Reload_ClickColor(int idCard) {
    if (idWeapon_Skin != 0) return;
    // Remembers which part the next colour from the palette will paint.
    idWeapon_Color = idCard;
    for (const auto& card : list_ColorCur)
        if (card)
            card->Reload(card->img_Color ? card->img_Color->color : Color::white(),
                         card->idCard == idCard);
}

// Changes only what is on view; the save keeps its skin until BtnSelect or an unlock equips
// another.
void Popup_Weapon::BtnSelectSkin(int idCard) {
    if (Save() && Save()->isSound && audio_Click) audio_Click->Play();
    idWeapon_Skin = idCard;
    Reload_SelectSkin();
}

void Popup_Weapon::BtnClickColor(int idCard) {
    if (Save() && Save()->isSound && audio_Click) audio_Click->Play();
    Reload_ClickColor(idCard);
}

// Two indexes meet here: idCard is the place in the palette, idWeapon_Color the part being
// painted. Both are checked before anything is written.
void Popup_Weapon::BtnChooseColor(int idCard) {
    if (idWeapon_Skin != 0) return;
    if (Save() && Save()->isSound && audio_Click) audio_Click->Play();
    const auto& palette = Palette();
    Weapon_Save* s = Entry(idWeaponView);
    if (!s || idCard < 0 || size_t(idCard) >= palette.size()) return;
    const Color colour = palette[size_t(idCard)];
    const size_t c = size_t(idWeapon_Color);
    auto& skins = Weapons()[size_t(idWeaponView)].listSkin;
    if (skins.empty() || c >= skins[0].listColor.size()) return;
    if (!s->listColor) s->listColor.emplace(skins[0].listColor.size());
    // A stored list may be shorter than the weapon has parts: painting part 3 in a list of 2 grows
    // it to 4 entries.
    if (c >= s->listColor->size()) s->listColor->resize(c + 1);
    (*s->listColor)[c] = {colour.r, colour.g, colour.b};
    // The colour goes to two places: the save keeps it, while the loaded data feeds SkinColours
    // and the tile pictures.
    skins[0].listColor[c] = colour;
    if (c < list_ColorCur.size() && list_ColorCur[c] && list_ColorCur[c]->img_Color)
        list_ColorCur[c]->img_Color->color = colour;
    if (Card_Weapon* main = weaponMain.get(); main && main->weapon)
        if (auto* model = main->weapon->GetComponent<Obj_3D>()) model->SetSlotColor(c, colour);
    if (WeaponPreview* p = preview.get()) p->Repaint();
    // Skin 0 has just changed its look, so its tile needs a new picture.
    ShowSkinPictures();
    DataLoader::SaveGame();
}

// Buys the viewed weapon with gold. The weapon before it must be open, and a weapon already bought
// or opened is not charged again.
void Popup_Weapon::BtnUnlock() {
    if (Save() && Save()->isSound && audio_Click) audio_Click->Play();
    GameSave* save = Save();
    Weapon_Save* s = Entry(idWeaponView);
    if (!save || !s) return;
    const int v = idWeaponView;
    const WeaponData& d = Weapons()[size_t(v)];
    const bool prevOpen = v > 0 && Unlocked(v - 1);
    if (save->gold >= d.costUnlock && prevOpen && !s->isBuy && !s->isUnlock) {
        // The weapon is changed first, so that the one write of the gold
        // below holds both: no crash can leave one without the other.
        s->isBuy = true;
        s->isUnlock = true;
        RaiseBest(v);
        Equip(v, 1);
        if (GameManager* gm = GameManager::instance.get()) {
            gm->ChangeGold(-d.costUnlock, "Buy_Weapon", true);
        } else {
            // Without a GameManager the gold is taken and saved here. The cost is widened before
            // the minus sign, so negating it cannot overflow.
            save->gold = SaturatingInt::Add(save->gold, -int64_t(d.costUnlock));
            DataLoader::SaveGame();
        }
        Announce(v, "Gold");
        if (GUIManager* gui = GUIManager::instance.get())
            if (FormGamePlay* form = gui->formGamePlay.get()) form->Reload_Gold();
        if (FireBaseManager* fb = Firebase()) fb->post_event_weapon_purchase(d.nameWeapon);
        // Equip has just put skin 1 on the weapon, so the view follows.
        idWeapon_Skin = 1;
        Reload_Weapon();
    } else if (save->gold < d.costUnlock) {
        // The reaction to too little gold. With enough gold but the weapon before still locked,
        // nothing happens.
        if (GUIManager* gui = GUIManager::instance.get()) gui->EffectShop();
    }
}

// Adds one video towards the viewed weapon and opens it once the required number is reached. v is
// fixed at the press, so browsing during the video cannot credit another weapon.
void Popup_Weapon::BtnVideoAds_Unlock() {
    if (Save() && Save()->isSound && audio_Click) audio_Click->Play();
    if (FireBaseManager* fb = Firebase()) fb->post_event_ads_reward_click(kUnlockWeapon);
    const int v = idWeaponView;
    Ref<Popup_Weapon> self = this;
    auto failed = [] {
        if (FireBaseManager* f = Firebase()) f->post_event_ads_reward_fail(kUnlockWeapon);
    };
    IronsourceServices* ads = IronsourceServices::me.get();
    if (!ads) {
        failed();
        return;
    }
    ads->OnCallShowVideo(
        "", kUnlockWeapon,
        [v] {
            // The count goes up in this callback, and the next one compares it: with 3 required
            // and 2 watched, it has to be 3 by then for the weapon to open.
            if (Weapon_Save* s = Entry(v)) SaturatingInt::Increment(s->amountVideAds);
        },
        [self, v] {
            if (FireBaseManager* f = Firebase()) f->post_event_ads_reward_complete(kUnlockWeapon);
            GameSave* save = Save();
            Weapon_Save* s = Entry(v);
            if (!save || !s) return;
            SaturatingInt::Increment(save->amountVideo);
            const int need = Weapons()[size_t(v)].amountVideoAds;
            Popup_Weapon* popup = self.get();
            // The conditions are tested again, because the save may have changed since the button
            // was pressed.
            if (v > 0 && Unlocked(v - 1) && !s->isUnlock && s->amountVideAds >= need) {
                if (popup) {
                    popup->Unlock(v, "Ads");
                } else {
                    // With the popup gone there is nothing to cheer on, so only the state is
                    // changed.
                    s->isUnlock = true;
                    RaiseBest(v);
                }
                Equip(v, 1);
                // If the player has moved on to another weapon, the skin chosen there is left
                // alone.
                if (popup && popup->idWeaponView == v) popup->idWeapon_Skin = 1;
            }
            // The count reaches storage even when this video did not open it.
            DataLoader::SaveGame();
            if (popup) popup->Reload_Weapon();
        },
        failed);
}

// One video opens one skin for good, unlike a weapon, which may need several. Weapon and skin are
// both fixed at the press.
void Popup_Weapon::BtnVideoAds_Unlock_Skin() {
    if (Save() && Save()->isSound && audio_Click) audio_Click->Play();
    if (FireBaseManager* fb = Firebase()) fb->post_event_ads_reward_click(kUnlockSkin);
    const int v = idWeaponView, skin = idWeapon_Skin;
    Ref<Popup_Weapon> self = this;
    auto failed = [] {
        if (FireBaseManager* f = Firebase()) f->post_event_ads_reward_fail(kUnlockSkin);
    };
    IronsourceServices* ads = IronsourceServices::me.get();
    if (!ads) {
        failed();
        return;
    }
    ads->OnCallShowVideo(
        "", kUnlockSkin,
        [v, skin] {
            // The test keeps a skin from being listed twice.
            if (Weapon_Save* s = Entry(v); s && !Has(s->listUnlock, skin))
                s->listUnlock.push_back(skin);
        },
        [self, v, skin] {
            if (FireBaseManager* f = Firebase()) {
                f->post_event_ads_reward_complete(kUnlockSkin);
                f->post_event_skin_weapon_unlock(Weapons()[size_t(v)].nameWeapon, skin);
            }
            if (GameSave* save = Save()) SaturatingInt::Increment(save->amountVideo);
            // The new skin is put on at once, and the save that follows holds both the unlock and
            // the choice.
            Equip(v, skin);
            DataLoader::SaveGame();
            if (Popup_Weapon* popup = self.get()) {
                popup->Celebrate();
                popup->Reload_Weapon();
            }
        },
        failed);
}

// Turns the view into the player's equipment. Reload_SelectSkin shows this button only for an
// unlocked weapon with an owned skin, so neither is checked again here.
void Popup_Weapon::BtnSelect() {
    if (Save() && Save()->isSound && audio_Click) audio_Click->Play();
    Equip(idWeaponView, idWeapon_Skin);
    DataLoader::SaveGame();
    StopSequence(videoLoop_);
    Close(true);
}

// Leaves without equipping, so a weapon or skin that was only looked at is dropped. Painted
// colours stay, as BtnChooseColor has already saved them.
void Popup_Weapon::BtnClose() {
    if (Save() && Save()->isSound && audio_Click) audio_Click->Play();
    StopSequence(videoLoop_);
    Close(true);
}
