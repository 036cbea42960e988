/*
 * Runs the arena screen, which is both the main menu and the match HUD. Show picks the path: after
 * the tutorial it starts the first match at once, otherwise it lays out the menu and has StartGame
 * set up a match, which BtnStart later sets going. Both paths meet in StartMatchRunning and swap
 * the sliding widgets through TakeLayout. The save, the game manager and the screen manager are
 * shared throughout; Show and BtnStart check them first, and the inner steps they call rely on
 * that.
 */
#include "screens/FormGamePlay.h"

#include <algorithm>
#include <chrono>

#include "kit/KitIcons.h"
#include "match/CharacterBase.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/IndicatorEdges.h"
#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "persistence/Ability.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/DesignList.h"
#include "persistence/GameModeId.h"
#include "persistence/SaturatingInt.h"
#include "persistence/SaveDate.h"
#include "persistence/ZombieCityDays.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DebugConsole.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "presentation/CharacterModel.h"
#include "screens/GUIManager.h"
#include "screens/InterfaceClick.h"
#include "screens/PlayerMaterialChanger.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"
#include "services/MaxManager.h"
#include "services/NetworkTime.h"

namespace {

const GameMode_Save* CurrentModeRecord() {
    return ModeRecord(Save()->idMode);
}

std::string ModeName() {
    const GameMode_Save* record = CurrentModeRecord();
    return record ? record->name : "Error";
}

bool VideoReady() {
    return MaxManager::Ins && MaxManager::Ins->isRewardedVideoAvailable();
}

bool BannerLoaded() {
    return IronsourceServices::me && IronsourceServices::me->isLoadedBanner;
}

FireBaseManager* Analytics() {
    return FireBaseManager::me.get();
}

// The day number, 1 to 31, by SaveDate's clock; BtnZombieCity stores it and DayZOffered compares
// against it.
int TodayOfMonth() {
    std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(SaveDate::Now())};
    return static_cast<int>(static_cast<unsigned>(today.day()));
}
}  // namespace

FormGamePlay::FormGamePlay() {
    idForm = FormUI::FormGamePlay_0;
}

FormGamePlay::~FormGamePlay() = default;

// Read once from a fresh GameSave, so it matches the name a new save starts with. LayOutMainMenu
// and Reload_Name use it to mean that no name was chosen.
const std::string& FormGamePlay::DefaultName() {
    static const std::string name = GameSave().user_name;
    return name;
}

void FormGamePlay::Start() {
    // An arena scene opened without the start-up scene has no GameManager.
    if (!GameManager::instance)
        if (GUIManager* gui = GUIManager::instance.get()) gui->ChangeForm(FormUI::FormMainMenu);
}

void FormGamePlay::Show() {
    FormBase::Show();
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    if (!gm || !gui || !DataLoader::gameSave) return;
    // Skipped on arrival from the main menu form; any other previous form makes the game reload
    // before a layout is chosen.
    if (GUIManager::formLast != FormUI::FormMainMenu) gm->ReloadGamePlay(true);
    GameSave& save = *Save();
    // Undoes the switch made by BtnZombieCity: a save still in Zombie City mode goes back to the
    // remembered mode, so the menu and the next start use that one.
    if (save.idMode == GameModeId::ZombieCity && save.idMode_old != GameModeId::ZombieCity)
        save.idMode = save.idMode_old;
    bool survival = save.idMode == GameModeId::Survival;
    if (obj_Alive) obj_Alive->SetActive(survival);
    if (obj_Pause_Survival) obj_Pause_Survival->SetActive(survival);
    if (GUIManager::formLast == FormUI::FormTutorial)
        StartFirstMatch();
    else
        LayOutMainMenu();
}

// The path straight from the tutorial, with no menu between: the match is set up and played in one
// go. The floating texts are rebased before play starts, so that they rise from their current
// places.
void FormGamePlay::StartFirstMatch() {
    GameManager& gm = *GameManager::instance;
    gm.StartGame();
    RebaseFloatingTexts();
    gm.PlayGame();
    StartMatchRunning();
    if (obj_Video) obj_Video->SetActive(false);
    // The menu's widgets leave before the match layout comes in.
    GUIManager::instance->HideForm(true, true);
    TakeLayout(false);
    GUIManager::instance->HideForm(false, true);
    if (FireBaseManager* fb = Analytics()) fb->post_event_level_start(ModeName());
    DataLoader::SaveGame();
}

