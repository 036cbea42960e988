/*
 * Builds a fighter as a tree of empty joints with scaled primitives hung on them. The joint names
 * are the ones FighterPose looks for, so renaming one detaches it from the animation. Meshes come
 * from the shared factory, while the materials are new for each fighter, so recolouring one leaves
 * the others alone. The result holds plain pointers into the object tree and does not own those
 * objects.
 */
#include "platform/render/PrimitiveFighter.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {
GameObject* Node(const char* name, Transform* parent, Vector3 position) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetLocalPosition(position);
    return o;
}

GameObject* Part(const char* name, Transform* parent, const std::shared_ptr<Mesh>& mesh,
                 const std::shared_ptr<Material>& material, Vector3 position, Vector3 scale) {
    GameObject* o = Node(name, parent, position);
    // Only these leaf objects are scaled. A scale on a joint would distort everything below it.
    o->transform()->SetLocalScale(scale);
    auto* r = o->AddComponent<SkinnedMeshRenderer>();
    r->SetSharedMesh(mesh);
    r->SetMaterial(material);
    return o;
}
}  // namespace

PrimitiveFighter PrimitiveFighter::Build(GameObject& root, Color bodyColor, Color skinColor) {
    PrimitiveFighter f;
    f.body = std::make_shared<Material>(bodyColor);
    f.skin = std::make_shared<Material>(skinColor);
    // Shared by the eyes and shoes and not returned, so callers can recolour just body and skin.
    auto dark = std::make_shared<Material>(Color::FromBytes(40, 40, 50));
    auto capsule = MeshFactory::Capsule();
    auto sphere = MeshFactory::Sphere();
    auto bead = MeshFactory::Bead();

    f.model = Node("Model", root.transform(), {});
    Transform* hips = Node("Hips", f.model->transform(), {0, 0.5f, 0})->transform();
    // Head and arms hang from this joint and follow its pitch; the legs hang from the hips and do
    // not.
    Transform* torso = Node("Body", hips, {})->transform();
    Part("Torso", torso, capsule, f.body, {0, 0.26f, 0}, {0.42f, 0.22f, 0.34f});
    Transform* head = Node("Head", torso, {0, 0.62f, 0})->transform();
    Part("Face", head, sphere, f.skin, {}, {0.44f, 0.42f, 0.42f});
    Part("EyeL", head, bead, dark, {-0.08f, 0.03f, 0.19f}, {0.06f, 0.08f, 0.04f});
    Part("EyeR", head, bead, dark, {0.08f, 0.03f, 0.19f}, {0.06f, 0.08f, 0.04f});
    // Runs twice, with side = -1 for left and +1 for right, mirroring the x offsets.
    for (int side = -1; side <= 1; side += 2) {
        Transform* arm =
            Node(side < 0 ? "ArmL" : "ArmR", torso, {side * 0.25f, 0.44f, 0})->transform();
        // A capsule is 2 high, so a scale of 0.17 makes it 0.34 long, and centring it at -0.17
        // puts its top on the joint. The arm therefore swings from the shoulder; the trouser uses
        // the same rule with 0.2.
        Part("Sleeve", arm, capsule, f.body, {0, -0.17f, 0}, {0.12f, 0.17f, 0.12f});
        Part("Hand", arm, bead, f.skin, {0, -0.36f, 0}, {0.12f, 0.12f, 0.12f});
        if (side > 0) f.rightHand = Node("RightHand", arm, {0, -0.38f, 0.04f})->transform();
        Transform* leg =
            Node(side < 0 ? "LegL" : "LegR", hips, {side * 0.1f, 0.04f, 0})->transform();
        Part("Trouser", leg, capsule, f.body, {0, -0.2f, 0}, {0.15f, 0.2f, 0.15f});
        Part("Shoe", leg, bead, dark, {0, -0.45f, 0.04f}, {0.15f, 0.09f, 0.2f});
    }
    f.animator = root.AddComponent<Animator>();
    root.AddComponent<BlobShadow>()->radius = 0.45f;
    return f;
}
