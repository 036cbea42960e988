/*
 * Dresses a fighter whose body is a rig of primitives. Bind comes first: it hangs a weapon holder
 * and the skin's attachment points on the bones and fills listSkinModel, which the skin, boss and
 * paint methods then work through. The setters take an index into a GameContent table, look it up
 * with At and log an unknown one. A boss hat and a skin's head part share the head point, so the
 * later call decides what the head wears. Body colour is separate: PaintBody writes to the body
 * material, PaintParts to the attached things.
 */
#include "presentation/CharacterModel.h"

#include "persistence/ActiveSettings.h"
#include "persistence/CharSkin_Component.h"
#include "persistence/GameContent.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveFighter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "presentation/Obj_3D.h"
#include "presentation/SkinTextures.h"

namespace {

using Skeleton = CharSkin_Component::Skeleton;

// The weapon is held a little behind the model's middle (most models
// centre on their head or blade) and tipped up.
constexpr Vector3 kGripTilt{-35, 0, 0};
constexpr Vector3 kGripOffset{0, 0.05f, 0.12f};
constexpr Color kDeadGrey{0.55f, 0.55f, 0.58f, 1};

// An index below zero or past the end gives null, so callers test the pointer instead of the
// range. The pointer leads into `list` itself and lasts only until that vector is resized or
// destroyed.
template <class T>
const T* At(const std::vector<T>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size()
               ? &list[static_cast<size_t>(index)]
               : nullptr;
}

// A node of the rig, or `fallback` (logged) when the rig lacks it.
Transform* Bone(Transform* from, const char* path, Transform* fallback) {
    // A null `from` ends in the fallback too. Bind passes the parent bone as fallback, so a rig
    // without "Body" makes the hips stand in as torso and the search for "Head" goes on from
    // there.
    if (Transform* t = from ? from->Find(path) : nullptr) return t;
    Debug::LogError(std::string("Character model: the rig has no ") + path);
    return fallback;
}

Transform* Point(const char* name, Transform* parent, Vector3 local) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    return go->transform();
}

// Unlike Bone, a missing child is not logged: the zero offset simply puts the attachment point on
// the parent's own origin.
Vector3 LocalOf(Transform* parent, const char* child) {
    Transform* t = parent ? parent->Find(child) : nullptr;
    return t ? t->localPosition() : Vector3::zero();
}

SkinnedMeshRenderer* Piece(const char* name, Transform* bone, const std::shared_ptr<Mesh>& mesh,
                           const std::shared_ptr<Material>& material, Vector3 at, Vector3 scale) {
    GameObject* go = GameObject::Create(name, bone);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<SkinnedMeshRenderer>();
    r->SetSharedMesh(mesh);
    r->SetMaterial(material);
    // Starts hidden: the shorts belong to a skin, and SetSkinModel shows them when one has a
    // skinned part.
    go->SetActive(false);
    return r;
}

// The dead look of a body colour: grey, keeping a hint of the colour so
// fallen fighters stay told apart.
Color Dead(Color c) {
    // Pure red (1, 0, 0) comes out as about (0.64, 0.44, 0.46): four fifths grey, still the
    // reddest channel.
    Color grey = Color::Lerp(c, kDeadGrey, 0.8f);
    // kDeadGrey is opaque, so the input's alpha is put back to keep a see-through colour
    // see-through.
    grey.a = c.a;
    return grey;
}

}  // namespace