// What play starts in both paths: the indicators, the player's freedom, the
// match flags and the fake range ring.
void FormGamePlay::StartMatchRunning() {
    GameManager& gm = *GameManager::instance;
    GUIManager& gui = *GUIManager::instance;
    if (gui.indicatorCanvas) {
        gui.indicatorCanvas->SetActive(true);
        // The HUD is drawn over the indicators: their edge markers stay below it.
        if (auto* edges = gui.indicatorCanvas->GetComponent<IndicatorEdges>())
            edges->SetHud({obj_Alive.get(), obj_Pause_Survival.get()});
    }
    if (gm.isNoUIGamePlay && CanvasGroupAll) CanvasGroupAll->alpha = 0;
    if (PlayerController* p = gui.playerInstance.get()) {
        p->isCanMove = true;
        if (p->twn_Scale_RangeAttack_Fake)
            p->twn_Scale_RangeAttack_Fake->gameObject()->SetActive(true);
    }
    if (camFollower* cam = camFollower::Instance.get()) cam->state = camFollower::State_Match;
    gm.GoLive();
    gm.lastTimeCheckAllDead = 0;
    // From here BtnStart ignores further presses until the menu is laid out again.
    isMainMenu = false;
    if (obj_AllMainMenu) obj_AllMainMenu->SetActive(false);
}

void FormGamePlay::LayOutMainMenu() {
    GameManager& gm = *GameManager::instance;
    GUIManager& gui = *GUIManager::instance;
    if (obj_Video) obj_Video->SetActive(VideoReady());
    // Shown only with no banner loaded, at most 5 form reloads and the video button hidden; that
    // button is set just above because its state is read here.
    if (obj_AllMainMenu)
        obj_AllMainMenu->SetActive(!BannerLoaded() && gm.amountReloadForm <= 5 &&
                                   !obj_Video->activeSelf());
    gm.EnterMenu();
    isMainMenu = true;
    TakeLayout(true);
    // The indicators come up with play; over the menu they would crowd its buttons.
    if (gui.indicatorCanvas) gui.indicatorCanvas->SetActive(false);
    if (PlayerController* p = gui.playerInstance.get(); p && p->twn_Scale_RangeAttack_Fake)
        p->twn_Scale_RangeAttack_Fake->gameObject()->SetActive(false);
    Reload_Gold();
    Reload_Rank();
    EndOneGameSkin();
    // Until the player names the fighter the field is empty and shows the hint.
    if (txt_Name) txt_Name->SetText(Save()->user_name == DefaultName() ? "" : Save()->user_name);
    ApplyDebugConsole();
    Reload_GameMode_BestCore();
    gm.isDayZ_Playing = false;
    ReloadZombieCityEntry();
    // Levels are stored from 0 and shown from 1, so a stored 4 reads as 5; DayZ_Level shows as a
    // letter instead.
    if (txt_ZombieCity_Level)
        txt_ZombieCity_Level->text = Save()->zombie_level_old == DayZ_Level
                                         ? "Z"
                                         : std::to_string(Save()->zombie_level_old + 1);
    gui.ReloadShopTips(false);
    StartSequence(CountTime_ShowStartBigger());
    StartSequence(ReloadForm());
    gm.StartGame();
}

// Points the form's sliding-widget list at one of two sets. The start paths call it between their
// two HideForm calls, so the first call still sees the old set and the second sees the new one.
void FormGamePlay::TakeLayout(bool mainMenu) {
    twn_Pos = mainMenu ? twn_Pos_MainMenu : twn_Pos_Gameplay;
    twn_Pos_Gold = mainMenu ? twn_Pos_Gold_MainMenu : twn_Pos_Gold_Gameplay;
}

