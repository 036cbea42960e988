/*
 * Handles a fighter's damage, kills and growth. ReceiveDamage lowers Hp and, on a killing blow,
 * calls the attacker's IncreaseKill, which adds gold and experience, takes the new level from
 * ReloadLevel and applies the reward. PresentLevelUp follows 0.05 seconds later with effect, sound
 * and vibration. The fighter with idChar 0 is the player, and many rules depend on that and on the
 * current mode.
 */
#include "match/CharacterBase.h"

#include "match/EffectEntity.h"
#include "match/FighterMaterials.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/Leader.h"
#include "match/MatchEvents.h"
#include "match/MatchRoster.h"
#include "match/PlayerController.h"
#include "persistence/Ability.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/GameModeId.h"
#include "persistence/Property.h"
#include "persistence/PropertyUpgrade.h"
#include "persistence/SoundSwitch.h"
#include "persistence/ZombieType.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Timer.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/storage/StoredSettings.h"
#include "presentation/CharacterModel.h"

namespace {

bool Vibrations() {
    return StoredSettings::GetInt("Vibrate") == 1;
}

}  // namespace

// IsWalk and IsBite are not registered here, so code that needs them in dic_AniParams must call
// RegisterAniParam itself.
void CharacterBase::Awake() {
    for (Ani_Parameter p : {Ani_Parameter::IsIdle, Ani_Parameter::IsDead, Ani_Parameter::IsAttack,
                            Ani_Parameter::IsUlti, Ani_Parameter::IsWin, Ani_Parameter::IsDance})
        RegisterAniParam(p);
}

void CharacterBase::RegisterAniParam(Ani_Parameter parameter) {
    dic_AniParams[parameter] = Animator::StringToHash(ToString(parameter));
}

// `attacker` may be null: the damage still counts, but nobody is credited. Once Hp is 0 or less
// further hits are turned away, so a death is credited once.
void CharacterBase::ReceiveDamage(CharacterBase* attacker, int32_t damage) {
    GameManager* gm = GameManager::instance.get();
    MatchRoster* gui = MatchRoster::Current();
    if (Hp <= 0 || isInvincible || !gm) return;
    int32_t mode = CurrentMode();
    if (!gm->isGameRunning && mode != GameModeId::Survival) return;
    if (mode == GameModeId::Survival && gui) {
        // In Survival the last one standing can't be hurt: the player once no AI is left, or the
        // last AI once the player is dead.
        bool playerAlive = gui->playerInstance && gui->playerInstance->Hp > 0;
        if (playerAlive && gui->amountAILeft == 0) return;
        if (!playerAlive && gui->amountAILeft == 1) return;
    }
    if (idChar == 0 && mode == GameModeId::ZombieCity && PlayerController) {
        float cap = UpgradeValue(Property::ShieldTime);
        // Each absorbed hit uses up one opening. With a cap of 2 the first two hits are absorbed
        // and the third costs Hp.
        if (cap - static_cast<float>(PlayerController->amountOpen_Shield) > 0) {
            AbsorbWithShield();
            return;
        }
    }
    Hp -= damage;
    if (zombie && zombie->zombieType == ZombieType::Zombie_Hat && Hp == 1 && zombie->obj_Hat)
        zombie->obj_Hat->SetActive(false);
    if (zombie && zombie->zombieType == ZombieType::Boss && Hp > 0) {
        // The boss shrinks as it loses Hp. With a base of 1, a step of 0.1 and level 10, half its
        // Hp gives 1 + 0.05 + 0.5 = 1.55. The casts keep the Hp ratio from being cut to 0 by
        // integer division.
        Huge = gm->hugeBase + 0.05f +
               gm->hugeLevelUp * static_cast<float>(level) *
                   (static_cast<float>(Hp) / static_cast<float>(HpMax));
        transform()->SetLocalScale({Huge, Huge, Huge});
    }
    if (!attacker || Hp > 0) return;
    idCharKillBy = attacker->idChar;
    if (attacker->idChar == 0) {
        // The player's kills earn bullets in Zombie City and size elsewhere. Other fighters grow
        // from kills too, but get nothing for them in Zombie City.
        attacker->IncreaseKill(
            static_cast<int32_t>(mode == GameModeId::ZombieCity ? Ability::BulletPlus
                                                                : Ability::StartBigger),
            this, false);
    } else if (mode != GameModeId::ZombieCity) {
        attacker->IncreaseKill(static_cast<int32_t>(Ability::StartBigger), this, false);
    }
}

// PlayerController must be set; ReceiveDamage tests it before the call.
void CharacterBase::AbsorbWithShield() {
    ::PlayerController* player = PlayerController.get();
    ++player->amountOpen_Shield;
    if (player->obj_Shield) player->obj_Shield->SetActive(true);
    MatchEvents::shieldChanged.Emit();
    // Hits within the next second are ignored, so a burst uses up one opening instead of several.
    isInvincible = true;
    Timer::Schedule(this, 1.0f, [this] {
        // Tested again, since a second has passed since the hit.
        if (PlayerController && PlayerController->obj_Shield)
            PlayerController->obj_Shield->SetActive(false);
        isInvincible = false;
    });
}

