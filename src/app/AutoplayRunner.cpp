#include "app/AutoplayRunner.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "bot/ScreenPresser.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/GameModeId.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "scenes/ScreenScene.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"

namespace {

// Exactly one character may follow the prefix, so "FormGamePlay_2" gives 2 when the content lists
// at least three maps, while "FormGamePlay_10" fails on its length and a letter falls outside the
// range. Everything rejected gives -1.
int MapOfScene(const std::string& scene) {
    const std::string prefix = "FormGamePlay_";
    if (scene.rfind(prefix, 0) != 0 || scene.size() != prefix.size() + 1) return -1;
    int map = scene.back() - '0';
    return map >= 0 && map < static_cast<int>(GameContent::instance().listMap.size()) ? map : -1;
}

// The scene's input block is down: a press now reaches the arena.
bool TakesInput() {
    GUIManager* gui = GUIManager::instance.get();
    return gui && gui->obj_BlockInput && !gui->obj_BlockInput->activeSelf() && !gui->async;
}

// The match of `scene` runs and the arena takes the player's input.
bool MatchUnderWay(const std::string& scene) {
    return SceneManager::activeSceneName() == scene && GameManager::instance &&
           GameManager::instance->isGameRunning && TakesInput();
}

}  // namespace

AutoplayRunner::AutoplayRunner(Engine& engine, ScriptedPointer& pointer, uint64_t seed)
    : AutoplaySession(engine, pointer, seed) {}

// The main menu of `scene` with the save's Survival record on `map`. After
// a match its end brings the menu back on its own; otherwise the scene is
// loaded (again when the menu set the match up for another map).
bool AutoplayRunner::ReachMenu(const std::string& scene, int map) {
    // A match called off as unfinished is still running: nothing brings the menu back.
    bool reload = GameManager::instance && GameManager::instance->isGameRunning;
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool here = !reload && SceneManager::activeSceneName() == scene;
        if (DataLoader::isLoaded) {
            DataLoader::gameSave->idMode = GameModeId::Survival;
            if (GameMode_Save* survival = Survival(); survival && survival->idMap != map) {
                survival->idMap = map;
                here = false;
            }
        }
        if (!here && !LoadScene(scene)) return false;
        reload = true;
        // The first arena after the tutorial starts its match by itself.
        AwaitRemoteConfig();
        if (RunUntil([&] { return MatchUnderWay(scene) || MenuUp(scene); }) && MatchUnderWay(scene))
            return true;
        if (!WaitForMenu(scene)) continue;
        if (GameMode_Save* survival = Survival(); survival && survival->idMap == map) return true;
    }
    return false;
}

// Play, as the player presses it: the menu set the match up behind itself.
// A popup may open over the menu first; the player answers it.
bool AutoplayRunner::TapPlay() {
    GameManager& gm = *GameManager::instance;
    GUIManager& gui = *GUIManager::instance;
    double lastTap = -1;
    shopper_.Visit();
    return RunUntil([&] {
        if (gm.isGameRunning) return true;
        if (!shopper_.Step(simulated_) && !answerer_.Step(simulated_) &&
            simulated_ - lastTap >= PopupAnswerer::kTapEvery &&
            ScreenPresser(pointer_).TapNamed(gui.formGamePlay->gameObject(), "BtnStart"))
            lastTap = simulated_;
        return false;
    });
}

bool AutoplayRunner::StartMatch(const std::string& scene) {
    const int map = MapOfScene(scene);
    if (map < 0 || !ReachMenu(scene, map)) return false;
    if (!careerStart_) careerStart_ = ReadCareer();
    if (MatchUnderWay(scene)) return true;
    ShopWeapons();
    return TapPlay();
}

std::optional<AutoplayRunner::Result> AutoplayRunner::PlayMatch(const std::string& scene,
                                                                bool fast) {
    if (!DataLoader::isLoaded && scene.empty() && !LoadScene("FormGamePlay_0")) return std::nullopt;
    const std::string name = scene.empty() ? SaveMapScene() : scene;
    // The first match after the tutorial is under way already, on the save's map.
    const bool running =
        std::exchange(firstMatchRunning_, false) && SceneManager::activeSceneName() == name;
    if (running && !careerStart_) careerStart_ = ReadCareer();
    if (!running && !StartMatch(name)) return std::nullopt;

    Result r;
    r.map = MapOfScene(name);
    const int32_t goldBefore = DataLoader::gameSave->gold;
    const int32_t rankBefore = DataLoader::gameSave->rank;
    PlayToTheEnd(r, fast);
    if (r.timedOut) return r;
    const Booked booked = LeaveResults();
    r.goldBooked = booked.gold;
    r.x3 = booked.x3;
    Book(r, rankBefore);
    r.goldSpent = std::max(goldBefore - DataLoader::gameSave->gold, 0);
    return r;
}

void AutoplayRunner::PlayToTheEnd(Result& r, bool fast) {
    GUIManager& gui = *GUIManager::instance;
    PlayerController& player = *gui.playerInstance;
    const double start = simulated_;
    const auto wallStart = std::chrono::steady_clock::now();
    // The callback runs when the player is alive again, and the player's flag at that moment
    // decides which counter goes up.
    r.timedOut = !Fight(matchLimit, fast, nullptr,
                        [&] { ++(player.isReborn_VideoAds ? r.videoRevives : r.goldRevives); });
    r.seconds = simulated_ - start;
    r.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    r.won = !r.timedOut && player.Hp > 0;
    // Places count from 0. When topPlayerSurrvival is 99, the number of opponents left serves
    // instead: dying with 4 left gives place 4, printed as 5.
    r.place = r.won ? 0
                    : std::max(player.topPlayerSurrvival == 99 ? gui.amountAILeft
                                                               : player.topPlayerSurrvival,
                               0);
    r.kills = player.kill_Exp;
    r.level = player.level;
    r.pointGold = player.point_gold;
}