// Makes each text's current position the start of its rise: a kill text at height 200 goes from
// 200 to 255, a size-up text at 200 to 300. Run it while the texts are at rest, since a displaced
// text would take its displaced place as the new base.
void FormGamePlay::RebaseFloatingTexts() {
    GUIManager& gui = *GUIManager::instance;
    auto rebase = [](TweenPosition* t, float rise) {
        if (!t) return;
        Vector3 at = t->transform()->localPosition();
        t->from = at;
        t->to = at + Vector3(0, rise, 0);
    };
    for (auto& t : gui.twn_Position_Kill) rebase(t.get(), 55);
    rebase(gui.twn_Position_SizeUp.get(), 100);
}

// A worn one-match skin comes off when the menu comes back.
void FormGamePlay::EndOneGameSkin() {
    GameSave& save = *Save();
    // With no skin list, or a saved index outside it, nothing changes. The sign check comes before
    // the cast, which would turn a negative index into a huge one.
    if (!save.listCharSkin || save.idCharSkin < 0 ||
        static_cast<size_t>(save.idCharSkin) >= save.listCharSkin->size())
        return;
    CharSkin_Save& worn = (*save.listCharSkin)[static_cast<size_t>(save.idCharSkin)];
    // A skin is taken off only if it is not bought, has a video count above 0 and carries the
    // one-match flag; bought skins stay on.
    if (worn.isBuy || worn.amountVideAds <= 0 || !worn.play1Game_Unlock1Time) return;
    worn.isUnlock = false;
    save.idCharSkin = 0;
    if (PlayerController* p = GUIManager::instance->playerInstance.get(); p && p->characterModel)
        p->characterModel->SetSkinModel(0);
}

// The developers' name opens the log console, where a developer switch allows it.
void FormGamePlay::ApplyDebugConsole() {
    if (DebugConsole::allowed() && Save()->user_name == debugPlayerName) DebugConsole::Show();
}

// The order matters: the player is dressed before PlayGame so that the match begins with the
// chosen name and colour, and the first HideForm comes before TakeLayout, while the list still
// names the menu's widgets. The save is written last, after the press has been counted.
void FormGamePlay::BtnStart() {
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    if (!gm || !gui || !isMainMenu || !DataLoader::gameSave) return;
    PlayClick();
    RebaseFloatingTexts();
    DressPlayer();
    gm->PlayGame();
    StartMatchRunning();
    if (!gm->isNoUIGamePlay && gui->tutorial) gui->tutorial->SetActive(true);
    gui->HideForm(true, true);
    if (obj_Video) obj_Video->SetActive(false);
    TakeLayout(false);
    gui->HideForm(false, true);
    if (FireBaseManager* fb = Analytics()) fb->post_event_level_start(ModeName());
    SaturatingInt::Increment(Save()->amountClick_BtnPlay);
    DataLoader::SaveGame();
}

// The fighter was set up behind the menu before the player chose a name and a
// colour there; from the first frame of play it carries them, name plate included.
void FormGamePlay::DressPlayer() {
    PlayerController* player = GUIManager::instance->playerInstance.get();
    if (!player) return;
    player->namePlayer = Save()->user_name;
    // Settles the player's idMaterial first, so that ChangeMaterial and the indicator below come
    // after the final choice of colour.
    SwapSkinColour();
    player->ChangeMaterial(false, -99);
    if (player->indicator) player->indicator->setUpIndicator(player);
}

// A skin that dictates a colour takes it from whichever opponent wears it;
// that opponent gets the player's old colour.
void FormGamePlay::SwapSkinColour() {
    GameManager& gm = *GameManager::instance;
    PlayerController* player = GUIManager::instance->playerInstance.get();
    // A negative saved index turns into a huge one here and fails the range test below.
    auto skin = static_cast<size_t>(Save()->idCharSkin);
    if (skin >= gm.listCharSkin.size()) return;
    int32_t m = gm.listCharSkin[skin].idMaterial;
    if (m < 0) return;
    // Runs while the player still has the old colour: with 2 worn and 7 dictated, opponents in 7
    // get 2, then the player takes 7.
    if (player->idMaterial != m) HandOverColour(player->idMaterial, m);
    player->idMaterial = m;
}

