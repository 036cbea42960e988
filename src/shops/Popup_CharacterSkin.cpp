/*
 * Runs the skin shop: it sorts the content's skins into tabs, builds their tiles, previews a skin
 * on the player and changes the save when one is bought, tried or worn. Most paths meet in
 * SelectItem, which sets data_selected, dresses the player and chooses the buttons; Equip,
 * Unlock_Gold and Unlock_Ads then act on data_selected. A preview changes only the model, while
 * the worn skin is idCharSkin in the save, with a copy on the player. After the save changes,
 * ReloadItem repaints the tiles, and Close dresses the player from the save again.
 */
#include "shops/Popup_CharacterSkin.h"

#include <string>

#include "kit/KitButton.h"
#include "kit/KitStyle.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaturatingInt.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Timer.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenScale.h"
#include "presentation/CharacterModel.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"
#include "shops/Item_Skin.h"
#include "shops/PriceColours.h"
#include "shops/SkinDescription.h"

namespace {
constexpr const char* kPlacement = "Unlock CharSkin";

GameSave* Save() {
    return DataLoader::gameSave.get();
}
const std::vector<Data_CharSkin>& Skins() {
    return GameContent::instance().listCharSkin;
}
// Null for an index outside the list, which includes the -1 that data_selected starts with.
const Data_CharSkin* Skin(int32_t id) {
    return id >= 0 && static_cast<size_t>(id) < Skins().size() ? &Skins()[static_cast<size_t>(id)]
                                                               : nullptr;
}
PlayerController* Player() {
    GUIManager* gui = GUIManager::instance.get();
    return gui ? gui->playerInstance.get() : nullptr;
}
// Changes only the model, not the save or the player's idCharSkin, so a preview can be dropped by
// dressing from the save again.
void Dress(int32_t idSkin) {
    if (PlayerController* p = Player(); p && p->characterModel)
        p->characterModel->SetSkinModel(idSkin);
}
FireBaseManager* Firebase() {
    return FireBaseManager::me.get();
}
void SetShown(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->SetActive(shown);
}
bool Contains(const std::vector<int32_t>& list, int32_t id) {
    for (int32_t v : list)
        if (v == id) return true;
    return false;
}
}  // namespace

// Content and save are matched by keyID, so their lists need not share an order. The result points
// into the save's own list: writing through it changes the save in memory, and SaveGame still has
// to follow.
CharSkin_Save* Popup_CharacterSkin::SaveEntry(int32_t idSkin) {
    const Data_CharSkin* skin = Skin(idSkin);
    GameSave* save = Save();
    if (!skin || !save || !save->listCharSkin) return nullptr;
    for (CharSkin_Save& entry : *save->listCharSkin)
        if (entry.keyID == skin->keyID) return &entry;
    return nullptr;
}

void Popup_CharacterSkin::Awake() {
    Instance = this;
}

void Popup_CharacterSkin::PlayClick() {
    if (GameSave* s = Save(); s && s->isSound)
        if (AudioSource* a = audio_Click.get()) a->Play();
}

void Popup_CharacterSkin::Show() {
    PopupBase::Show();
    if (camFollower* cam = camFollower::Instance.get()) cam->state = 3;
    // The lists and tiles are made on the first showing only. SortSkins appends, so a second run
    // would enter each skin twice; later showings just repaint the tiles.
    if (!isID) {
        SortSkins();
        BuildTiles();
    } else {
        ReloadItem();
    }
    // Comes last because it looks the worn skin up in the sorted lists and selects among the built
    // tiles.
    ItemEquip();
}

