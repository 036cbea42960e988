/*
 * Opens a Zombie City day, shows what can be bought and counts down to the start. Show binds the
 * scene's parts, fills the labels, picks the first-game hint or the upgrade panel, and starts
 * CountTime_Ready. On a later day that sequence sets GUIManager::isPause and is held until
 * BtnPlayGame clears it, while a first game runs straight on to GoLive. ReloadUpgrade redraws the
 * cards, shields and gold from DataLoader::gameSave, the state the labels and prices are read
 * from.
 */
#include "zombie_city/FormZombieCity.h"

#include <algorithm>
#include <string>

#include "kit/KitButton.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/IndicatorEdges.h"
#include "match/MatchEvents.h"
#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"
#include "persistence/Property.h"
#include "persistence/SoundSwitch.h"
#include "persistence/ZombieCityDays.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "screens/EndGamePicture.h"
#include "screens/GUIManager.h"
#include "screens/InterfaceClick.h"
#include "services/FireBaseManager.h"
#include "zombie_city/Card_Property.h"
#include "zombie_city/OfflineManager.h"

namespace {
void SetActive(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->SetActive(shown);
}

// The level of a property in the save, or 0 when the save lacks it.
int32_t LevelOf(const GameSave& save, Property p) {
    const auto i = static_cast<size_t>(p);
    return i < save.updateProperty.size() ? save.updateProperty[i] : 0;
}
}  // namespace

std::string FormZombieCity::DayText(int zombie_level) {
    return "天数 " +
           (zombie_level == DayZ_Level ? std::string("Z") : std::to_string(zombie_level + 1));
}

void FormZombieCity::BindToScene() {
    GUIManager* gui = GUIManager::instance.get();
    if (!gui) return;
    gui->formZombieCity = this;
    // The handler captures this form, so its subscription is kept in a member of the form.
    shieldChanged_ = MatchEvents::shieldChanged.Subscribe([this] { ReloadShield(); });
    gui->twn_Alpha_Gold = twn_Alpha_Gold;
    if (auto* driver = gui->GetComponent<OfflineManager>())
        driver->txt_RemainingZombie = txt_RemainingZombie;
}

void FormZombieCity::Show() {
    BindToScene();
    FormBase::Show();
    // Both flags are static and outlive the form, so a boss or rush from the last match would
    // carry over. They are cleared before the early return below.
    haveBoss = is15Enemy = false;
    SetActive(obj_Pause, false);
    GameManager* gm = GameManager::instance.get();
    GUIManager* gui = GUIManager::instance.get();
    if (!gm || !gui || !DataLoader::gameSave) return;
    GameSave& save = *DataLoader::gameSave;
    // Only the menu's button sets the mode; a scene opened some other way
    // (a developer's start scene) must still play zombies, not opponents.
    if (save.idMode != GameModeId::ZombieCity) {
        Debug::LogWarning("Zombie City opened in mode " + std::to_string(save.idMode) +
                          "; played as mode 2");
        // Survival is remembered in idMode_old before the mode is overwritten; other modes are
        // replaced without a record.
        if (save.idMode == GameModeId::Survival) save.idMode_old = GameModeId::Survival;
        save.idMode = GameModeId::ZombieCity;
    }
    if (GUIManager::formLast == FormUI::FormZombieCity) gm->ReloadGamePlay(true);
    // The form is made transparent but stays active, so its countdown still runs.
    if (gm->isNoUIGamePlay && CanvasGroupAll) CanvasGroupAll->alpha = 0;

    const std::string day = DayText(save.zombie_level);
    if (txt_Day) txt_Day->text = day;
    if (txt_Day_Upgrade) txt_Day_Upgrade->text = day;
    const Data_Level* level = GameContent::instance().LevelAt(save.zombie_level);
    if (txt_RemainingZombie)
        txt_RemainingZombie->text = std::to_string(level ? level->amountEnemy : 0);
    if (txt_Gold) txt_Gold->text = std::to_string(save.gold);
    gui->HideForm(false, true);

    // No play time yet means a first game: the hint replaces the upgrade panel, and
    // CountTime_Ready reads the flag to leave out the pause.
    isFirstGame_ = save.playTime_ZombieCity <= 0;
    if (isFirstGame_) {
        SetActive(obj_Upgrade, false);
        SetActive(obj_Pause, true);
        SetActive(obj_FirstGame, true);
        if (save.sessionCount == 0 && !gm->isFirebase_First_Play_ZombieCity) {
            // Set before the event is sent, so reopening the screen in the same run does not
            // report the first play twice.
            gm->isFirebase_First_Play_ZombieCity = true;
            if (FireBaseManager* fb = FireBaseManager::me.get())
                fb->post_event_first_play_zombie(static_cast<int32_t>(Time::time()));
        }
    } else {
        SetActive(obj_Upgrade, true);
        SetActive(obj_FirstGame, false);
        gui->ShowPopup_SelectAbility();
        ReloadUpgrade();
    }
    StartSequence(CountTime_Ready());
}

