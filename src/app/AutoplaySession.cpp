#include "app/AutoplaySession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "bot/Bot.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/SaveDate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "services/FireBaseManager.h"

AutoplaySession::AutoplaySession(Engine& engine, ScriptedPointer& pointer, uint64_t seed)
    : engine_(engine),
      pointer_(pointer),
      seed_(seed),
      answerer_(pointer, seed),
      shopper_(pointer, seed) {
    // The save's clock follows simulated time, as a player's phone follows
    // the player's: the interstitials' pacing and every stored date then
    // come out the same on every run of a seed, however fast it runs.
    const LocalDateTime start = SaveDate::Now();
    SaveDate::SetClock(
        [this, start] { return start + std::chrono::seconds(static_cast<int64_t>(simulated_)); });
    // Nobody sees the fighters' poses, their labels, the buildings fade or
    // the buttons' looks between presses.
    if (auto* render = engine.GetSystem<RenderSystem>()) {
        render->posesRigs = false;
        render->placesLabels = false;
        render->fadesBuildings = false;
    }
    if (auto* ui = engine.GetSystem<UISystem>()) ui->restylesEveryFrame = false;
}

AutoplaySession::~AutoplaySession() {
    SaveDate::SetClock(nullptr);
}

void AutoplaySession::Frame(bool fast) {
    if (!fast) std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    if (FireBaseManager* fb = FireBaseManager::me.get();
        steadyConfig && fb && fb->fetchPending() && DataLoader::isLoaded)
        AwaitRemoteConfig();
    engine_.Frame(kFrame);
    simulated_ += kFrame;
}

bool AutoplaySession::RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        if (!shopper_.busy()) answerer_.Step(simulated_);
        Frame(true);
    }
    return done();
}

bool AutoplaySession::LoadScene(const std::string& scene) {
    Ref<GUIManager> previous = GUIManager::instance;
    SceneManager::LoadScene(scene);
    for (int i = 0; i < 10; ++i) {
        Frame(true);
        GUIManager* gui = GUIManager::instance.get();
        if (gui && gui != previous.get() && gui->playerInstance && GameManager::instance &&
            DataLoader::isLoaded && SceneManager::activeSceneName() == scene)
            return true;
    }
    return false;
}

