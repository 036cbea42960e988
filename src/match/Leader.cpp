/*
 * Drives a computer-controlled fighter as a state machine: running its route, attacking, dying,
 * respawning. DecideLive or DecideOutOfPlay chooses a state in `ani`; ReloadAnimation compares it
 * with `ani_Apply` and calls EnterState once per change, or ContinueRunning while a running state
 * lasts. EnterState sets the animator, switches the navigation agent and starts the timers that
 * later decisions wait for, so CountDownTimers has to keep running between them. A throw passes
 * from DecideIdleAttack to ThrowOrRecover, and a death from EnterDead to Reborn, which relies on
 * isCanReborn set there.
 */
#include "match/Leader.h"

#include <algorithm>
#include <string>

#include "match/AllNodes.h"
#include "match/EffectEntity.h"
#include "match/Energy.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/MatchRoster.h"
#include "match/PlayerController.h"
#include "match/WeaponLauncher.h"
#include "persistence/DataLoader.h"
#include "persistence/DesignList.h"
#include "persistence/GameModeId.h"
#include "persistence/Property_CharSkin.h"
#include "persistence/SoundSwitch.h"
#include "persistence/ThrowReach.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timer.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "presentation/CharacterModel.h"

namespace {

// Weapon model back in hand: the throw may start (isAutoAttack aside).
constexpr float kLaunchDelay = 0.23f, kLaunchDelayUlti = 0.36f;
constexpr float kAfterAttack = 0.26f, kAfterAttackUlti = 0.36f;
// Route nodes count as reached this close (an energy pickup closer still).
constexpr float kNodeReached = 3, kEnergyReached = 1.2f, kNodeTooClose = 6;
// Running speed = moveSpeed / kSpeedDivisor × (Huge + 0.5) × skin bonus: an
// opponent of the start size runs 1.3 units a second against the player's
// 4.7. Measured with the bot, matches still end and opponents still meet the
// player; the player simply outruns them.
constexpr float kSpeedDivisor = 3.4f;
// Degrees a second at which a running body swings back in line with its
// path: a quarter turn in an eighth of a second.
constexpr float kBodyTurn = 720;

// The running states: those whose name contains "run".
bool IsRunning(Ani_State s) {
    // ReloadAnimation steers just the states listed here on each pass; a running state left out
    // would keep its first destination and speed.
    return s == Ani_State::Run || s == Ani_State::Free_Run || s == Ani_State::Attack_RunToEnemy ||
           s == Ani_State::Attack_RunToDodge;
}

const Data_CharSkin* SkinOf(int32_t idCharSkin) {
    const auto& skins = GameContent::instance().listCharSkin;
    if (idCharSkin < 0 || static_cast<size_t>(idCharSkin) >= skins.size()) return nullptr;
    return &skins[static_cast<size_t>(idCharSkin)];
}

// valueProperty is a percentage: 15 gives 0.15. A missing skin, or one with another property,
// gives 0, so callers can add 1 and use the sum as a factor.
float SkinBonus(int32_t idCharSkin, Property_CharSkin property) {
    const Data_CharSkin* skin = SkinOf(idCharSkin);
    return skin && skin->property == property ? static_cast<float>(skin->valueProperty) * 0.01f
                                              : 0.0f;
}

// How far the fighter's next throw flies (no upgrades: they are the player's).
float Reach(const CharacterBase& c) {
    const WeaponData* weapon = DesignAt(GameContent::instance().listWeapon, c.idGun, "weapon");
    return weapon ? ThrowReach(c.range_CharSkin + 1, weapon->damageTemplate, c.Huge) : 0;
}

}  // namespace

void Leader::OnEnable() {
    ReloadRangeCharSkin();
}

void Leader::ReloadRangeCharSkin() {
    // Cached because Reach reads it on every range test; it has to be refreshed when idCharSkin
    // changes, as Redraw does.
    range_CharSkin = SkinBonus(idCharSkin, Property_CharSkin::Range);
}

