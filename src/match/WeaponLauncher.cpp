/*
 * Turns one throw into projectiles. Launch takes the heading and the launch point from the
 * fighter, lays out the main fan or circle, then adds the extras of the current ability. Each
 * position and direction goes through Instantiate_Weapon, which reuses an inactive projectile from
 * the roster's pool or builds a new one. The static record `current` is overwritten for each
 * projectile, so after a throw it describes the last attempt.
 */
#include "match/WeaponLauncher.h"

#include <cmath>

#include "match/CharacterBase.h"
#include "match/CombatTemplates.h"
#include "match/DamageEntity.h"
#include "match/GameManager.h"
#include "match/MatchRoster.h"
#include "persistence/Ability.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "presentation/CharacterModel.h"

namespace {

// Sideways offset of fan projectile `i` of `n`, in world units for a
// fighter of size factor k = 2 × Huge: 0, -1, +1, -2, +2 … times the spread.
float FanOffset(int i, int n, float k) {
    // Three projectiles with k = 2 get a spread of 0.25, giving 0, -0.5 and +0.5; with two, the
    // second goes to one side only: 0 and -0.6.
    const float spread = n == 2 ? 0.3f : n == 3 ? 0.25f : 0.2f;
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    return spread * k * side * static_cast<float>((i + 1) / 2);
}

// Height of the right hand, where a throw leaves.
float HandHeight(const CharacterBase& attacker) {
    if (attacker.characterModel && attacker.characterModel->weapon)
        return attacker.characterModel->weapon->transform()->position().y;
    if (attacker.obj_CenterIndicator)
        return attacker.obj_CenterIndicator->transform()->position().y;
    return attacker.transform()->position().y;
}

int32_t WeaponIndex(const WeaponData& weapon, const CharacterBase& attacker) {
    const auto& list = GameContent::instance().listWeapon;
    // A record inside the list gives its index by pointer distance; one held elsewhere, such as a
    // copy, falls back to the fighter's idGun.
    if (!list.empty() && &weapon >= list.data() && &weapon < list.data() + list.size())
        return static_cast<int32_t>(&weapon - list.data());
    return attacker.idGun;
}

}  // namespace

void WeaponLauncher::Launch(WeaponData& weapon, CharacterBase* attacker, bool isGrowing) {
    if (!attacker) return;
    const GameManager* gm = GameManager::instance.get();
    const auto ability = static_cast<Ability>(gm ? gm->ability_Cur : 0);
    const Transform* body =
        attacker->tran_Rotate ? attacker->tran_Rotate.get() : attacker->transform();
    const Vector3 fwd = body->forward(), right = body->right();
    const Vector3 at = attacker->transform()->position();
    const Vector3 launch{at.x, HandHeight(*attacker), at.z};
    current.positonLaunch = launch;
    const float s = weapon.damageTemplate.spawnForwardOffset;
    const float k = 2 * attacker->Huge;
    const int n = attacker->BulletCount;
    auto make = [&](Vector3 position, Vector3 direction) {
        current.position = position;
        current.direction = direction;
        Instantiate_Weapon(weapon, attacker, position, direction, isGrowing);
    };

    for (int i = 0; i < n; ++i) {
        if (ability == Ability::DiagonalAttack) {
            // The n directions divide a full circle starting at forward: with n = 4 they are
            // forward, right, back and left.
            const float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
            const Vector3 d = fwd * std::cos(a) + right * std::sin(a);
            make(launch + d * (s * k), d);
        } else {
            const float o = FanOffset(i, n, k);
            // The offset shifts the start and also tilts the heading, so the paths spread apart:
            // an offset of 0.25 turns it by about 14 degrees. k is part of the offset, so a bigger
            // fighter throws a wider fan.
            make(launch + fwd * (s * k) + right * o, fwd + right * o);
        }
    }
    switch (ability) {
        case Ability::AttackBehind:
            make(launch - fwd * (0.5f * s * k), -fwd);
            break;
        case Ability::CrossAttack:
            for (float side : {0.5f, -0.5f}) make(launch + right * (side * s * k), right * side);
            break;
        case Ability::TripleArrow:
            for (float side : {1.0f, -1.0f})
                make(launch + (right + fwd * 0.8f) * (0.75f * side * s * k), fwd + right * side);
            break;
        case Ability::Continuous:
            // A second fan from the launch point itself, s * k behind the first; its projectiles
            // share one start and differ only in heading.
            for (int i = 0; i < n; ++i) make(launch, fwd + right * FanOffset(i, n, k));
            break;
        default:
            break;
    }
}

DamageEntity* WeaponLauncher::Instantiate_Weapon(WeaponData& weapon, CharacterBase* attacker,
                                                 Vector3 position, Vector3 direction,
                                                 bool isGrowing) {
    current.damageEntity = nullptr;
    current.weaponTemplate = nullptr;
    MatchRoster* gui = MatchRoster::Current();
    if (!attacker || !gui) return nullptr;
    DamageEntity* taken = nullptr;
    for (const Ref<DamageEntity>& entry : gui->listAllWeapon) {
        DamageEntity* d = entry.get();
        if (!d || d->idWeapon != attacker->idGun) continue;
        if (!d->gameObject()->activeSelf()) {
            taken = d;
            break;
        }
        // Remembered in case no inactive one turns up: a newly built projectile then copies its
        // values from this active one.
        current.weaponTemplate = d;
    }
    // Only the heading of `direction` counts here, so callers may pass vectors that are not of
    // unit length.
    const Quaternion look = Quaternion::LookRotation(direction, Vector3::up());
    if (taken) {
        taken->transform()->SetPositionAndRotation(position, look);
    } else {
        const Template* made = CombatTemplates::Projectile(WeaponIndex(weapon, *attacker));
        if (!made) return nullptr;
        // Built switched off, so that its start-up runs once, for this throw.
        taken = Instantiate(*made, position, look)->GetComponent<DamageEntity>();
        if (!taken) return nullptr;
        if (DamageEntity* model = current.weaponTemplate.get()) taken->CopyFrom(*model);
        gui->listAllWeapon.push_back(taken);
    }
    // Set before activation, so that whatever runs on switching on sees this throw's attacker and
    // growth, not the last throw's.
    taken->attacker = attacker;
    taken->isGrowing = isGrowing;
    taken->gameObject()->SetActive(true);
    current.damageEntity = taken;
    return taken;
}