// Files each skin's index in the content list under its type. Those indices serve as tile ids,
// tile names and the value of idCharSkin, so they must not be replaced by positions within a tab.
void Popup_CharacterSkin::SortSkins() {
    const bool ios = Device::platform() == RuntimePlatform::IPhonePlayer;
    for (size_t i = 0; i < Skins().size(); ++i) {
        const Data_CharSkin& s = Skins()[i];
        const auto id = static_cast<int32_t>(i);
        switch (s.type) {
            case CharSkin_Type::None:
                listIDCharSkinNone.push_back(id);
                break;
            case CharSkin_Type::Hat:
                listIDCharSkinHat.push_back(id);
                break;
            case CharSkin_Type::Pants:
                listIDCharSkinPants.push_back(id);
                break;
            case CharSkin_Type::Shield:
                listIDCharSkinShield.push_back(id);
                break;
            case CharSkin_Type::Set:
                // A set hidden on iOS gets no tile there; the flag is consulted for sets alone.
                if (!(ios && s.HideOnIOS)) listIDCharSkinSet.push_back(id);
                break;
        }
    }
    isID = true;
}

void Popup_CharacterSkin::BuildTiles() {
    // This order must match label_container and the tab numbers in ItemEquip: 0 hats, 1 shields, 2
    // pants, 3 sets. Plain skins are left out and have no tile.
    const std::vector<int32_t>* lists[kTabs] = {&listIDCharSkinHat, &listIDCharSkinShield,
                                                &listIDCharSkinPants, &listIDCharSkinSet};
    for (int32_t tab = 0; tab < kTabs; ++tab) {
        GameObject* page = Page(tab);
        if (!page) continue;
        int slot = 0;
        // Slots restart at 0 on each page. The popup is linked before Init runs, and the caller
        // picks which Init: a skin's or the placeholder's.
        auto make = [&] {
            GameObject* tile = Instantiate(obj_item, page->transform());
            auto* item = tile->GetComponent<Item_Skin>();
            item->popup = this;
            item->Place(slot++);
            return item;
        };
        if (lists[tab]->empty()) {
            make()->Init();
            continue;
        }
        for (int32_t id : *lists[tab]) make()->Init(id);
    }
}

GameObject* Popup_CharacterSkin::Page(int32_t tab) const {
    return tab >= 0 && static_cast<size_t>(tab) < label_container.size()
               ? label_container[static_cast<size_t>(tab)].get()
               : nullptr;
}

// Walks the pages anew at each call, hidden ones included, so there is no second list to keep in
// step. Placeholders are returned too and ignore ReInit and ReActive by themselves.
std::vector<Item_Skin*> Popup_CharacterSkin::Tiles() const {
    std::vector<Item_Skin*> tiles;
    for (int32_t tab = 0; tab < kTabs; ++tab)
        if (GameObject* page = Page(tab))
            for (int i = 0; i < page->transform()->childCount(); ++i)
                if (auto* item =
                        page->transform()->GetChild(i)->gameObject()->GetComponent<Item_Skin>())
                    tiles.push_back(item);
    return tiles;
}

void Popup_CharacterSkin::ItemEquip() {
    const GameSave* save = Save();
    const int32_t worn = save ? save->idCharSkin : 0;
    SelectItem(worn);
    // A plain skin has no tile, so the first tab opens for it and PickTab moves the preview on to
    // the first hat. If that page holds only a placeholder, the preview stays on the plain skin.
    if (Contains(listIDCharSkinNone, worn) || Contains(listIDCharSkinHat, worn))
        PickTab(0);
    else if (Contains(listIDCharSkinShield, worn))
        PickTab(1);
    else if (Contains(listIDCharSkinPants, worn))
        PickTab(2);
    else if (Contains(listIDCharSkinSet, worn))
        PickTab(3);
}

// Shows one page and then previews a tile on it: the worn skin's if it is there, otherwise the
// first. Changing tabs therefore also changes data_selected and what the player is seen wearing.
void Popup_CharacterSkin::PickTab(int32_t tab) {
    PlayClick();
    for (int32_t t = 0; t < kTabs; ++t) {
        const bool on = t == tab;
        if (GameObject* page = Page(t)) page->SetActive(on);
        if (static_cast<size_t>(t) < label_tabs.size())
            if (Image* img = label_tabs[static_cast<size_t>(t)].get())
                img->color = on ? tabOn : tabOff;
    }
    index = tab;
    GameObject* page = Page(tab);
    if (!page) return;
    const GameSave* save = Save();
    const std::string worn = std::to_string(save ? save->idCharSkin : 0);
    Item_Skin* first = nullptr;
    for (int i = 0; i < page->transform()->childCount(); ++i) {
        GameObject* child = page->transform()->GetChild(i)->gameObject();
        auto* item = child->GetComponent<Item_Skin>();
        if (!item) continue;
        if (!first) first = item;
        // Item_Skin::Init names a tile after its index, so worn skin 12 is found as the child
        // named "12".
        if (child->name() == worn) {
            item->AutoSelected();
            return;
        }
    }
    if (first) first->AutoSelected();
}

