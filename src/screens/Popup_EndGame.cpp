/*
 * Turns a finished match into a results view and a booked save. Show picks a view by mode and
 * killer; the view fills its widgets and returns the gold before the skin's multiplier, from which
 * Show derives the pending gold and the record. The order matters: values the events need are
 * copied before the views and the booking change them, and `top`, set by the survival and tutorial
 * views, feeds experience, record and events. A repeating sequence then keeps the x3 pictures in
 * step with video availability.
 */
#include "screens/Popup_EndGame.h"

#include <algorithm>
#include <exception>
#include <string>

#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "persistence/Ability.h"
#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"
#include "persistence/SaturatingInt.h"
#include "persistence/SaveDate.h"
#include "persistence/SoundSwitch.h"
#include "persistence/ZombieCityDays.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Timer.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenScale.h"
#include "screens/Card_ProcessionDay.h"
#include "screens/EndGamePicture.h"
#include "screens/EndGameRules.h"
#include "screens/GUIManager.h"
#include "services/FireBaseManager.h"
#include "services/IronsourceServices.h"
#include "services/MaxManager.h"

namespace {
// This lookup and the two below can give null, so callers test the result before using it.
GameManager* GM() {
    return GameManager::instance.get();
}
FireBaseManager* Firebase() {
    return FireBaseManager::me.get();
}
PlayerController* Player() {
    GUIManager* gui = GUIManager::instance.get();
    return gui ? gui->playerInstance.get() : nullptr;
}
const std::vector<Data_Map>& Maps() {
    return GameContent::instance().listMap;
}
// Null for an id outside the list, which lets callers ask for idMap + 1 to learn whether a next
// map exists.
const Data_Map* Map(int32_t idMap) {
    return idMap >= 0 && size_t(idMap) < Maps().size() ? &Maps()[size_t(idMap)] : nullptr;
}
int32_t AmountAI(int32_t idMap) {
    const Data_Map* m = Map(idMap);
    return m ? m->amountAI : 0;
}
void SetActive(const Ref<GameObject>& o, bool active) {
    if (GameObject* g = o.get()) g->SetActive(active);
}
void SetText(const Ref<Text>& t, const std::string& text) {
    if (Text* x = t.get()) x->text = text;
}
void SetWidth(Image* bar, float width, float height) {
    if (!bar) return;
    if (auto* rt = bar->gameObject()->GetComponent<RectTransform>())
        rt->sizeDelta = {width, height};
}
// Empty when the saved weapon id is outside the weapon list.
std::string WeaponName() {
    const auto& weapons = GameContent::instance().listWeapon;
    const int32_t id = Save()->idWeapon;
    return id >= 0 && size_t(id) < weapons.size() ? weapons[size_t(id)].nameWeapon : "";
}
}  // namespace

