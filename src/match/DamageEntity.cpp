/*
 * Runs a thrown weapon from activation to deactivation. OnEnable derives speed, life time, size
 * and look from the attacker, so the attacker and isGrowing have to be set before the object is
 * activated. Update then counts the life timer down and steers, spins and grows the weapon, while
 * StopWeapon and DestroyWeapon answer contacts. The flags isStop, isDestroyed and isComingBack
 * decide what still applies, and they are reset on activation because the object is reused.
 */
#include "match/DamageEntity.h"

#include <algorithm>
#include <cmath>

#include "match/Card_Particle.h"
#include "match/CharacterBase.h"
#include "match/GameManager.h"
#include "match/Leader.h"
#include "match/MatchRoster.h"
#include "persistence/Ability.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/DesignList.h"
#include "persistence/GameContent.h"
#include "persistence/GameModeId.h"
#include "persistence/Property.h"
#include "persistence/Property_CharSkin.h"
#include "persistence/SoundSwitch.h"
#include "persistence/ThrowReach.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/CharacterModel.h"

namespace {

// Without a GameManager no ability counts as active.
bool AbilityIs(Ability a) {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->ability_Cur == static_cast<int32_t>(a);
}

// The range bonus of the thrower's character skin, as a fraction.
float SkinRange(const CharacterBase& thrower) {
    const auto& skins = GameContent::instance().listCharSkin;
    if (thrower.idCharSkin < 0 || static_cast<size_t>(thrower.idCharSkin) >= skins.size()) return 0;
    const Data_CharSkin& skin = skins[static_cast<size_t>(thrower.idCharSkin)];
    // A valueProperty of 15 becomes 0.15; a skin with another property adds nothing.
    return skin.property == Property_CharSkin::Range ? skin.valueProperty * 0.01f : 0;
}

// The AttackRange upgrade of Zombie City, as a fraction; 0 elsewhere.
float RangeUpgrade() {
    if (CurrentMode() != GameModeId::ZombieCity) return 0;
    const auto& properties = GameContent::instance().listProperty;
    const auto at = static_cast<size_t>(Property::AttackRange);
    const auto& levels = DataLoader::gameSave->updateProperty;
    if (at >= properties.size() || at >= levels.size()) return 0;
    const auto& values = properties[at].valueUpgrade;
    // A negative saved level counts as 0. A level past the end of the table gives no bonus rather
    // than the last value: with three values, level 3 returns 0.
    auto level = static_cast<size_t>(std::max(levels[at], 0));
    return level < values.size() ? values[level] : 0;
}

// OnEnable overwrites `speed` with the scaled value, so it starts from the weapon's own number
// each time. Otherwise a reused projectile would multiply its factors again on the next throw.
float TemplateSpeed(const CharacterBase& thrower, float fallback) {
    const WeaponData* weapon =
        DesignAt(GameContent::instance().listWeapon, thrower.idGun, "weapon");
    return weapon ? weapon->damageTemplate.speed : fallback;
}

}  // namespace

// Room for the hits of a flight taken when the projectile is made, not at
// its first hit in the middle of a step.
DamageEntity::DamageEntity() {
    list_ApplyDamage.reserve(4);
}

void DamageEntity::SetTemplate(int32_t weapon, const DamageEntityData& data) {
    idWeapon = weapon;
    lifeTime = data.lifeTime;
    spawnForwardOffset = data.spawnForwardOffset;
    speed = data.speed;
    speedRotate = data.speedRotate;
    isRotate = data.isRotate;
    isRotate_Y = data.isRotate_Y;
    isComeBack = data.isComeBack;
    audioClip_GamePlay = AudioSystem::Clip(data.audioClip_GamePlay);
    audioClip_ZombieCity = AudioSystem::Clip(data.audioClip_ZombieCity);
    audioClip_Attack = AudioSystem::Clip(data.audioClip_Attack);
}

// Flight state (attacker, flags, timer, hit list) and component references are not copied, since
// they belong to each projectile.
void DamageEntity::CopyFrom(const DamageEntity& other) {
    idWeapon = other.idWeapon;
    idSkin = other.idSkin;
    lifeTime = other.lifeTime;
    spawnForwardOffset = other.spawnForwardOffset;
    speed = other.speed;
    speedRotate = other.speedRotate;
    isRotate = other.isRotate;
    isRotate_Y = other.isRotate_Y;
    isComeBack = other.isComeBack;
    audioClip_GamePlay = other.audioClip_GamePlay;
    audioClip_ZombieCity = other.audioClip_ZombieCity;
    audioClip_Attack = other.audioClip_Attack;
    if (other.meshRenderer) CopyLook(*other.meshRenderer);
}

void DamageEntity::CopyLook(const MeshRenderer& renderer) {
    if (!meshRenderer) return;
    const auto& to = meshRenderer->sharedMaterials();
    const auto& from = renderer.sharedMaterials();
    // Slots are paired by index up to the shorter list, and a pair with a missing material is
    // skipped.
    for (size_t i = 0; i < to.size() && i < from.size(); ++i) {
        if (!to[i] || !from[i]) continue;
        to[i]->SetColor(from[i]->color());
        to[i]->SetMainTexture(from[i]->mainTexture());
    }
}

