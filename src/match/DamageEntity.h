#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class AudioSource;
class Card_Particle;
class CharacterBase;
class Collider;
class MeshRenderer;
class Rigidbody;
class Transform;
struct AudioClip;
struct DamageEntityData;

// A thrown weapon in flight. Activation runs its start-up (speed, life time,
// size, colours, throw sound); every frame it flies, spins and may grow;
// its trigger volumes (Weapon_OnTrigger) report walls and fighters. It is
// pooled: it always ends deactivated, never destroyed.
//
// Units: `speed` is the template speed; the flight covers speed × 0.1 world
// units per second, so a throw reaches speed × 0.1 × `lifeTimeTotal` units.
class DamageEntity : public Component {
  public:
    DamageEntity();

    int32_t idWeapon = 0;  // pool key: index into listWeapon
    int32_t idSkin = 0;
    bool isWeaponRotate = false;
    bool isStop = false;  // stuck in a wall
    Ref<Card_Particle> effectGetHit_Case;
    float lifeTime = 1;  // base flight time, seconds
    float spawnForwardOffset = 0.5f;
    float speed = 0;          // effective, set on activation
    int32_t speedRotate = 0;  // degrees per second
    bool isRotate = false;
    bool isRotate_Y = true;    // spin about the vertical axis, else about the model's z
    bool isDestroyed = false;  // spent by a hit
    bool isComeBack = false;   // a returning weapon
    bool isComingBack = false;
    bool isGrowing = false;  // the ultimate throw: grows, pierces, flies twice as fast
    std::shared_ptr<AudioClip> audioClip_GamePlay;
    std::shared_ptr<AudioClip> audioClip_ZombieCity;
    std::shared_ptr<AudioClip> audioClip_Attack;
    Ref<AudioSource> audioSource;
    Ref<Transform> tran_Rotate;  // the spinning part of the model
    Ref<MeshRenderer> meshRenderer;
    std::vector<int32_t> list_ApplyDamage;  // idChar of every fighter hit in this flight
    Ref<CharacterBase> attacker;
    Ref<Rigidbody> TempRigidbody;
    float lifeTimeTotal = 0;  // seconds

    // The template numbers and sounds of a weapon's projectile.
    void SetTemplate(int32_t weapon, const DamageEntityData& data);
    // Makes this (fresh) projectile a copy of `other`: its template values,
    // skin and slot colours.
    void CopyFrom(const DamageEntity& other);
    // Paints each material slot like the same slot of `renderer` (colour and
    // main texture); slots the renderer lacks keep their colour.
    void CopyLook(const MeshRenderer& renderer);

    // Sticks in a wall; false when it passes (already stuck or spent, or
    // the match's WallBreak).
    bool StopWeapon();
    // A contact of the fighter volume with `other`, possibly a fighter.
    void DestroyWeapon(Collider& other);

    // Seconds left on the life timer; negative while none runs.
    float lifeTimerLeft() const { return lifeTimer_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    float AttackerHuge() const;
    void UpdateVelocity();
    void Spin(float dt);
    void Grow(float dt);
    void ShowHit(CharacterBase& victim);

    float huge_ = 0.5f;     // the thrower's size at the start, for a thrower gone since
    float lifeTimer_ = -1;  // counts down to the end of the flight out
};