void Leader::Start() {
    // None differs from the starting state, so the first ReloadAnimation is sure to enter one.
    ani_Apply = Ani_State::None;
    ani = Ani_State::OutGame_Idle;
    idNodeMove = 0;
    if (AllNodes* nodes = AllNodes::Instance.get()) {
        listIDNodeMove = nodes->getIDNodeMoveAI(idChar);
        pos_TargetMove = RouteNode();
    }
}

const Data_AI& Leader::Temperament() const {
    // An idAI outside the list is held to its nearest end: -1 reads entry 0, and 9 in a list of 5
    // reads entry 4. The list must not be empty.
    const auto& list = GameContent::instance().listDataAI;
    size_t i = idAI < 0 ? 0 : static_cast<size_t>(idAI);
    return list[i < list.size() ? i : list.size() - 1];
}

float Leader::AttackRange() const {
    // Stored energy lengthens the range by half, because the next throw will then be the ulti: a
    // reach of 4 becomes 6.
    return Reach(*this) * (energy > 0 ? 1.5f : 1.0f);
}

bool Leader::IsTargetInRange() const {
    return charMinDistance && minDistance > 0 && minDistance < AttackRange();
}

bool Leader::WeaponVisible() const {
    return characterModel && characterModel->weapon && characterModel->weapon->activeSelf();
}

bool Leader::CanAttack() const {
    // Two locks: the weapon model is hidden from the throw until it is back in hand, and
    // isAutoAttack stays set until Animation_Run clears it. So a fighter throws once per stand and
    // must run before it can throw again.
    return WeaponVisible() && !isAutoAttack;
}

void Leader::CountDownTimers(float dt) {
    if (timeDelay > 0) timeDelay -= dt;
    if (timeDelay_LaunchAttack > 0) timeDelay_LaunchAttack -= dt;
    if (timeDelay_AfterAttack > 0) timeDelay_AfterAttack -= dt;
}

void Leader::DecideLive() {
    if (Hp < 1) {
        HideLevelUp();
        // The first pass below 1 Hp enters Dead_Dead, where EnterDead sets timeDelay. Later passes
        // wait that out, then respawn the fighter or switch it off.
        if (ani == Ani_State::Dead_Dead) {
            if (timeDelay > 0) return;
            if (isCanReborn)
                Reborn();
            else
                gameObject()->SetActive(false);
            return;
        }
        charState = Char_State::Dead;
        ani = Ani_State::Dead_Dead;
        ReloadAnimation();
        return;
    }
    if (charState == Char_State::Attack) {
        switch (ani) {
            case Ani_State::Attack_RunToEnemy:
                if (timeDelay <= 0) ani = Ani_State::Attack_IdleDelayAttack;
                ReloadAnimation();
                return;
            case Ani_State::Attack_IdleDelayAttack:
                if (timeDelay > 0) return;
                ani = Ani_State::Attack_IdleStartAutoAttack;
                ReloadAnimation();
                return;
            case Ani_State::Attack_Attack:
            case Ani_State::Attack_Ulti:
                if (!ThrowOrRecover()) return;
                DecideIdleAttack();
                return;
            case Ani_State::Attack_IdleStartAutoAttack:
            case Ani_State::Attack_IdleWaitAttack:
            case Ani_State::Attack_IdleAfterAttack:
                DecideIdleAttack();
                return;
            default:
                // Attack_RunToDodge ends up here; when its time is out, control drops to
                // DecideFree, which may open a new attack.
                if (timeDelay > 0) {
                    ReloadAnimation();
                    return;
                }
                break;
        }
    }
    DecideFree();
}