void Popup_EndGame::Show() {
    PopupBase::Show();
    isFirebase_Click = false;
    GameSave& save = *Save();
    const int32_t mode = save.idMode;
    const GameMode_Save* record = ModeRecord(mode < 0 ? GameModeId::Survival : mode);
    // Copied before any view runs: a last-man win raises the record's idMap, AddExp works on the
    // save itself, and the tutorial's mode is replaced before saving. The events must report the
    // values the match was played with.
    const Before before{save.gold, save.rank, mode, zombieDay, record ? record->idMap : 0};

    // Ends a countdown left from an earlier opening, so it can't act on this one.
    StopSequence(fallback);
    isVideoAds = false;
    GUIManager* gui = GUIManager::instance.get();
    if (GameObject* hint = gui ? gui->tutorial.get() : nullptr) hint->SetActive(false);
    if (camFollower* follower = camFollower::Instance.get()) follower->EnableCamera();
    // Continue controls start hidden; the survival views turn theirs on again after a delay.
    for (const Ref<GameObject>* o :
         {&obj_TouchToContinue_KillBy, &obj_Home_ZombieCity_Lose, &obj_Home_ZombieCity_Win})
        SetActive(*o, false);
    if (GameObject* c = ContinueLastMan()) c->SetActive(false);
    PlayerController* player = Player();
    if (player && player->twn_Scale_RangeAttack_Fake)
        player->twn_Scale_RangeAttack_Fake->gameObject()->SetActive(false);

    const CharacterBase* wearer = player;
    const auto& skins = GameContent::instance().listCharSkin;
    // The skin on the player counts for the multiplier; the saved id is used when there is no
    // player. An id outside the list passes null to GoldMultiplier.
    const int32_t idSkin = wearer ? wearer->idCharSkin : save.idCharSkin;
    const float b = EndGameRules::GoldMultiplier(
        idSkin >= 0 && size_t(idSkin) < skins.size() ? &skins[size_t(idSkin)] : nullptr);

    bool unlockedMap = false;
    bool hasView = true;
    int32_t baseGold = 0;
    // In survival, idAttacker 0 means a win and 1 or more is the index of the killer. A mode
    // without a view leaves baseGold at 0 but still goes through the booking below.
    if (mode == GameModeId::Survival && idAttacker < 1)
        baseGold = ShowLastMan(b, unlockedMap);
    else if (mode == GameModeId::Survival)
        baseGold = ShowKillBy(b);
    else if (mode == GameModeId::ZombieCity)
        baseGold = ShowZombieCity(b);
    else if (mode == GameModeId::Tutorial)
        baseGold = ShowTutorial();
    else
        hasView = false;

    const GameManager* gm = GM();
    static const std::vector<int32_t> kNone;
    const std::vector<int32_t>& reward = gm ? gm->amountReward_ByTop : kNone;
    const std::vector<int32_t>& nextRank = gm ? gm->amountExp_NextRank : kNone;
    // Uses the map copied at the start. After a last-man win the record may already name the next
    // map, whose amountAI would give the wrong gain.
    EndGameRules::AddExp(save, EndGameRules::ExpGain(mode, top, AmountAI(before.map), reward),
                         nextRank);

    // Assigned, not added: this match's gold replaces the earlier pending amount.
    save.goldIcrease = hasView ? EndGameRules::Scaled(b, baseGold) : 0;
    save.timeQuit = SaveDate::Format(SaveDate::Now());
    // A win that opens a map has just set the record's place for that new map. Passing the real
    // place, 0, would overwrite it at once, while 9999 loses the comparison against any smaller
    // stored place.
    CheckBestCore(baseGold, unlockedMap ? 9999 : top);
    if (save.listCharSkin && idSkin >= 0 && size_t(idSkin) < save.listCharSkin->size()) {
        CharSkin_Save& worn = (*save.listCharSkin)[size_t(idSkin)];
        // Marks a worn skin that has a video count but isn't bought as having had its game; done
        // before SaveGame so the same write holds it.
        if (!worn.isBuy && worn.amountVideAds > 0 && !worn.play1Game_Unlock1Time)
            worn.play1Game_Unlock1Time = true;
    }
    SaturatingInt::Increment(save.playTime);
    SaturatingInt::Increment(save.playTime_Session);
    // The tutorial is over; booked with the rest so that one write holds it all.
    if (save.idMode == GameModeId::Tutorial) save.idMode = GameModeId::Survival;
    DataLoader::SaveGame();
    // Stopping the earlier sequence first keeps a single poll running when the popup opens again.
    StopSequence(countTime_);
    countTime_ = StartSequence(CountTime());
    // Posted after the save is written, so trouble in reporting can't cost the player the results.
    PostEvents(before, baseGold);
}

void Popup_EndGame::ShowMaps(Image* cur, Text* zoneCur, Image* next, Text* zoneNext,
                             int32_t idMap) {
    const Data_Map* map = Map(idMap);
    EndGamePicture::Show(cur, map ? map->icon : "");
    // Ids count from 0 and labels from 1: idMap 0 is labelled 1 and its next map 2.
    if (zoneCur) zoneCur->text = "区域 " + std::to_string(idMap + 1);
    const Data_Map* following = Map(idMap + 1);
    const GameManager* gm = GM();
    const std::string& comingSoon =
        gm ? gm->iconMapComingSoon : GameContent::instance().gameManager.iconMapComingSoon;
    // After the last map there is no following entry, so the "coming soon" picture takes its
    // place.
    EndGamePicture::Show(next, following ? following->icon : comingSoon);
    if (zoneNext) zoneNext->text = "区域 " + std::to_string(idMap + 2);
}

