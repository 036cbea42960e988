#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "screens/PopupBase.h"

class AudioSource;
class Card_Color;
class Card_Weapon;
class GameObject;
class Image;
class KitButton;
class RectTransform;
class Text;
class WeaponPreview;
struct Sprite;

// The weapon shop. Weapons open strictly in list order, by gold or by a
// count of rewarded videos; each open weapon has skins (more by video) and
// its skin 0 is painted part by part from the custom palette. Browsing
// lists the open weapons first, then the next one a video can open, then the
// rest. Every purchase reaches storage as one save holding both the gold
// and the unlock. Opened by the screen manager, which hides the player's
// model meanwhile and dresses it again when the shop closes.
class Popup_Weapon : public PopupBase {
  public:
    int idWeaponView = 0;
    int idWeapon_Skin = 0;
    int idWeapon_Color = 0;
    int idWeaponEquippedSort = 0;
    std::vector<int> listIDWeaponSort;

    Ref<Text> txt_NameWeapon;
    Ref<Card_Weapon> weaponMain;
    std::vector<Ref<Card_Weapon>> list_SkinWeapon;
    std::vector<Ref<Card_Color>> list_ColorCur;
    std::vector<Ref<Card_Color>> list_ColorCustom;
    Ref<Text> txt_CostUnlock, txt_Info, txt_AmountVideoAds, txt_UnlockByAds, txt_Select;
    Ref<GameObject> obj_Info, obj_TextLock, obj_BtnBuy, obj_BtnVideoAds, obj_ListSkin,
        obj_ListColor, obj_BtnSelect, obj_BtnUnlockSkin, obj_TableColors;
    std::shared_ptr<Sprite> sprite_BtnOn, sprite_BtnOff;
    Ref<Image> img_BtnBuy, img_BtnVideoAds, img_BtnVideoAds2;
    Color color_TextOn_Buy, color_TextOff_Buy;
    Color color_TextShort_Buy;  // a price that can be pressed but not paid
    // The equipped mark of each skin tile.
    std::vector<Ref<GameObject>> list_SkinEquipped;
    // The buy button's two looks: it can be pressed only when the weapon
    // before is open, whatever the gold.
    Ref<KitButton> btn_Buy;
    Ref<WeaponPreview> preview;
    Ref<Text> txt_Celebrate;  // "解锁!" over the preview after an unlock
    Ref<AudioSource> audio_Click, audio_Unlock;
    // The panel fits what shows, its top kept in place and its buttons at
    // its foot: full height while painting, shorter under the skins alone,
    // shortest for a locked weapon.
    Ref<RectTransform> rect_Panel, rect_PanelShadow;
    float panelTop = 0;  // local y of the panel's top edge
    float heightPaint = 0, heightSkins = 0, heightLocked = 0;
    float partSpacing = 0;  // between the part cards' middles

    void Show() override;

    void BtnLeft();
    void BtnRight();
    void BtnUnlock();
    void BtnVideoAds_Unlock();
    void BtnSelectSkin(int idCard);
    void BtnVideoAds_Unlock_Skin();
    void BtnClickColor(int idCard);
    void BtnChooseColor(int idCard);
    void BtnSelect();
    void BtnClose();

    void Reload_Weapon();
    void Reload_SelectSkin();
    void Reload_ClickColor(int idCard);

    // Registers the template at "Popup/Popup_Weapon".
    static void Register();
    static void BuildTemplate(GameObject& root);

  private:
    Sequence CountVideoButton();
    void Browse(int step);
    // Opens weapon `v` (its entry, `idWeaponBest`, the event) and plays the
    // celebration; `type` is "Gold" or "Ads".
    void Unlock(int v, const char* type);
    // Posts the unlock (after the gold it cost) and celebrates it.
    void Announce(int v, const char* type);
    void Celebrate();
    void FitPanel(float height);
    void ShowSkinPictures();
    SequenceHandle videoLoop_;
};