// Runs a throw over several passes: wait for the wind-up, release, then wait for the recovery. The
// weapon model marks the stage, visible before the release and hidden after it. Returns true once,
// when the recovery is over.
bool Leader::ThrowOrRecover() {
    if (timeDelay_LaunchAttack > 0) return false;
    if (WeaponVisible()) {
        bool ulti = ani == Ani_State::Attack_Ulti;
        if (GameManager* gm = GameManager::instance.get())
            if (WeaponData* weapon = DesignAt(gm->listWeapon, idGun, "weapon"))
                WeaponLauncher::Launch(*weapon, this, ulti);
        characterModel->weapon->SetActive(false);
        StartSequence(EnableWeapon());
        timeDelay_AfterAttack = ulti ? kAfterAttackUlti : kAfterAttack;
        // Cleared after Launch, so the ulti spends all stored energy and AttackRange falls back to
        // the plain reach.
        if (ulti) energy = 0;
        return false;
    }
    if (timeDelay_AfterAttack > 0) return false;
    ani = Ani_State::Attack_IdleAfterAttack;
    // Entered here because DecideIdleAttack replaces this state in the same pass; otherwise the
    // rate_NewNode roll would be skipped.
    ReloadAnimation();
    return true;
}

void Leader::DecideIdleAttack() {
    if (timeDelay_LaunchAttack > 0) return;
    // timeDelay is what remains of the time to attack, drawn on entering
    // Attack_IdleStartAutoAttack. While it lasts the fighter throws if it can and waits if not;
    // once it is spent, the fighter runs.
    if (timeDelay > 0) {
        if (IsTargetInRange() && CanAttack()) {
            ani = energy > 0 ? Ani_State::Attack_Ulti : Ani_State::Attack_Attack;
            ReloadAnimation();
            isAutoAttack = true;
            return;
        }
        ani = Ani_State::Attack_IdleWaitAttack;
        ReloadAnimation();
        return;
    }
    ani = Ani_State::Attack_RunToDodge;
    ReloadAnimation();
}

void Leader::DecideFree() {
    if (IsTargetInRange() && CanAttack()) {
        charState = Char_State::Attack;
        ani = ani == Ani_State::Free_Idle ? Ani_State::Attack_IdleDelayAttack
                                          : Ani_State::Attack_RunToEnemy;
        ReloadAnimation();
        return;
    }
    charState = Char_State::Free;
    switch (ani) {
        case Ani_State::Free_Run:
            if (timeDelay <= 0) ani = Ani_State::Free_Idle;
            ReloadAnimation();
            return;
        case Ani_State::Free_Idle:
            if (timeDelay > 0) return;
            ani = Ani_State::Free_Run;
            ReloadAnimation();
            return;
        default:
            ani = Ani_State::Free_Run;
            ReloadAnimation();
            return;
    }
}

void Leader::DecideOutOfPlay() {
    // A Win once reached is kept here; the test below grants it to a living fighter when the match
    // is over and one is left.
    if (ani != Ani_State::Win) ani = Hp < 1 ? Ani_State::OutGame_Dead : Ani_State::OutGame_Idle;
    GameManager* gm = GameManager::instance.get();
    MatchRoster* gui = MatchRoster::Current();
    if (gm && gui && gm->isGameEnded && gui->amountAILeft == 1)
        ani = Hp >= 1 ? Ani_State::Win : Ani_State::OutGame_Dead;
    charState = Char_State::OutGame;
    ReloadAnimation();
}

void Leader::ReloadAnimation() {
    // Entering a state draws new random times, so it must happen once per change; repeated on each
    // pass, timeDelay would never run out.
    if (ani == ani_Apply) {
        if (IsRunning(ani)) ContinueRunning();
        return;
    }
    ani_Apply = ani;
    EnterState();
}

