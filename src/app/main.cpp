/*
 * Turns the command line into a single run of the game. Options, replay, data folder and recording
 * are settled first, then the process-wide settings and content, and only then is an engine built
 * with a headless or a window backend. That engine serves a match dump, a bot run or the ordinary
 * main loop. Errors found here exit with 2 for bad input, 3 for unusable content and 1 for other
 * failures. Once the stored settings are open, each return closes them and then the log.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/AutoplayRunner.h"
#include "app/CommandLine.h"
#include "app/ContentFolder.h"
#include "app/MainLoop.h"
#include "app/MatchDump.h"
#include "app/ReplayValues.h"
#include "app/ZombieCityRunner.h"
#include "persistence/GameContent.h"
#include "persistence/SaveDate.h"
#include "platform/PlatformSystems.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/device/Device.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputRecording.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/DebugConsole.h"
#include "platform/ui/FontFileCheck.h"
#include "scenes/MatchScene.h"
#include "scenes/ScreenScene.h"
#include "services/AdNetworkSettings.h"

namespace {

// Makes a new, uniquely named folder and returns its path, or an empty string on failure. mkdtemp
// writes the final name over the X characters in place, so pattern itself becomes the result.
std::string AutoplayDataFolder() {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "arena-autoplay-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) return {};
    return pattern;
}

// The error code keeps remove_all from throwing; a failed removal is ignored and does not alter
// the exit code.
void RemoveAutoplayDataFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = CommandLine::Parse(argc, argv, error);
    if (!cl) {
        std::fprintf(stderr, "arena: %s\nrun 'arena --help' for the options\n", error.c_str());
        return 2;
    }
    if (cl->help) {
        std::printf("%s", CommandLine::Usage().c_str());
        return 0;
    }
    if (cl->version) {
        std::printf("arena %s\n", Device::appVersion().c_str());
        return 0;
    }
    // The window's font goes to a baker that trusts it: a file it cannot
    // read safely is refused here, like a bad option.
    if (!cl->headless) {
        std::vector<uint8_t> font;
        std::string problem = FontFileCheck::Read(cl->font, font);
        if (!problem.empty()) {
            std::fprintf(stderr, "arena: %s\n", problem.c_str());
            return 2;
        }
    }
    const std::string content = cl->content.empty() ? ContentFolder::Default() : cl->content;
    // A replay sets the run up as its recording says; the save clock starts
    // where the recorded one did.
    std::optional<InputRecording> replay;
    LocalDateTime clockStart = SaveDate::Now();
    if (!cl->replay.empty()) {
        replay = InputRecording::Read(cl->replay, error);
        // Apply runs only if the recording was read, and it has to come before the code below,
        // which takes the seed, data folder and backend from cl.
        if (!replay || !ReplayValues::Apply(*replay, ReplayValues::ContentHash(content), *cl,
                                            clockStart, error)) {
            std::fprintf(stderr, "arena: %s\n", error.c_str());
            return 2;
        }
    }
    // The bot plays on a fresh save unless told where one is: the same seed
    // then gives the same matches, and the player's own save is untouched.
    std::string throwaway;
    if (cl->autoplay && cl->dataDir.empty()) {
        // throwaway stays empty unless a folder is made here, and the later removals test it, so a
        // folder named on the command line is not deleted.
        throwaway = AutoplayDataFolder();
        if (throwaway.empty()) {
            std::fprintf(stderr, "arena: cannot make a data folder for --autoplay\n");
            return 1;
        }
        cl->dataDir = throwaway;
        if (!cl->seed) cl->seed = 1;
    }
    std::string data = DataFolder::Resolve("arena", cl->dataDir);
    // Restoring comes before the recorder opens and before the settings are loaded, so both start
    // from the replay's data.
    if (replay && !ReplayValues::RestoreData(*replay, data, error)) {
        std::fprintf(stderr, "arena: %s\n", error.c_str());
        if (!throwaway.empty()) RemoveAutoplayDataFolder(throwaway);
        return 2;
    }
    InputRecorder recorder;
    if (!cl->record.empty() &&
        !recorder.Open(cl->record,
                       ReplayValues::Of(*cl, clockStart, ReplayValues::ContentHash(content), data),
                       error)) {
        std::fprintf(stderr, "arena: %s\n", error.c_str());
        if (!throwaway.empty()) RemoveAutoplayDataFolder(throwaway);
        return 2;
    }
    Application::SetDataPath(data);
    Application::SetContentPath(content);
    Debug::OpenLogFile(data + "/arena.log");
    if (!cl->platform.empty()) Device::SetPlatform(*ParsePlatform(cl->platform));
    Device::LoadIdentity(data);
    StoredSettings::Open(data);
    // Without a seed the game's generator is left as it is, while the bot runners below fall back
    // to 1 for their own.
    if (cl->seed) Random::InitState(*cl->seed);
    // Content the game cannot run with stops it before the first scene.
    if (!GameContent::Load(Application::contentPath(), error) ||
        !MatchScene::CheckLayouts(Application::contentPath(), error)) {
        std::fprintf(stderr, "arena: %s\n", error.c_str());
        Debug::LogError(error);
        StoredSettings::Close();
        Debug::CloseLogFile();
        return 3;
    }
    AdNetworkSettings::Apply();

    // Lives outside the block because it is printed after the engine has been destroyed.
    RunStats stats;
    {
        Engine engine;
        // The engine owns the backend; these are plain pointers to it, and just one of them gets
        // set.
        HeadlessBackend* headless = nullptr;
        SdlBackend* sdl = nullptr;
        if (cl->headless) {
            headless = engine.AddSystem(std::make_unique<HeadlessBackend>());
        } else {
            SdlBackend::Options window;
            window.width = cl->windowWidth;
            window.height = cl->windowHeight;
            window.fullscreen = cl->fullscreen;
            window.vsync = cl->vsync;
            window.fontPath = cl->font;
            window.contentPath = Application::contentPath();
            window.screenshotPath = cl->screenshot;
            // The frame limit doubles as the frame to capture, so frames must hold a value
            // whenever a screenshot path is given.
            if (!cl->screenshot.empty()) window.screenshotFrame = *cl->frames;
            auto backend = SdlBackend::Create(window, error);
            if (!backend) {
                // Searching backwards from position 0 makes this a prefix test: the hint is added
                // only when the message starts with these words.
                bool noDisplay = error.rfind("no display", 0) == 0;
                std::fprintf(stderr, "arena: %s%s\n", error.c_str(),
                             noDisplay ? "; run with --headless, or under xvfb-run -a" : "");
                StoredSettings::Close();
                Debug::CloseLogFile();
                return 1;
            }
            sdl = engine.AddSystem(std::move(backend));
        }
        InstallPlatformSystems(engine);
        if (cl->console) DebugConsole::Allow();
        MatchScene::Register();
        if (cl->dumpMatch) {
            int code = MatchDump::Run(engine, *cl->dumpMatch, stdout);
            engine.NotifyQuit();
            StoredSettings::Close();
            Debug::CloseLogFile();
            return code;
        }
        ScreenScene::Register();
        if (cl->autoplay) {
            int code = 0, unfinished = 0;
            // Set both when recording and when replaying, so that the two runs are configured
            // alike.
            const bool steady = replay || !cl->record.empty();
            // The scripted pointer belongs to the headless backend, so a bot run needs headless to
            // be set. The events are passed by address and stay valid, as replay outlives the
            // engine.
            if (replay) headless->pointer().Replay(&replay->events);
            if (!cl->record.empty()) headless->pointer().Record(&recorder);
            // The save clock stands still at clockStart for the whole run, so dates do not depend
            // on how long the run takes in real time.
            SaveDate::SetClock([clockStart] { return clockStart; });
            if (cl->zombieCity) {
                ZombieCityRunner runner(engine, headless->pointer(), cl->seed.value_or(1));
                runner.steadyConfig = steady;
                code = runner.Run(*cl->autoplay, cl->fast, stdout);
                unfinished = runner.tally().unfinished;
            } else {
                AutoplayRunner runner(engine, headless->pointer(), cl->seed.value_or(1));
                runner.steadyConfig = steady;
                code = runner.Run(*cl->autoplay, cl->scene, cl->fast, stdout);
                unfinished = runner.tally().unfinished;
            }
            engine.NotifyQuit();
            // The recorder is detached before it is closed, so the pointer no longer holds it when
            // the recording is finished.
            headless->pointer().Record(nullptr);
            if (!recorder.Close(error)) {
                std::fprintf(stderr, "arena: %s\n", error.c_str());
                // A failed close turns a 0 into 1 but does not hide a code the run already
                // returned.
                code = code ? code : 1;
            } else if (!cl->record.empty() && (code || unfinished)) {
                // A soak passes --record beside its log: the failure says where.
                const std::string what =
                    code ? "the run failed"
                         : "the run left " + std::to_string(unfinished) + " unfinished";
                std::fprintf(stderr, "arena: %s; its replay is %s\n", what.c_str(),
                             cl->record.c_str());
            }
            StoredSettings::Close();
            Debug::CloseLogFile();
            // Comes after the settings and the log are closed, because both were opened inside
            // this folder.
            if (!throwaway.empty()) RemoveAutoplayDataFolder(throwaway);
            return code;
        }
        std::string first = cl->scene.empty() ? ScreenScene::kStartUpScene : cl->scene;
        // Checked before loading, so a mistyped scene name ends with a message and the code for
        // bad input.
        if (!SceneManager::IsRegistered(first)) {
            std::fprintf(stderr, "arena: no scene named %s\n", first.c_str());
            StoredSettings::Close();
            Debug::CloseLogFile();
            return 2;
        }
        SceneManager::LoadScene(first);
        stats = MainLoop::Run(engine, cl->fast, cl->seconds, cl->frames);
        engine.NotifyQuit();
        // sdl is null in a headless run, so only a window run can fail for a missing screenshot.
        if (sdl && !cl->screenshot.empty() && !sdl->screenshotWritten()) {
            std::fprintf(stderr, "arena: the screenshot %s was not written (see the log)\n",
                         cl->screenshot.c_str());
            StoredSettings::Close();
            Debug::CloseLogFile();
            return 1;
        }
    }
    StoredSettings::Close();
    // The casts make the arguments match the format whatever integer widths RunStats uses.
    std::printf("simulated %lld frames and %llu fixed steps (%.2f s)\n",
                static_cast<long long>(stats.frames),
                static_cast<unsigned long long>(stats.fixedSteps), stats.simulatedSeconds);
    Debug::CloseLogFile();
    return 0;
}
