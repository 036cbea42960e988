/*
 * Builds the match world for the popup tests, hands out popups and reads back what was booked.
 * SetUp goes in order: content, a save dropped so that it starts anew, managers, one frame, the
 * fighters, then the popup templates that EndGame and Revive instantiate. The save, the pause
 * flag, the ad behaviour and the content are static and outlive a test, so TearDown puts them
 * back.
 */
#include "MatchPopupWorld.h"

#include "TestFiles.h"

#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/SaveRepairs.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/services/AdNetwork.h"
#include "platform/storage/StoredSettings.h"
#include "scenes/MatchScene.h"
#include "screens/GUIManager.h"
#include "screens/MatchPopupTemplates.h"
#include "screens/Popup_EndGame.h"
#include "screens/Popup_Rate.h"
#include "screens/Popup_Revive.h"
#include "screens/SmallPopupTemplates.h"
#include "services/FireBaseManager.h"

void MatchPopupWorld::SetUp() {
    std::string error;
    ASSERT_TRUE(GameContent::Load(Application::contentPath(), error)) << error;
    AdNetworkBehaviour b;
    b.fillRate = 1;
    AdNetwork::SetBehaviour(b);
    FireBaseManager::isDebugBuild = false;
    // A fresh save, whatever an earlier test left loaded.
    DataLoader::isLoaded = false;
    DataLoader::gameSave.reset();
    DataLoader::gameSave_BackUp.reset();
    gui = GameObject::Create("GUIManager")->AddComponent<GUIManager>();
    MatchScene::CreateManagers();
    world.Frame();
    player = GameObject::Create("Player")->AddComponent<PlayerController>();
    auto* killer = GameObject::Create("Leader_1")->AddComponent<PlayerController>();
    killer->idChar = 1;
    killer->namePlayer = "刺客";
    killer->color = Color(0.9f, 0.1f, 0.1f, 1);
    gui->playerInstance = player;
    // The order matters: the player sits at index 0 and the killer at 1, matching its idChar and
    // the idAttacker = 1 that tests give the results popup.
    gui->listAllChar = {player, killer};
    player->Hp = 1;

    gui->popupCanvas = GameObject::Create("Popups");
    // The handler writes into this fixture's own list, so the fixture also holds the subscription.
    formRequests_ = gui->formChangeRequested.Subscribe([this](FormUI f) { forms.push_back(f); });
    // As if a change were under way: requests are heard and none loads a
    // scene, whichever scenes an earlier test registered.
    gui->isChangeForm = true;

    MatchPopupTemplates::RegisterMatchPopups();
    SmallPopupTemplates::Register();
}

void MatchPopupWorld::TearDown() {
    AdNetwork::SetBehaviour({});
    GUIManager::isPause = false;
    DataLoader::isLoaded = false;
    DataLoader::gameSave.reset();
    DataLoader::gameSave_BackUp.reset();
    GameContent::instance() = GameContent();
}

GameSave& MatchPopupWorld::save() {
    return *DataLoader::gameSave;
}

Popup_EndGame* MatchPopupWorld::EndGame() {
    return Instantiate(*Resources::Load("Popup/Popup_EndGame"))->GetComponent<Popup_EndGame>();
}

Popup_Rate* MatchPopupWorld::RateOpen() {
    // The cast also yields null when no rating popup has been made, so "not made" and "made but
    // closed" look the same to a test.
    auto* rate = dynamic_cast<Popup_Rate*>(gui->popup_Rate.get());
    return rate && rate->isOpened ? rate : nullptr;
}

Popup_Revive* MatchPopupWorld::Revive() {
    return Instantiate(*Resources::Load("Popup/Popup_Revive"))->GetComponent<Popup_Revive>();
}

int MatchPopupWorld::Count(const std::string& event) {
    int n = 0;
    // The whole string must match: "ads_reward_complete:X3 Gold" is not counted for
    // "ads_reward_complete".
    for (const std::string& e : TestFiles::AnalyticsEvents()) n += e == event;
    return n;
}

GameSave MatchPopupWorld::Stored() {
    // Parsing gives a separate record, so a change that was made in memory but not yet written
    // does not show here.
    SaveRepairs repairs;
    return GameSave::FromJson(Json::parse(StoredSettings::GetString("GameSave")), repairs);
}