void Leader::ContinueRunning() {
    SetRunningSpeed();
    AlignBody();
    MatchRoster* gui = MatchRoster::Current();
    Vector3 here = transform()->position();
    Energy* pickup = nullptr;
    if (gui && idMinDistance_Energy >= 0 &&
        static_cast<size_t>(idMinDistance_Energy) < gui->listEnergy.size())
        pickup = gui->listEnergy[static_cast<size_t>(idMinDistance_Energy)].get();
    bool qualifies = minDistance_Energy >= 0 && pickup && pickup->IsShown() &&
                     minDistance_Energy < Reach(*this) * 1.2f;
    if (qualifies && !isMoveToEnergy) {
        // Set before the roll and whatever its outcome, so the chance is drawn once per approach.
        // Rolled again on each pass, even a rate of 10 would soon succeed.
        isMoveToEnergy = true;
        if (static_cast<float>(Random::Range(0, 100)) < Temperament().rate_MoveToItem)
            pos_TargetMove = pickup->transform()->position();
    } else if (!qualifies && isMoveToEnergy) {
        // The pickup is gone or too far off, so the fighter returns to the current entry of its
        // route.
        pos_TargetMove = RouteNode();
        isMoveToEnergy = false;
    }
    if (Vector3::Distance(here, pos_TargetMove) <=
        (isMoveToEnergy ? kEnergyReached : kNodeReached)) {
        AdvanceRoute();
        isMoveToEnergy = false;
    }
    HeadFor(pos_TargetMove);
}

void Leader::HeadFor(Vector3 target) {
    if (!thisAgent || !thisAgent->enabled()) return;
    // The same request again would only repeat the mesh look-up.
    if (hasRequest_ && target == requested_ && thisAgent->hasPath()) return;
    // A refused request leaves hasRequest_ false, so the next pass tries again.
    hasRequest_ = thisAgent->SetDestination(target);
    requested_ = target;
}

void Leader::SetRunningSpeed() {
    GameManager* gm = GameManager::instance.get();
    if (!thisAgent || !gm) return;
    float s = 1 + SkinBonus(idCharSkin, Property_CharSkin::Move_Speed);
    thisAgent->SetSpeed(gm->moveSpeed / kSpeedDivisor * (Huge + 0.5f) * s);
    thisAgent->SetAcceleration(followingAccel);
}

Vector3 Leader::RouteNode() const {
    AllNodes* nodes = AllNodes::Instance.get();
    // Each failed lookup returns the present target, so assigning the result then changes nothing.
    // A negative node number turns into a huge size_t and fails the bounds test too.
    if (!nodes || listIDNodeMove.empty()) return pos_TargetMove;
    size_t at = static_cast<size_t>(idNodeMove) % listIDNodeMove.size();
    size_t node = static_cast<size_t>(listIDNodeMove[at]);
    if (node >= nodes->nodes_MoveAI.size() || !nodes->nodes_MoveAI[node]) return pos_TargetMove;
    return nodes->nodes_MoveAI[node]->position();
}

void Leader::AdvanceRoute() {
    ++idNodeMove;
    if (idNodeMove >= static_cast<int32_t>(listIDNodeMove.size())) idNodeMove = 0;
    pos_TargetMove = RouteNode();
}