void Popup_CharacterSkin::SelectItem(int32_t idSkin) {
    CharSkin_Save* entry = SaveEntry(idSkin);
    const Data_CharSkin* skin = Skin(idSkin);
    // A skin in range but without a save entry also ends here. The preview falls back to the first
    // plain skin, or to index 0 if there is none, with nothing offered to buy or equip.
    if (!skin || !entry) {
        idSkin = listIDCharSkinNone.empty() ? 0 : listIDCharSkinNone.front();
        data_selected = idSkin;
        Dress(idSkin);
        Load_Img_Equip();
        ReloadActiveItem(idSkin);
        SetShown(obj_label_buy, false);
        SetShown(obj_label_select, false);
        SetShown(obj_1Time, false);
        return;
    }
    // Must be set before Load_Img_Equip, which compares it with the worn skin to label the button.
    data_selected = idSkin;
    Dress(entry->id);
    Load_Img_Equip();
    // The frame goes to the tile whose id equals the entry's id, so that id has to agree with the
    // skin's index in the content list.
    ReloadActiveItem(entry->id);
    if (entry->isUnlock) {
        SetShown(obj_label_buy, false);
        SetShown(obj_label_select, true);
        // Marks a skin that was opened by video and not bought: with isBuy false, one video
        // counted and play1Game_Unlock1Time still false, it shows. A purchase sets isBuy and hides
        // it for good.
        SetShown(obj_1Time, skin->amountVideoAds > 0 && !entry->isBuy && entry->amountVideAds > 0 &&
                                !entry->play1Game_Unlock1Time);
    } else {
        SetShown(obj_label_buy, true);
        SetShown(obj_label_select, false);
        SetShown(obj_1Time, false);
        if (Text* t = txt_price.get()) t->text = std::to_string(skin->costUnlock);
        // The same test as the tile's video mark; change both together, or the tile and the panel
        // will disagree about the trial.
        const bool video = skin->amountVideoAds > 0 && entry->amountVideAds == 0;
        SetShown(btn_ads, video);
        // Without the video the price stands alone in the middle.
        if (auto* rt = btn_buy ? btn_buy->GetComponent<RectTransform>() : nullptr) {
            // With the video offered, the button goes to the left edge (x 0), otherwise to the
            // centre (x 0.5). The pivot follows the anchor, so the button's own edge or centre
            // lies on that point.
            rt->SetAnchorPoint({video ? 0.0f : 0.5f, 0.5f});
            rt->pivot = rt->anchorMin;
        }
        // The button repaints its label every frame: the colour goes through it.
        const Color price = PriceColours::Of(Save() ? Save()->gold : 0, skin->costUnlock);
        if (KitButton* b = btn_buy ? btn_buy->GetComponent<KitButton>() : nullptr)
            b->labelColor = price;
        else if (Text* t = txt_price.get())
            t->color = price;
    }
    if (Text* t = txt_des.get())
        t->text = skin->property == Property_CharSkin::None ? "" : SkinDescription::Of(*skin);
    // Index 0 stands for wearing nothing, as Equip writes 0 to take a skin off, so there is
    // nothing to put on or remove. This must follow the branches above, which may have shown the
    // label.
    if (idSkin == 0) SetShown(obj_label_select, false);
}