// Fills the win view and, when a further map exists, opens it in the survival record. The map
// pictures and the notice are filled before idMap is raised, so they show the map just won beside
// the one it opens.
int32_t Popup_EndGame::ShowLastMan(float b, bool& unlockedMap) {
    SetActive(obj_SurvivalMode, true);
    SetActive(obj_TutMode, false);
    SetActive(obj_ZombieCity, false);
    PlayIfSoundOn(audio_Win);
    SetActive(obj_LastMan, true);
    SetActive(obj_KillBy, false);
    top = 0;
    const PlayerController* player = Player();
    const int32_t base = player ? std::max(player->point_gold, 0) : 0;
    // The texts show gold with the multiplier applied, but the method returns the plain base: Show
    // applies the multiplier itself, and returning the scaled value would apply it twice.
    SetText(txt_Gold_LastMan, std::to_string(EndGameRules::Scaled(b, base)));
    SetText(txt_X3Gold_LastMan, std::to_string(EndGameRules::Scaled(b, base, 3)));

    GameMode_Save* survival = ModeRecord(GameModeId::Survival);
    const int32_t idMap = survival ? survival->idMap : 0;
    ShowMaps(img_MapCur_LastMan.get(), txt_ZoneCur_LastMan.get(), img_MapNext_LastMan.get(),
             txt_ZoneNext_LastMan.get(), idMap);
    // With 3 maps, idMap 1 gives 2 < 3 and has a next map; idMap 2 gives 3 < 3 and has none.
    const bool hasNext = size_t(idMap + 1) < Maps().size();
    SetText(txt_NotiNextMap_LastMan,
            hasNext ? "恭喜你，你刚刚解锁了区域" + std::to_string(idMap + 2) + "!" : "即将到来!");

    // Without gold there is nothing to triple, so the button is hidden and its events aren't
    // posted.
    SetActive(obj_BtnX3Gold_LastMan, base > 0);
    if (base > 0)
        if (FireBaseManager* fb = Firebase()) {
            fb->post_event_show_x3_survival();
            fb->post_event_ads_reward_click(kX3);
        }
    if (survival && hasNext) {
        ++survival->idMap;
        // The new map's record starts from a high place that a better result can lower: an
        // amountAI of 50 gives 49.
        survival->top = AmountAI(survival->idMap) - 1;
        if (FireBaseManager* fb = Firebase()) {
            // idMap is already raised here, so 1 is the second map; each later map posts the map3
            // event.
            if (survival->idMap == 1)
                fb->post_event_play_survival_unlock_map2();
            else
                fb->post_event_play_survival_unlock_map3();
        }
        SetText(text_TouchToContinue_LastMan, "开始区域 " + std::to_string(survival->idMap + 1));
        // Tells Show to keep this match's place out of the new map's record.
        unlockedMap = true;
    }
    EffectWin();
    ZoomIn();
    Timer::Schedule(this, 1.8f, [this] {
        if (GameObject* c = ContinueLastMan()) c->SetActive(true);
    });
    return base;
}

// Fills the view for a lost survival match. It changes no record, so the bars and texts compare
// this match with the best from before it.
int32_t Popup_EndGame::ShowKillBy(float b) {
    SetActive(obj_SurvivalMode, true);
    SetActive(obj_TutMode, false);
    SetActive(obj_ZombieCity, false);
    PlayIfSoundOn(audio_Lose);
    SetActive(obj_LastMan, false);
    SetActive(obj_KillBy, true);
    const PlayerController* player = Player();
    top = player ? std::max(player->topPlayerSurrvival, 0) : 0;
    const int32_t base = player ? std::max(player->point_gold, 0) : 0;
    // Places count from 0, so a top of 4 reads "#5".
    SetText(txt_Top_KillBy, "#" + std::to_string(top + 1));
    GUIManager* gui = GUIManager::instance.get();
    // Null when the index is outside the list or its entry is empty; the name is then blank and
    // the text keeps its colour.
    const CharacterBase* killer =
        gui && idAttacker >= 0 && size_t(idAttacker) < gui->listAllChar.size()
            ? gui->listAllChar[size_t(idAttacker)].get()
            : nullptr;
    if (Text* t = txt_NameAttacker_KillBy.get()) {
        t->text = killer ? killer->namePlayer : "";
        // Alpha is fixed at 1 so the name is opaque whatever the killer's own alpha is.
        if (killer) t->color = Color(killer->color.r, killer->color.g, killer->color.b, 1);
    }
    SetText(txt_Gold_KillBy, std::to_string(EndGameRules::Scaled(b, base)));
    SetText(txt_X3Gold_KillBy, std::to_string(EndGameRules::Scaled(b, base, 3)));

    const GameMode_Save* survival = ModeRecord(GameModeId::Survival);
    const int32_t idMap = survival ? survival->idMap : 0;
    ShowMaps(img_MapCur_KillBy.get(), txt_ZoneCur_KillBy.get(), img_MapNext_KillBy.get(),
             txt_ZoneNext_KillBy.get(), idMap);
    const int32_t n = AmountAI(idMap);
    SetText(txt_NotiNextMap_KillBy, EndGameRules::NotiNextMap(top, n));
    Image* cur = img_ProcessCur_KillBy.get();
    // Both bars take the current bar's height, leaving their widths as the only difference.
    const float height = cur ? cur->gameObject()->GetComponent<RectTransform>()->sizeDelta.y : 0;
    SetWidth(cur, EndGameRules::BarCur(top, n), height);
    // Reads the stored best place before Show calls CheckBestCore, so a new best doesn't move this
    // bar yet.
    SetWidth(img_ProcessBest_KillBy.get(), EndGameRules::BarBest(survival ? survival->top : 0, n),
             height);

    SetActive(obj_BtnX3Gold_KillBy, base > 0);
    if (base > 0)
        if (FireBaseManager* fb = Firebase()) {
            fb->post_event_show_x3_survival();
            fb->post_event_ads_reward_click(kX3);
        }
    Timer::Schedule(this, 1.5f, [this] { SetActive(obj_TouchToContinue_KillBy, true); });
    return base;
}

