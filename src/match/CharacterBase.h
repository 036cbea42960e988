#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "match/Ani_Parameter.h"
#include "match/Ani_State.h"
#include "match/Char_State.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Vector3.h"

class Animator;
class AudioSource;
class Card_Particle;
class CharacterModel;
class Collider;
class EffectEntity;
class GameObject;
class Indicator;
class Leader;
class PlayerController;
class SkinnedMeshRenderer;
class Transform;
class TweenScale;

// The common state of every fighter (player, AI opponent, zombie) and the
// rules they share: taking damage, crediting a kill, levelling and growing.
// References to parts of the fighter are set by its template.
class CharacterBase : public Component {
  public:
    int32_t idChar = 0;      // index in listAllChar; 0 is the player
    int32_t idMaterial = 0;  // into GameManager.listColors
    Color color{0, 0, 0, 0};
    std::string namePlayer;
    int32_t rank = 0;
    int32_t idCharSkin = 0;
    int32_t idGun = 0;
    int32_t idSkin = 0;
    int32_t Hp = 0;  // alive while above 0
    int32_t HpMax = 0;
    int32_t level = 0;
    int32_t kill_Exp = 0;
    int32_t point_gold = 0;  // kill points of this match
    int32_t BulletCount = 1;
    float Huge = 0.5f;  // size factor; scale is (Huge, Huge, Huge)
    int32_t isRebornCount = 0;
    int32_t energy = 0;  // 1: the next throw is an ultimate
    int32_t top = 0;
    bool isBoss = false;
    bool isInvincible = false;
    bool isAutoAttack = false;
    bool isCanReborn = false;
    int32_t idCharKillBy = 0;
    Ref<Indicator> indicator;
    Ref<Collider> myCollider;
    Ref<GameObject> obj_Crown;
    Ref<GameObject> obj_CenterIndicator;
    Ref<GameObject> obj_3d;
    Ref<GameObject> obj_Shadow;
    Ref<Transform> tran_AllWeaponRotate;
    Ref<Transform> tran_Rotate;  // the turning part: the fighter's facing
    Ref<TweenScale> twn_Scale_RangeAttack;
    Ref<TweenScale> twn_Scale_RangeAttack_Fake;
    Ref<GameObject> targetAttack;
    Ref<EffectEntity> effect_LevelUp;
    bool isPlayingAttackAnim = false;
    Ref<AudioSource> audio_SizeUp;
    Ref<AudioSource> audio_Die;
    Ref<SkinnedMeshRenderer> mesh3D_Die;
    Ref<SkinnedMeshRenderer> mesh3D_Zombie;
    Ref<GameObject> obj_Die;
    Ref<SkinnedMeshRenderer> mesh3D;
    Ref<SkinnedMeshRenderer> mesh3D_2;
    Ref<SkinnedMeshRenderer> mesh3D_3;
    Ref<CharacterModel> characterModel;
    Ref<Animator> animator;
    Ref<Transform> damageLaunchTransform;
    Ref<CharacterBase> charMinDistance;  // nearest living enemy
    float minDistance = 0;               // -1 when none
    float distanceUser = 0;
    bool isMoveToEnergy = false;
    int32_t rateMoveToEnergy = -1;
    int32_t idMinDistance_Energy = 0;
    float minDistance_Energy = 0;
    SequenceHandle attackSequence;
    float range_CharSkin = 0;
    Ref<Card_Particle> effect_GetHit;
    // Self-links: exactly the one matching the fighter's class is set (a
    // zombie sets leader and zombie).
    Ref<::PlayerController> PlayerController;
    Ref<Leader> leader;
    Ref<Leader> zombie;
    Char_State charState = Char_State::None;
    Ani_State ani = Ani_State::None;
    Ani_State ani_Apply = Ani_State::None;
    std::map<Ani_Parameter, int32_t> dic_AniParams;

    virtual Vector3 idRotation() const { return Vector3::zero(); }

    // Registers the animation parameters.
    void Awake() override;

    void ReceiveDamage(CharacterBase* attacker, int32_t damage);
    void IncreaseKill(int32_t ability_Type, CharacterBase* charKilled, bool reloadLevel);
    int32_t ReloadLevel() const;
    void ScaleChar(int32_t level_Huge);
    // After a throw: the weapon model shows again after 0.4 s, and the
    // fighter may throw again 0.6 s later.
    Sequence EnableWeapon();
    // The alive or dead look for character skin `idCharSkinFull` (below -5:
    // the fighter's own `idCharSkin`); also sets `color`.
    void ChangeMaterial(bool isDead, int32_t idCharSkinFull);
    // Makes `model` the fighter's `characterModel`; a skin it puts on
    // repaints the fighter.
    void WearModel(CharacterModel& model);

  protected:
    void RegisterAniParam(Ani_Parameter parameter);

  private:
    void AbsorbWithShield();
    void PresentLevelUp(bool fromKill);

    Subscription modelSkin_;
};
