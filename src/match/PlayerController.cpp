/*
 * Runs the player's fighter as a state machine around `ani`. The fixed step picks StepDead or
 * StepAlive by Hp, these set `ani` and move, aim or throw, and LateUpdate passes the resulting
 * state on to the animator. attackSequence holds the throw under way, which running or dying cuts
 * short, while charMinDistance and minDistance name the target for both the throw and its marker.
 * Death hands over to the Dead sequence, and Reborn has to switch back on what StepDead switched
 * off. Start loads the weapon, skin and upgrade values that the range calculation reads.
 */
#include "match/PlayerController.h"

#include <algorithm>
#include <string>

#include "match/AllNodes.h"
#include "match/ArenaTouch.h"
#include "match/EffectEntity.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/MatchEvents.h"
#include "match/MatchRoster.h"
#include "match/TouchRotateSingle.h"
#include "match/WeaponLauncher.h"
#include "persistence/Ability.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/DesignList.h"
#include "persistence/GameContent.h"
#include "persistence/GameModeId.h"
#include "persistence/Property.h"
#include "persistence/PropertyUpgrade.h"
#include "persistence/Property_CharSkin.h"
#include "persistence/SoundSwitch.h"
#include "persistence/ThrowReach.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Animator.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/TweenScale.h"
#include "presentation/CharacterModel.h"

namespace {

// The equipped character skin's bonus of kind `kind`, as a fraction.
float SkinBonus(Property_CharSkin kind) {
    const auto& skins = GameContent::instance().listCharSkin;
    int32_t id = DataLoader::gameSave ? DataLoader::gameSave->idCharSkin : -1;
    if (id < 0 || static_cast<size_t>(id) >= skins.size()) return 0;
    const Data_CharSkin& skin = skins[static_cast<size_t>(id)];
    // A skin carries one property: a value of 5 gives 0.05 for its own kind and 0 for every other
    // kind.
    return skin.property == kind ? static_cast<float>(skin.valueProperty) * 0.01f : 0;
}

}  // namespace

Vector3 PlayerController::idRotation() const {
    float yaw = tran_Rotate ? tran_Rotate->localEulerAngles().y : 0;
    return {0, yaw + 180, 0};
}

void PlayerController::Awake() {
    CharacterBase::Awake();
    isCanMove = false;
}

void PlayerController::Start() {
    amountOpen_Shield = 0;
    isReborn_VideoAds = false;
    idChar = 0;
    GameManager* gm = GameManager::instance.get();
    if (!gm || !DataLoader::gameSave) return;
    const GameSave& save = *DataLoader::gameSave;
    idMaterial = save.idMaterial;
    // The cast turns a negative id into a huge one, so this single test rejects both ends of the
    // range.
    if (static_cast<size_t>(idMaterial) < gm->listColors.size())
        color = gm->listColors[static_cast<size_t>(idMaterial)];
    namePlayer = save.user_name;
    rank = save.rank;
    idGun = save.idWeapon;
    idSkin = save.idSkin;
    idCharSkin = save.idCharSkin;
    // A skin with a material of its own replaces idMaterial, while `color`, already looked up,
    // stays that of the saved material.
    if (static_cast<size_t>(idCharSkin) < gm->listCharSkin.size() &&
        gm->listCharSkin[static_cast<size_t>(idCharSkin)].idMaterial >= 0)
        idMaterial = gm->listCharSkin[static_cast<size_t>(idCharSkin)].idMaterial;
    range_CharSkin = SkinBonus(Property_CharSkin::Range);
    if (characterModel && static_cast<size_t>(idGun) < gm->listWeapon.size()) {
        characterModel->SetWeaponModel(gm->listWeapon[static_cast<size_t>(idGun)].rightHandObject,
                                       color, idGun, save.idSkin, idChar);
        characterModel->SetSkinModel(save.idCharSkin);
    }
    // RangeRingRadius reads this stored value, not the save, so an upgrade changes the range only
    // once the value is fetched again, as ReloadRangeUI does.
    upgradeRangUI = ZombieCityRangeUpgrade();
    ChangeMaterial(false, -99);
    ani = Ani_State::Idle;  // stands until play starts
}

