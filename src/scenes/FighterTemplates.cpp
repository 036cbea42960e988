#include "scenes/FighterTemplates.h"

#include <algorithm>
#include <vector>

#include "match/EffectEntity.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "match/ShieldLook.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Animator.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveFighter.h"
#include "platform/render/Renderer.h"
#include "platform/ui/TweenScale.h"
#include "presentation/CharacterModel.h"
#include "presentation/ZombieLook.h"
#include "zombie_city/Corona.h"

namespace {

// Body size in the fighter's own units; the root's scale is Huge, so a
// fighter of the start size stands 3.6 units tall: about a tenth of the
// screen's height in the match framing, which holds a 7-unit reach.
constexpr float kHeight = 7.2f;
constexpr float kRadius = 1.4f;
constexpr float kModelScale = 6.0f;  // the primitive person is 1.2 units tall

GameObject* Child(GameObject& parent, const char* name, Vector3 local, bool active = true) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(local);
    go->SetActive(active);
    return go;
}

std::shared_ptr<Material> Translucent(Color color) {
    auto material = std::make_shared<Material>(color);
    material->SetRenderQueue(Material::kTransparentQueue);
    return material;
}

// A flat ring of radius `radius` lying on the ground under `parent`.
GameObject* GroundRing(GameObject& parent, const char* name, float radius, float inner,
                       Color color) {
    GameObject* go = Child(parent, name, Vector3::zero());
    go->transform()->SetLocalScale({radius * 2, 1, radius * 2});
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->SetMesh(MeshFactory::Ring(inner));
    renderer->SetMaterial(Translucent(color));
    return go;
}

// The red ring under a fighter while it is the player's target in range.
void TargetMarkerLook(GameObject& marker) {
    GroundRing(marker, "Ring", kRadius * 1.3f, 0.34f, Color::FromBytes(235, 60, 50, 220));
}

// The body left lying where the fighter fell, shown instead of the model.
// It wears the model's body material, so it shows the fighter's dead look.
void BuildDeadBody(CharacterBase& fighter, const std::shared_ptr<Material>& body) {
    // On its back, head toward -z, centred where the fighter stood.
    GameObject* lying = Child(*fighter.obj_Die, "Body", {0, 0.5f, 0.6f * kModelScale});
    lying->transform()->SetLocalEulerAngles({-90, 0, 0});
    PrimitiveFighter look = PrimitiveFighter::Build(*lying, Color::gray());
    look.model->transform()->SetLocalScale(Vector3::one() * kModelScale);
    for (Renderer* r : lying->GetComponentsInChildren<Renderer>(true)) {
        std::vector<std::shared_ptr<Material>> slots = r->sharedMaterials();
        std::replace(slots.begin(), slots.end(), look.body, body);
        r->SetMaterials(std::move(slots));
    }
    // A standing fighter's shadow would lie at the feet, away from the body.
    if (auto* shadow = lying->GetComponent<BlobShadow>()) shadow->SetEnabled(false);
}

// The parts every fighter has; the rules class is already on `root`.
void BuildBody(GameObject& root, CharacterBase& fighter) {
    fighter.Huge = 0.5f;
    root.transform()->SetLocalScale({fighter.Huge, fighter.Huge, fighter.Huge});
    GameObject* rotate = Child(root, "Rotate", Vector3::zero());
    fighter.tran_Rotate = rotate->transform();
    auto* model = rotate->AddComponent<CharacterModel>();
    fighter.WearModel(*model);
    PrimitiveFighter look = PrimitiveFighter::Build(*rotate, Color::white());
    look.model->transform()->SetLocalScale(Vector3::one() * kModelScale);
    model->Bind(look);
    fighter.animator = look.animator;
    fighter.obj_CenterIndicator = Child(root, "CenterIndicator", {0, kHeight * 0.5f, 0});
    fighter.obj_Crown = Child(root, "Crown", {0, kHeight + 0.4f, 0}, false);
    fighter.targetAttack = Child(root, "TargetAttack", {0, 0.05f, 0}, false);
    TargetMarkerLook(*fighter.targetAttack);
    fighter.obj_Die = Child(root, "Die", Vector3::zero(), false);
    BuildDeadBody(fighter, look.body);
    GameObject* levelUp = Child(root, "LevelUp", {0, 0.2f, 0}, false);
    auto* effect = levelUp->AddComponent<EffectEntity>();
    effect->particleSystem = levelUp->AddComponent<ParticleSystem>();
    fighter.effect_LevelUp = effect;
}

