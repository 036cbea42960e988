/*
 * Keeps the persistent game state and takes a match from set-up to result. Awake claims the single
 * instance, and Start loads the save. StartGame places the player in slot 0, fills the other slots
 * through SetUpFighter and links the indicators; PlayGame then applies the player's bonuses. The
 * stop methods close the match first and emit its events afterwards. Small phase methods set
 * `phase_` together with the flags that belong to it, and ChangeGold both adjusts the balance and
 * writes the save.
 */
#include "match/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "match/AllNodes.h"
#include "match/Card_Particle.h"
#include "match/CharacterBase.h"
#include "match/Energy.h"
#include "match/Indicator.h"
#include "match/Leader.h"
#include "match/MatchEvents.h"
#include "match/MatchRoster.h"
#include "match/NearestGrid.h"
#include "match/PlayerController.h"
#include "persistence/Ability.h"
#include "persistence/ActiveSettings.h"
#include "persistence/CharSkin_Type.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/DesignList.h"
#include "persistence/GameModeId.h"
#include "persistence/SaturatingInt.h"
#include "persistence/SaveDate.h"
#include "persistence/ZombieType.h"
#include "platform/device/Device.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/DebugConsole.h"
#include "presentation/CharacterModel.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"

namespace {

// Opponents of a player who has not yet done well start normal and calm.
bool PlayerHasDoneWell() {
    const auto& modes = Save()->gameMode;
    if (!modes || modes->size() < 2) return false;
    return (*modes)[0].top < 5 || (*modes)[1].bestCore > 3;
}

// Lists 0 to `count` - 1 without `skip`, in random order: count 4 and skip 2 give some order of 0,
// 1, 3. A skip of -1 drops nothing.
std::vector<int32_t> ShuffledRange(int32_t count, int32_t skip) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < count; ++i)
        if (i != skip) out.push_back(i);
    Random::Shuffle(out);
    return out;
}

// Height is dropped so that the object does not tilt. A target almost at its own position leaves
// the rotation alone, as there is no direction to face.
void TurnToward(Transform& t, Vector3 target) {
    Vector3 d = target - t.position();
    d.y = 0;
    if (d.sqrMagnitude() > 1e-6f) t.SetRotation(Quaternion::LookRotation(d));
}

}  // namespace

GameManager::GameManager() : GameManagerSettings(GameContent::instance().gameManager) {}

void GameManager::Awake() {
    // A second manager only marks itself and asks to be destroyed. The flag makes Start and
    // OnApplicationQuit return early if they still run on it, so it cannot load or write the save.
    if (instance && instance.get() != this) {
        isDuplicate_ = true;
        Destroy(gameObject());
        return;
    }
    instance = this;
    ActiveSettings::Use(*this, *this);
    RuntimePlatform p = Device::platform();
    isIOS = p == RuntimePlatform::IPhonePlayer || p == RuntimePlatform::OSXPlayer ||
            p == RuntimePlatform::OSXEditor;
    store = StoreSettings::Read();
    videoClosed_ = IronsourceServices::rewardedVideoClosed.Subscribe([this] { timeVideoAds = 0; });
}