// A null `charKilled` means an ability granted without a kill: gold, experience and level stay as
// they are, but the ability is applied all the same.
void CharacterBase::IncreaseKill(int32_t ability_Type, CharacterBase* charKilled, bool) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    bool goldMiner = gm->ability_Cur == static_cast<int32_t>(Ability::GoldMiner);
    int32_t mode = CurrentMode();
    if (charKilled) {
        if (idChar == 0) MatchEvents::playerKill.Emit(goldMiner ? 2 : 1);
        point_gold += goldMiner ? 2 : 1;
        // In Zombie City stronger victims give more: one of level 2 is worth 3 experience, or 6
        // with GoldMiner.
        if (mode == GameModeId::ZombieCity)
            kill_Exp += (charKilled->level + 1) * (goldMiner ? 2 : 1);
        else
            kill_Exp += 1;
    }
    // Must come after the experience is added, because the level is derived from it.
    int32_t newLevel = ReloadLevel();
    if (newLevel > level || !charKilled) {
        if (charKilled) level = newLevel;
        switch (static_cast<Ability>(ability_Type)) {
            case Ability::StartBigger:
                ScaleChar(charKilled ? level : 1);
                break;
            case Ability::MoveFaster:
                if (PlayerController) PlayerController->ReloadSpeed();
                break;
            case Ability::BulletPlus:
                ++BulletCount;
                break;
            default:
                // Abilities within the range but without a case need nothing done here; only a
                // number outside it is reported.
                if (ability_Type < 0 || ability_Type > static_cast<int32_t>(Ability::GoldMiner))
                    Debug::LogError("Lỗi Next Level");
                break;
        }
        // The delayed call takes a flag rather than the pointer, so it doesn't depend on the
        // killed fighter still existing.
        bool fromKill = charKilled != nullptr;
        Timer::Schedule(this, 0.05f, [this, fromKill] { PresentLevelUp(fromKill); });
    } else if (idChar == 0 && charKilled && Vibrations()) {
        Device::Vibrate(gm->isIOS ? 6 : 25);
    }
    if (indicator) indicator->UpdateText();
}

// An ability granted without a kill still gets the effect and sound, but no size-up event or
// vibration. In Zombie City only the player shows the effect.
void CharacterBase::PresentLevelUp(bool fromKill) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (effect_LevelUp && !(idChar != 0 && CurrentMode() == GameModeId::ZombieCity))
        effect_LevelUp->PlayEffect(color.r, color.g, color.b, color.a);
    if (idChar == 0 && fromKill) {
        MatchEvents::playerSizeUp.Emit();
        if (Vibrations()) Device::Vibrate(gm->isIOS ? 15 : 50);
    }
    PlayIfSoundOn(audio_SizeUp);
}

// Outside Zombie City the level is the experience itself. There the highest threshold reached
// wins, so thresholds must ascend: with 3, 8 and 15, an experience of 9 gives level 2. The
// player's level is also held to the bullet cap, so a cap of 1 gives level 1 instead.
int32_t CharacterBase::ReloadLevel() const {
    if (CurrentMode() != GameModeId::ZombieCity) return kill_Exp;
    const GameManager* gm = GameManager::instance.get();
    if (!gm) return 0;
    const auto& thresholds = gm->amountKill_NextAbility;
    float bulletCap = 0;
    if (idChar == 0) bulletCap = UpgradeValue(Property::BulletCap);
    for (int32_t j = static_cast<int32_t>(thresholds.size()) - 1; j >= 0; --j) {
        if (kill_Exp < thresholds[static_cast<size_t>(j)]) continue;
        if (idChar == 0 && !(bulletCap > static_cast<float>(j))) continue;
        return j + 1;
    }
    return 0;
}

void CharacterBase::ScaleChar(int32_t level_Huge) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // Kept before Huge is overwritten, because ReloadRangeUI takes the former size.
    float oldHuge = Huge;
    Huge = gm->hugeBase + gm->hugeLevelUp * static_cast<float>(level_Huge);
    transform()->SetLocalScale({Huge, Huge, Huge});
    if (PlayerController) {
        PlayerController->ReloadSpeed();
        PlayerController->ReloadRangeUI(oldHuge);
    }
    if (obj_Crown) obj_Crown->transform()->SetLocalScale(Vector3::one());
}

// The weapon shows after 0.4 seconds and isAutoAttack clears after a full second. The model is
// looked up after the first wait, so the one worn by then counts.
Sequence CharacterBase::EnableWeapon() {
    co_await Wait(0.4f);
    if (characterModel && characterModel->weapon) characterModel->weapon->SetActive(true);
    co_await Wait(0.6f);
    isAutoAttack = false;
}

void CharacterBase::ChangeMaterial(bool isDead, int32_t idCharSkinFull) {
    FighterMaterials::Apply(*this, isDead, idCharSkinFull);
}

void CharacterBase::WearModel(CharacterModel& model) {
    characterModel = &model;
    // Each skin the model reports repaints the fighter with the living look. The subscription is
    // kept in a member, so it lasts beyond this call.
    modelSkin_ = model.onSkinModel.Subscribe(
        [this](int32_t idCharSkin) { ChangeMaterial(false, idCharSkin); });
}