void CharacterModel::Bind(const PrimitiveFighter& look) {
    body = look.body;
    TempAnimator = look.animator;
    Transform* rig = look.model->transform();
    rightHandContainer = look.rightHand;
    weapon = GameObject::Create("Weapon", look.rightHand);
    weapon->transform()->SetLocalEulerAngles(kGripTilt);
    weapon->transform()->SetLocalPosition(kGripOffset);

    // Parents are resolved before their children, because each lookup starts from the bone found
    // above it.
    Transform* hips = Bone(rig, "Hips", rig);
    Transform* torso = Bone(hips, "Body", hips);
    Transform* head = Bone(torso, "Head", torso);
    Transform* armL = Bone(torso, "ArmL", torso);
    Transform* legL = Bone(hips, "LegL", hips);
    Transform* legR = Bone(hips, "LegR", hips);
    const Vector3 chest = LocalOf(torso, "Torso");
    // Sized before the points are filled in: the lines below and BuildShorts index straight into
    // it.
    listSkinModel.assign(Skeleton::Count, SkinModel{});
    // Body and Back sit on the same chest position but are separate containers, so one skin can
    // fill both.
    listSkinModel[Skeleton::Body].tran_Container = Point("Skin_Body", torso, chest);
    listSkinModel[Skeleton::Head].tran_Container = Point("Skin_Head", head, Vector3::zero());
    listSkinModel[Skeleton::LeftHand].tran_Container =
        Point("Skin_LeftHand", armL, LocalOf(armL, "Hand"));
    listSkinModel[Skeleton::Hips].tran_Container = Point("Skin_Hips", hips, Vector3::zero());
    listSkinModel[Skeleton::Back].tran_Container = Point("Skin_Back", torso, chest);
    for (size_t i = 0; i < listSkinModel.size(); ++i)
        listSkinModel[i].skeleton = static_cast<int32_t>(i);
    BuildShorts(hips, legL, legR);
}

// The skinned part of the hips: shorts whose legs ride the leg bones, one
// material for all three pieces so a skin's texture covers them at once.
void CharacterModel::BuildShorts(Transform* hips, Transform* legL, Transform* legR) {
    SkinModel& point = listSkinModel[Skeleton::Hips];
    point.isSkinMesh = true;
    auto material = std::make_shared<Material>(Color::white());
    auto cylinder = MeshFactory::Cylinder();
    // The waist piece is the point's main renderer. The legs are listed only as objects to show or
    // hide with it, since the shared material already gives them its texture.
    point.skinMesh3D =
        Piece("Shorts", hips, cylinder, material, {0, 0.07f, 0}, {0.52f, 0.1f, 0.44f});
    for (Transform* leg : {legL, legR})
        point.skinMeshPieces.push_back(
            Piece("ShortsLeg", leg, cylinder, material, {0, -0.09f, 0}, {0.23f, 0.11f, 0.23f})
                ->gameObject());
}

// Only adds: a weapon already in place is not removed, which SetWeaponModel does beforehand. On a
// null return `weaponModel` keeps its former value.
Obj_3D* CharacterModel::AddModel(const std::string& model, Transform* container) {
    if (model.empty() || !container) return nullptr;
    Obj_3D* copy = Obj_3D::Create(model, container);
    if (!copy) return nullptr;
    copy->gameObject()->SetActive(true);
    weaponModel = copy;
    return copy;
}

void CharacterModel::SetWeaponModel(const std::string& modelName, Color, int32_t idGun,
                                    int32_t idSkin, int32_t idChar) {
    if (Obj_3D* old = weaponModel.get()) {
        // Hidden at once, so the old weapon cannot show beside the new one even if its destruction
        // takes effect later.
        old->gameObject()->SetActive(false);
        Destroy(old->gameObject());
    }
    // Cleared before the new model is made, so a name without a model leaves an empty hand and no
    // reference to the old weapon.
    weaponModel = nullptr;
    weaponRenderer = nullptr;
    Obj_3D* copy = AddModel(modelName, weapon ? weapon->transform() : nullptr);
    if (!copy) return;
    weaponRenderer = copy->mesh3D;
    const WeaponData* gun = At(GameContent::instance().listWeapon, idGun);
    const WeaponSkinData* skin = gun ? At(gun->listSkin, idSkin) : nullptr;
    // `skin` is null for an unknown weapon as well, so past this check `gun` is valid too. On this
    // early return the new model stays in the hand, with the colours it came with.
    if (!skin) {
        Debug::LogError("SetWeaponModel: no skin " + std::to_string(idSkin) + " of weapon " +
                        std::to_string(idGun));
        return;
    }
    const std::vector<Color>& custom = ActiveSettings::Get().listColors_SkinCustom;
    // An empty palette falls back to the skin's own colours, as there would be nothing to draw
    // from. With ten colours the bright slot draws with end 10, the other slots with end 5.
    const bool drawn = idSkin == 0 && idChar != 0 && !custom.empty();
    const int n = static_cast<int>(custom.size());
    for (size_t i = 0; i < copy->slotCount(); ++i) {
        if (drawn) {
            // Only the bright slot may take the loud second half of the palette.
            int end = static_cast<int32_t>(i) == gun->idMat_Bright ? n : n / 2;
            copy->SetSlotColor(i, custom[static_cast<size_t>(Random::Range(0, end))]);
        } else if (i < skin->listColor.size()) {
            // Slots beyond the skin's colour list keep the colour the model came with.
            copy->SetSlotColor(i, skin->listColor[i]);
        }
    }
    // The skin's texture goes on the first slot alone; the other slots show plain colour.
    if (const auto& slots = copy->mesh3D->sharedMaterials(); !slots.empty() && slots[0])
        slots[0]->SetMainTexture(SkinTextures::Get(skin->texture));
}