void GameManager::Start() {
    if (isDuplicate_) return;
    Application::SetVSync(false);
    Application::SetTargetFrameRate(frameRate);
    isCheckedEarning = isFirstOpen_FormMainMenu = isShowBanner = isDayZ_Playing = false;
    timeEarning_Base = 0;
    DataLoader::LoadData();
    GameSave& save = *Save();
    if (save.isNew) {
        if (isCheatGold) save.gold = 99999;
        if (isNoAds) save.isRemoveAds = true;
        timeOffer = 0;
        save.isNew = false;
    } else {
        if (FireBaseManager* fb = FireBaseManager::me.get()) {
            std::string weapon = static_cast<size_t>(save.idWeapon) < listWeapon.size()
                                     ? listWeapon[static_cast<size_t>(save.idWeapon)].nameWeapon
                                     : "";
            // The report has to go out before `playTime_Session` is reset below, since it carries
            // that value.
            fb->post_event_end_session(save.playTime, save.idMaterial, weapon, save.idSkin,
                                       save.rank, save.gold, save.playTime_Session);
        }
        save.playTime_Session = 0;
        timeOffer = 100;
    }
    timeEarning_Playing = 0;
    if (isNoUIGamePlay) save.isRemoveAds = true;
    StartSequence(CountTime());
    CheckBanner();
    if (GameMode_Save* survival = ModeRecord(GameModeId::Survival);
        survival && idSurvival_Map != -1)
        survival->idMap = idSurvival_Map;
    if (isSkipTut) save.isTutCompleted = true;
    if (isDebugLog) DebugConsole::Allow();
    // Boss 0 gives day MAX_DAY - 1 and boss 1 gives 2 * MAX_DAY - 1: the last day of each block of
    // MAX_DAY, counting from 0.
    if (idZombieCity_Boss >= 0)
        save.zombie_level = save.zombie_level_old = MAX_DAY * (idZombieCity_Boss + 1) - 1;
    // Finds the first full outfit. SetUpFighter uses this index as the upper end of a draw, which
    // relies on the outfits being listed after the ordinary skins.
    for (size_t i = 0; i < listCharSkin.size(); ++i)
        if (listCharSkin[i].type == CharSkin_Type::Set) {
            idMaxCharSkin_NoSet = static_cast<int32_t>(i);
            break;
        }
    DontDestroyOnLoad(gameObject());
}

void GameManager::Update() {
    timeOffer += Time::deltaTime();
}

void GameManager::OnApplicationQuit() {
    if (isDuplicate_ || !DataLoader::gameSave) return;
    Save()->timeQuit = SaveDate::NowText();
    DataLoader::SaveGame();
}

// Endless loop started from Start. It waits in real time, so the counters go on while game time is
// slowed or paused.
Sequence GameManager::CountTime() {
    for (;;) {
        co_await WaitRealtime(1.0f);
        if (DataLoader::gameSave) {
            SaturatingInt::Increment(Save()->timeOffer);
            SaturatingInt::Increment(Save()->secondsPlayed);
        }
        ++timeEarning_Playing;
    }
}

// Brings the banner in line with the save. `isShowBanner` remembers the last request, so the ad
// service is called only on a change.
void GameManager::CheckBanner() {
    IronsourceServices* ads = IronsourceServices::me.get();
    if (!MatchRoster::Current() || !DataLoader::gameSave || !ads) return;
    if (Save()->isRemoveAds) {
        if (isShowBanner) ads->OnCallHidenBanner();
        isShowBanner = false;
        Debug::LogWarning("Ẩn Banner");
    } else {
        if (!isShowBanner) ads->OnCallShowBannerPlaceName("");
        isShowBanner = true;
        Debug::LogWarning("Hiển thị Banner");
    }
}