// The button offers the opposite of the current state: take off when the previewed skin is the
// worn one, put on otherwise. It has to run again whenever data_selected or the worn skin changes.
void Popup_CharacterSkin::Load_Img_Equip() {
    const GameSave* save = Save();
    const bool worn = save && save->idCharSkin == data_selected;
    if (Text* t = txt_select.get()) {
        t->text = worn ? "取消" : "选择";
        t->color = worn ? un_equip_color : equip_color;
    }
    if (KitButton* b = bt_equip.get()) {
        b->labelColor = worn ? un_equip_color : equip_color;
        b->SetColors(KitStyle::kPanelLight, worn ? KitStyle::kGreyEdge : KitStyle::kOrangeEdge);
    }
}

// A toggle on the previewed skin: with 5 worn, previewing 5 sets the worn skin to 0, while
// previewing 7 sets it to 7.
void Popup_CharacterSkin::Equip() {
    PlayClick();
    GameSave* save = Save();
    PlayerController* p = Player();
    if (!save) return;
    if (save->idCharSkin == data_selected) {
        save->idCharSkin = 0;
        if (p) p->idCharSkin = 0;
        DataLoader::SaveGame();
        if (p) {
            // The player's material is taken from the save again before the bare model is put on,
            // and the indicator is set up after both.
            p->idMaterial = save->idMaterial;
            Dress(0);
            if (p->indicator) p->indicator->setUpIndicator(p);
        }
    } else {
        Wear(data_selected);
        DataLoader::SaveGame();
    }
    Load_Img_Equip();
    ReloadItem();
}

// Changes the save in memory only; the caller must follow with a write, as Equip does with
// SaveGame.
void Popup_CharacterSkin::Wear(int32_t idSkin) {
    if (GameSave* save = Save()) save->idCharSkin = idSkin;
    if (PlayerController* p = Player()) p->idCharSkin = idSkin;
    Dress(idSkin);
}

void Popup_CharacterSkin::Unlock_Gold() {
    PlayClick();
    GameSave* save = Save();
    const Data_CharSkin* skin = Skin(data_selected);
    CharSkin_Save* entry = SaveEntry(data_selected);
    // An entry already unlocked stops here, so a second press cannot charge for the same skin
    // again.
    if (!save || !skin || !entry || entry->isUnlock) return;
    GUIManager* gui = GUIManager::instance.get();
    // Gold equal to the price is enough: 500 buys a skin for 500, 499 does not. A refusal leaves
    // the save untouched.
    if (save->gold < skin->costUnlock) {
        if (gui) gui->EffectShop();
        return;
    }
    // The unlock and the worn skin go into the save before the gold is
    // taken, so the one write that takes the gold holds all of it.
    entry->isBuy = true;
    entry->isUnlock = true;
    entry->play1Game_Unlock1Time = false;
    Wear(data_selected);
    if (GameManager* gm = GameManager::instance.get()) {
        gm->ChangeGold(-skin->costUnlock, "Buy_CharSkin", true);
    } else {
        // Without a GameManager the gold is taken here and the save written at once, still after
        // the unlock. The cost is widened to 64 bits before its sign is flipped.
        save->gold = SaturatingInt::Add(save->gold, -int64_t(skin->costUnlock));
        DataLoader::SaveGame();
    }
    if (FireBaseManager* fb = Firebase())
        fb->post_event_skin_char_unlock(skin->nameCharSkin, "Gold");
    if (gui && gui->formGamePlay) gui->formGamePlay->Reload_Gold();
    Celebrate(false);
    // The tiles repaint from the changed entry, then SelectItem swaps the price panel for the
    // equip button.
    ReloadItem();
    SelectItem(data_selected);
}