// Waits run on game time: the pause of a later day holds the countdown until
// the play button releases it.
Sequence FormZombieCity::CountTime_Ready() {
    co_await Wait(0.02f);
    RebaseFloatingTexts();
    if (GameManager* gm = GameManager::instance.get()) gm->StartGame();
    // The day is played in the match framing, stretched on tall screens.
    if (camFollower* cam = camFollower::Instance.get()) cam->state = camFollower::State_Match;
    co_await Wait(0.5f);
    // From here the next Wait cannot finish until BtnPlayGame clears the pause. A first game skips
    // this and goes live after 0.02 + 0.5 + 0.1 + 3 * 1 + 0.8 = 4.42 seconds of game time.
    if (!isFirstGame_) GUIManager::isPause = true;
    co_await Wait(0.1f);
    GUIManager* gui = GUIManager::instance.get();
    if (gui && gui->indicatorCanvas) {
        gui->indicatorCanvas->SetActive(true);
        // The top labels and the pause button are drawn over the zombies' arrows.
        if (auto* edges = gui->indicatorCanvas->GetComponent<IndicatorEdges>())
            edges->SetHud({obj_Day.get(), obj_RemainingZombie.get(), obj_Pause.get()});
    }
    SetActive(obj_Ready, true);
    ShowCount("3", gui ? gui->audio_Count.get() : nullptr);
    co_await Wait(1);
    ShowCount("2", gui ? gui->audio_Count.get() : nullptr);
    co_await Wait(1);
    ShowCount("1", gui ? gui->audio_Count.get() : nullptr);
    co_await Wait(1);
    ShowCount("开始!", gui ? gui->audio_Count2.get() : nullptr);
    co_await Wait(0.8f);

    SetActive(obj_Ready, false);
    SetActive(obj_FirstGame, false);
    GameManager* gm = GameManager::instance.get();
    gui = GUIManager::instance.get();
    // Without both managers the sequence ends with the match not started.
    if (!gm || !gui) co_return;
    if (!gm->isNoUIGamePlay) SetActive(gui->tutorial, true);
    if (PlayerController* p = gui->playerInstance.get()) {
        if (p->indicator) p->indicator->gameObject()->SetActive(true);
        // The player is freed only once the countdown is over, just before the match goes live.
        p->isCanMove = true;
    }
    gm->GoLive();
    SetActive(obj_Day, true);
    SetActive(obj_RemainingZombie, true);
    gm->lastTimeCheckAllDead = 0;
}

void FormZombieCity::ShowCount(const char* text, AudioSource* sound) {
    if (txt_ReadyCount) txt_ReadyCount->text = text;
    if (twn_Scale_ReadyCount) twn_Scale_ReadyCount->PlayAToZ();
    GUIManager* gui = GUIManager::instance.get();
    // While the loading cover is up the count still changes and pops, but silently.
    bool loading = gui && gui->obj_Loading && gui->obj_Loading->activeSelf();
    if (sound && SoundOn() && !loading) sound->Play();
}

// The kill texts rise from where they stand now: 55 units, the size-up 100.
void FormZombieCity::RebaseFloatingTexts() {
    GUIManager* gui = GUIManager::instance.get();
    if (!gui) return;
    // Takes the present local position as the start, so it must run before these tweens play: a
    // label at y 200 gets a rise to 255, or to 300 for the size-up.
    auto rebase = [](TweenPosition* t, float rise) {
        if (!t) return;
        Vector3 at = t->transform()->localPosition();
        t->from = at;
        t->to = at + Vector3(0, rise, 0);
    };
    for (auto& t : gui->twn_Position_Kill) rebase(t.get(), 55);
    rebase(gui->twn_Position_SizeUp.get(), 100);
}

void FormZombieCity::BtnPlayGame() {
    PlayClick();
    // The panel is visible before the countdown sets the pause, so a tap in that first half second
    // clicks and changes nothing. Clearing the flag is what lets CountTime_Ready go on.
    if (!GUIManager::isPause) return;
    GUIManager::isPause = false;
    SetActive(obj_Upgrade, false);
    SetActive(obj_Pause, true);
    SetActive(obj_FirstGame, false);
}