// Sets up a match from the save's mode and map. The checks come before BeginCountdown, so a start
// refused by them leaves the phase, the roster and the player as they were.
void GameManager::StartGame() {
    MatchRoster* gui = MatchRoster::Current();
    AllNodes* nodes = AllNodes::Instance.get();
    if (!gui || !nodes || !gui->playerInstance) {
        Debug::LogError("StartGame: the scene has no screen manager, nodes or player");
        return;
    }
    GameSave& save = *Save();
    const int32_t mode = save.idMode;
    const bool zombieCity = mode == GameModeId::ZombieCity;
    const Data_Level* day = GameContent::instance().LevelAt(save.zombie_level);
    const Data_Map& map = CurrentMap();
    if (zombieCity && !day) {
        Debug::LogError("StartGame: no Zombie City day " + std::to_string(save.zombie_level));
        return;
    }

    BeginCountdown();
    std::vector<Ref<Transform>> starts = nodes->getNode_StartGame(false);
    amountAIWait = zombieCity ? day->amountEnemy : map.amountAI;

    if (!zombieCity) {
        gui->listIDNode_Energy = nodes->getIDNodeMoveAI(-1);
        for (size_t i = 0; i < gui->listEnergy.size() && i < gui->listIDNode_Energy.size(); ++i) {
            Transform* node =
                nodes->nodes_MoveAI.at(static_cast<size_t>(gui->listIDNode_Energy[i])).get();
            if (gui->listEnergy[i] && node)
                gui->listEnergy[i]->transform()->SetPosition(node->position());
        }
        // The cursor is left on the last node in use: 3 pickups take entries 0, 1 and 2, so it is
        // 2 and the first Energy::Return steps on to 3.
        gui->idNode_Energy = static_cast<int>(gui->listEnergy.size()) - 1;
    }

    PlayerController* player = gui->playerInstance.get();
    player->Hp = player->HpMax = maxHP;
    player->level = player->kill_Exp = player->point_gold = 0;
    player->BulletCount = 1;
    player->Huge = hugeBase;
    player->transform()->SetLocalScale(Vector3::one() * hugeBase);
    player->idMaterial = save.idMaterial;
    // The colour shuffle below leaves out `player->idMaterial`, so a skin's own material has to
    // replace the saved one before it.
    if (static_cast<size_t>(save.idCharSkin) < listCharSkin.size() &&
        listCharSkin[static_cast<size_t>(save.idCharSkin)].idMaterial >= 0)
        player->idMaterial = listCharSkin[static_cast<size_t>(save.idCharSkin)].idMaterial;
    if (const Color* c = DesignAt(listColors, player->idMaterial, "colour")) player->color = *c;
    player->namePlayer = save.user_name;
    player->idGun = save.idWeapon;
    if (!starts.empty() && starts[0]) player->transform()->SetPosition(starts[0]->position());

    list_IDNameShuffed = ShuffledRange(static_cast<int32_t>(listName.size()) - 1, -1);
    std::vector<int32_t> colours =
        ShuffledRange(static_cast<int32_t>(listColorsChar.size()), player->idMaterial);
    // The player takes one of Survival's places: a total of 50 leaves 49 opponents to come.
    if (mode == GameModeId::Survival) --amountAIWait;
    leaderCount = zombieCity ? day->maxEnemyExist : map.maxAI;

    std::vector<Ref<CharacterBase>> fighters(static_cast<size_t>(std::max(leaderCount, 1)));
    fighters[0] = player;
    for (int32_t k = 1; k < leaderCount; ++k) {
        // Fighter k stands on start point k, with point 0 for the player. 5 points for 8 fighters
        // cut the list to indexes 0 to 4.
        if (static_cast<size_t>(k) >= starts.size()) {
            Debug::LogError("StartGame: the map has fewer start points than fighters");
            fighters.resize(static_cast<size_t>(k));
            leaderCount = k;
            break;
        }
        SetUpFighter(k, starts[static_cast<size_t>(k)].get(), fighters, colours);
    }
    // Assigned only now, because SetUpFighter looks for reusable fighters in the old list.
    gui->listAllChar = fighters;

    for (size_t i = 0; i < fighters.size(); ++i) {
        if (zombieCity && i > 0) break;
        if (i >= gui->listIndicator.size() || !gui->listIndicator[i] || !fighters[i]) continue;
        fighters[i]->indicator = gui->listIndicator[i];
        gui->listIndicator[i]->setUpIndicator(fighters[i].get());
    }
    if (zombieCity)
        PlayGame();
    else if (MatchRoster::formLast != FormUI::FormTutorial)
        StartSequence(RandomAnimator());
}

