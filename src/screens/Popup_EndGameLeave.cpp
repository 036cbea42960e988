// The Zombie City views of the end-of-match popup and its ways out: the
// continue and home buttons, the rating popup, the interstitial, the x3
// video and the scene change.
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"
#include "persistence/SaturatingInt.h"
#include "persistence/SoundSwitch.h"
#include "persistence/ZombieCityDays.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Timer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Card_ProcessionDay.h"
#include "screens/EndGamePicture.h"
#include "screens/EndGameRules.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "screens/Popup_EndGame.h"
#include "screens/Popup_SelectAbility.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"

namespace {
FireBaseManager* Firebase() {
    return FireBaseManager::me.get();
}
PlayerController* Player() {
    GUIManager* gui = GUIManager::instance.get();
    return gui ? gui->playerInstance.get() : nullptr;
}
bool IsIOS() {
    return GameManager::instance && GameManager::instance->isIOS;
}
void SetActive(const Ref<GameObject>& o, bool active) {
    if (GameObject* g = o.get()) g->SetActive(active);
}
void SetText(const Ref<Text>& t, const std::string& text) {
    if (Text* x = t.get()) x->text = text;
}
}  // namespace

// Fills the view of the lost or survived day and returns the base gold before b is applied, while
// the labels show the sum after it. zombieDay counts from 0 and splits into a block of maxDay days
// and a place in that block: 7 with maxDay 5 gives q = 1 and d = 2, so the strip shows days 6 to
// 10 and the day just played is the third card.
int32_t Popup_EndGame::ShowZombieCity(float b) {
    SetActive(obj_ZombieCity, true);
    SetActive(obj_TutMode, false);
    SetActive(obj_SurvivalMode, false);
    top = 0;
    GameSave& save = *Save();
    SaturatingInt::Increment(save.playTime_ZombieCity);
    const PlayerController* player = Player();
    const int32_t points = player ? std::max(player->point_gold, 0) : 0;
    // Half the points rounded up: 7 gives 4, 1 gives 1 and 0 gives 0. The sum is made in 64 bits
    // because adding 1 to the largest int32_t would overflow.
    const int32_t base = int32_t((int64_t(points) + 1) / 2);
    GameManager* gm = GameManager::instance.get();
    // A missing or non-positive MAX_DAY falls back to the default, so a zero from GameManager
    // never reaches the divisions below.
    const int32_t maxDay = gm && gm->MAX_DAY > 0 ? gm->MAX_DAY : MAX_DAY_Default;
    const int32_t q = zombieDay / maxDay;
    const int32_t d = zombieDay % maxDay;
    const bool lost = !player || player->Hp < 1;

    const int32_t gold = EndGameRules::Scaled(b, base);
    const int32_t x3 = SaturatingInt::Multiply(gold, 3);
    PlayIfSoundOn(lost ? audio_Lose : audio_Win);
    SetActive(obj_ZombieCity_Lose, lost);
    SetActive(obj_ZombieCity_Win, !lost);
    SetText(lost ? txt_Gold_ZombieCity_Lose : txt_Gold_ZombieCity_Win, std::to_string(gold));
    SetText(lost ? txt_X3Gold_ZombieCity_Lose : txt_X3Gold_ZombieCity_Win, std::to_string(x3));
    if (lost) top = 99;
    const Ref<GameObject>& x3Button = lost ? obj_X3Gold_ZombieCity_Lose : obj_X3Gold_ZombieCity_Win;
    SetActive(x3Button, points > 0);
    if (points > 0)
        if (FireBaseManager* fb = Firebase()) {
            fb->post_event_show_x3_zombie();
            fb->post_event_ads_reward_click(kX3);
        }
    const auto& strip = lost ? listProcession_DayLose : listProcession_DayWin;
    for (size_t i = 0; i < strip.size(); ++i) {
        Card_ProcessionDay* card = strip[i].get();
        if (!card) continue;
        // The card's place in the strip decides its day: q = 1, maxDay = 5 and i = 0 give day 6.
        // Worked out in 64 bits since the result can pass the int32_t range for the largest
        // zombieDay.
        const int64_t day = int64_t(q) * maxDay + int64_t(i) + 1;
        const int32_t at = int32_t(i);
        using R = Card_ProcessionDay::Result;
        // With d = 2, a lost day marks cards 0 and 1 won, card 2 lost and the rest not played; a
        // survived day marks cards 0 to 2 won.
        const R result = lost ? (at < d    ? R::Won
                                 : at == d ? R::Lost
                                           : R::NotPlayed)
                              : (at <= d ? R::Won : R::NotPlayed);
        card->Reload(int32_t(day), result);
        if (Text* t = card->txt_Day.get())
            t->text = "天数 " + (day == 365 ? std::string("Z") : std::to_string(day));
    }
    const auto& bosses = GameContent::instance().listDataBoss;
    // q % 2 switches between the first two bosses from one block of days to the next; the second
    // modulo keeps the index valid when the list holds a single boss.
    EndGamePicture::Show((lost ? img_Boss_Lose : img_Boss_Win).get(),
                         bosses.empty() ? "" : bosses[size_t(q % 2) % bosses.size()].sprite_Boss);
    if (lost) {
        Timer::Schedule(this, 2, [this] { SetActive(obj_Home_ZombieCity_Lose, true); });
    } else {
        SetText(txt_Title_ZombieCity_Win, "你存活了天数  " + std::to_string(zombieDay + 1) + "!");
        EffectWin();
        ZoomIn();
        Timer::Schedule(this, 2, [this] { SetActive(obj_Home_ZombieCity_Win, true); });
    }
    // The counter was raised at the top of this method, so a stored 0 is now 1 and rolls no
    // ability, while a stored 1 is now 2 and does.
    if (save.playTime_ZombieCity >= 2) Popup_SelectAbility::RandomAbility_StartGame();
    return base;
}