// Waiting without frames keeps the frame the first menu opens on, and so a
// seeded run, the same every time.
void AutoplaySession::AwaitRemoteConfig() {
    FireBaseManager* fb = FireBaseManager::me.get();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (fb && !fb->is_result_fetch_result && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

bool AutoplaySession::Fight(double limit, bool fast, const std::function<void()>& watch,
                            const std::function<void()>& revived) {
    GameManager& gm = *GameManager::instance;
    PlayerController& player = *GUIManager::instance->playerInstance;
    Bot bot(pointer_, seed_ + static_cast<uint64_t>(DataLoader::gameSave->playTime));
    const double start = simulated_;
    bool dead = false;
    while (!gm.isGameEnded) {
        if (simulated_ - start >= limit) {
            bot.Reset();
            return false;
        }
        if (watch) watch();
        if (!dead && player.Hp <= 0) bot.Reset();
        if (dead && player.Hp > 0 && revived) revived();
        dead = player.Hp <= 0;
        // The revive offer, or anything else that opens over the match, comes
        // first; a replay's recorded input plays instead of the bot.
        if (!answerer_.Step(simulated_) && !dead && !pointer_.replaying()) bot.Step();
        Frame(fast);
    }
    bot.Reset();
    return true;
}

// The results popup shows a moment after the end; it leaves through the x3
// video, or its continue button (shown after its own delay), the rating
// popup and an interstitial, to the next scene.
// The booking is read from the save, which outlives the scene: the gold and
// the pending gold together (the next scene pays the one into the other),
// and the count of watched videos for the x3.
AutoplaySession::Booked AutoplaySession::LeaveResults() {
    const int64_t gold = ReadCareer().gold;
    const int32_t videos = DataLoader::gameSave ? DataLoader::gameSave->amountVideo : 0;
    Ref<GUIManager> gui = GUIManager::instance;
    RunUntil([&gui] { return !gui || gui->async; });
    Booked booked;
    booked.gold = int32_t(ReadCareer().gold - gold);
    booked.x3 = DataLoader::gameSave && DataLoader::gameSave->amountVideo > videos;
    return booked;
}

GameMode_Save* AutoplaySession::Survival() {
    auto& modes = DataLoader::gameSave->gameMode;
    return modes && modes->size() > 1 ? &(*modes)[1] : nullptr;
}

std::string AutoplaySession::SaveMapScene() {
    GameMode_Save* survival = DataLoader::isLoaded ? Survival() : nullptr;
    return "FormGamePlay_" + std::to_string(survival ? std::max(survival->idMap, 0) : 0);
}

bool AutoplaySession::MenuUp(const std::string& scene) const {
    GUIManager* gui = GUIManager::instance.get();
    return gui && gui->formGamePlay && gui->formGamePlay->isOpened &&
           gui->formGamePlay->isMainMenu && !gui->async && gui->obj_BlockInput &&
           !gui->obj_BlockInput->activeSelf() && SceneManager::activeSceneName() == scene;
}

bool AutoplaySession::WaitForMenu(const std::string& scene) {
    AwaitRemoteConfig();
    bool elsewhere = false;
    RunUntil([&] {
        GUIManager* gui = GUIManager::instance.get();
        elsewhere = SceneManager::activeSceneName() != scene && gui && gui->formGamePlay &&
                    gui->formGamePlay->isOpened && !gui->async;
        return elsewhere || MenuUp(scene);
    });
    return !elsewhere && MenuUp(scene);
}

bool AutoplaySession::ReachSaveMenu() {
    return DataLoader::isLoaded && WaitForMenu(SaveMapScene());
}

void AutoplaySession::Report(std::FILE* out, const std::string& line, bool won, bool timedOut,
                             int kills, double seconds, Tally& tally) {
    std::fprintf(out, "%s\n", line.c_str());
    std::fflush(out);
    ++tally.played;
    tally.wins += won;
    tally.unfinished += timedOut;
    tally.kills += kills;
    tally.seconds += seconds;
}

std::string AutoplaySession::SpeedLine(double simStart,
                                       std::chrono::steady_clock::time_point wallStart) const {
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    char text[96];
    std::snprintf(text, sizeof text, "speed: %.0f simulated seconds per wall second",
                  (simulated_ - simStart) / std::max(wall, 1e-9));
    return text;
}

AutoplaySession::Career AutoplaySession::ReadCareer() {
    Career c;
    if (!DataLoader::gameSave) return c;
    const GameSave& save = *DataLoader::gameSave;
    c.gold = int64_t(save.gold) + save.goldIcrease;
    c.rank = save.rank;
    c.weapons = WeaponShopper::owned();
    c.skins = SkinShopper::Owned();
    return c;
}

std::string AutoplaySession::CareerLine(const Totals& t, const Career& start, const Career& end) {
    char text[320];
    std::snprintf(text, sizeof text,
                  "career: gold earned %lld (%d x3 videos), %lld spent on %d gold revives, "
                  "%d video revives; gold %lld -> %lld, rank %d -> %d",
                  static_cast<long long>(t.goldEarned), t.x3Videos,
                  static_cast<long long>(t.goldSpent), t.goldRevives, t.videoRevives,
                  static_cast<long long>(start.gold), static_cast<long long>(end.gold), start.rank,
                  end.rank);
    return text;
}

std::string AutoplaySession::OwnsLine() const {
    char text[128];
    std::snprintf(text, sizeof text, "owns: weapons %d (%lld gold), skins %d (%lld gold)",
                  WeaponShopper::owned(), static_cast<long long>(weaponShopper_.goldSpent()),
                  SkinShopper::Owned(), static_cast<long long>(shopper_.goldSpent()));
    return text;
}

// The weapon shop is the shopper's while it is open.
void AutoplaySession::ShopWeapons() {
    weaponShopper_.Reset();
    for (int i = 0; i < kWaitFrames; ++i) {
        GUIManager* gui = GUIManager::instance.get();
        const bool shopping = gui && gui->popup_Weapon && gui->popup_Weapon->isOpened;
        if (!shopping && answerer_.Step(simulated_)) {
            Frame(true);
            continue;
        }
        if (weaponShopper_.Step(simulated_)) return;
        Frame(true);
    }
}