// Fills slot `k`, 1 or higher, with a reused or new fighter and draws its look, weapon and
// temperament. The colour must be set before the weapon model, which takes it. An early return
// leaves the slot empty.
void GameManager::SetUpFighter(int32_t k, Transform* node,
                               std::vector<Ref<CharacterBase>>& fighters,
                               const std::vector<int32_t>& colours) {
    MatchRoster* gui = MatchRoster::Current();
    GameSave& save = *Save();
    const int32_t mode = save.idMode;
    const bool zombieCity = mode == GameModeId::ZombieCity;
    const size_t u = static_cast<size_t>(k - 1);
    Leader* fighter = nullptr;
    // A Leader left in this slot by an earlier set-up is reused; it skips the level, size and
    // health values that a new fighter gets.
    if (static_cast<size_t>(k) < gui->listAllChar.size() &&
        gui->listAllChar[static_cast<size_t>(k)] &&
        gui->listAllChar[static_cast<size_t>(k)]->leader) {
        fighter = gui->listAllChar[static_cast<size_t>(k)]->leader.get();
        fighter->transform()->SetPosition(node->position());
        TurnToward(*fighter->transform(), fighter->pos_TargetMove);
    } else {
        fighter = zombieCity ? CreateZombie(node) : CreateOpponent(node);
        if (!fighter) return;
    }
    enemy = fighter;

    fighter->idChar = k;
    // Slot 0 is the player's, so fighter k takes entry k - 1 of the shuffled colours, or colour 0
    // when they run out.
    fighter->idMaterial = zombieCity ? 5 : (u < colours.size() ? colours[u] : 0);
    if (const Color* c = DesignAt(listColors, fighter->idMaterial, "colour")) fighter->color = *c;
    fighter->ChangeMaterial(false, -99);

    const std::string* name = zombieCity || u >= list_IDNameShuffed.size()
                                  ? nullptr
                                  : DesignAt(listName, list_IDNameShuffed[u], "opponent name");
    fighter->namePlayer = name ? *name : "";
    fighter->gameObject()->SetName("Leader_" + std::to_string(amountAIWait) + "_" +
                                   fighter->namePlayer);

    int32_t maxRank = std::max(0, static_cast<int32_t>(sprite_Ranks.size()) - 1);
    // The draw stays near the player's rank. Range leaves out its upper end, so rank 3 gives 2 or
    // 3 before the clamp.
    fighter->rank = std::clamp(
        Random::Range(SaturatingInt::Add(save.rank, -1), SaturatingInt::Add(save.rank, 1)), 0,
        maxRank);

    fighter->idGun = GetidWeaponAI();
    const WeaponData* drawn = DesignAt(listWeapon, fighter->idGun, "weapon");
    if (!drawn) return;
    const WeaponData& weapon = *drawn;
    int32_t skins = static_cast<int32_t>(weapon.listSkin.size());
    fighter->idSkin = Random::Range(0, skins);
    // As the design has it: a second draw when the character skin at the same
    // index is a full outfit.
    if (static_cast<size_t>(fighter->idSkin) < listCharSkin.size() &&
        listCharSkin[static_cast<size_t>(fighter->idSkin)].type == CharSkin_Type::Set)
        fighter->idSkin = Random::Range(0, skins);
    if (fighter->characterModel)
        fighter->characterModel->SetWeaponModel(weapon.rightHandObject, fighter->color,
                                                fighter->idGun, fighter->idSkin, fighter->idChar);

    if (!zombieCity) {
        int32_t r = Random::Range(0, 100);
        int32_t count = static_cast<int32_t>(listCharSkin.size());
        // The chance of a skin grows with the player's rank: 50 in 100 at rank 0, 75 at rank 1,
        // and certain from rank 2 on.
        fighter->idCharSkin = r < SaturatingInt::Add(SaturatingInt::Multiply(save.rank, 25), 50)
                                  ? Random::Range(1, count)
                                  : 0;
        if (fighter->idCharSkin != 0) {
            const Data_CharSkin* skin = DesignAt(listCharSkin, fighter->idCharSkin, "skin");
            int32_t skinMaterial = skin ? skin->idMaterial : -1;
            // A skin that forces a colour other than the one dealt to this fighter is swapped for
            // one listed before the first full outfit.
            if (skinMaterial != -1 && skinMaterial != fighter->idMaterial)
                fighter->idCharSkin = Random::Range(1, idMaxCharSkin_NoSet);
        }
        if (fighter->characterModel) fighter->characterModel->SetSkinModel(fighter->idCharSkin);
    }
    // The fighter was enabled before its skin was drawn.
    fighter->ReloadRangeCharSkin();

    if (zombieCity)
        fighter->idAI = 9;
    else if (mode == GameModeId::Survival)
        fighter->idAI = PlayerHasDoneWell() ? CurrentMap().dataAIStart : 2;
    // The last temperament is out of reach outside Zombie City: with 10 entries the cap is 8,
    // while zombies take 9.
    if (!zombieCity)
        fighter->idAI = std::min(fighter->idAI, static_cast<int32_t>(listDataAI.size()) - 2);
    const Data_AI* ai = DesignAt(listDataAI, fighter->idAI, "temperament");
    if (ai && ai->isNoAttack && fighter->characterModel && fighter->characterModel->weapon)
        fighter->characterModel->weapon->SetActive(false);

    fighter->BulletCount = 1;
    fighter->idCharKillBy = -1;
    fighters[static_cast<size_t>(k)] = fighter;
    if (mode == GameModeId::Survival || mode == GameModeId::ZombieCity) {
        // Each placed fighter takes the lowered count as its `idTopPlayer`: from 49, the first
        // opponent gets 48 and the next 47.
        --amountAIWait;
        fighter->idTopPlayer = amountAIWait;
    }
}

