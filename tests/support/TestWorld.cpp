/*
 * Builds an engine that tests step by hand, on a data folder that is either temporary or handed
 * in. Both constructors end in Open, which sets the process-wide state first and creates the
 * engine after it. As that state is shared, worlds should follow one another rather than overlap.
 * The destructor takes the engine down before it closes the settings and removes the folder.
 */
#include "TestWorld.h"

#include <cstdlib>
#include <filesystem>

#include "platform/PlatformSystems.h"
#include "platform/device/Device.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/HttpClient.h"
#include "platform/storage/StoredSettings.h"

#ifndef ARENA_CONTENT_DIR
// This fallback is relative, so it depends on the working directory of the test run.
#define ARENA_CONTENT_DIR "content"
#endif

TestWorld::TestWorld(uint64_t seed) {
    std::string pattern = (std::filesystem::temp_directory_path() / "arena-test-XXXXXX").string();
    // mkdtemp replaces the X's inside `pattern` itself, so the string holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    dataFolder_ = pattern;
    Open(seed);
}

TestWorld::TestWorld(uint64_t seed, const std::string& dataFolder)
    : dataFolder_(dataFolder), ownsFolder_(false) {
    Open(seed);
}

void TestWorld::Open(uint64_t seed) {
    Debug::SetEchoToStderr(std::getenv("ARENA_TEST_LOG") != nullptr);
    Application::SetDataPath(dataFolder_);
    Application::SetContentPath(ARENA_CONTENT_DIR);
    Application::ClearQuit();
    Device::SetPlatform(RuntimePlatform::LinuxPlayer);
    Device::LoadIdentity(dataFolder_);
    StoredSettings::Open(dataFolder_);
    Random::InitState(seed);
    // Tests never reach past this machine, whatever the content names.
    HttpClient::SetLoopbackOnly(true);
    engine_ = std::make_unique<Engine>();
    // The engine owns the backend; this plain pointer is valid as long as engine_ is.
    backend_ = engine_->AddSystem(std::make_unique<HeadlessBackend>());
    InstallPlatformSystems(*engine_);
}

TestWorld::~TestWorld() {
    engine_.reset();
    StoredSettings::Close();
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    if (ownsFolder_) std::filesystem::remove_all(dataFolder_, ec);
}

void TestWorld::Frame(double dt) {
    engine_->Frame(dt);
}

// The count rounds down: 0.05 s in frames of 0.02 s is 2.5, so two frames run and the half is
// dropped.
void TestWorld::Step(double seconds, double frame) {
    // Whole frames; a remainder under 1% of a frame is float noise.
    int64_t n = static_cast<int64_t>(seconds / frame + 0.01);
    for (int64_t i = 0; i < n; ++i) engine_->Frame(frame);
}

void TestWorld::LoadScene(const std::string& name) {
    SceneManager::LoadScene(name);
    engine_->Frame(1.0 / 60.0);
}