// Follows the thrower's present size, so growth during the flight counts; the size stored at
// activation serves once the thrower is gone.
float DamageEntity::AttackerHuge() const {
    const CharacterBase* thrower = attacker.get();
    return thrower ? thrower->Huge : huge_;
}

void DamageEntity::OnEnable() {
    // These resets come before the attacker check, so that even a copy without a thrower has no
    // running timer for Update to count.
    isDestroyed = isStop = isComingBack = false;
    list_ApplyDamage.clear();
    lifeTimer_ = -1;
    CharacterBase* thrower = attacker.get();
    if (!thrower) return;  // a pooled copy waiting for its first throw
    huge_ = thrower->Huge;
    // The two bonuses add up instead of multiplying: a lifeTime of 1 with 0.1 and 0.2 gives 1.3
    // seconds.
    lifeTimeTotal = lifeTime * (1 + SkinRange(*thrower) + RangeUpgrade());
    speed = TemplateSpeed(*thrower, speed) * HugeThrowFactor(huge_);
    // The life time stays the same, so double speed also means double reach.
    if (isGrowing) speed *= 2;
    if (thrower->characterModel && thrower->characterModel->weaponRenderer)
        CopyLook(*thrower->characterModel->weaponRenderer);
    if (tran_Rotate) tran_Rotate->SetLocalRotation(Quaternion::identity());
    transform()->SetLocalScale(Vector3::one() * (2 * huge_));
    if (SoundOn() && audioSource) {
        audioSource->clip = audioClip_Attack;
        // Several weapons thrown together each sound quieter: one bullet plays at 1.0, three at
        // 0.8, eleven or more at 0.
        audioSource->volume =
            std::clamp(1.1f - 0.1f * static_cast<float>(thrower->BulletCount), 0.0f, 1.0f);
        audioSource->Play();
    }
    // A countdown rather than a scheduled sequence: a throw then costs no
    // allocation once the pool is warm. Deactivation drops it all the same.
    lifeTimer_ = lifeTimeTotal;
    UpdateVelocity();  // the next physics step already flies
}

void DamageEntity::OnDisable() {
    lifeTimer_ = -1;
    if (TempRigidbody) TempRigidbody->SetVelocity(Vector3::zero());
}

void DamageEntity::Update() {
    const float dt = Time::deltaTime();
    // This runs before the isStop test, so a stuck weapon that does not return still disappears
    // when its time is up. For a returning one the end of the timer only turns it round. The timer
    // is negative afterwards, so this happens once per flight.
    if (lifeTimer_ >= 0) {
        lifeTimer_ -= dt;
        if (lifeTimer_ < 0) {
            if (!isComeBack) {
                gameObject()->SetActive(false);
                return;
            }
            isComingBack = true;
        }
    }
    if (isStop) {
        if (TempRigidbody) TempRigidbody->SetVelocity(Vector3::zero());
        return;
    }
    const CharacterBase* thrower = attacker.get();
    // A returning weapon has nobody to fly to once its thrower is gone or dead. On the way out the
    // thrower's death does not end the flight.
    if (isComeBack && isComingBack && (!thrower || thrower->Hp <= 0)) {
        gameObject()->SetActive(false);
        return;
    }
    UpdateVelocity();
    Spin(dt);
    Grow(dt);
}

void DamageEntity::UpdateVelocity() {
    if (!TempRigidbody) return;
    const Vector3 at = transform()->position();
    const CharacterBase* thrower = attacker.get();
    Vector3 v;
    if (isComingBack && thrower) {
        Vector3 d = thrower->transform()->position() - at;
        // The divisor is |x| + |z|, and the zero test covers a weapon exactly at the thrower's x
        // and z. With speed 50 the weapon returns at 7.5 units per second along an axis, against 5
        // on the way out; on a diagonal the pace is about 0.71 of the 7.5.
        float n = std::abs(d.x) + std::abs(d.z);
        if (n > 0) d /= n;
        v = d * (speed * 1.5f * 0.1f);
    } else {
        v = transform()->forward() * (speed * 0.1f);
    }
    // Height is steered apart from the direction and replaces any y set above. Over 0.22 the
    // weapon sinks, at 0.4 units per second for a size of 0.5; below 0 it rises; in between it
    // stays level.
    v.y = at.y > 0.22f ? -0.8f * AttackerHuge() : at.y < 0 ? 0.2f : 0.0f;
    TempRigidbody->SetVelocity(v);
}

void DamageEntity::Spin(float dt) {
    // A growing throw flies without spin unless it is a returning weapon.
    if (!isRotate || !tran_Rotate || (isGrowing && !isComeBack)) return;
    Vector3 e = tran_Rotate->eulerAngles();
    if (isRotate_Y)
        e.y -= dt * static_cast<float>(speedRotate);
    else
        e.z += dt * static_cast<float>(speedRotate);
    tran_Rotate->SetEulerAngles(e);
}