// Every opponent wearing colour `to`, which the player takes, gets the
// player's colour `from`: no two fighters look alike.
void FormGamePlay::HandOverColour(int32_t from, int32_t to) {
    GameManager& gm = *GameManager::instance;
    GUIManager& gui = *GUIManager::instance;
    for (auto& ref : gui.listAllChar) {
        CharacterBase* c = ref.get();
        // The player is skipped by identity: when StepColour calls this, the player already wears
        // `to` and would otherwise be handed the old colour back.
        if (!c || c == gui.playerInstance.get() || c->idMaterial != to) continue;
        c->idMaterial = from;
        if (const Color* colour = DesignAt(gm.listColors, from, "colour")) c->color = *colour;
        c->ChangeMaterial(false, -99);
        if (c->indicator) c->indicator->setUpIndicator(c);
    }
}

// Enters Zombie City in one of two ways. A day-Z run plays DayZ_Level and marks today as used; a
// normal run plays zombie_level_old, the level the menu shows. Only zombie_level is written, so a
// day-Z run leaves the other alone. While the mode is locked, the button just opens the unlock
// popup.
void FormGamePlay::BtnZombieCity(bool isDayZ) {
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    if (!gm || !gui || !DataLoader::gameSave) return;
    GameSave& save = *Save();
    if (!save.unlockZombieCity) {
        gui->ShowPopup_UnlockZombieCity();
        return;
    }
    PlayClick();
    // Only Survival is remembered here; Show reads idMode_old to restore the mode on the way back.
    if (save.idMode == GameModeId::Survival) save.idMode_old = GameModeId::Survival;
    if (isDayZ) {
        save.zombie_level = DayZ_Level;
        StoredSettings::SetInt(kSaveDayZ, TodayOfMonth());
        gm->isDayZ_Playing = true;
    } else {
        save.zombie_level = save.zombie_level_old;
        gm->isDayZ_Playing = false;
    }
    save.idMode = GameModeId::ZombieCity;
    if (FireBaseManager* fb = Analytics()) fb->post_event_level_start("ZombieCity");
    SaturatingInt::Increment(save.amountClick_BtnPlay);
    DataLoader::SaveGame();
    gui->ChangeForm(FormUI::FormZombieCity);
}

// Day Z is offered when Zombie City is unlocked, enough days have been played, the normal level is
// not itself DayZ_Level, and today's number differs from the one BtnZombieCity stored.
bool FormGamePlay::DayZOffered() const {
    if (!DataLoader::gameSave) return false;
    const GameSave& save = *Save();
    return save.unlockZombieCity && save.daysPlayed >= DataLoader::dayOpen_DayZ &&
           save.zombie_level_old != DayZ_Level &&
           StoredSettings::GetInt(kSaveDayZ) != TodayOfMonth();
}

void FormGamePlay::BtnWeapon() {
    PlayClick();
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowPopup_Weapon();
}

void FormGamePlay::BtnCharSkin() {
    PlayClick();
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowPopup_CharacterSkin();
}

void FormGamePlay::BtnLeft() {
    StepColour(false);
}

void FormGamePlay::BtnRight() {
    StepColour(true);
}

// The changer does the stepping; this method compares the player's colour before and after, and
// hands the old one to whoever wore the new one. A step from 3 to 4 gives 3 to the opponents in 4.
void FormGamePlay::StepColour(bool forward) {
    PlayClick();
    if (!playerMaterialChanger || !DataLoader::gameSave) return;
    GUIManager* gui = GUIManager::instance.get();
    PlayerController* player = gui ? gui->playerInstance.get() : nullptr;
    int32_t before = player ? player->idMaterial : -1;
    // Steps from the saved colour, whatever index the changer was left at.
    playerMaterialChanger->currentIndex = Save()->idMaterial;
    if (forward)
        playerMaterialChanger->rightButton();
    else
        playerMaterialChanger->leftButton();
    if (player && GameManager::instance && player->idMaterial != before)
        HandOverColour(before, player->idMaterial);
}

