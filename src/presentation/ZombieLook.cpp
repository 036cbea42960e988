/*
 * Reshapes a finished fighter model into a zombie, a zombie dog or the wearer of a hard hat,
 * finding the bones by path. Slouch and Dog first recolour the skin and eyes and then turn the
 * bones from the pose they find. Those turns add up, so each is meant for a model still in its
 * starting pose, once. HardHat only adds a hidden object under the head.
 */
#include "presentation/ZombieLook.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

const Color kSkin = Color::FromBytes(158, 196, 120);  // undead, greener than the clothes
const Color kEyes = Color::FromBytes(200, 30, 30);
const Color kEar = Color::FromBytes(134, 170, 100);
const Color kHat = Color::FromBytes(245, 190, 30);
const Color kHatBrim = Color::FromBytes(200, 140, 20);

// The turn is multiplied on the right, so it acts in the bone's own axes on top of its present
// rotation. A missing bone is skipped.
void Rest(Transform* bone, Vector3 euler) {
    if (bone)
        bone->SetLocalRotation(bone->localRotation() *
                               Quaternion::Euler(euler.x, euler.y, euler.z));
}

SkinnedMeshRenderer* RendererAt(Transform& model, const char* path) {
    Transform* t = model.Find(path);
    return t ? t->gameObject()->GetComponent<SkinnedMeshRenderer>() : nullptr;
}

// Green skin (the face and the hands share its material) and red eyes.
void PaintSkin(Transform& model) {
    auto* face = RendererAt(model, "Hips/Body/Head/Face");
    // Changes the material in place, so whatever else uses it turns green too.
    if (face && !face->sharedMaterials().empty() && face->sharedMaterials()[0])
        face->sharedMaterials()[0]->SetColor(kSkin);
    // The eyes get a new material between them, which leaves the one they had untouched for its
    // other users.
    auto eyes = std::make_shared<Material>(kEyes);
    for (const char* eye : {"Hips/Body/Head/EyeL", "Hips/Body/Head/EyeR"})
        if (auto* r = RendererAt(model, eye)) r->SetMaterial(eyes);
}

GameObject* Piece(const char* name, Transform* parent, const std::shared_ptr<Mesh>& mesh,
                  const std::shared_ptr<Material>& material, Vector3 at, Vector3 euler,
                  Vector3 scale) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<SkinnedMeshRenderer>();
    r->SetSharedMesh(mesh);
    r->SetMaterial(material);
    return go;
}

// Hands out the torso's own material, not a copy, so a later change of the body's colour shows on
// the new piece as well. Plain white serves when the torso has none.
std::shared_ptr<Material> BodyMaterial(Transform& model) {
    Transform* torso = model.Find("Hips/Body/Torso");
    auto* r = torso ? torso->gameObject()->GetComponent<SkinnedMeshRenderer>() : nullptr;
    return r && !r->sharedMaterials().empty() ? r->sharedMaterials()[0]
                                              : std::make_shared<Material>(Color::white());
}

}  // namespace

void ZombieLook::Slouch(Transform& model) {
    PaintSkin(model);
    Rest(model.Find("Hips/Body"), {16, 0, 0});
    Rest(model.Find("Hips/Body/Head"), {14, 0, 6});
    // The arms are raised by slightly different angles, so the pose is not a mirror image.
    Rest(model.Find("Hips/Body/ArmL"), {-78, 0, 6});
    Rest(model.Find("Hips/Body/ArmR"), {-84, 0, -6});
}

void ZombieLook::Dog(Transform& model) {
    PaintSkin(model);
    Transform* hips = model.Find("Hips");
    Transform* body = model.Find("Hips/Body");
    Transform* head = model.Find("Hips/Body/Head");
    // Checked before any bone is moved: a model lacking one of the three keeps its pose, though
    // its skin is already painted.
    if (!hips || !body || !head) return;
    hips->SetLocalPosition({0, 0.36f, -0.12f});
    // Lying forward: the torso's up is the facing, its back (-z) is up.
    Rest(body, {90, 0, 0});
    if (Transform* torso = model.Find("Hips/Body/Torso")) {
        torso->SetLocalPosition({0, 0.3f, 0});
        torso->SetLocalScale({0.34f, 0.36f, 0.3f});
    }
    head->SetLocalPosition({0, 0.66f, -0.14f});
    head->SetLocalScale(Vector3::one() * 0.8f);
    // Takes back most of the body's 90 degrees, leaving the head pitched by 10, so that it looks
    // ahead and not at the ground.
    Rest(head, {-80, 0, 0});
    for (const char* side : {"Hips/Body/ArmL", "Hips/Body/ArmR"}) {
        Transform* arm = model.Find(side);
        if (!arm) continue;
        Vector3 at = arm->localPosition();
        // Scaling x keeps each arm on its own side while drawing it inwards: 0.3 becomes 0.165,
        // and -0.3 becomes -0.165.
        arm->SetLocalPosition({at.x * 0.55f, 0.5f, 0});
        // Cancels the body's turn, so the arms point down as front legs.
        Rest(arm, {-90, 0, 0});
        arm->SetLocalScale({1, 0.9f, 1});
    }
    for (const char* side : {"Hips/LegL", "Hips/LegR"}) {
        Transform* leg = model.Find(side);
        if (!leg) continue;
        Vector3 at = leg->localPosition();
        // The legs hang from the hips, which were not turned, so they need only a wider stance and
        // less length.
        leg->SetLocalPosition({at.x * 1.3f, at.y, at.z});
        leg->SetLocalScale({1, 0.8f, 1});
    }
    auto material = BodyMaterial(model);
    Piece("Tail", body, MeshFactory::Capsule(), material, {0, -0.04f, -0.1f}, {-50, 0, 0},
          {0.07f, 0.16f, 0.07f});
    auto skin = std::make_shared<Material>(kEar);
    // The sign of x settles both name and tilt: -0.12 is EarL at 20 degrees, 0.12 is EarR at -20.
    for (float x : {-0.12f, 0.12f})
        Piece(x < 0 ? "EarL" : "EarR", head, MeshFactory::Cone(), skin, {x, 0.18f, -0.02f},
              {0, 0, x < 0 ? 20.0f : -20.0f}, {0.08f, 0.14f, 0.06f});
}

GameObject* ZombieLook::HardHat(Transform& model) {
    Transform* head = model.Find("Hips/Body/Head");
    if (!head) return nullptr;
    // Both pieces hang from this one object under the head, so they follow the head and are shown
    // or hidden together.
    GameObject* hat = GameObject::Create("Hat", head);
    hat->transform()->SetLocalPosition({0, 0.08f, 0});
    Piece("Dome", hat->transform(), MeshFactory::Sphere(), std::make_shared<Material>(kHat),
          {0, 0.06f, 0}, {}, {0.47f, 0.32f, 0.47f});
    Piece("Brim", hat->transform(), MeshFactory::Cylinder(), std::make_shared<Material>(kHatBrim),
          {0, 0.04f, 0.04f}, {}, {0.56f, 0.02f, 0.6f});
    // Handed over hidden; the caller switches it on when the hat is to be seen.
    hat->SetActive(false);
    return hat;
}
