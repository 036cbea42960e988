/*
 * Assembles fighter objects from components. Register stores builder functions under the names
 * that GameManager later loads, while CreatePlayer builds its object at once. Both paths put the
 * tag, the rules class and a collider on the root, then call BuildBody, which hangs the rotating
 * model, the markers and the level-up effect below it. The order matters: BuildBody fills in
 * references on a rules component that must already exist, and the zombie extras search below the
 * rotating node that BuildBody created.
 */
#include "match/FighterTemplates.h"

#include "combat/EffectEntity.h"
#include "match/Leader.h"
#include "match/PlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveFighter.h"
#include "presentation/CharacterModel.h"
#include "zombie_city/Corona.h"
#include "zombie_city/ZombieLook.h"

namespace {

// Body size in the fighter's own units; the root's scale is Huge, so a
// fighter of the start size stands 1.5 units tall.
constexpr float kHeight = 3.0f;
constexpr float kRadius = 0.7f;
constexpr float kModelScale = 2.5f;  // the primitive person is 1.2 units tall

GameObject* Child(GameObject& parent, const char* name, Vector3 local, bool active = true) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(local);
    go->SetActive(active);
    return go;
}

// The parts every fighter has; the rules class is already on `root`.
void BuildBody(GameObject& root, CharacterBase& fighter) {
    // `Huge` and the root's scale hold the same value; GameManager also writes the two together
    // when it sets a fighter's size.
    fighter.Huge = 0.5f;
    root.transform()->SetLocalScale({fighter.Huge, fighter.Huge, fighter.Huge});
    GameObject* rotate = Child(root, "Rotate", Vector3::zero());
    fighter.tran_Rotate = rotate->transform();
    auto* model = rotate->AddComponent<CharacterModel>();
    fighter.characterModel = model;
    PrimitiveFighter look = PrimitiveFighter::Build(*rotate, Color::white());
    look.model->transform()->SetLocalScale(Vector3::one() * kModelScale);
    model->Bind(look, fighter);
    fighter.animator = look.animator;
    fighter.obj_CenterIndicator = Child(root, "CenterIndicator", {0, kHeight * 0.5f, 0});
    fighter.obj_Crown = Child(root, "Crown", {0, kHeight + 0.4f, 0}, false);
    fighter.targetAttack = Child(root, "TargetAttack", {0, 0.05f, 0}, false);
    fighter.obj_Die = Child(root, "Die", Vector3::zero(), false);
    GameObject* levelUp = Child(root, "LevelUp", {0, 0.2f, 0}, false);
    auto* effect = levelUp->AddComponent<EffectEntity>();
    effect->particleSystem = levelUp->AddComponent<ParticleSystem>();
    fighter.effect_LevelUp = effect;
}

// `T` is the rules class: Leader for opponents, Corona for zombies. The typed pointer goes back to
// the caller, so BuildZombie can go on filling in its Corona.
template <class T>
T* BuildLeader(GameObject& root) {
    root.SetTag("Leader");
    auto* fighter = root.AddComponent<T>();
    // A set `leader` marks the fighter as a Leader for code that holds only the base class;
    // GameManager::SetUpFighter tests it before it reuses a fighter.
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
    BuildBody(root, *fighter);
    return fighter;
}

void BuildZombie(GameObject& root, bool withHat) {
    auto* zombie = BuildLeader<Corona>(root);
    zombie->zombie = zombie;
    auto* obstacle = root.AddComponent<NavMeshObstacle>();
    // Starts off, as the agent does, so neither acts on the navigation mesh until something
    // enables it.
    obstacle->SetEnabled(false);
    zombie->thisObstacle = obstacle;
    Transform* model = zombie->tran_Rotate->Find("Model");
    // Without a "Model" node the zombie keeps the plain look and gets no hat, so users of
    // `obj_Hat` have to check it for null.
    if (!model) return;
    if (withHat) {
        ZombieLook::Slouch(*model);
        zombie->obj_Hat = ZombieLook::HardHat(*model);
    } else {
        ZombieLook::Dog(*model);
    }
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
    // The controller doubles as the player's collider reference, where leaders have a separate
    // capsule trigger.
    player->myCollider = controller;
    BuildBody(*root, *player);
    player->obj_Shield = Child(*root, "Shield", {0, kHeight * 0.5f, 0}, false);
    return player;
}