void CharacterModel::SetSkinModel(int32_t idCharSkin) {
    // Every point is emptied first, so nothing of the former skin lingers where the new one has no
    // part. This includes the head, so a boss hat has to be put on after the skin.
    for (SkinModel& point : listSkinModel) {
        point.RemovePart();
        point.ShowSkinMesh(false);
    }
    // Emitted before the id is checked, so listeners also hear 0 and ids that turn out to be
    // unknown.
    onSkinModel.Emit(idCharSkin);
    if (idCharSkin == 0) return;
    const Data_CharSkin* skin = At(GameContent::instance().listCharSkin, idCharSkin);
    if (!skin) {
        Debug::LogError("SetSkinModel: no character skin " + std::to_string(idCharSkin));
        return;
    }
    for (const CharSkin_Component& part : skin->listComponent) {
        // A part for a point outside the list is skipped without a log, and the rest of the skin
        // still goes on.
        if (part.skeleton < 0 || static_cast<size_t>(part.skeleton) >= listSkinModel.size())
            continue;
        SkinModel& point = listSkinModel[static_cast<size_t>(part.skeleton)];
        std::shared_ptr<Texture2D> texture = SkinTextures::Get(part.texture);
        // A skinned part reuses the geometry built in Bind and changes just its texture; other
        // parts are models attached with the skin's own position, rotation and scale.
        if (part.isSkinMesh) {
            point.ShowSkinMesh(true);
            point.SetSkinMeshTexture(texture);
        } else if (Obj_3D* copy =
                       point.AttachPart(part.obj_3D, part.pos_Skin, part.rot_Skin, part.sca_Skin)) {
            copy->Paint();
            copy->SetTexture(texture);
        }
    }
}

void CharacterModel::SetBossModel(int32_t n) {
    // Before Bind the list is empty and there is no head to dress.
    if (listSkinModel.size() <= Skeleton::Head) return;
    SkinModel& head = listSkinModel[Skeleton::Head];
    if (n < 0) {
        // Hidden, not removed: the object stays on the head point until the next RemovePart.
        if (head.obj_3D) head.obj_3D->gameObject()->SetActive(false);
        return;
    }
    const Data_Boss* boss = At(GameContent::instance().listDataBoss, n);
    if (!boss) {
        Debug::LogError("SetBossModel: no boss look " + std::to_string(n));
        return;
    }
    // Reached only with a known boss, so an unknown `n` leaves the head as it was. A skin's head
    // part gives way to the hat here.
    head.RemovePart();
    if (Obj_3D* hat = head.AttachPart(boss->mesh_Hat, boss->pos_Hat, boss->rot_Hat, boss->sca_Hat))
        hat->gameObject()->SetActive(true);
}

void CharacterModel::PaintBody(Color color, const std::shared_ptr<Texture2D>& texture,
                               bool isDead) {
    if (!body) return;
    body->SetColor(isDead ? Dead(color) : color);
    body->SetMainTexture(texture);
}

void CharacterModel::PaintParts(bool isDead) {
    for (SkinModel& point : listSkinModel) {
        if (point.obj_3D) point.obj_3D->Paint();
        // The colour is a tint over the skin's texture: white leaves it as it is, gray darkens it.
        point.PaintSkinMesh(isDead ? Color::gray() : Color::white());
    }
    if (weaponModel) weaponModel->Paint();
}
