/*
 * Registers builder functions with Resources and finds projectile templates again by path.
 * Registering and loading both go through ProjectilePath, so the two agree on the name. Register
 * walks the weapon list, so the content has to be loaded before it runs. A projectile builder
 * keeps only the weapon's index and reads the weapon's values when it is run.
 */
#include "match/CombatTemplates.h"

#include "match/Card_Particle.h"
#include "match/DamageEntity.h"
#include "match/Weapon_OnTrigger.h"
#include "persistence/DesignList.h"
#include "persistence/GameContent.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/ModelBuilder.h"

namespace {

// The wall volume is smaller than the fighter volume so that a stuck
// weapon shows partly sunk into the wall.
constexpr float kStopRadiusShare = 0.4f;
// A thrown weapon reads as the one in the hand: fighters draw their model
// at 6 × Huge and a projectile's root is scaled to 2 × Huge.
constexpr float kThrownModelScale = 3.0f;

// Gives the projectile one trigger sphere on a child object of its own, as the two volumes differ
// in radius and role. `stop` sets exactly one of the two flags: true for the wall volume, false
// for the fighter volume.
void Volume(GameObject& root, DamageEntity& projectile, const char* name, float radius, bool stop) {
    GameObject* go = GameObject::Create(name, root.transform());
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(radius);
    auto* trigger = go->AddComponent<Weapon_OnTrigger>();
    trigger->isTriggerStop = stop;
    trigger->isTriggerDestroy = !stop;
    trigger->damageEntity = &projectile;
}

void BuildProjectile(GameObject& root, int32_t idWeapon) {
    const auto& weapons = GameContent::instance().listWeapon;
    const WeaponData* weapon = DesignAt(weapons, idWeapon, "weapon for a projectile");
    // Without a weapon the root stays bare and inactive, with no DamageEntity on it.
    if (!weapon) {
        root.SetActive(false);
        return;
    }
    const DamageEntityData& data = weapon->damageTemplate;
    root.SetTag("Weapon");
    // No attacker is set while building, so an OnEnable during this time returns before any flight
    // starts.
    auto* projectile = root.AddComponent<DamageEntity>();
    projectile->SetTemplate(idWeapon, data);
    projectile->TempRigidbody = root.AddComponent<Rigidbody>();
    projectile->audioSource = root.AddComponent<AudioSource>();
    GameObject* spin = GameObject::Create("Rotate", root.transform());
    projectile->tran_Rotate = spin->transform();
    spin->transform()->SetLocalScale(Vector3::one() * kThrownModelScale);
    projectile->meshRenderer = ModelBuilder::Build(data.model, spin->transform());
    // Both volumes hang on the root, not on the turning part, so neither the spin nor
    // kThrownModelScale affects them. A hitRadius of 0.5 gives a wall sphere of 0.2 and a fighter
    // sphere of 0.5.
    Volume(root, *projectile, "Stop", data.hitRadius * kStopRadiusShare, true);
    Volume(root, *projectile, "Hit", data.hitRadius, false);
    root.SetActive(false);
}

// A short burst of warm sparks with the hit sound.
void BuildHitEffect(GameObject& root) {
    auto* card = root.AddComponent<Card_Particle>();
    auto* sparks = root.AddComponent<ParticleSystem>();
    sparks->startColor = Color::FromBytes(255, 220, 120);
    sparks->startLifetime = 0.35f;
    sparks->startSpeed = 4.0f;
    sparks->startSize = 0.28f;
    sparks->gravityModifier = 0.6f;
    sparks->burstCount = 20;
    card->particleSystem_1 = sparks;
    card->audio_Collision = root.AddComponent<AudioSource>();
    card->lifeTime = 0.6f;
    root.SetActive(false);
}

}  // namespace

std::string CombatTemplates::ProjectilePath(int32_t idWeapon) {
    const auto& weapons = GameContent::instance().listWeapon;
    // An index outside the list still yields a path, made from the number: -1 gives "Damage/-1".
    if (idWeapon < 0 || static_cast<size_t>(idWeapon) >= weapons.size())
        return "Damage/" + std::to_string(idWeapon);
    return "Damage/" + weapons[static_cast<size_t>(idWeapon)].keyID;
}

void CombatTemplates::Register() {
    const auto& weapons = GameContent::instance().listWeapon;
    for (size_t i = 0; i < weapons.size(); ++i) {
        const auto id = static_cast<int32_t>(i);
        // The index is captured by value because the builder can run after this loop has ended.
        // Paths come from keyID, so two weapons with the same keyID would claim the same path.
        Resources::Register(ProjectilePath(id),
                            [id](GameObject& root) { BuildProjectile(root, id); });
    }
    Resources::Register("Effect_GetHit", BuildHitEffect);
}

const Template* CombatTemplates::Projectile(int32_t idWeapon) {
    return Resources::Load(ProjectilePath(idWeapon));
}
