/*
 * Drives one zombie from the state written into `ani`. ReloadAnimation compares it with
 * `ani_Apply`: a difference runs the entry action once, while equality keeps the walk, chase or
 * bite up to date. Walking and chasing share pos_TargetMove as their goal, filled from the route
 * or from the player's position. Death starts a timed sequence that either switches the object off
 * or takes one from the waiting count and calls Reborn, which may make the boss through
 * TryBecomeBoss. The rush and boss flags are statics of FormZombieCity, shared by all zombies.
 */
#include "zombie_city/Corona.h"

#include <algorithm>
#include <string>

#include "match/AllNodes.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SoundSwitch.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "presentation/CharacterModel.h"
#include "screens/GUIManager.h"
#include "zombie_city/FormZombieCity.h"

namespace {

PlayerController* Player() {
    GUIManager* gui = GUIManager::instance.get();
    return gui ? gui->playerInstance.get() : nullptr;
}

const Data_Level* Today() {
    return DataLoader::gameSave
               ? GameContent::instance().LevelAt(DataLoader::gameSave->zombie_level)
               : nullptr;
}

}  // namespace

void Corona::Awake() {
    RegisterAniParam(Ani_Parameter::IsWalk);
    RegisterAniParam(Ani_Parameter::IsWin);
    RegisterAniParam(Ani_Parameter::IsBite);
}

void Corona::Start() {
    ani = Ani_State::Walk;
    // None differs from Walk, so the first ReloadAnimation runs EnterWalk and does not skip to
    // KeepWalking.
    ani_Apply = Ani_State::None;
    SetSpeed(kWalkSpeed, kWalkSpeed);
    idNodeMove = 0;
    if (AllNodes* nodes = AllNodes::Instance.get()) {
        listIDNodeMove = nodes->getIDNodeMoveAI(idChar);
        pos_TargetMove = RouteNode();
    }
}

void Corona::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    ::PlayerController* player = Player();
    // A zombie killed in this very step does not bite either.
    if (!player || other.GetComponent<CharacterBase>() != player || player->Hp <= 0 || Hp <= 0 ||
        ani_Apply == Ani_State::Dead)
        return;
    player->ReceiveDamage(this, 1);
}

float Corona::SpeedFactor() const {
    const Data_Level* day = Today();
    // Without a save or a day entry the factor falls back to 1. A dog on a day with multi_Speed 1
    // gets 1.3.
    float m = day ? day->multi_Speed : 1;
    return m + (zombieType == ZombieType::Dog ? kDogSpeed : 0);
}

float Corona::RunSpeed() const {
    GameManager* gm = GameManager::instance.get();
    // Example: moveSpeed 3.4, Huge 1 and factor 1 give 1 * 1.5 * 1 = 1.5, or 1.875 once is15Enemy
    // is set. Without a GameManager the speed is 0.
    float speed = (gm ? gm->moveSpeed : 0) / kSpeedDivisor * (Huge + 0.5f) * SpeedFactor();
    return FormZombieCity::is15Enemy ? speed * kRunRush : speed;
}

float Corona::RunAcceleration() const {
    float a = followingAccel * SpeedFactor();
    return FormZombieCity::is15Enemy ? a * kRunRush : a;
}

float Corona::BiteSpeed() const {
    GameManager* gm = GameManager::instance.get();
    // The bonus is added after the scaling but before the rush, so a run speed of 1.5 bites at
    // 1.7, and at 1.7 * 1.45 = 2.465 in the rush.
    float speed =
        (gm ? gm->moveSpeed : 0) / kSpeedDivisor * (Huge + 0.5f) * SpeedFactor() + kBiteBonus;
    return FormZombieCity::is15Enemy ? speed * kBiteRush : speed;
}

float Corona::BiteAcceleration() const {
    float a = followingAccel * SpeedFactor() + kBiteBonus;
    return FormZombieCity::is15Enemy ? a * kBiteRush : a;
}

void Corona::SetSpeed(float speed, float acceleration) {
    if (!thisAgent) return;
    thisAgent->SetSpeed(speed);
    thisAgent->SetAcceleration(acceleration);
}

void Corona::RecordPlayer() {
    if (::PlayerController* player = Player()) pos_TargetMove = player->transform()->position();
}