// Brings the saved map index into the list's range: -1 becomes 0, and 7 in a list of 5 becomes 4.
// A mode without a record uses map 0, and `at` throws if the list is empty.
const Data_Map& GameManager::CurrentMap() const {
    const GameMode_Save* record = ModeRecord(Save()->idMode);
    size_t index = record ? static_cast<size_t>(std::max(record->idMap, 0)) : 0;
    return listMap.at(std::min(index, listMap.size() - 1));
}

// Returns null when the template or its Leader is missing, and SetUpFighter then leaves the slot
// empty. `node` must not be null.
Leader* GameManager::CreateOpponent(Transform* node) {
    const Template* t = Resources::Load("Char_Leader");
    if (!t) return nullptr;
    GameObject* go = Instantiate(*t, node->position(), node->rotation());
    auto* fighter = go->GetComponent<Leader>();
    if (!fighter) {
        Debug::LogError("Char_Leader has no Leader");
        return nullptr;
    }
    TurnToward(*go->transform(), fighter->pos_TargetMove);
    fighter->Hp = fighter->HpMax = maxHP;
    bool canStartBigger = PlayerHasDoneWell();
    // For a player who has done well the chance is 30 in 100 at rank 0, 55 at rank 1 and 80 at
    // rank 2; from rank 3 it is certain.
    if (canStartBigger &&
        Random::Range(0, 100) < SaturatingInt::Add(SaturatingInt::Multiply(Save()->rank, 25), 30)) {
        fighter->level = 1;
        fighter->kill_Exp = 3;
        fighter->point_gold = 3;
        fighter->IncreaseKill(static_cast<int32_t>(Ability::StartBigger), nullptr, false);
    } else {
        fighter->level = fighter->kill_Exp = fighter->point_gold = 0;
        fighter->Huge = hugeBase;
        fighter->transform()->SetLocalScale(Vector3::one() * hugeBase);
    }
    return fighter;
}

