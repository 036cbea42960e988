/*
 * Holds the process-wide settings in one static that is built on first use with the defaults in
 * AppState. The setters store what they are given without checking it, and a quit request stays
 * set until ClearQuit.
 */
#include "platform/engine/Application.h"

#include <atomic>
#include <filesystem>

namespace {
struct AppState {
    int targetFrameRate = 60;
    bool vSync = true;
    // Atomic, unlike the other fields, so another thread may call Quit while the loop polls
    // quitRequested.
    std::atomic<bool> quit{false};
    std::string dataPath = ".";
    std::string contentPath = "content";
};
AppState& State() {
    static AppState state;
    return state;
}
}  // namespace

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
bool Application::vSync() {
    return State().vSync;
}
void Application::SetVSync(bool on) {
    State().vSync = on;
}
void Application::Quit() {
    State().quit = true;
}
bool Application::quitRequested() {
    return State().quit;
}
void Application::ClearQuit() {
    State().quit = false;
}
const std::string& Application::dataPath() {
    return State().dataPath;
}
void Application::SetDataPath(std::string path) {
    State().dataPath = std::move(path);
}
const std::string& Application::contentPath() {
    return State().contentPath;
}
void Application::SetContentPath(std::string path) {
    State().contentPath = std::move(path);
}

std::string Application::temporaryCachePath() {
    std::filesystem::path p = std::filesystem::path(State().dataPath) / "cache";
    std::error_code ec;
    // With an error_code this does not throw; the path is returned even if the folder could not be
    // made.
    std::filesystem::create_directories(p, ec);
    return p.string();
}