void DamageEntity::Grow(float dt) {
    if (!isGrowing) return;
    // With a size of 0.5 the scale climbs from 1 to 10 at 6 per second, taking 1.5 seconds, and
    // shrinks back towards 1 on the return. The trigger volumes are children of this object, so
    // the hit area grows along.
    const float h = AttackerHuge();
    float s = transform()->localScale().x;
    if (!isComingBack && s < 20 * h)
        s += 6 * dt;
    else if (isComingBack && s > 2 * h)
        s -= 6 * dt;
    else
        return;
    transform()->SetLocalScale({s, s, s});
}

bool DamageEntity::StopWeapon() {
    if (isStop || isDestroyed || AbilityIs(Ability::WallBreak)) return false;
    if (SoundOn() && audioSource) {
        audioSource->Stop();
        audioSource->clip = audioClip_GamePlay;
        audioSource->volume = 0.8f;
        audioSource->Play();
    }
    isStop = true;
    if (TempRigidbody) TempRigidbody->SetVelocity(Vector3::zero());
    // The life timer only turns a returning weapon round, and Update does nothing more while
    // isStop is set, so it would stay in the wall without this timer.
    if (isComeBack) Timer::Schedule(this, 1.0f, [this] { gameObject()->SetActive(false); });
    return true;
}

void DamageEntity::DestroyWeapon(Collider& other) {
    if (isStop || isDestroyed || !(other.CompareTag("Player") || other.CompareTag("Leader")))
        return;
    CharacterBase* victim = other.gameObject()->GetComponentInParent<CharacterBase>();
    // The thrower is never hurt by the own weapon. Touching it ends the flight only on the way
    // back, as a catch; on the way out the contact is ignored.
    if (victim && victim == attacker.get()) {
        if (isComeBack && isComingBack) gameObject()->SetActive(false);
        return;
    }
    // One flight hurts a fighter at most once. The list is not cleared when the weapon turns
    // round, so a fighter hit on the way out is passed over on the way back.
    if (!victim || victim->Hp <= 0 || isDestroyed ||
        std::find(list_ApplyDamage.begin(), list_ApplyDamage.end(), victim->idChar) !=
            list_ApplyDamage.end())
        return;
    victim->ReceiveDamage(attacker.get(), 1);
    list_ApplyDamage.push_back(victim->idChar);
    // The object stays active until the timer in ShowHit fires, so this flag keeps the spent
    // weapon from hurting a second fighter in the meantime.
    if (!AbilityIs(Ability::Piercing) && !isGrowing) isDestroyed = true;
    ShowHit(*victim);
}

void DamageEntity::ShowHit(CharacterBase& victim) {
    const bool zombieCity = CurrentMode() == GameModeId::ZombieCity;
    Card_Particle* effect = nullptr;
    // Zombie City draws on shared effects: a new one is made only when the manager offers none and
    // a roster exists to keep it for later hits. In other modes the victim's own effect is used.
    if (zombieCity) {
        GameManager* gm = GameManager::instance.get();
        effect = gm ? gm->GetEffectGetHit() : nullptr;
        MatchRoster* gui = MatchRoster::Current();
        const Template* made = effect || !gui ? nullptr : Resources::Load("Effect_GetHit");
        if (made) {
            GameObject* go = Instantiate(*made, transform()->position(), transform()->rotation());
            effect = go->GetComponent<Card_Particle>();
            if (effect) gui->listEffectGetHit.push_back(effect);
        }
    } else {
        effect = victim.effect_GetHit.get();
    }
    effectGetHit_Case = effect;
    if (effect) {
        Vector3 center = victim.obj_CenterIndicator
                             ? victim.obj_CenterIndicator->transform()->position()
                             : victim.transform()->position();
        // Ordinary zombies show the effect at their centre; bosses and other fighters show it
        // midway between weapon and centre.
        bool halfway = !victim.zombie || victim.isBoss;
        Transform* t = effect->transform();
        t->SetPositionAndRotation(halfway ? (transform()->position() + center) * 0.5f : center,
                                  transform()->rotation());
        t->SetLocalScale(Vector3::one() * (victim.Huge + AttackerHuge()));
    }
    // The effect may be gone when the timer fires, so the reference is checked again there.
    Ref<Card_Particle> shown = effect;
    Timer::Schedule(this, 0.05f, [this, shown, zombieCity] {
        if (Card_Particle* e = shown.get()) {
            e->Play();
            if (SoundOn())
                e->PlaySound(zombieCity ? audioClip_ZombieCity : audioClip_GamePlay, 0.8f);
        }
        // A piercing or growing weapon flies on after the hit; any other goes back to being
        // inactive here.
        if (!AbilityIs(Ability::Piercing) && !isGrowing) gameObject()->SetActive(false);
    });
}
