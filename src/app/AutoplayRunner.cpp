#include "app/AutoplayRunner.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "bot/Bot.h"
#include "bot/ScreenPresser.h"
#include "match/GameManager.h"
#include "match/PlayerController.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/RenderSystem.h"
#include "screens/FormGamePlay.h"
#include "screens/GUIManager.h"
#include "screens/PopupBase.h"
#include "services/FireBaseManager.h"

namespace {

constexpr double kDeclineRevive = 1.5;  // seconds after the player's death

int MapOfScene(const std::string& scene) {
    const std::string prefix = "FormGamePlay_";
    if (scene.rfind(prefix, 0) != 0 || scene.size() != prefix.size() + 1) return -1;
    int map = scene.back() - '0';
    return map >= 0 && map < static_cast<int>(GameContent::instance().listMap.size()) ? map : -1;
}

GameMode_Save* Survival() {
    auto& modes = DataLoader::gameSave->gameMode;
    return modes && modes->size() > 1 ? &(*modes)[1] : nullptr;
}

}  // namespace

AutoplayRunner::AutoplayRunner(Engine& engine, ScriptedPointer& pointer, uint64_t seed)
    : engine_(engine), pointer_(pointer), seed_(seed) {
    // Nobody sees the fighters' poses or their labels.
    if (auto* render = engine.GetSystem<RenderSystem>()) {
        render->posesRigs = false;
        render->placesLabels = false;
    }
}

void AutoplayRunner::Frame(bool fast) {
    if (!fast) std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    engine_.Frame(kFrame);
    simulated_ += kFrame;
}

bool AutoplayRunner::MenuUp(const std::string& scene) const {
    GUIManager* gui = GUIManager::instance.get();
    return gui && gui->formGamePlay && gui->formGamePlay->isOpened &&
           gui->formGamePlay->isMainMenu && !gui->async && gui->obj_BlockInput &&
           !gui->obj_BlockInput->activeSelf() && SceneManager::activeSceneName() == scene;
}

bool AutoplayRunner::WaitForMenu(const std::string& scene) {
    AwaitRemoteConfig();
    for (int i = 0; i < kMenuWaitFrames; ++i) {
        if (MenuUp(scene)) return true;
        if (GUIManager* gui = GUIManager::instance.get()) {
            Dismiss(gui->popup_Rate.get(), "BtnClose");
            Dismiss(gui->popup_Offer.get(), "BtnClose");
        }
        if (SceneManager::activeSceneName() != scene && GUIManager::instance &&
            GUIManager::instance->formGamePlay && GUIManager::instance->formGamePlay->isOpened &&
            !GUIManager::instance->async)
            return false;  // the menu came back in another arena
        Frame(true);
    }
    return MenuUp(scene);
}

