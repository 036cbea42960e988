/*
 * Fills in an upgrade card from values worked out by the caller. `canAfford` only picks the
 * button's tint here, while `isMax` decides which of the buy button and max mark is active.
 */
#include "screens/Card_Property.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/KitStyle.h"

void Card_Property::Reload(const std::string& value, int cost, bool canAfford, bool isMax) {
    if (Text* t = txt_Value.get()) t->text = value;
    if (Text* t = txt_Cost.get()) t->text = std::to_string(cost);
    if (Image* b = img_Button.get()) b->color = canAfford ? KitStyle::kGreen : KitStyle::kGrey;
    if (GameObject* buy = obj_BtnBuy.get()) buy->SetActive(!isMax);
    if (GameObject* max = obj_Max.get()) max->SetActive(isMax);
}