// One draw decides the kind. With rate_Dog 20 and rate_MiniBoss 10, 0 to 19 is a dog, 90 to 99 a
// hat zombie with 2 health, and the rest are plain. Dogs are tested first, so they win where the
// rates overlap.
Leader* GameManager::CreateZombie(Transform* node) {
    const Data_Level* day = GameContent::instance().LevelAt(Save()->zombie_level);
    int32_t r = Random::Range(0, 100);
    rateZombie = r;
    bool dog = r < day->rate_Dog;
    const Template* t = Resources::Load(dog ? "Char_Zombie_Dog" : "Char_Zombie");
    if (!t) return nullptr;
    GameObject* go = Instantiate(*t, node->position(), node->rotation());
    auto* fighter = go->GetComponent<Leader>();
    if (!fighter) {
        Debug::LogError("zombie template has no Leader");
        return nullptr;
    }
    bool hat = false;
    if (dog) {
        fighter->zombieType = ZombieType::Dog;
        fighter->level = 1;
        fighter->Hp = fighter->HpMax = maxHP;
    } else if (r >= 100 - day->rate_MiniBoss) {
        fighter->zombieType = ZombieType::Zombie_Hat;
        fighter->level = 1;
        fighter->Hp = fighter->HpMax = 2;
        hat = true;
    } else {
        fighter->zombieType = ZombieType::Zombie;
        fighter->level = 0;
        fighter->Hp = fighter->HpMax = maxHP;
    }
    // Plain zombies need the hat switched off, because the Char_Zombie template builds it for both
    // kinds; dogs have none, hence the null check.
    if (fighter->obj_Hat) fighter->obj_Hat->SetActive(hat);
    fighter->kill_Exp = fighter->point_gold = 0;
    fighter->Huge = hugeBase;
    fighter->transform()->SetLocalScale(Vector3::one() * hugeBase);
    return fighter;
}

void GameManager::PlayGame() {
    MatchRoster* gui = MatchRoster::Current();
    if (!gui || !gui->playerInstance) return;
    PlayerController* player = gui->playerInstance.get();
    const bool zombieCity = Save()->idMode == GameModeId::ZombieCity;
    if (isStartBigger) {
        player->level = 1;
        if (zombieCity) {
            int32_t exp = amountKill_NextAbility.empty() ? 0 : amountKill_NextAbility[0];
            player->kill_Exp = player->point_gold = exp;
            player->IncreaseKill(static_cast<int32_t>(Ability::StartBigger), nullptr, false);
            ++player->BulletCount;
        } else {
            player->kill_Exp = player->point_gold = 3;
            player->IncreaseKill(static_cast<int32_t>(Ability::StartBigger), nullptr, false);
        }
    }
    if (isUndying) player->Hp = player->HpMax = 10000;
    player->ReloadSpeed();
    player->ReloadRangeUI(player->Huge);
    player->idCharKillBy = -1;
    if (Save()->idMode != GameModeId::Tutorial) gui->CreatePooling();
}

void GameManager::ReloadGamePlay(bool reloadStartBigger) {
    if (reloadStartBigger) isStartBigger = false;
    ability_Cur = static_cast<int32_t>(Ability::None);
    EnterMenu();
    sortedDataForUI.clear();
    GameSave& save = *Save();
    const GameMode_Save* record = ModeRecord(save.idMode);
    // Cleared before the payment writes the save: a crash after that write
    // must not pay the same gold again at the next start.
    const int32_t pending = std::exchange(save.goldIcrease, 0);
    if (pending > 0)
        ChangeGold(pending, "EndGame_" + (record ? record->name : std::string("Error")), true);
}

// `amount` is signed: 50 earns, while -50 spends and is reported as 50. Zero returns early, with
// no event and no write of the save.
void GameManager::ChangeGold(int32_t amount, const std::string& nameEvent, bool isFirebase) {
    if (amount == 0) return;
    Save()->gold = SaturatingInt::Add(Save()->gold, amount);
    if (isFirebase) {
        if (FireBaseManager* fb = FireBaseManager::me.get()) {
            if (amount <= 0)
                fb->post_event_eco_gold_spent(std::abs(amount), nameEvent);
            else
                fb->post_event_eco_gold_earned(amount, nameEvent);
        }
    }
    DataLoader::SaveGame();
}