void FormGamePlay::BtnSetting() {
    PlayClick();
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowPopup_Pause(false, false, true);
}

void FormGamePlay::BtnPause() {
    PlayClick();
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowPopup_Pause(false, false, false);
}

// The click is reported before the ad service is looked up, so it counts even when there is none.
// The reward is given in the second callback alone; the others count the video and report a
// failure.
void FormGamePlay::BtnStartBigger() {
    PlayClick();
    if (FireBaseManager* fb = Analytics()) fb->post_event_ads_reward_click("Start Bigger");
    IronsourceServices* ads = IronsourceServices::me.get();
    if (!ads) return;
    ads->OnCallShowVideo(
        "", "Start Bigger", [] { SaturatingInt::Increment(Save()->amountVideo); },
        [this] {
            if (FireBaseManager* fb = Analytics())
                fb->post_event_ads_reward_complete("Start Bigger");
            if (obj_Video) obj_Video->SetActive(false);
            GameManager::instance->isStartBigger = true;
            if (PlayerController* p = GUIManager::instance->playerInstance.get()) {
                p->kill_Exp = 3;
                p->IncreaseKill(static_cast<int32_t>(Ability::StartBigger), nullptr, false);
            }
            if (camFollower* cam = camFollower::Instance.get())
                cam->state = camFollower::State_MenuAtOnce;
        },
        [] {
            if (FireBaseManager* fb = Analytics()) fb->post_event_ads_reward_fail("Start Bigger");
        });
}

// The counterpart of the menu's empty field: clearing the name stores the default one, which
// LayOutMainMenu shows as empty again. The fighter's name changes at once, but its indicator is
// refreshed in DressPlayer.
void FormGamePlay::Reload_Name() {
    if (!txt_Name || !DataLoader::gameSave) return;
    Save()->user_name = txt_Name->text().empty() ? DefaultName() : txt_Name->text();
    DataLoader::SaveGame();
    if (GUIManager* gui = GUIManager::instance.get(); gui && gui->playerInstance)
        gui->playerInstance->namePlayer = Save()->user_name;
    ApplyDebugConsole();
}

void FormGamePlay::Reload_Gold() {
    if (txt_Gold && DataLoader::gameSave) txt_Gold->text = std::to_string(Save()->gold);
}

void FormGamePlay::Reload_Rank() {
    GameManager& gm = *GameManager::instance;
    GameSave& save = *Save();
    // Needs more than 120 on the timer and at least one earlier press of a play button. The timer
    // restarts before the popup opens, so the next offer has to wait as long again.
    if (gm.timeOffer > 120 && save.amountClick_BtnPlay > 0) {
        gm.timeOffer = 0;
        GUIManager::instance->ShowPopup_Offer(true);
    }
    if (img_Rank) img_Rank->sprite = KitIcons::RankBadge(save.rank);
    if (RectTransform* bar = img_ExpCore ? img_ExpCore->GetComponent<RectTransform>() : nullptr) {
        auto rank = static_cast<size_t>(std::max(save.rank, 0));
        float need = rank < gm.amountExp_NextRank.size()
                         ? static_cast<float>(gm.amountExp_NextRank[rank])
                         : 0.0f;
        // With 30 experience of 120 needed the bar is a quarter full; past the need, or with a
        // rank beyond the table, it is full.
        float fill = need > 0 ? std::min(static_cast<float>(save.exp) / need, 1.0f) : 1.0f;
        bar->sizeDelta = {kExpBarWidth * fill, bar->sizeDelta.y};
    }
    DataLoader::SaveGame();
}

// Leaves the text untouched outside Survival or without a record. Both numbers are stored from 0,
// so map 0 and place 4 read as 1 and 5.
void FormGamePlay::Reload_GameMode_BestCore() {
    if (Save()->idMode != GameModeId::Survival || !txt_GameMode_BestCore) return;
    const GameMode_Save* record = CurrentModeRecord();
    if (!record) return;
    txt_GameMode_BestCore->text = "区域" + std::to_string(record->idMap + 1) + "       最好#" +
                                  std::to_string(record->top + 1);
}