// The records the results booked in the save.
void AutoplayRunner::Book(Result& r, int32_t rankBefore) {
    // Without a rise, rankUp stays -1 and the line leaves the rank out.
    if (DataLoader::gameSave->rank > rankBefore) r.rankUp = DataLoader::gameSave->rank;
    // ReachMenu put the record on this match's map, so a higher idMap now means that the match
    // moved it on.
    const GameMode_Save* survival = Survival();
    r.unlockedMap = survival && survival->idMap > r.map;
}

std::string AutoplayRunner::Line(int number, const Result& r) {
    char text[256];
    const std::string rankUp = r.rankUp >= 0 ? ", rank " + std::to_string(r.rankUp) : "";
    const char* revived = r.goldRevives && r.videoRevives ? ", revived by gold and video"
                          : r.goldRevives                 ? ", revived by gold"
                          : r.videoRevives                ? ", revived by video"
                                                          : "";
    std::snprintf(text, sizeof text,
                  "match %d: map %d, %s, place %d, kills %d, level %d, %.1f s, gold +%d%s%s%s%s",
                  number, r.map,
                  r.timedOut ? "unfinished"
                  : r.won    ? "won"
                             : "lost",
                  r.place + 1, r.kills, r.level, r.seconds, r.goldBooked, r.x3 ? " (x3)" : "",
                  revived, rankUp.c_str(), r.unlockedMap ? ", map unlocked" : "");
    return text;
}

bool AutoplayRunner::PlayTutorial(bool fast, std::string& line) {
    line.clear();
    if (DataLoader::isLoaded && DataLoader::gameSave->isTutCompleted) return true;
    SceneManager::LoadScene(ScreenScene::kStartUpScene);
    AwaitRemoteConfig();
    // The start-up scene waits for its services, then the course behind its cover.
    const bool started = RunUntil(
        [] {
            return SceneManager::activeSceneName() == "FormTutorial" && GameManager::instance &&
                   GameManager::instance->isGameRunning && GUIManager::instance->playerInstance &&
                   TakesInput();
        },
        kWaitFrames * 3);
    // The start-up scene found the tutorial done after all.
    if (!started) return DataLoader::isLoaded && DataLoader::gameSave->isTutCompleted;
    const double start = simulated_;
    const bool ended = Fight(tutorialLimit, fast, nullptr, nullptr);
    const double seconds = simulated_ - start;
    if (!ended) return false;
    // The exit moves the mode on at once; the results do it when they show.
    const bool results = DataLoader::gameSave->idMode == GameModeId::Tutorial;
    int kills = 0;
    if (PlayerController* player = GUIManager::instance->playerInstance.get())
        kills = player->kill_Exp;
    if (results) LeaveResults();
    // The arena after the tutorial starts its first match at once; the
    // player's finger goes down once the screen takes input.
    firstMatchRunning_ = RunUntil([] {
        return SceneManager::activeSceneName() == SaveMapScene() && GameManager::instance &&
               GameManager::instance->isGameRunning && TakesInput();
    });
    char text[128];
    std::snprintf(text, sizeof text, "tutorial: finished by %s, kills %d, %.1f s",
                  results ? "every opponent down" : "the exit", kills, seconds);
    line = text;
    return DataLoader::gameSave->isTutCompleted;
}

int AutoplayRunner::Run(int matches, const std::string& scene, bool fast, std::FILE* out) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double simStart = simulated_;
    std::string tutorial;
    if (!PlayTutorial(fast, tutorial)) {
        std::fprintf(stderr, "arena: the bot did not finish the tutorial\n");
        return 1;
    }
    if (!tutorial.empty()) std::fprintf(out, "%s\n", tutorial.c_str());
    int unlocked = 0;
    double places = 0;
    Totals totals;
    for (int i = 1; i <= matches; ++i) {
        std::optional<Result> r = PlayMatch(scene, fast);
        if (!r) {
            std::fprintf(stderr, "arena: cannot set up a match on %s\n",
                         scene.empty() ? "the save's map" : scene.c_str());
            return 1;
        }
        Report(out, Line(i, *r), r->won, r->timedOut, r->kills, r->seconds, tally_);
        unlocked += r->unlockedMap;
        places += r->place + 1;
        totals.goldEarned += r->goldBooked;
        totals.goldSpent += r->goldSpent;
        totals.x3Videos += r->x3;
        totals.goldRevives += r->goldRevives;
        totals.videoRevives += r->videoRevives;
    }
    // The player stops at the next menu, which has paid the last gold.
    ReachSaveMenu();
    std::fprintf(out,
                 "summary: %d matches, win rate %.0f%%, mean place %.2f, mean kills %.2f, "
                 "mean match %.1f s, %d unfinished\n",
                 tally_.played, 100 * tally_.Mean(tally_.wins), tally_.Mean(places),
                 tally_.Mean(tally_.kills), tally_.Mean(tally_.seconds), tally_.unfinished);
    std::fprintf(out, "%s, maps unlocked %d; %s\n",
                 CareerLine(totals, careerStart_.value_or(Career{}), ReadCareer()).c_str(),
                 unlocked, OwnsLine().c_str());
    std::fprintf(out, "%s\n", SpeedLine(simStart, wallStart).c_str());
    return 0;
}