int32_t Popup_EndGame::ShowTutorial() {
    SetActive(obj_TutMode, true);
    SetActive(obj_SurvivalMode, false);
    SetActive(obj_ZombieCity, false);
    PlayIfSoundOn(audio_Win);
    // Finishing the tutorial counts as first place.
    top = 0;
    const PlayerController* player = Player();
    const int32_t base = player ? std::max(player->point_gold, 0) : 0;
    SetText(txt_Gold_Tut, std::to_string(base));
    EffectWin();
    ZoomIn();
    Timer::Schedule(this, 1.8f, [this] { SetActive(obj_TouchToContinue_Tut, true); });
    return base;
}

// Gold improves upwards and place downwards: with a stored top of 12, place 4 replaces it and
// place 15 doesn't. The mode is read from the save, so Show has to call this before it turns
// Tutorial into Survival, or tutorial gold would be compared with survival's best. A mode without
// a record is skipped.
void Popup_EndGame::CheckBestCore(int32_t core, int32_t place) {
    GameMode_Save* record = ModeRecord(Save()->idMode);
    if (!record) return;
    if (core > record->bestCore) record->bestCore = core;
    if (place < record->top) record->top = place;
}

void Popup_EndGame::EffectWin() {
    if (PlayerController* player = Player()) {
        // An absolute local angle, so repeating the call doesn't turn the player further.
        if (Transform* t = player->tran_Rotate.get()) t->SetLocalEulerAngles({0, 180, 0});
        player->ani = Ani_State::Win;
    }
    SetActive(obj_EffectFirework_1, true);
    SetActive(obj_EffectFirework_2, true);
}

void Popup_EndGame::ZoomIn() {
    const camFollower* follower = camFollower::Instance.get();
    const Camera* followed = follower ? follower->_camera.get() : nullptr;
    if (Transform* camera = followed ? followed->transform() : nullptr) {
        Vector3 p = camera->localPosition();
        // Scales the current height and leaves x and z alone. The effect compounds: 20 becomes
        // 16.6, and a second call on that gives about 13.8.
        camera->SetLocalPosition({p.x, p.y * 0.83f, p.z});
    }
    PlayerController* player = Player();
    if (TweenScale* ring = player ? player->twn_Scale_RangeAttack.get() : nullptr) {
        const Vector3 scale = ring->transform()->localScale();
        // Starts from the ring's present scale so it doesn't jump, and ends at 55 percent of it: a
        // scale of 2 shrinks to 1.1.
        ring->from = scale;
        ring->to = scale * 0.55f;
        ring->duration = 0.3f;
        ring->PlayAToZ();
    }
}