void Leader::EnterState() {
    const Data_AI& ai = Temperament();
    switch (ani) {
        case Ani_State::Win:
            SetParam(Ani_Parameter::IsIdle, true);
            SetParam(Ani_Parameter::IsDead, false);
            SetParam(Ani_Parameter::IsAttack, false);
            SetParam(Ani_Parameter::IsWin, true);
            SetAgent(false);
            return;
        case Ani_State::OutGame_Dead:
            Animation_Dead();
            Timer::Schedule(this, 1.0f, [this] { gameObject()->SetActive(false); });
            return;
        case Ani_State::OutGame_Idle:
        case Ani_State::Attack_IdleWaitAttack:
            Animation_Idle();
            return;
        case Ani_State::Free_Run:
            Animation_Run();
            timeDelay = Random::Range(ai.time_MoveEnemy_Run_Min, ai.time_MoveEnemy_Run_Max);
            return;
        case Ani_State::Free_Idle:
            Animation_Idle();
            timeDelay = Random::Range(ai.time_MoveEnemy_Idle_Min, ai.time_MoveEnemy_Idle_Max);
            return;
        case Ani_State::Attack_RunToEnemy:
            Animation_Run();
            timeDelay = Random::Range(ai.time_DelayAttack_Min, ai.time_DelayAttack_Max);
            return;
        case Ani_State::Attack_IdleStartAutoAttack:
            Animation_Idle();
            timeDelay = Random::Range(ai.time_Attack_Min, ai.time_Attack_Max);
            return;
        case Ani_State::Attack_IdleDelayAttack:
            Animation_Idle();
            // Random::Range leaves out its upper bound for whole numbers, so a rate of 30 succeeds
            // on 0 to 29, 30 times in 100. If neither branch is taken, timeDelay keeps its earlier
            // value, already spent after Attack_RunToEnemy.
            if (Random::Range(0, 100) < ai.rate_MoveToEnemy) {
                if (thisAgent) thisAgent->SetUpdateRotation(true);
                timeDelay = Random::Range(ai.time_MoveToEnemy_Min, ai.time_MoveToEnemy_Max);
                pos_TargetMove = RouteNode();
            } else if (ai.isMoveRangeAttack) {
                if (thisAgent) thisAgent->SetUpdateRotation(true);
                timeDelay = Random::Range(ai.time_MoveRangeAttack_Min, ai.time_MoveRangeAttack_Max);
            }
            return;
        case Ani_State::Attack_Attack:
            Animation_Attack();
            TurnToTarget();
            timeDelay_LaunchAttack = kLaunchDelay;
            return;
        case Ani_State::Attack_Ulti:
            Animation_Ulti();
            TurnToTarget();
            timeDelay_LaunchAttack = kLaunchDelayUlti;
            return;
        case Ani_State::Attack_IdleAfterAttack:
            Animation_Idle();
            if (Random::Range(0, 100) < ai.rate_NewNode) AdvanceRoute();
            return;
        case Ani_State::Attack_RunToDodge:
            Animation_Run();
            timeDelay = Random::Range(ai.time_MoveDodge_Min, ai.time_MoveDodge_Max);
            return;
        case Ani_State::Dead_Dead:
            EnterDead();
            return;
        default:
            Debug::LogError("Lỗi animationState Leader" + std::string(ToString(ani)));
            return;
    }
}

void Leader::EnterDead() {
    Animation_Dead();
    GameManager* gm = GameManager::instance.get();
    if (SoundOn() && audio_Die) {
        MatchRoster* gui = MatchRoster::Current();
        if (gui && !gui->list_audio_DieAI.empty())
            audio_Die->clip = gui->list_audio_DieAI[static_cast<size_t>(
                Random::Range(0, static_cast<int>(gui->list_audio_DieAI.size())))];
        audio_Die->Play();
    }
    if (indicator) indicator->OnDeath();
    if (myCollider) myCollider->SetEnabled(false);
    ChangeMaterial(true, -99);
    isCanReborn = false;
    // The waiting opponent is claimed at death, not at respawn, so two dying fighters cannot take
    // the same one. With 10 waiting, the count drops to 9 and idTopPlayer becomes 9, the index
    // Redraw uses for the name.
    if (gm && gm->amountAIWait > 0) {
        isCanReborn = true;
        --gm->amountAIWait;
        idTopPlayer = gm->amountAIWait;
    }
    timeDelay = SceneManager::activeSceneName().rfind("FormGamePlay", 0) == 0 ? 1.0f : 2.0f;
}

void Leader::SetParam(Ani_Parameter parameter, bool value) {
    if (!animator) return;
    auto it = dic_AniParams.find(parameter);
    if (it != dic_AniParams.end()) animator->SetBool(it->second, value);
}

void Leader::SetAgent(bool on) {
    if (thisAgent && thisAgent->enabled() != on) thisAgent->SetEnabled(on);
    // A disabled agent loses its path, so the remembered request is dropped and HeadFor asks
    // afresh after the next start.
    if (!on) hasRequest_ = false;
}