template <class T>
T* BuildLeader(GameObject& root) {
    root.SetTag("Leader");
    auto* fighter = root.AddComponent<T>();
    fighter->leader = fighter;
    auto* hit = root.AddComponent<CapsuleCollider>();
    hit->SetIsTrigger(true);
    hit->SetRadius(kRadius);
    hit->SetHeight(kHeight);
    hit->SetCenter({0, kHeight * 0.5f, 0});
    fighter->myCollider = hit;
    // Walks only while running; every other state switches it off.
    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->SetRadius(0.4f);
    agent->SetAcceleration(fighter->followingAccel);
    agent->SetEnabled(false);
    fighter->thisAgent = agent;
    // An opponent's death clip is drawn when it dies.
    fighter->audio_Die = root.AddComponent<AudioSource>();
    BuildBody(root, *fighter);
    return fighter;
}

void BuildZombie(GameObject& root, bool withHat) {
    auto* zombie = BuildLeader<Corona>(root);
    zombie->zombie = zombie;
    auto* obstacle = root.AddComponent<NavMeshObstacle>();
    obstacle->SetEnabled(false);
    zombie->thisObstacle = obstacle;
    zombie->audio_Die->clip = AudioSystem::Clip("die_zombie");
    Transform* model = zombie->tran_Rotate->Find("Model");
    Transform* body = zombie->obj_Die->transform()->Find("Body/Model");
    if (!model || !body) return;
    if (withHat) {
        ZombieLook::Slouch(*model);
        ZombieLook::Slouch(*body);
        zombie->obj_Hat = ZombieLook::HardHat(*model);
    } else {
        ZombieLook::Dog(*model);
        ZombieLook::Dog(*body);
    }
}

// The attack-range ring (radius 1 at local scale 1; ReloadRangeUI scales it
// to the reach) and its flash ring, which the match shows and an energy
// charge widens by half.
void BuildRangeRings(GameObject& root, PlayerController& player) {
    GameObject* range = Child(root, "RangeAttack", {0, 0.06f, 0});
    GroundRing(*range, "Ring", 1.0f, 0.47f, Color::FromBytes(255, 255, 255, 190));
    auto* tween = range->AddComponent<TweenScale>();
    tween->duration = 0.3f;
    player.twn_Scale_RangeAttack = tween;
    GameObject* fake = Child(*range, "RangeAttack_Fake", {0, 0.01f, 0}, false);
    GroundRing(*fake, "Ring", 1.0f, 0.49f, Color::FromBytes(255, 214, 64, 150));
    auto* flash = fake->AddComponent<TweenScale>();
    flash->from = Vector3::one();
    flash->to = Vector3::one() * 1.5f;
    flash->duration = 0.25f;
    player.twn_Scale_RangeAttack_Fake = flash;
}

}  // namespace

void FighterTemplates::Register() {
    Resources::Register("Char_Leader", [](GameObject& root) { BuildLeader<Leader>(root); });
    Resources::Register("Char_Zombie", [](GameObject& root) { BuildZombie(root, true); });
    Resources::Register("Char_Zombie_Dog", [](GameObject& root) { BuildZombie(root, false); });
}

PlayerController* FighterTemplates::CreatePlayer(Transform* parent) {
    GameObject* root = GameObject::Create("Player", parent);
    root->SetTag("Player");
    auto* player = root->AddComponent<PlayerController>();
    // Through the base: in the class itself the name is its constructor.
    static_cast<CharacterBase*>(player)->PlayerController = player;
    auto* controller = root->AddComponent<CharacterController>();
    controller->SetRadius(kRadius);
    controller->SetHeight(kHeight);
    controller->SetCenter({0, kHeight * 0.5f, 0});
    player->controller = controller;
    player->myCollider = controller;
    BuildBody(*root, *player);
    player->obj_Shield = Child(*root, "Shield", {0, kHeight * 0.5f, 0}, false);
    ShieldLook::Build(*player, kHeight);
    BuildRangeRings(*root, *player);
    auto* die = root->AddComponent<AudioSource>();
    die->clip = AudioSystem::Clip("die_player");
    player->audio_Die = die;
    // Only the player chimes as it grows: every opponent's kill would
    // otherwise sound over the whole arena.
    auto* sizeUp = root->AddComponent<AudioSource>();
    sizeUp->clip = AudioSystem::Clip("size_up");
    player->audio_SizeUp = sizeUp;
    return player;
}