void Corona::HeadForPlayer(bool always) {
    // A new path only once the player has moved off the last one's end by a
    // tenth of the way between them: a path to a moving player every step
    // was most of a day's cost, and a far zombie needs no precise aim.
    float slack =
        std::max(kReplanSlack, 0.1f * Vector3::Distance(transform()->position(), pos_TargetMove));
    // From 20 units away the slack is 2 units; from 3 units away the floor of 0.5 holds. `always`
    // skips the test for callers that need a path now, whatever chased_ says.
    if (!always && Vector3::Distance(chased_, pos_TargetMove) <= slack) return;
    HeadFor(pos_TargetMove);
    chased_ = pos_TargetMove;
}

void Corona::ReloadAnimation() {
    if (ani != ani_Apply) {
        // Recorded before the entry action, so the next call with the same `ani` takes the switch
        // below and does not start the state's timers again.
        ani_Apply = ani;
        EnterState();
        ShowBody(ani == Ani_State::Dead);
        return;
    }
    switch (ani) {
        case Ani_State::Walk:
            KeepWalking();
            return;
        case Ani_State::Run:
            RecordPlayer();
            // Set again on every call, because Huge and is15Enemy can change while the run lasts.
            SetSpeed(RunSpeed(), RunAcceleration());
            HeadForPlayer(false);
            return;
        case Ani_State::Attack_Zombie:
            // The agent keeps its target until the bite ends.
            RecordPlayer();
            SetSpeed(BiteSpeed(), BiteAcceleration());
            return;
        default:
            return;
    }
}

void Corona::EnterState() {
    switch (ani) {
        case Ani_State::Walk:
            EnterWalk();
            return;
        case Ani_State::Run:
            EnterRun();
            return;
        case Ani_State::Attack_Zombie:
            EnterBite();
            return;
        case Ani_State::Dead:
            EnterDead();
            return;
        case Ani_State::Win:
            SetAgent(false);
            SetParam(Ani_Parameter::IsWin, true);
            return;
        default:
            Debug::LogError("Lỗi animationState Zombie" + std::string(ToString(ani)));
            return;
    }
}

void Corona::EnterWalk() {
    SetAgent(true);
    SetParam(Ani_Parameter::IsWalk, true);
    SetParam(Ani_Parameter::IsWin, false);
    SetSpeed(kWalkSpeed, kWalkSpeed);
    KeepWalking();
}

void Corona::KeepWalking() {
    // Within 6 units of the goal the route moves on before the agent is sent off. RecordPlayer
    // writes to the same pos_TargetMove, so a walk entered after a chase starts from the player's
    // last recorded position.
    if (Vector3::Distance(transform()->position(), pos_TargetMove) <= kNodeReached) AdvanceRoute();
    HeadFor(pos_TargetMove);
}

void Corona::EnterRun() {
    SetAgent(true);
    SetParam(Ani_Parameter::IsWalk, false);
    SetParam(Ani_Parameter::IsWin, false);
    RecordPlayer();
    SetSpeed(RunSpeed(), RunAcceleration());
    HeadForPlayer(true);
}

void Corona::EnterBite() {
    SetParam(Ani_Parameter::IsBite, true);
    // A countdown left from an earlier bite would clear IsBite in the middle of this one, so it is
    // stopped before the new one starts.
    bite_.Stop();
    bite_ = StartSequence(CountTimeBite());
    SetAgent(true);
    SetParam(Ani_Parameter::IsWalk, false);
    SetParam(Ani_Parameter::IsWin, false);
    RecordPlayer();
    SetSpeed(BiteSpeed(), BiteAcceleration());
}

Sequence Corona::CountTimeBite() {
    co_await WaitRealtime(kBiteTime);
    SetParam(Ani_Parameter::IsBite, false);
    // chased_ still holds the end of the path from before the bite, so the slack test is bypassed
    // and the agent gets a fresh path to the last recorded position.
    HeadForPlayer(true);
}