float PlayerController::ZombieCityRangeUpgrade() const {
    return CurrentMode() == GameModeId::ZombieCity ? UpgradeValue(Property::AttackRange) : 0;
}

float PlayerController::RangeAttack() const {
    return RangeRingRadius() * (energy > 0 ? 1.5f : 1.0f);
}

float PlayerController::RangeRingRadius() const {
    const GameManager* gm = GameManager::instance.get();
    const WeaponData* weapon = gm ? DesignAt(gm->listWeapon, idGun, "weapon") : nullptr;
    // Without a weapon the range is 0, which no distance is below, so no enemy is marked or
    // attacked.
    return weapon ? ThrowReach(upgradeRangUI + 1 + range_CharSkin, weapon->damageTemplate, Huge)
                  : 0;
}

void PlayerController::ReloadSpeed() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !DataLoader::gameSave) return;
    float skin = SkinBonus(Property_CharSkin::Move_Speed);
    float upgrade = CurrentMode() == GameModeId::ZombieCity ? UpgradeValue(Property::MoveSpeed) : 0;
    float ability = gm->ability_Cur == static_cast<int32_t>(Ability::MoveFaster) ? 1.25f : 1.0f;
    // The three bonuses are summed before they multiply, and `ability` supplies the base of 1.
    // With moveSpeed 4, Huge 1 and a skin bonus of 0.05 this is 4 × 1.5 × 1.05 + 0.2 = 6.5; with
    // MoveFaster as well it is 4 × 1.5 × 1.3 + 0.2 = 8.
    float value = gm->moveSpeed * (Huge + 0.5f) * (skin + upgrade + ability) + 0.2f;
    speed = value;
    if (MatchRoster* gui = MatchRoster::Current(); gui && gui->playerInstance)
        gui->playerInstance->speed = value;
}

void PlayerController::ReloadRangeUI(float huge_old) {
    TweenScale* ring = twn_Scale_RangeAttack.get();
    if (!ring || Huge <= 0) return;
    upgradeRangUI = ZombieCityRangeUpgrade();
    const float radius = RangeRingRadius();
    if (radius <= 0) return;
    // A ring of radius 1 under the fighter, whose own scale is Huge, drawn at
    // the range the throw tests: every enemy inside it is attacked.
    ring->from = ring->transform()->localScale() * (huge_old / Huge);
    // Dividing by Huge cancels the parent's scale. When Huge goes from 1 to 1.25 and the ring's
    // local scale is 5, the tween starts at 4, still a radius of 5 in the world; for a new radius
    // of 6 it ends at 4.8.
    ring->to = Vector3::one() * (radius / Huge);
    ring->PlayAToZ();
}

bool PlayerController::IsTouchHeld() const {
    return ArenaTouch::held() && isCanMove && !PopupUp();
}

// A popup that comes up under a finger already on the arena (the back key
// opens the settings) stops the fighter as well.
bool PlayerController::PopupUp() {
    MatchRoster* gui = MatchRoster::Current();
    return gui && gui->isPopupUp();
}

void PlayerController::FixedUpdate() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // Tested before isStopUpdate and isGameRunning, so that the fighter still settles on Dead or
    // Idle after the match; a Win already set is kept.
    if (gm->isGameEnded) {
        if (ani != Ani_State::Win) ani = Hp <= 0 ? Ani_State::Dead : Ani_State::Idle;
        return;
    }
    if (isStopUpdate || !gm->isGameRunning) return;
    if (Hp <= 0) {
        StepDead();
        return;
    }
    StepAlive();
    ShowTargetMarker();
    Vector3 p = transform()->position();
    // Puts the fighter back on the ground plane, whatever height the move gave it.
    if (p.y != 0) transform()->SetPosition({p.x, 0, p.z});
}