void FormZombieCity::BtnPause() {
    PlayClick();
    GUIManager* gui = GUIManager::instance.get();
    if (!gui) return;
    bool upgradeShown = obj_Upgrade && obj_Upgrade->activeSelf();
    gui->ShowPopup_Pause(true, !upgradeShown, false);
}

void FormZombieCity::ReloadUpgrade() {
    for (size_t i = 0; i < cardProperty.size(); ++i) {
        Card_Property* card = cardProperty[i].get();
        if (!card) continue;
        // The position in cardProperty decides which property a card sells, so the list must stay
        // in the order of the Property values.
        card->id = card->type = static_cast<int>(i);
        ReloadCard(*card);
    }
    ReloadShield();
    GUIManager* gui = GUIManager::instance.get();
    if (PlayerController* p = gui ? gui->playerInstance.get() : nullptr) {
        // A purchase also ends up here, so the player's speed and range display are refreshed
        // along with the cards.
        p->ReloadSpeed();
        p->ReloadRangeUI(p->Huge);
    }
    if (txt_Gold && DataLoader::gameSave)
        txt_Gold->text = std::to_string(DataLoader::gameSave->gold);
}

void FormZombieCity::ReloadCard(Card_Property& card) {
    const auto& properties = GameContent::instance().listProperty;
    // A negative type turns into a huge size_t and fails this same test, leaving the card as it
    // was.
    if (!DataLoader::gameSave || static_cast<size_t>(card.type) >= properties.size()) return;
    const Data_Property& property = properties[static_cast<size_t>(card.type)];
    const int32_t level = LevelOf(*DataLoader::gameSave, static_cast<Property>(card.type));
    const auto at = static_cast<size_t>(std::max(level, 0));
    EndGamePicture::Show(card.icon.get(), property.icon);
    if (Text* t = card.txt_Value.get()) t->text = at < property.des.size() ? property.des[at] : "";
    // Level equals the number of costs at the maximum. With five costs, level 5 still shows des[5]
    // when there is one, but has no price, so the marker replaces the button.
    if (at >= property.costUpgrade.size()) {
        SetActive(card.obj_BtnBuy, false);
        SetActive(card.obj_Max, true);
        if (Text* t = card.txt_Value.get()) t->color = color_TextValueOn;
        return;
    }
    const int32_t price = property.costUpgrade[at];
    if (Text* t = card.txt_Cost.get()) t->text = std::to_string(price);
    SetActive(card.obj_BtnBuy, true);
    SetActive(card.obj_Max, false);
    // Gold equal to the price is enough, matching BtnUpdate, which refuses only when gold is below
    // it.
    const bool on = DataLoader::gameSave->gold >= price;
    if (KitButton* look = card.obj_BtnBuy ? card.obj_BtnBuy->GetComponent<KitButton>() : nullptr) {
        const ButtonLook& b = on ? sprite_ButtonOn : sprite_ButtonOff;
        // The cost colour goes both into the button's look, for its Refresh, and onto txt_Cost
        // below, so the two must agree.
        look->SetColors(b.face, b.edge);
        look->labelColor = on ? color_TextCostOn : color_TextCostOff;
        look->Refresh();
    }
    if (Text* t = card.txt_Cost.get()) t->color = on ? color_TextCostOn : color_TextCostOff;
    if (Text* t = card.txt_Value.get()) t->color = on ? color_TextValueOn : color_TextValueOff;
}

void FormZombieCity::ReloadShield() {
    GUIManager* gui = GUIManager::instance.get();
    PlayerController* player = gui ? gui->playerInstance.get() : nullptr;
    if (!DataLoader::gameSave) return;
    const int32_t level = LevelOf(*DataLoader::gameSave, Property::ShieldTime);
    const int32_t used = player ? player->amountOpen_Shield : 0;
    // Bounded by the bought level and by the icons built, so a save with a higher level cannot run
    // past the list. Icons above the level are not touched.
    const int32_t icons = std::min(level, static_cast<int32_t>(twn_ListShield.size()));
    for (int32_t i = 0; i < icons; ++i) {
        TweenAlpha* fade = twn_ListShield[static_cast<size_t>(i)].get();
        if (!fade) continue;
        const bool in = fade->value() > 0.5f;
        // With level 3 and one shield used, icons 0 and 1 are in and icon 2 goes out: the row
        // empties from its far end. Without a player none count as used.
        if (i < level - used) {
            // A fade is started only when the icon is on the wrong side of half, so repeated
            // reloads do not replay icons that already show the right state.
            if (!in) fade->PlayForward();
        } else if (in) {
            fade->PlayReverse();
        }
    }
}