// The first stop call decides the result: a later death or win finds `isGameEnded` set and
// returns, so `matchEnded` is not emitted twice.
void GameManager::StopGameByPlayerDead() {
    if (isGameEnded) return;
    MatchRoster* gui = MatchRoster::Current();
    int32_t killer = 0;
    if (gui && gui->playerInstance) {
        gui->playerInstance->isCanMove = false;
        killer = gui->playerInstance->idCharKillBy;
    }
    EndMatch();
    MatchEvents::matchEnded.Emit(0.2f, killer);
    RaiseDayEnded();
}

void GameManager::stopGameByWin() {
    if (isGameEnded) return;
    MatchRoster* gui = MatchRoster::Current();
    if (gui && gui->playerInstance) gui->playerInstance->isCanMove = false;
    EndMatch();
    MatchEvents::matchEnded.Emit(0.8f, 0);
    RaiseDayEnded();
}

// Does nothing outside Zombie City. The flag it sends is true when the player exists and still has
// at least 1 health.
void GameManager::RaiseDayEnded() {
    if (!DataLoader::gameSave || CurrentMode() != GameModeId::ZombieCity) return;
    MatchRoster* gui = MatchRoster::Current();
    const PlayerController* player = gui ? gui->playerInstance.get() : nullptr;
    MatchEvents::dayEnded.Emit(Save()->zombie_level, player && player->Hp >= 1);
}

void GameManager::EnterMenu() {
    phase_ = MatchPhase::Menu;
    isGameRunning = isGameEnded = false;
}

// The running flag is left as it was: a match set up from the menu is not running yet.
void GameManager::BeginCountdown() {
    phase_ = MatchPhase::Countdown;
    isGameEnded = false;
}

void GameManager::GoLive() {
    phase_ = MatchPhase::Live;
    isGameRunning = true;
}

void GameManager::EndMatch() {
    phase_ = MatchPhase::Ended;
    isGameRunning = false;
    isGameEnded = true;
}

// Draws from the player's weapon index and the three below it, after up to two raises of one.
// Index 4 gives 1 to 4. Near the start the clamp favours 0: index 1 gives 0 for three of its four
// draws. The weapon list must not be empty.
int32_t GameManager::GetidWeaponAI() {
    MatchRoster* gui = MatchRoster::Current();
    const int32_t count = static_cast<int32_t>(listWeapon.size());
    int32_t id = gui && gui->playerInstance ? gui->playerInstance->idGun : 0;
    id = std::clamp(id, 0, count - 1);
    if (listWeapon[static_cast<size_t>(id)].amountVideoAds == 0 && id + 1 < count &&
        listWeapon[static_cast<size_t>(id + 1)].amountVideoAds >= 1)
        ++id;
    const GameSave& save = *Save();
    // The second raise needs more than half of the rank's experience amount: of 100, 51 counts and
    // 50 does not.
    if (save.rank >= 0 && static_cast<size_t>(save.rank) < amountExp_NextRank.size() &&
        save.exp > amountExp_NextRank[static_cast<size_t>(save.rank)] / 2 && id + 1 < count)
        ++id;
    return std::clamp(Random::Range(id - 3, id + 1), 0, count - 1);
}

