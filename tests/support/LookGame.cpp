/*
 * Gives a look tool a temporary data folder and loads the content into it; teardown closes the
 * settings store before deleting the folder it was opened on.
 */
#include "LookGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "persistence/GameContent.h"
#include "platform/engine/Application.h"
#include "platform/storage/StoredSettings.h"

LookGame::LookGame(const char* tool, const std::string& contentPath) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(tool) + "-XXXXXX")).string();
    // mkdtemp creates the folder and writes its name over the six X characters, so it needs a
    // writable string.
    data_ = mkdtemp(pattern.data());
    Application::SetContentPath(contentPath);
    Application::SetDataPath(data_);
    StoredSettings::Open(data_);
    std::string error;
    if (!GameContent::Load(contentPath, error)) {
        std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
        return;
    }
    GameContent::instance().gameManager.isSkipTut = true;
    ok_ = true;
}

LookGame::~LookGame() {
    StoredSettings::Close();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
}