void PlayerController::StepDead() {
    ani = Ani_State::Dead;
    isCanMove = false;
    if (attackSequence.IsRunning()) StopSequence(attackSequence);
    // A stopped sequence never reaches its own last lines, so the flag and the handle are cleared
    // here.
    isPlayingAttackAnim = false;
    attackSequence = {};
    if (effect_LevelUp && effect_LevelUp->gameObject()->activeSelf()) {
        effect_LevelUp->offTimer.Stop();
        effect_LevelUp->gameObject()->SetActive(false);
    }
    // This method runs in every step while Hp is 0 or less. Dead() sets isReborning and Reborn
    // clears it, so the collider, sound, indicator and sequence below are handled once per death.
    if (isReborning) return;
    if (myCollider) myCollider->SetEnabled(false);
    ChangeMaterial(true, -99);
    MatchRoster* gui = MatchRoster::Current();
    if (SoundOn() && audio_Die) {
        if (gui && !gui->list_audio_Die.empty())
            audio_Die->clip = gui->list_audio_Die[static_cast<size_t>(
                Random::Range(0, static_cast<int>(gui->list_audio_Die.size())))];
        audio_Die->Play();
    }
    if (indicator) indicator->OnDeath();
    StartSequence(Dead());
}

void PlayerController::StepAlive() {
    if (!IsTouchHeld()) {
        // Only Run falls back to Idle; a throw under way keeps its Attack or Ulti state while the
        // fighter stands.
        if (ani == Ani_State::Run) ani = Ani_State::Idle;
        // AttackRoutine hides the weapon at the throw, so a hidden weapon blocks the next attack
        // even when running has already ended the pause.
        bool weaponShown =
            characterModel && characterModel->weapon && characterModel->weapon->activeSelf();
        if (weaponShown && !attackSequence.IsRunning() && charMinDistance &&
            minDistance < RangeAttack()) {
            Vector3 to = charMinDistance->transform()->position() - tran_Rotate->position();
            to.y = 0;
            // An enemy at the same ground position gives no direction to look in, so the present
            // facing is kept.
            if (to.sqrMagnitude() > 1e-8f) tran_Rotate->SetRotation(Quaternion::LookRotation(to));
            attackSequence = StartSequence(AttackRoutine(0));
        }
        return;
    }
    // Running during the wind-up cancels the throw, and an energy charge is kept because it is
    // spent only after the launch. Running after the launch just cuts the pause short.
    if (attackSequence.IsRunning()) StopSequence(attackSequence);
    isPlayingAttackAnim = false;
    attackSequence = {};
    ani = Ani_State::Run;
    // Moves along the facing of the previous step; the steering read below turns the fighter for
    // the next one.
    moveDirection = tran_Rotate->forward() * speed;
    if (controller) controller->Move(moveDirection * Time::fixedDeltaTime());
    Vector3 steer = TouchRotateSingle::eulerRotation;
    if (steer != Vector3::zero()) tran_Rotate->SetRotation(Quaternion::LookRotation(steer));
}

void PlayerController::ShowTargetMarker() {
    MatchRoster* gui = MatchRoster::Current();
    if (!gui) return;
    // Clears every opponent's marker before setting one, so a change of target cannot leave two
    // lit.
    for (auto& fighter : gui->listAllChar)
        if (fighter && fighter.get() != this && fighter->targetAttack)
            fighter->targetAttack->SetActive(false);
    // Same range test as the throw in StepAlive, so the marked enemy is the one that would be
    // attacked.
    if (charMinDistance && charMinDistance->targetAttack && minDistance < RangeAttack())
        charMinDistance->targetAttack->SetActive(true);
}