void Corona::EnterDead() {
    // Stopped first: a bite countdown still running would otherwise send the dead zombie after the
    // player when it ends.
    bite_.Stop();
    SetParam(Ani_Parameter::IsBite, false);
    SetAgent(false);
    if (thisObstacle) thisObstacle->SetEnabled(false);
    if (indicator) indicator->OnDeath();
    // The zombie's own groan, authored with its template.
    PlayIfSoundOn(audio_Die);
    StartSequence(CountTimeReborn());
}

Sequence Corona::CountTimeReborn() {
    co_await WaitRealtime(kRespawnTime);
    GameManager* gm = GameManager::instance.get();
    // The boss has one life: its type sends it down this branch even while others wait.
    if (!gm || gm->amountAIWait <= 0 || zombieType == ZombieType::Boss) {
        gameObject()->SetActive(false);
        co_return;
    }
    isCanReborn = true;
    // The respawn uses up one waiting zombie. With 3 waiting, the count and idTopPlayer both
    // become 2.
    --gm->amountAIWait;
    idTopPlayer = gm->amountAIWait;
    Reborn();
}

void Corona::Reborn() {
    GameManager* gm = GameManager::instance.get();
    if (thisObstacle) thisObstacle->SetEnabled(true);
    if (AllNodes* nodes = AllNodes::Instance.get()) {
        if (Transform* point = nodes->getNodeReborn_ZombieCity(idChar)) {
            tran_Reborn = point;
            transform()->SetPosition(point->position());
            transform()->SetRotation(point->rotation());
        }
    }
    // Hit points and hat are restored before TryBecomeBoss, which overrides both when this respawn
    // is the boss.
    Hp = HpMax;
    if (zombieType == ZombieType::Zombie_Hat && obj_Hat) obj_Hat->SetActive(true);
    TryBecomeBoss();
    if (gm) gm->StartSequence(gm->OpenIndicator(idChar));
    if (myCollider) myCollider->SetEnabled(true);
    ChangeMaterial(false, -99);
    isCanReborn = false;
    charState = Char_State::Free;
    // ani_Apply stays Dead until the next ReloadAnimation, so OnTriggerEnter refuses to bite until
    // then and the next state gets its entry action. `ani` must be set to a state EnterState
    // handles first, since OutGame_Idle falls into its error branch.
    ani = Ani_State::OutGame_Idle;
    ++isRebornCount;
    ShowBody(false);
}

void Corona::TryBecomeBoss() {
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    const Data_Level* day = Today();
    // haveBoss limits a match to one boss, and the MAX_DAY test keeps the remainder and division
    // below from dividing by zero.
    if (!gm || !gui || !day || !DataLoader::gameSave || FormZombieCity::haveBoss ||
        gm->MAX_DAY <= 0)
        return;
    const int32_t zombieLevel = DataLoader::gameSave->zombie_level;
    const int32_t left = std::max(gm->amountAIAlive, 0) + std::max(gm->amountAIWait, 0);
    // With maxEnemyExist 20, the boss needs 29 or fewer left; 30 is still too many. Negative
    // counts were raised to 0 above.
    if (zombieLevel % gm->MAX_DAY != kBossDay || left >= day->maxEnemyExist + kBossMargin) return;
    // Example: MAX_DAY 5 and zombie_level 9 give day index 4, the boss day, in city 1. The boss
    // then has 3 * 1 + 12 = 15 hit points and model 1.
    const int32_t city = zombieLevel / gm->MAX_DAY;
    zombieType = ZombieType::Boss;
    FormZombieCity::haveBoss = true;
    isBoss = true;
    namePlayer = "Boss";
    Hp = HpMax = BossHp(city);
    // The boss wears its own hat only.
    if (obj_Hat) obj_Hat->SetActive(false);
    if (characterModel) characterModel->SetBossModel(city % 2);
    level = kBossLevel;
    const auto& thresholds = gm->amountKill_NextAbility;
    // Killing the boss is worth the second kill threshold in both experience and gold, or 0 when
    // the list has fewer than two entries.
    kill_Exp = point_gold = thresholds.size() > 1 ? thresholds[1] : 0;
    ScaleChar(kBossLevel);
    if (static_cast<size_t>(kBossIndicator) < gui->listIndicator.size() &&
        gui->listIndicator[kBossIndicator]) {
        indicator = gui->listIndicator[kBossIndicator];
        indicator->setUpIndicator(this);
    }
}
