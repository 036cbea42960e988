/*
 * Binds a shop tile to one content record, paints its marks from the save and passes presses on to
 * the popup that made it. Init(idSkin) sets up the record, picture and marks once; ReInit then
 * reads the save again at each call and keeps no copy of it, so it has to run after each change to
 * the save that the tile should show. The frame of the previewed tile is separate and changes
 * through ReActive.
 */
#include "shops/Item_Skin.h"

#include <string>

#include "kit/KitStyle.h"
#include "persistence/CharSkin_Save.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shops/Popup_CharacterSkin.h"
#include "shops/PriceColours.h"
#include "shops/SkinPicture.h"

namespace {
void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->SetActive(shown);
}
}  // namespace

CharSkin_Save* Item_Skin::data_player() const {
    return Popup_CharacterSkin::SaveEntry(id);
}

void Item_Skin::Init(int32_t idSkin) {
    isComming = false;
    Show(comming, false);
    const auto& skins = GameContent::instance().listCharSkin;
    // An index outside the list leaves `data` null, which makes Load_Item and ReInit return at
    // once.
    if (idSkin < 0 || static_cast<size_t>(idSkin) >= skins.size()) return;
    data = &skins[static_cast<size_t>(idSkin)];
    id = idSkin;
    // PickTab finds the worn skin's tile by comparing this name with the worn index as text, so it
    // must stay the bare number.
    gameObject()->SetName(std::to_string(id));
    Load_Item();
    ReInit();
}

void Item_Skin::Init() {
    isComming = true;
    Show(locked, false);
    Show(unlocked, false);
    Show(selected, false);
    Show(comming, true);
    Show(trans_3D, false);
    if (Button* b = btn_obj.get()) b->interactable = false;
    if (RectTransform* rt = rect_obj.get()) rt->sizeDelta = {1000, 500};
    if (Text* t = txt_comming.get()) t->fontSize = 75;
}

void Item_Skin::Load_Item() {
    if (!data) return;
    Show(trans_3D, data->type != CharSkin_Type::None);
    if (Image* icon = img_IconSkin.get())
        icon->sprite = SkinPicture::Tile(id, KitStyle::kPanelLight);
}

void Item_Skin::ReInit() {
    if (isComming || !data) return;
    const CharSkin_Save* entry = data_player();
    const GameSave* save = DataLoader::gameSave.get();
    const bool open = entry && entry->isUnlock;
    const bool worn = open && save && save->idCharSkin == id;
    Show(locked, !open);
    Show(unlocked, worn);
    if (Text* t = txt_unlocked.get()) t->text = worn ? "EQUIPPED" : "OWNED";
    if (Image* face = img_face.get()) face->color = open ? KitStyle::kPanelLight : KitStyle::kGrey;
    // The price and the video mark sit under `locked`, which is hidden by now, so an open tile
    // needs no update of them.
    if (open) return;
    // The first counted video ends the offer: a count of 0 shows the mark, 1 hides it.
    const bool trial = data->amountVideoAds > 0 && entry && entry->amountVideAds == 0;
    if (Text* t = txt_price.get()) {
        t->text = std::to_string(data->costUnlock);
        t->color = PriceColours::Of(save ? save->gold : 0, data->costUnlock);
    }
    if (Image* mark = img_priceMark.get()) mark->gameObject()->SetActive(trial);
}

void Item_Skin::ReActive(int32_t idSelected) {
    if (!isComming) Show(selected, id == idSelected);
}

void Item_Skin::AutoSelected() {
    if (!isComming && popup) popup->SelectItem(id);
}

void Item_Skin::Selected() {
    if (isComming || !popup) return;
    popup->PlayClick();
    popup->SelectItem(id);
}

void Item_Skin::Place(int slot) {
    RectTransform* rt = rect_obj.get();
    if (!rt) return;
    const float x = static_cast<float>(slot % kColumns) * (kSize + kGap);
    // Slot 7 is column 2 of row 1: x = 2 * 192 = 384 and y = 192, negated below because rows run
    // downwards.
    const float y = static_cast<float>(slot / kColumns) * (kSize + kGap);
    rt->SetAnchoredPosition({x, -y});
}
