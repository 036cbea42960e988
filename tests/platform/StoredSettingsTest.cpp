#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestWorld.h"
#include "platform/engine/LogCapture.h"
#include "platform/storage/StoredSettings.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(StoredSettings, ValuesSurviveAReopen) {
    TestWorld world;
    StoredSettings::SetInt("Vibrate", 1);
    StoredSettings::SetString("GameSave", "{\"a\":\"中文\"}");
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::Open(world.dataFolder());
    EXPECT_EQ(StoredSettings::GetInt("Vibrate"), 1);
    EXPECT_EQ(StoredSettings::GetString("GameSave"), "{\"a\":\"中文\"}");
    EXPECT_FALSE(StoredSettings::HasKey("missing"));
    EXPECT_EQ(StoredSettings::GetInt("GameSave", 5), 5);  // wrong kind reads as the default
    StoredSettings::DeleteKey("Vibrate");
    EXPECT_FALSE(StoredSettings::HasKey("Vibrate"));
}

TEST(StoredSettings, AWriteInterruptedBeforeTheRenameLosesNothing) {
    TestWorld world;
    StoredSettings::SetInt("gold", 100);
    ASSERT_TRUE(StoredSettings::Save());
    // A crash mid-write leaves a half temp file beside the good one.
    WriteFile(StoredSettings::path() + ".tmp", "{\"gold\": 99");
    StoredSettings::Open(world.dataFolder());
    EXPECT_EQ(StoredSettings::GetInt("gold"), 100);
    // ... and between the two renames only the backup exists.
    StoredSettings::SetInt("gold", 200);
    ASSERT_TRUE(StoredSettings::Save());
    fs::remove(StoredSettings::path());
    StoredSettings::Open(world.dataFolder());
    EXPECT_EQ(StoredSettings::GetInt("gold"), 100);
}

TEST(StoredSettings, ACorruptFileIsMovedAsideAndTheBackupRead) {
    TestWorld world;
    StoredSettings::SetInt("gold", 100);
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::SetInt("gold", 150);
    ASSERT_TRUE(StoredSettings::Save());  // the 100 is now the backup
    std::string file = StoredSettings::path();
    WriteFile(file, "not json at all");

    LogCapture log;
    StoredSettings::Open(world.dataFolder());
    EXPECT_EQ(StoredSettings::GetInt("gold"), 100);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be read"));
    int asideCount = 0;
    for (auto& entry : fs::directory_iterator(world.dataFolder())) {
        if (entry.path().filename().string().find("settings.json.unreadable-") == 0) {
            ++asideCount;
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(text, "not json at all");
        }
    }
    EXPECT_EQ(asideCount, 1);
}

}  // namespace