// The first menu waits for the remote configuration, which completes on
// another thread: waiting for it in real time, without running frames, keeps
// the frame it opens on, and so a seeded run, the same every time.
void AutoplayRunner::AwaitRemoteConfig() {
    FireBaseManager* fb = FireBaseManager::me.get();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (fb && !fb->is_result_fetch_result && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// The main menu of `scene` with the save's Survival record on `map`. After
// a match its end brings the menu back on its own; otherwise the scene is
// loaded (again when the menu set the match up for another map).
bool AutoplayRunner::ReachMenu(const std::string& scene, int map) {
    // A match called off as unfinished is still running: nothing brings the menu back.
    bool reload = GameManager::instance && GameManager::instance->isGameRunning;
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool here = !reload && SceneManager::activeSceneName() == scene;
        if (DataLoader::isLoaded) {
            DataLoader::gameSave->idMode = 1;
            if (GameMode_Save* survival = Survival(); survival && survival->idMap != map) {
                survival->idMap = map;
                here = false;
            }
        }
        if (!here && !LoadArena(scene)) return false;
        reload = true;
        if (!WaitForMenu(scene)) continue;
        if (GameMode_Save* survival = Survival(); survival && survival->idMap == map) return true;
    }
    return false;
}

bool AutoplayRunner::LoadArena(const std::string& scene) {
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

std::optional<AutoplayRunner::Result> AutoplayRunner::PlayMatch(const std::string& scene,
                                                                bool fast) {
    std::string name = scene;
    if (name.empty()) {
        if (!DataLoader::isLoaded) {
            if (!LoadArena("FormGamePlay_0")) return std::nullopt;
        }
        GameMode_Save* survival = Survival();
        name = "FormGamePlay_" + std::to_string(survival ? std::max(survival->idMap, 0) : 0);
    }
    const int map = MapOfScene(name);
    if (map < 0) return std::nullopt;
    if (!ReachMenu(name, map)) return std::nullopt;

    GameManager& gm = *GameManager::instance;
    GUIManager& gui = *GUIManager::instance;
    GameSave& save = *DataLoader::gameSave;
    // Play, as the player presses it: the menu set the match up behind itself.
    // An offer may open over the menu first; the player closes it.
    for (int i = 0; i < kMenuWaitFrames && !gm.isGameRunning; ++i) {
        Dismiss(gui.popup_Offer.get(), "BtnClose");
        if (!gui.popup_Offer || !gui.popup_Offer->isOpened)
            if (simulated_ - lastTap_ >= 0.5 &&
                ScreenPresser(pointer_).TapNamed(gui.formGamePlay->gameObject(), "BtnStart"))
                lastTap_ = simulated_;
        Frame(true);
    }
    if (!gm.isGameRunning) return std::nullopt;
    PlayerController& player = *gui.playerInstance;

    Bot bot(pointer_, seed_ + static_cast<uint64_t>(save.playTime));
    Result r;
    r.map = map;
    const double start = simulated_;
    const auto wallStart = std::chrono::steady_clock::now();
    double deadSince = -1;
    while (!gm.isGameEnded) {
        if (simulated_ - start >= matchLimit) {
            r.timedOut = true;
            break;
        }
        if (player.Hp > 0) {
            deadSince = -1;
            bot.Step();
        } else {
            if (deadSince < 0) {
                deadSince = simulated_;
                bot.Reset();
            }
            if (simulated_ - deadSince >= kDeclineRevive)
                Dismiss(gui.popup_Revive.get(), "BtnClose");
        }
        Frame(fast);
    }
    bot.Reset();
    r.seconds = simulated_ - start;
    r.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    r.won = !r.timedOut && player.Hp > 0;
    r.place = r.won ? 0
                    : std::max(player.topPlayerSurrvival == 99 ? gui.amountAILeft
                                                               : player.topPlayerSurrvival,
                               0);
    r.kills = player.kill_Exp;
    r.level = player.level;
    r.pointGold = player.point_gold;
    if (!r.timedOut) LeaveResults();
    return r;
}

void AutoplayRunner::Dismiss(PopupBase* popup, const char* button) {
    if (!popup || !popup->isOpened || simulated_ - lastTap_ < 0.5) return;
    if (ScreenPresser(pointer_).TapNamed(popup->gameObject(), button)) lastTap_ = simulated_;
}

// The results popup shows a moment after the end; its continue button (shown
// after its own delay) leads through the rating offer and an interstitial to
// the next scene.
void AutoplayRunner::LeaveResults() {
    Ref<GUIManager> gui = GUIManager::instance;
    for (int i = 0; i < kMenuWaitFrames && gui && !gui->async; ++i) {
        Dismiss(gui->popup_Rate.get(), "BtnClose");
        Dismiss(gui->popup_EndGame.get(), "TouchToContinue");
        Frame(true);
    }
}

std::string AutoplayRunner::Line(int number, const Result& r) {
    char text[160];
    std::snprintf(text, sizeof text, "match %d: map %d, %s, place %d, kills %d, level %d, %.1f s",
                  number, r.map,
                  r.timedOut ? "unfinished"
                  : r.won    ? "won"
                             : "lost",
                  r.place + 1, r.kills, r.level, r.seconds);
    return text;
}

int AutoplayRunner::Run(int matches, const std::string& scene, bool fast, std::FILE* out) {
    using Clock = std::chrono::steady_clock;
    const auto wallStart = Clock::now();
    const double simStart = simulated_;
    int played = 0, wins = 0, unfinished = 0;
    double places = 0, kills = 0, seconds = 0;
    for (int i = 1; i <= matches; ++i) {
        std::optional<Result> r = PlayMatch(scene, fast);
        if (!r) {
            std::fprintf(stderr, "arena: cannot set up a match on %s\n",
                         scene.empty() ? "the save's map" : scene.c_str());
            return 1;
        }
        std::fprintf(out, "%s\n", Line(i, *r).c_str());
        std::fflush(out);
        ++played;
        wins += r->won;
        unfinished += r->timedOut;
        places += r->place + 1;
        kills += r->kills;
        seconds += r->seconds;
    }
    double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    double n = std::max(played, 1);
    std::fprintf(out,
                 "summary: %d matches, win rate %.0f%%, mean place %.2f, mean kills %.2f, "
                 "mean match %.1f s, %d unfinished\n",
                 played, 100.0 * wins / n, places / n, kills / n, seconds / n, unfinished);
    std::fprintf(out, "speed: %.0f simulated seconds per wall second\n",
                 (simulated_ - simStart) / std::max(wall, 1e-9));
    return 0;
}