// Runs until its handle is stopped. The manager is looked up again on each pass because it, and
// its video, can appear or go away while the popup is open.
Sequence Popup_EndGame::CountTime() {
    while (true) {
        const MaxManager* max = MaxManager::Ins.get();
        // The editor counts as ready even without an ad manager, so the button's lit look can be
        // seen there.
        const bool ready = Device::isEditor() || (max && max->isRewardedVideoAvailable());
        for (Image* i : X3Pictures())
            if (i) i->sprite = ready ? sprite_BtnOn : sprite_BtnOff;
        // This wait is the loop's one suspension point; without it the loop would never hand
        // control back.
        co_await Wait(1);
    }
}

// Null when the label is missing, which callers check before switching it on or off.
GameObject* Popup_EndGame::ContinueLastMan() const {
    // The label's control: the button it sits on, or the label alone.
    Text* t = text_TouchToContinue_LastMan.get();
    if (!t) return nullptr;
    if (auto* control = t->gameObject()->GetComponentInParent<Button>())
        return control->gameObject();
    return t->gameObject();
}

// This array and the two after it list the views in the same order: killed, last man, Zombie City
// lost, Zombie City won. An index means the same view in each, so keep them aligned. Entries can
// be null.
std::array<GameObject*, 4> Popup_EndGame::X3Buttons() const {
    return {obj_BtnX3Gold_KillBy.get(), obj_BtnX3Gold_LastMan.get(),
            obj_X3Gold_ZombieCity_Lose.get(), obj_X3Gold_ZombieCity_Win.get()};
}

std::array<Image*, 4> Popup_EndGame::X3Pictures() const {
    return {img_BtnX3Gold_KillBy.get(), img_BtnX3Gold_LastMan.get(),
            img_BtnX3Gold_ZombieCity_Lose.get(), img_BtnX3Gold_ZombieCity_Win.get()};
}

std::array<Text*, 4> Popup_EndGame::GoldTexts() const {
    return {txt_Gold_KillBy.get(), txt_Gold_LastMan.get(), txt_Gold_ZombieCity_Lose.get(),
            txt_Gold_ZombieCity_Win.get()};
}

void Popup_EndGame::PostEvents(const Before& before, int32_t baseGold) {
    FireBaseManager* fb = Firebase();
    if (!fb) return;
    // A standard exception while reporting is logged and goes no further, so the results stay on
    // screen.
    try {
        const GameSave& save = *Save();
        // Looked up by the copied mode, since a tutorial's saved mode is Survival by now. A
        // missing record is reported as "Tut".
        const GameMode_Save* record = ModeRecord(before.mode);
        const std::string weapon = WeaponName();
        // playTime already includes this match, so 1 is taken off: a playTime of 1 posts 0.
        fb->post_event_level_end(save.playTime - 1, record ? record->name : "Tut", weapon, top,
                                 baseGold, before.rank);
        const PlayerController* player = Player();
        const int32_t revive = player ? player->isRebornCount : 0;
        if (before.mode == GameModeId::Survival) {
            // Place is sent counted from 1, while the map is the copied id, so a win reports the
            // map played and not the one it opened.
            fb->post_event_play_survival_end(top + 1, revive, before.gold, weapon, before.map);
        } else if (before.mode == GameModeId::ZombieCity) {
            // Nothing is posted for Zombie City while the saved level equals DayZ_Level. The day
            // sent is the played level plus 1, so level 0 posts as 1.
            if (save.zombie_level != DayZ_Level) {
                const GameManager* gm = GM();
                const int32_t ability = gm ? gm->ability_Cur : 0;
                // An ability id outside the name table is sent as an empty name.
                const std::string abilityName =
                    ability >= 0 && size_t(ability) < AbilityNames.size()
                        ? std::string(AbilityNames[size_t(ability)])
                        : "";
                // "lose" needs a player whose Hp is below 1; otherwise, also without a player,
                // "win" is sent.
                fb->post_event_play_zombie_end(player && player->Hp < 1 ? "lose" : "win", revive,
                                               before.zombie_level + 1, weapon, abilityName);
            }
        } else if (before.mode != GameModeId::Tutorial) {
            Debug::LogError("Lỗi Bắn Event trong PopupEndGame");
        }
        // Outside the mode branches, so it follows for the tutorial and unknown modes too.
        fb->post_event_check_point(save.playTime - 1, save.secondsPlayed);
    } catch (const std::exception&) {
        Debug::LogError("Lỗi bắn firebase post_event_level_end và OnSetUserProperty");
    }
}