Sequence PlayerController::AttackRoutine(int32_t) {
    isPlayingAttackAnim = true;
    // Fixed at the start: energy picked up during an ordinary wind-up is not spent by this throw
    // and stays for the next.
    bool ultimate = energy > 0;
    ani = ultimate ? Ani_State::Ulti : Ani_State::Attack;
    co_await Wait(ultimate ? 0.36f : 0.23f);
    GameManager* gm = GameManager::instance.get();
    // Hp is read again because the fighter may have been hit during the wait.
    if (Hp > 0 && gm && static_cast<size_t>(idGun) < gm->listWeapon.size())
        WeaponLauncher::Launch(gm->listWeapon[static_cast<size_t>(idGun)], this,
                               ani == Ani_State::Ulti);
    if (ultimate) {
        energy = 0;
        if (TweenScale* flash = twn_Scale_RangeAttack_Fake.get()) {
            flash->delay = 0.35f;
            flash->PlayReverse();
        }
    }
    if (characterModel && characterModel->weapon) characterModel->weapon->SetActive(false);
    // Started on its own and not awaited, so it is not tied to attackSequence, which the next run
    // may stop.
    StartSequence(EnableWeapon());
    co_await Wait(ultimate ? 0.36f : 0.26f);
    ani = Ani_State::Idle;
    // Uninterrupted, an ordinary throw takes 0.23 + 0.26 + 1.0 = 1.49 seconds from wind-up to the
    // end of the pause, or 0.79 in Zombie City; one with energy takes 1.72 or 1.02.
    co_await Wait(CurrentMode() == GameModeId::ZombieCity ? 0.3f : 1.0f);
    isPlayingAttackAnim = false;
    attackSequence = {};
}

void PlayerController::LateUpdate() {
    ReloadAnimation();
}

void PlayerController::SetAniParam(Ani_Parameter parameter, bool value) {
    auto it = dic_AniParams.find(parameter);
    if (animator && it != dic_AniParams.end()) animator->SetBool(it->second, value);
}

void PlayerController::ReloadAnimation() {
    if (ani == ani_Apply) return;
    // Recorded before the switch, so an unhandled state logs its error once per change and not in
    // every frame.
    ani_Apply = ani;
    using P = Ani_Parameter;
    switch (ani) {
        case Ani_State::Idle:
            SetAniParam(P::IsIdle, true);
            SetAniParam(P::IsDead, false);
            SetAniParam(P::IsAttack, false);
            SetAniParam(P::IsWin, false);
            SetAniParam(P::IsDance, false);
            break;
        case Ani_State::Run:
            SetAniParam(P::IsIdle, false);
            SetAniParam(P::IsDead, false);
            SetAniParam(P::IsAttack, false);
            SetAniParam(P::IsWin, false);
            break;
        // The flags not named in a case keep their values: coming from Idle, IsIdle stays true
        // beside IsAttack, while coming from Run it stays false.
        case Ani_State::Attack:
        case Ani_State::Ulti:
            SetAniParam(P::IsDead, false);
            SetAniParam(P::IsAttack, true);
            SetAniParam(P::IsUlti, ani == Ani_State::Ulti);
            SetAniParam(P::IsWin, false);
            break;
        case Ani_State::Dance:
            SetAniParam(P::IsIdle, true);
            SetAniParam(P::IsDead, false);
            SetAniParam(P::IsAttack, false);
            SetAniParam(P::IsWin, false);
            SetAniParam(P::IsDance, true);
            break;
        case Ani_State::Dead:
            SetAniParam(P::IsDead, true);
            break;
        case Ani_State::Win:
            SetAniParam(P::IsDead, false);
            SetAniParam(P::IsWin, true);
            break;
        default:
            Debug::LogError(std::string("Lỗi animationState Player") + ToString(ani));
            break;
    }
    bool dead = ani == Ani_State::Dead;
    if (obj_Die) obj_Die->SetActive(dead);
    if (characterModel) characterModel->gameObject()->SetActive(!dead);
}

