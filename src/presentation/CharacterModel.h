#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameObject;
class Material;
class MeshRenderer;

// A fighter's model: the weapon in its right hand, its character skin and
// its animation controller.
class CharacterModel : public Component {
  public:
    Ref<GameObject> weapon;  // the hand-held weapon; hidden between a throw and its return
    // The weapon model under `weapon`, one material per slot in the
    // fighter's weapon colours; thrown copies take their colours from it.
    Ref<MeshRenderer> weaponRenderer;
    std::shared_ptr<Material> body;  // torso, arms and legs: the fighter's colour

    // Attaches the weapon model `modelName` in the fighter's colours.
    void SetWeaponModel(const std::string& modelName, Color color, int32_t idGun, int32_t idSkin,
                        int32_t idChar);
    // Dresses the fighter in character skin `idCharSkin`.
    void SetSkinModel(int32_t idCharSkin);
};