void Leader::Animation_Idle() {
    SetParam(Ani_Parameter::IsIdle, true);
    SetParam(Ani_Parameter::IsDead, false);
    SetParam(Ani_Parameter::IsAttack, false);
    SetParam(Ani_Parameter::IsWin, false);
    SetAgent(false);
}

void Leader::Animation_Run() {
    SetParam(Ani_Parameter::IsIdle, false);
    SetParam(Ani_Parameter::IsDead, false);
    SetParam(Ani_Parameter::IsAttack, false);
    SetParam(Ani_Parameter::IsWin, false);
    // The agent comes first, because HeadFor does nothing while it is disabled.
    SetAgent(true);
    SetRunningSpeed();
    // A run that starts within 6 units of its target skips to the next node, so that it does not
    // end almost at once.
    if (Vector3::Distance(transform()->position(), pos_TargetMove) <= kNodeTooClose) AdvanceRoute();
    HeadFor(pos_TargetMove);
    isAutoAttack = false;
}

void Leader::Animation_Attack() {
    SetParam(Ani_Parameter::IsAttack, true);
    SetParam(Ani_Parameter::IsUlti, false);
    SetParam(Ani_Parameter::IsDead, false);
    SetParam(Ani_Parameter::IsWin, false);
    SetAgent(false);
}

void Leader::Animation_Ulti() {
    SetParam(Ani_Parameter::IsAttack, true);
    SetParam(Ani_Parameter::IsUlti, true);
    SetParam(Ani_Parameter::IsDead, false);
    SetParam(Ani_Parameter::IsWin, false);
    SetAgent(false);
}

void Leader::Animation_Dead() {
    SetParam(Ani_Parameter::IsDead, true);
    SetAgent(false);
    ShowBody(ani == Ani_State::Dead_Dead || ani == Ani_State::OutGame_Dead);
}

void Leader::ShowBody(bool dead) {
    if (obj_Die) obj_Die->SetActive(dead);
    if (characterModel) characterModel->gameObject()->SetActive(!dead);
}

void Leader::TurnToTarget() {
    if (!charMinDistance || !tran_Rotate) return;
    Vector3 d = charMinDistance->transform()->position() - tran_Rotate->position();
    // The height difference is dropped so the body stays upright, and a direction of almost zero
    // length is skipped because it gives no heading.
    d.y = 0;
    if (d.sqrMagnitude() > 1e-8f) tran_Rotate->SetRotation(Quaternion::LookRotation(d));
}

void Leader::AlignBody() {
    if (!tran_Rotate) return;
    // A throw turned only the body; the agent turns the root along the path.
    tran_Rotate->SetLocalRotation(Quaternion::RotateTowards(
        tran_Rotate->localRotation(), Quaternion::identity(), kBodyTurn * Time::fixedDeltaTime()));
}

void Leader::HideLevelUp() {
    if (!effect_LevelUp || !effect_LevelUp->gameObject()->activeSelf()) return;
    // Stopped first, so a pending switch-off cannot hide an effect shown later.
    effect_LevelUp->offTimer.Stop();
    effect_LevelUp->gameObject()->SetActive(false);
}

void Leader::Reborn() {
    GameManager* gm = GameManager::instance.get();
    MatchRoster* gui = MatchRoster::Current();
    AllNodes* nodes = AllNodes::Instance.get();
    if (!gm || !gui || !nodes) return;
    if (Transform* point = nodes->getNodeReborn(idChar)) {
        tran_Reborn = point;
        transform()->SetPosition(point->position());
        transform()->SetRotation(point->rotation());
    }
    // Redraw comes before the lines below because it draws the level that ScaleChar uses and the
    // name and points the indicator shows.
    if (DataLoader::gameSave && DataLoader::gameSave->idMode == GameModeId::Survival)
        Redraw(*gm, *gui);
    Hp = HpMax;
    ScaleChar(level);
    gm->StartSequence(gm->OpenIndicator(idChar));
    if (myCollider) myCollider->SetEnabled(true);
    ChangeMaterial(false, -99);
    ShowBody(false);
    isCanReborn = false;
    charState = Char_State::Free;
    // Leaving Dead_Dead matters: DecideLive would otherwise treat the next death as one already
    // entered. DecideFree turns this state into a run.
    ani = Ani_State::OutGame_Idle;
    ++isRebornCount;
}