void Popup_EndGame::BtnContinue() {
    PlayIfSoundOn(audio_Click);
    try {
        const GameManager* gm = GameManager::instance.get();
        // With isDayZ_Playing set in Zombie City the popup goes straight to the arena map's form,
        // with no rating popup and no interstitial. Other cases pass through Leave, where false
        // leads on to FormZombieCity in that mode.
        if (Save()->idMode == GameModeId::ZombieCity && gm && gm->isDayZ_Playing)
            ChangeScene(true);
        else
            Leave(false);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("??? Lỗi BtnContinue") + e.what());
        ChangeScene(false);
    }
}

void Popup_EndGame::BtnHome() {
    PlayIfSoundOn(audio_Click);
    try {
        Leave(true);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("??? Lỗi BtnHome") + e.what());
        ChangeScene(true);
    }
}

// Picks one way out, in this order: the rating popup, the interstitial, the plain scene change.
// isBackHome is carried through each of them to ChangeScene.
void Popup_EndGame::Leave(bool isBackHome) {
    if (RatingHolds()) {
        SetActive(obj_TutMode, false);
        SetActive(obj_SurvivalMode, false);
        SetActive(obj_ZombieCity, false);
        // The callback may run after the popup is gone, so it holds a Ref and checks it instead of
        // using this.
        Ref<Popup_EndGame> self = this;
        auto rated = [self, isBackHome] {
            Popup_EndGame* popup = self.get();
            if (!popup) return;
            // A starRate below 3, a negative one included, leads to the interstitial without
            // asking InterstitialHolds; 3 or more skips the advertisement.
            if (Save()->starRate < 3)
                popup->ShowInter(isBackHome);
            else
                popup->ChangeScene(isBackHome);
        };
        // Left once the rating popup closes, or at once when it did not open.
        GUIManager* gui = GUIManager::instance.get();
        if (gui) gui->ShowPopup_Rate();
        PopupBase* rate = gui ? gui->popup_Rate.get() : nullptr;
        if (rate && rate->isOpened)
            rate->OnClosed = std::move(rated);
        else
            rated();
    } else if (InterstitialHolds()) {
        ShowInter(isBackHome);
    } else {
        ChangeScene(isBackHome);
    }
}

// Both branches need a negative rating, so a stored 0 or more ends the asking. Zombie City also
// wants a zombie_level of 2 or more and a living player; other modes want top under 5 in the
// Unused record or a Survival bestCore of 9 or more. A missing record just fails its part.
bool Popup_EndGame::RatingHolds() const {
    const GameSave& save = *Save();
    if (save.idMode == GameModeId::ZombieCity) {
        const PlayerController* player = Player();
        return save.starRate_Zombie < 0 && save.zombie_level > 1 && player && player->Hp > 0;
    }
    const GameMode_Save* videra = ModeRecord(GameModeId::Unused);
    const GameMode_Save* survival = ModeRecord(GameModeId::Survival);
    return save.starRate < 0 &&
           ((videra && videra->top < 5) || (survival && survival->bestCore > 8));
}

// The three records are read whatever mode was played, and one that passes is enough, such as a
// Survival bestCore of 3. Once the x3 video has set isVideoAds, no interstitial follows.
bool Popup_EndGame::InterstitialHolds() const {
    const GameSave& save = *Save();
    const GameMode_Save* videra = ModeRecord(GameModeId::Unused);
    const GameMode_Save* survival = ModeRecord(GameModeId::Survival);
    const GameMode_Save* zombie = ModeRecord(GameModeId::ZombieCity);
    return save.playTime > 1 && !isVideoAds &&
           ((videra && videra->top < 6) || (survival && survival->bestCore > 2) ||
            (zombie && zombie->bestCore > 5));
}

