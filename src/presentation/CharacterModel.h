#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"
#include "presentation/SkinModel.h"

class Animator;
class GameObject;
class Material;
class MeshRenderer;
class Obj_3D;
class Texture2D;
class Transform;
struct PrimitiveFighter;

// A fighter's model: the weapon in its right hand, the parts of its
// character skin on fixed attachment points, a boss hat, and the body's
// material. Everything here runs when a fighter is dressed, never per frame.
class CharacterModel : public Component {
  public:
    Ref<Transform> rightHandContainer;  // the hand; its height is the launch height
    // Holder of the hand-held weapon under the hand, hidden between a throw
    // and the weapon's return.
    Ref<GameObject> weapon;
    Ref<Obj_3D> weaponModel;  // the weapon model under `weapon`, or none
    // Its renderer: one material per slot in the fighter's weapon colours;
    // thrown copies take their colours and textures from it.
    Ref<MeshRenderer> weaponRenderer;
    Ref<Animator> TempAnimator;
    // One per attachment point, indexed by CharSkin_Component::Skeleton;
    // the head (1) also carries the boss hat.
    std::vector<SkinModel> listSkinModel;
    std::shared_ptr<Material> body;  // torso, arms and legs, shared by their renderers

    // Raised as a character skin is put on, before its parts are attached,
    // with the skin's id: the fighter repaints its body for it.
    Signal<int32_t> onSkinModel;

    // Takes over the rig of `look`: the hand, the attachment points and the
    // skinned shorts.
    void Bind(const PrimitiveFighter& look);

    // Replaces the hand-held weapon with model `modelName`, painted in skin
    // `idSkin` of weapon `idGun`; an opponent (`idChar` not 0) with skin 0
    // draws its colours from the custom palette instead. `color` is unused.
    void SetWeaponModel(const std::string& modelName, Color color, int32_t idGun, int32_t idSkin,
                        int32_t idChar);
    // Attaches a copy of `model` under `container` and makes it the weapon;
    // null when there is no such model.
    Obj_3D* AddModel(const std::string& model, Transform* container);
    // Dresses the fighter in character skin `idCharSkin` (0 undresses).
    void SetSkinModel(int32_t idCharSkin);
    // Puts the hat of boss look `n` on the head; a negative `n` hides it.
    void SetBossModel(int32_t n);

    // The body's look: `texture` (or none) tinted `color`, greyed when dead.
    void PaintBody(Color color, const std::shared_ptr<Texture2D>& texture, bool isDead);
    // Parts back in their own colours; skinned parts grey when dead.
    void PaintParts(bool isDead);

  private:
    void BuildShorts(Transform* hips, Transform* legL, Transform* legR);
};
