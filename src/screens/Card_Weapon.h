#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameObject;
class Image;
class Transform;

// A weapon tile of the weapon shop and the offer popup. The 3D model view
// `weapon` is placed under `tran_3D` by the shop that owns the tile.
class Card_Weapon : public Component {
  public:
    int idCard = 0;
    int idWeapon = 0;
    Ref<Image> img_BG;
    Ref<Transform> tran_3D;
    Ref<GameObject> weapon;
    Ref<GameObject> obj_Lock;

    // The lock shows on a locked tile; the selected tile's background lights up.
    void Reload(bool isLocked, bool isSelected);
};
