/*
 * Shows a tile's two states: the lock for a locked weapon, the background colour for a selected
 * one.
 */
#include "screens/Card_Weapon.h"

#include "kit/KitStyle.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

void Card_Weapon::Reload(bool isLocked, bool isSelected) {
    if (GameObject* lock = obj_Lock.get()) lock->SetActive(isLocked);
    if (Image* bg = img_BG.get())
        bg->color = isSelected ? KitStyle::kSelected : KitStyle::kPanelLight;
}