Sequence PlayerController::Dead() {
    isReborning = true;
    GameManager* gm = GameManager::instance.get();
    if (StoredSettings::GetInt("Vibrate") == 1) Device::Vibrate(gm && gm->isIOS ? 6 : 25);
    co_await Wait(1.5f);
    // Fetched again because the manager may have gone during the wait.
    gm = GameManager::instance.get();
    // A throw still in flight may have won the day meanwhile: nothing to
    // revive into once the results are up.
    if (!gm || gm->isGameEnded) co_return;
    if (CurrentMode() == GameModeId::Survival) {
        // The opponents not yet beaten are the placement: 2 alive and 5 waiting give 7. The Revive
        // ability is not consulted in this mode.
        topPlayerSurrvival = gm->amountAIWait + gm->amountAIAlive;
    } else if (isRebornCount <= 0 && gm->ability_Cur == static_cast<int32_t>(Ability::Revive)) {
        Reborn(0);
        co_return;
    }
    if (isReborn_VideoAds)
        gm->StopGameByPlayerDead();
    else
        MatchEvents::playerDown.Emit();
}

void PlayerController::Reborn(int32_t pointRevive) {
    if (twn_Scale_RangeAttack_Fake) twn_Scale_RangeAttack_Fake->gameObject()->SetActive(true);
    AllNodes* nodes = AllNodes::Instance.get();
    MatchRoster* gui = MatchRoster::Current();
    GameManager* gm = GameManager::instance.get();
    const bool zombieCity = CurrentMode() == GameModeId::ZombieCity;
    Transform* point = nullptr;
    if (nodes) point = zombieCity ? nodes->getNodeReborn_ZombieCity(0) : nodes->getNodeReborn(0);
    if (zombieCity && nodes && gui && gm && DataLoader::gameSave) {
        const Data_Level* day = GameContent::instance().LevelAt(DataLoader::gameSave->zombie_level);
        int32_t onField = std::max(gm->amountAIAlive, 0) + std::max(gm->amountAIWait, 0);
        // True when fewer than half of the day's maximum are left: with a maximum of 20, 9 on the
        // field count as few and 10 do not.
        bool few = day && static_cast<float>(day->maxEnemyExist) * 0.5f > onField;
        std::vector<Ref<Transform>> starts = nodes->getNode_StartGame(few);
        if (!starts.empty() && starts[0]) point = starts[0].get();
        amountOpen_Shield = 0;
        MatchEvents::shieldChanged.Emit();
        // starts[0] is the player's, so the living opponents take the points from 1 on in list
        // order. Once the points run out, the rest stay where they are.
        size_t next = 1;
        for (auto& fighter : gui->listAllChar) {
            if (!fighter || fighter.get() == this || fighter->Hp <= 0) continue;
            if (next >= starts.size()) break;
            if (Transform* at = starts[next++].get())
                fighter->transform()->SetPositionAndRotation(at->position(), at->rotation());
        }
    } else if (!zombieCity) {
        ScaleChar(level);
    }
    if (point) transform()->SetPositionAndRotation(point->position(), point->rotation());
    // Cleared together with the refill of Hp: with Hp still at 0, the next fixed step would start
    // a second death.
    isReborning = false;
    Hp = HpMax;
    if (gm) gm->StartSequence(gm->OpenIndicator(0));
    if (myCollider) myCollider->SetEnabled(true);
    ChangeMaterial(false, -99);
    isCanMove = true;
    ani = Ani_State::Idle;
    isRebornCount += pointRevive;
}

void PlayerController::StartShot() {
    ani = Ani_State::Idle;
    isStopUpdate = true;
    // Applied at once, so the pose does not have to wait for LateUpdate.
    ReloadAnimation();
    ChangeMaterial(false, -99);
}

void PlayerController::EndShot(int32_t aniOld) {
    // StartShot overwrites `ani`, so the caller has to read the old state before calling it and
    // hand it back here.
    ani = static_cast<Ani_State>(aniOld);
    ReloadAnimation();
    ChangeMaterial(ani == Ani_State::Dead, -99);
    isStopUpdate = false;
}