// Stores each fighter's nearest other living fighter and nearest shown pickup, with -1 as the
// distance where there is none. Dead fighters get results too, but are not found as targets.
void GameManager::ReloadAll_CharMinDistance() {
    MatchRoster* gui = MatchRoster::Current();
    if (!gui) return;
    // Resolved once per step into buffers that keep their capacity: the
    // search runs every physics step for every fighter, the living ones
    // through a grid.
    struct Entry {
        CharacterBase* fighter;
        Vector3 at;
    };
    struct Pickup {
        bool shown;
        Vector3 at;
    };
    static std::vector<Entry> fighters, living;
    static std::vector<Pickup> pickups;
    static NearestGrid grid;
    fighters.clear();
    living.clear();
    pickups.clear();
    grid.Clear();
    for (const auto& ref : gui->listAllChar) {
        CharacterBase* f = ref.get();
        if (!f) continue;
        fighters.push_back({f, f->transform()->position()});
        if (f->Hp <= 0) continue;
        // `living` and the grid are filled in the same order, so the index that Nearest returns
        // also fits `living`.
        living.push_back(fighters.back());
        grid.Add(fighters.back().at, f);
    }
    grid.Build();
    for (const auto& ref : gui->listEnergy) {
        Energy* e = ref.get();
        bool shown = e && e->IsShown();
        // Hidden pickups keep an entry, so that j below is also the index in `listEnergy`.
        pickups.push_back({shown, shown ? e->transform()->position() : Vector3()});
    }
    for (Entry& i : fighters) {
        CharacterBase& f = *i.fighter;
        float bestSq = 0;
        const int32_t best = grid.Nearest(i.at, &f, bestSq);
        f.charMinDistance = best >= 0 ? living[static_cast<size_t>(best)].fighter : nullptr;
        f.minDistance = best >= 0 ? std::sqrt(bestSq) : -1;
        int32_t pickup = -1;
        float pickupSq = 0;
        for (size_t j = 0; j < pickups.size(); ++j) {
            if (!pickups[j].shown) continue;
            // Squared distances are enough to compare, and the root is taken once for the winner.
            // On a tie the lower index stays.
            float d = (pickups[j].at - i.at).sqrMagnitude();
            if (pickup < 0 || d < pickupSq) {
                pickup = static_cast<int32_t>(j);
                pickupSq = d;
            }
        }
        f.idMinDistance_Energy = pickup;
        f.minDistance_Energy = pickup >= 0 ? std::sqrt(pickupSq) : -1;
    }
}

// Returns null when all effects are active or there is no roster. The effect is not reserved:
// until it is activated, the next call returns the same one.
Card_Particle* GameManager::GetEffectGetHit() {
    MatchRoster* gui = MatchRoster::Current();
    if (!gui) return nullptr;
    for (auto& effect : gui->listEffectGetHit)
        if (effect && !effect->gameObject()->activeSelf()) return effect.get();
    return nullptr;
}

Sequence GameManager::OpenIndicator(int32_t idChar) {
    co_await Wait(0.3f);
    MatchRoster* gui = MatchRoster::Current();
    if (!gui || idChar < 0 || static_cast<size_t>(idChar) >= gui->listAllChar.size()) co_return;
    CharacterBase* fighter = gui->listAllChar[static_cast<size_t>(idChar)].get();
    if (fighter && fighter->indicator) fighter->indicator->OnReborn(fighter);
}

// Switches the opponents' animators off, then back on one by one, so that they do not move in
// step. The steps add up to 1.5 seconds: 30 fighters wait 0.05 each.
Sequence GameManager::RandomAnimator() {
    co_await Wait(0.03f);
    MatchRoster* gui = MatchRoster::Current();
    if (!gui) co_return;
    // Works on a copy, because the roster's list can be replaced while this sequence waits.
    std::vector<Ref<CharacterBase>> fighters = gui->listAllChar;
    for (size_t i = 1; i < fighters.size(); ++i)
        if (fighters[i] && fighters[i]->animator) fighters[i]->animator->SetEnabled(false);
    float step = 1.5f / static_cast<float>(std::max<size_t>(fighters.size(), 1));
    for (auto& fighter : fighters) {
        co_await Wait(step);
        if (fighter && fighter->animator) fighter->animator->SetEnabled(true);
    }
}

void GameManager::AddTextureOnList(std::shared_ptr<Texture2D> picture) {
    // Holds three pictures at most: with three in the list, the oldest goes before the new one is
    // added.
    if (ds.size() > 2) ds.erase(ds.begin());
    ds.push_back(std::move(picture));
}
