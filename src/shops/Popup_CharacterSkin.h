#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "screens/PopupBase.h"

class AudioSource;
class GameObject;
class Image;
class Item_Skin;
class KitButton;
class Text;
class TweenScale;
struct CharSkin_Save;

// The character skin shop: four tabs (hats, shields, pants, outfits) of
// tiles; the skin on preview is worn by the player, who dances in the shop's
// framing above the panel. A locked skin is bought with gold for good or
// tried for one match by video (once per skin); an unlocked one is put on or
// taken off. Closing puts the equipped skin back on.
class Popup_CharacterSkin : public PopupBase {
  public:
    static inline Ref<Popup_CharacterSkin> Instance;
    static constexpr int kTabs = 4;

    Ref<GameObject> obj_label_buy, obj_label_select, btn_buy, btn_ads, obj_1Time;
    std::vector<Ref<GameObject>> label_container;  // the tab pages, in tab order
    std::vector<Ref<Image>> label_tabs;
    Ref<Text> txt_price, txt_select, txt_des;
    // The tab pages hold the tiles: hats, shields, pants, outfits.
    Ref<GameObject> hat_container, hair_container, short_container, outfit_container;
    std::vector<int32_t> listIDCharSkinNone, listIDCharSkinHat, listIDCharSkinPants,
        listIDCharSkinShield, listIDCharSkinSet;
    bool isID = false;
    Template obj_item{"Item_Skin", nullptr};  // the tile
    Ref<KitButton> bt_equip;
    Color un_equip_color = Color::FromBytes(91, 94, 99);
    Color equip_color = Color::FromBytes(229, 126, 33);
    Color tabOn = Color::FromBytes(255, 176, 32), tabOff = Color::FromBytes(52, 76, 150);
    int32_t data_selected = -1;  // the skin on preview
    int32_t index = -1;          // the chosen tab
    Ref<AudioSource> audio_Click, audio_Unlock;
    Ref<GameObject> obj_Unlocked;  // the short celebration of an unlock
    Ref<Text> txt_Unlocked;
    Ref<TweenScale> twn_Unlocked;

    void Awake() override;
    void Show() override;
    void Close(bool showUIForm) override;
    void BtnClose();

    void PickTab(int32_t tab);
    void Unlock_Gold();
    void Unlock_Ads();
    void Equip();

    void ItemEquip();
    // Previews skin `idSkin` (an index of the content's list); one out of
    // range previews the first plain skin.
    void SelectItem(int32_t idSkin);
    void Load_Img_Equip();
    void ReloadItem();
    void ReloadActiveItem(int32_t idSkin);
    void ReloadCharSkin();
    void PlayClick();

    // The save entry of skin `idSkin`, found by its key, or none.
    static CharSkin_Save* SaveEntry(int32_t idSkin);
    // The tiles of every page, in page order.
    std::vector<Item_Skin*> Tiles() const;

    // The template at "Popup/Popup_CharacterSkin".
    static void BuildTemplate(GameObject& root);

  private:
    void SortSkins();
    void BuildTiles();
    // Puts skin `idSkin` on for good in the save and on the player.
    void Wear(int32_t idSkin);
    // `trial`: the skin is on for one match, not owned.
    void Celebrate(bool trial);
    GameObject* Page(int32_t tab) const;
};