void Leader::Redraw(GameManager& gm, MatchRoster& gui) {
    const GameSave& save = *DataLoader::gameSave;
    if (idTopPlayer >= 0 && static_cast<size_t>(idTopPlayer) < gm.list_IDNameShuffed.size())
        if (const std::string* name = DesignAt(
                gm.listName, gm.list_IDNameShuffed[static_cast<size_t>(idTopPlayer)], "name"))
            namePlayer = *name;
    gameObject()->SetName("Leader_" + std::to_string(idTopPlayer) + "_" + namePlayer);

    idGun = gm.GetidWeaponAI();
    const WeaponData* drawn = DesignAt(gm.listWeapon, idGun, "weapon");
    // Without a design for the drawn weapon, skin, level and temperament stay those of the last
    // life.
    if (!drawn) return;
    const WeaponData& weapon = *drawn;
    idSkin = Random::Range(0, static_cast<int>(weapon.listSkin.size()));
    if (characterModel)
        characterModel->SetWeaponModel(weapon.rightHandObject, color, idGun, idSkin, idChar);

    const int32_t skins = static_cast<int32_t>(gm.listCharSkin.size());
    idCharSkin = 0;
    // Rank 0 gives a 50 percent chance of a drawn skin, rank 1 gives 75, and from rank 2 it is
    // certain.
    if (Random::Range(0, 100) < save.rank * 25 + 50) {
        idCharSkin = Random::Range(0, skins);
        const Data_CharSkin* skin = SkinOf(idCharSkin);
        // A skin bound to another material is replaced by a draw from 1 up to idMaxCharSkin_NoSet
        // - 1; idMaterial -1 fits every fighter.
        if (idCharSkin != 0 && skin && skin->idMaterial != -1 && skin->idMaterial != idMaterial)
            idCharSkin = Random::Range(1, gm.idMaxCharSkin_NoSet);
    }
    if (characterModel) characterModel->SetSkinModel(idCharSkin);
    ReloadRangeCharSkin();

    energy = 0;
    const CharacterBase& player = *gui.playerInstance;
    // A player at level 10 gives a draw from 5 to 11, as the upper bound is left out.
    level = kill_Exp = std::clamp(Random::Range(player.level / 2, player.level + 2), 0, 9999);
    // The player's points per kill_Exp set the scale: at level 6, against 30 points and a kill_Exp
    // of 10, the fighter gets 18. The max calls prevent a division by zero and keep a player
    // without points from zeroing the result.
    point_gold = static_cast<int32_t>(static_cast<float>(level) *
                                      static_cast<float>(std::max(player.point_gold, 1)) /
                                      static_cast<float>(std::max(player.kill_Exp, 1)));

    const Data_Map& map = gm.CurrentMap();
    // With amountAI 50 the bounds are 16 and 33: idTopPlayer 0 to 15 takes start + 2, 16 to 32
    // start + 1, the rest start. As idTopPlayer falls with each death, later arrivals get the
    // higher entries. The cap keeps the first group off the last entry of listDataAI.
    const int32_t a = map.amountAI, start = map.dataAIStart;
    if (idTopPlayer < a / 3)
        idAI = std::min(start + 2, static_cast<int32_t>(gm.listDataAI.size()) - 2);
    else if (idTopPlayer < 2 * a / 3)
        idAI = start + 1;
    else
        idAI = start;
}
