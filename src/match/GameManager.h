#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "match/MatchPhase.h"
#include "persistence/GameContent.h"
#include "persistence/GameManagerSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Subscription.h"
#include "services/StoreSettings.h"

class Card_Particle;
class CharacterBase;
class Leader;
class Texture2D;

// The one long-lived object that carries the rules of a match and the
// tuning of the game: it starts the app, sets up a match (StartGame), starts
// play (PlayGame), resets between matches and ends them. The scene values
// come from content (GameManagerSettings); the design lists are the shared
// GameContent lists. Created with the first scene; a later duplicate
// destroys itself.
class GameManager : public Component, public GameManagerSettings {
  public:
    static inline Ref<GameManager> instance;

    bool isDayZ_Playing = false;
    int32_t amountAIWait = 0;   // opponents or zombies still waiting to enter
    int32_t amountAIAlive = 0;  // in play; recounted each physics step
    int32_t ability_Cur = 0;    // the player's Ability this match
    int32_t id_ability_Cur = 0;
    std::vector<WeaponData>& listWeapon = GameContent::instance().listWeapon;
    std::vector<Data_AI>& listDataAI = GameContent::instance().listDataAI;
    std::vector<Data_ListLevel>& listDataLevel = GameContent::instance().listDataLevel;
    std::vector<Data_Boss>& listDataBoss = GameContent::instance().listDataBoss;
    std::vector<Data_CharSkin>& listCharSkin = GameContent::instance().listCharSkin;
    std::vector<Data_Map>& listMap = GameContent::instance().listMap;
    std::vector<Data_Ability>& listAbility = GameContent::instance().listAbility;
    std::vector<Data_Property>& listProperty = GameContent::instance().listProperty;
    int32_t idContentLoading = 0;
    int32_t idImageLoading = 0;
    float lastTimeCheckAllDead = 0;
    std::vector<Ref<CharacterBase>> sortedDataForUI;
    float lastTimeCheckUpdate = 0;
    float timeOffer = 0;  // seconds since the last skin offer
    bool isIOS = false;   // shorter vibrations
    StoreSettings store;  // read and checked at start, as the ad settings are
    std::vector<int32_t> list_IDNameShuffed;
    int32_t timeEarning_Base = 0;
    int32_t timeEarning_Playing = 0;  // seconds since start-up
    bool isGameRunning = false;
    bool isGameEnded = false;
    bool isCheckedEarning = false;
    bool isShowBanner = false;
    bool isStartBigger = false;
    bool isFirstOpen_FormMainMenu = false;
    int32_t amountReloadForm = 0;
    bool isFirebase_First_Play_ZombieCity = false;
    Ref<Leader> enemy;
    int32_t rateZombie = 0;
    std::vector<std::shared_ptr<Texture2D>> ds;  // the last screenshots, at most 3

    GameManager();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    void StartGame();
    void PlayGame();
    void ReloadGamePlay(bool reloadStartBigger);
    void StopGameByPlayerDead();
    void stopGameByWin();

    // The match phase's transitions: the only writers of isGameRunning and isGameEnded.
    MatchPhase phase() const { return phase_; }
    void EnterMenu();       // neither running nor ended
    void BeginCountdown();  // a new match is set up: no longer ended
    void GoLive();          // play starts
    void EndMatch();        // play stops for good
    void ChangeGold(int32_t amount, const std::string& nameEvent, bool isFirebase);
    int32_t GetidWeaponAI();
    // The nearest enemy and pickup of every fighter (Survival's fixed step).
    void ReloadAll_CharMinDistance();
    Card_Particle* GetEffectGetHit();
    Sequence OpenIndicator(int32_t idChar);
    Sequence RandomAnimator();
    void CheckBanner();
    void AddTextureOnList(std::shared_ptr<Texture2D> picture);

    // The map of the current mode's record.
    const Data_Map& CurrentMap() const;

  private:
    Sequence CountTime();
    void SetUpFighter(int32_t k, Transform* node, std::vector<Ref<CharacterBase>>& fighters,
                      const std::vector<int32_t>& colours);
    Leader* CreateOpponent(Transform* node);
    Leader* CreateZombie(Transform* node);
    // Raises the day's end when the match that ended was a Zombie City day.
    void RaiseDayEnded();

    bool isDuplicate_ = false;
    Subscription videoClosed_;
    MatchPhase phase_ = MatchPhase::Menu;
};