void Popup_EndGame::ShowInter(bool isBackHome) {
    try {
        if (IsIOS()) GUIManager::isPause = true;
        if (FireBaseManager* fb = Firebase()) fb->post_event_ad_inters_trigger();
        // Started before the service is called, so the popup still leaves after the wait if no
        // callback comes. The IsRunning test keeps a second press from starting another countdown.
        if (!fallback.IsRunning()) fallback = StartSequence(Countdown_ChangeScene(isBackHome));
        IronsourceServices* ads = IronsourceServices::me.get();
        if (!ads) throw std::runtime_error(" no ad service");
        Ref<Popup_EndGame> self = this;
        auto leave = [self, isBackHome] {
            if (Popup_EndGame* popup = self.get()) popup->ChangeScene(isBackHome);
        };
        ads->OnCallShowInterstitialAdsPlace(
            "Reopen", [](bool) {},
            [leave] {
                if (IsIOS()) GUIManager::isPause = false;
                if (FireBaseManager* fb = Firebase()) fb->post_event_ad_inter_complete();
                leave();
            },
            [leave] {
                if (IsIOS()) GUIManager::isPause = false;
                leave();
            },
            [] {
                // Only posts the event: this callback does not leave, so the countdown started
                // above still can.
                if (FireBaseManager* fb = Firebase()) fb->post_event_ad_inters_fail();
            });
    } catch (const std::exception& e) {
        Debug::LogError(std::string("??? Lỗi ShowInter") + e.what());
        ChangeScene(isBackHome);
    }
}

Sequence Popup_EndGame::Countdown_ChangeScene(bool isBackHome) {
    co_await Wait(3);
    // Cleared first because ChangeScene stops fallback, which would otherwise be the very sequence
    // this line runs in.
    fallback = {};
    ChangeScene(isBackHome);
}

void Popup_EndGame::ChangeScene(bool isBackHome) {
    // Stops a pending countdown so that it cannot change the scene again after an advertisement or
    // a button has done so.
    StopSequence(fallback);
    GUIManager* gui = GUIManager::instance.get();
    if (!gui) return;
    if (Save()->idMode == GameModeId::ZombieCity && !isBackHome) {
        gui->ChangeForm(FormUI::FormZombieCity);
        return;
    }
    const GameMode_Save* survival = ModeRecord(GameModeId::Survival);
    const auto& maps = GameContent::instance().listMap;
    const int32_t idMap = survival ? survival->idMap : 0;
    // An idMap outside the list, such as -1, falls back to the first map, and an empty list to the
    // main menu.
    gui->ChangeForm(idMap >= 0 && size_t(idMap) < maps.size() ? maps[size_t(idMap)].formUI
                    : maps.empty()                            ? FormUI::FormMainMenu
                                                              : maps[0].formUI);
}

void Popup_EndGame::BtnX3Reward() {
    PlayIfSoundOn(audio_Click);
    FireBaseManager* fb = Firebase();
    if (!isFirebase_Click) {
        isFirebase_Click = true;
        const int32_t mode = Save()->idMode;
        if (mode == GameModeId::Survival) {
            if (fb) fb->post_event_show_x3_survival_click();
        } else if (mode == GameModeId::ZombieCity) {
            if (fb) fb->post_event_show_x3_zombie_click();
        } else {
            Debug::LogError("??? Lỗi Firebase click X3 EndGame");
        }
    }
    if (fb) fb->post_event_ads_reward_click(kX3);
    IronsourceServices* ads = IronsourceServices::me.get();
    if (!ads) {
        if (fb) fb->post_event_ads_reward_fail(kX3);
        return;
    }
    Ref<Popup_EndGame> self = this;
    ads->OnCallShowVideo(
        "", kX3,
        [self] {
            // Works on the save and not on the popup, so the reward is kept even if the popup is
            // gone by now. A negative goldIcrease counts as 0, and 40 becomes 120.
            GameSave& save = *Save();
            SaturatingInt::Increment(save.amountVideo);
            save.goldIcrease = SaturatingInt::Multiply(std::max(save.goldIcrease, 0), 3);
            if (Popup_EndGame* popup = self.get()) popup->isVideoAds = true;
            // The tripled gold is earned: kept at once, not at the next write.
            DataLoader::SaveGame();
        },
        [self] {
            if (FireBaseManager* f = Firebase()) f->post_event_ads_reward_complete(kX3);
            Popup_EndGame* popup = self.get();
            if (!popup) return;
            for (GameObject* b : popup->X3Buttons())
                if (b) b->SetActive(false);
            // Reads goldIcrease back, so the labels show the tripled sum only when the reward
            // callback above has run first.
            for (Text* t : popup->GoldTexts())
                if (t) t->text = std::to_string(Save()->goldIcrease);
            popup->ChangeScene(true);
        },
        [] {
            if (FireBaseManager* f = Firebase()) f->post_event_ads_reward_fail(kX3);
        });
}

void Popup_EndGame::BtnClose() {
    PlayIfSoundOn(audio_Click);
    Close(true);
}

void Popup_EndGame::BtnShare() {
    PlayIfSoundOn(audio_Click);
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowPopup_ShareImage();
}
