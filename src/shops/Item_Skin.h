#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Button;
class GameObject;
class Image;
class Popup_CharacterSkin;
class RectTransform;
class Text;
struct CharSkin_Save;
struct Data_CharSkin;

// One tile of the skin shop: the skin's picture on a raised face, and the
// marks that tell its state apart at a glance: the lock with the gold price
// (gold when the player can pay it, grey when not) and the video mark while a
// trial is on offer; the green frame and "EQUIPPED" on the worn skin; the
// gold frame on the one on preview. A placeholder tile stands for a kind
// with no skins yet and cannot be pressed.
class Item_Skin : public Component {
  public:
    const Data_CharSkin* data = nullptr;  // a record of the content's list, which lives for the run
    int32_t id = -1;                      // the skin's index; -1 for a placeholder
    bool isComming = false;
    Ref<GameObject> trans_3D;  // holds the picture
    Ref<Image> img_IconSkin;
    Ref<GameObject> locked, unlocked, selected, comming;
    Ref<Text> txt_unlocked, txt_comming, txt_price;
    Ref<Image> img_priceMark;  // the coin, or the video mark while a trial is on offer
    Ref<Image> img_face;       // its colour tells owned from locked
    Ref<RectTransform> rect_obj;
    Ref<Button> btn_obj;
    Ref<Popup_CharacterSkin> popup;

    // `idSkin` indexes the content's skin list.
    void Init(int32_t idSkin);
    // The placeholder.
    void Init();
    void Load_Item();
    void ReInit();
    void ReActive(int32_t idSelected);
    void AutoSelected();
    void Selected();

    // Puts the tile in grid slot `slot` of its page (row by row).
    void Place(int slot);
    // The tile: its root gets the RectTransform, the marks and the button.
    static void BuildTemplate(GameObject& root);
    static constexpr float kSize = 178, kGap = 14;
    static constexpr int kColumns = 5;

    // The save entry of the tile's skin, or none.
    CharSkin_Save* data_player() const;
};