void Popup_CharacterSkin::Unlock_Ads() {
    PlayClick();
    // The index is copied because the callbacks run later, when another skin may be on preview;
    // the reward must go to the skin the video was started for.
    const int32_t id = data_selected;
    const Data_CharSkin* skin = Skin(id);
    if (!skin) return;
    if (FireBaseManager* fb = Firebase()) fb->post_event_ads_reward_click(kPlacement);
    auto failed = [] {
        if (FireBaseManager* fb = Firebase()) fb->post_event_ads_reward_fail(kPlacement);
    };
    IronsourceServices* ads = IronsourceServices::me.get();
    if (!ads) {
        failed();
        return;
    }
    // The callbacks hold a Ref instead of `this`, and test it before use, since the popup may be
    // gone when the video ends.
    Ref<Popup_CharacterSkin> self = this;
    const std::string name = skin->nameCharSkin;
    const int32_t need = skin->amountVideoAds;
    ads->OnCallShowVideo(
        "", kPlacement,
        [id] {
            // Counts the video for this skin. The reward callback below only compares the count,
            // so this one must have run first for the video just watched to be included.
            if (CharSkin_Save* e = SaveEntry(id)) SaturatingInt::Increment(e->amountVideAds);
        },
        [self, id, name, need] {
            if (FireBaseManager* fb = Firebase()) fb->post_event_ads_reward_complete(kPlacement);
            GameSave* save = Save();
            CharSkin_Save* entry = SaveEntry(id);
            if (!save || !entry) return;
            SaturatingInt::Increment(save->amountVideo);
            // With one video needed, the count goes from 0 to 1 and the skin opens. isBuy is left
            // alone, which keeps a trial distinct from a purchase.
            const bool unlocked = entry->amountVideAds >= need;
            if (unlocked) {
                entry->isUnlock = true;
                entry->play1Game_Unlock1Time = false;
                if (FireBaseManager* fb = Firebase()) fb->post_event_skin_char_unlock(name, "Ads");
                // Worn directly instead of through Wear, which needs a live popup; the model is
                // dressed further down.
                save->idCharSkin = id;
                if (PlayerController* p = Player()) p->idCharSkin = id;
            }
            // Written before any of the popup's work, so the reward is kept whether or not the
            // shop is still open.
            DataLoader::SaveGame();
            if (Popup_CharacterSkin* popup = self.get(); popup && popup->isOpened) {
                if (unlocked) {
                    Dress(id);
                    popup->Celebrate(true);
                }
                popup->ReloadItem();
                popup->SelectItem(id);
            } else if (unlocked) {
                // Closing the shop dressed the player in the skin worn before the reward, so the
                // model has to catch up here.
                Dress(id);
            }
        },
        failed);
}

// `trial` changes only the wording; the sound, the badge and its animation are the same for both
// kinds of unlock.
void Popup_CharacterSkin::Celebrate(bool trial) {
    if (GameSave* s = Save(); s && s->isSound)
        if (AudioSource* a = audio_Unlock.get()) a->Play();
    if (Text* t = txt_Unlocked.get()) t->text = trial ? "试穿一局!" : "解锁成功!";
    GameObject* badge = obj_Unlocked.get();
    if (!badge) return;
    badge->SetActive(true);
    if (TweenScale* pop = twn_Unlocked.get()) pop->PlayAToZ();
    // The timer gets a Ref and tests it, because the badge may no longer exist when the delay of
    // 1.2 has passed.
    Ref<GameObject> shown = obj_Unlocked;
    Timer::Schedule(this, 1.2f, [shown] {
        if (GameObject* g = shown.get()) g->SetActive(false);
    });
}

void Popup_CharacterSkin::Close(bool showUIForm) {
    PopupBase::Close(showUIForm);
    const GameSave* save = Save();
    // Drops a preview that was not equipped: with 3 worn and 8 on preview, the player leaves in 3.
    // Without a save, skin 0 is put on.
    Dress(save ? save->idCharSkin : 0);
}

void Popup_CharacterSkin::BtnClose() {
    PlayClick();
    Close(true);
}

// Repaints locks, prices and worn marks from the save. It leaves the preview frame where it is;
// ReloadActiveItem moves that.
void Popup_CharacterSkin::ReloadItem() {
    for (Item_Skin* tile : Tiles()) tile->ReInit();
}

void Popup_CharacterSkin::ReloadActiveItem(int32_t idSkin) {
    for (Item_Skin* tile : Tiles()) tile->ReActive(idSkin);
}

// Selects the current preview again, so that its buttons, price colour and model follow a save
// changed elsewhere.
void Popup_CharacterSkin::ReloadCharSkin() {
    SelectItem(data_selected);
}
