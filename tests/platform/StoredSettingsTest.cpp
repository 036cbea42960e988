/*
 * Runs StoredSettings against real files in the data folder of a TestWorld: settings.json, the
 * .bak holding the record before it, and the .tmp that a save writes first. The settings are
 * reached through static calls, so a second Open on the same folder plays a restart and replaces
 * what was in memory with what the disk holds. The damage tests spoil these files by hand, open,
 * check the values and the log, then save and look at what was kept.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/engine/LogCapture.h"
#include "platform/storage/StoredSettings.h"

namespace fs = std::filesystem;

namespace {

// Replaces any old contents. The stream is a temporary, so the text is flushed and the file closed
// when the statement ends, before StoredSettings opens it.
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
    // The leftover temp file must not be taken for the record: gold is 100, not 99.
    StoredSettings::Open(world.dataFolder());
    EXPECT_EQ(StoredSettings::GetInt("gold"), 100);
    // ... and between the two renames only the backup exists.
    StoredSettings::SetInt("gold", 200);
    // This save makes the file with 100 the backup and puts 200 in its place, so removing
    // settings.json below leaves only the 100 to be found.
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
    // One file must turn up under the new name with the damaged text unchanged: it is moved, not
    // deleted.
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

// Reads the whole file as one string. A file that cannot be opened gives an empty string, as the
// iterator then starts at its end.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The texts of the files named `<prefix>*` in the folder.
std::vector<std::string> KeptAside(const std::string& folder, const std::string& prefix) {
    // A folder is listed in no fixed order, so the callers compare against a single text or
    // against none.
    std::vector<std::string> texts;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            texts.push_back(Slurp(entry.path()));
    return texts;
}

TEST(StoredSettings, ACorruptBackupIsKeptAsideBeforeASaveWouldReplaceIt) {
    const struct {
        const char* name;
        bool withFile;  // a good settings.json beside the bad backup
    } cases[] = {{"BesideAGoodFile", true}, {"Alone", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        const std::string file = (fs::path(world.dataFolder()) / "settings.json").string();
        if (c.withFile) WriteFile(file, R"({"gold": 7})");
        // The closing brace is missing, which makes the backup unreadable as JSON.
        WriteFile(file + ".bak", "{\"gold\": 5");
        LogCapture log;
        StoredSettings::Open(world.dataFolder());
        // With a good file the bad backup does not matter to the values; alone, it leaves nothing
        // to read and the default -1 comes back.
        EXPECT_EQ(StoredSettings::GetInt("gold", -1), c.withFile ? 7 : -1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "settings.json.bak could not be read"));
        ASSERT_TRUE(StoredSettings::Save());
        EXPECT_EQ(KeptAside(world.dataFolder(), "settings.json.bak.unreadable-"),
                  std::vector<std::string>{"{\"gold\": 5"});
    }
}

TEST(StoredSettings, IntegersPast32BitsStopAtTheLimitAndTheFileIsCopiedFirst) {
    TestWorld world;
    const std::string file = (fs::path(world.dataFolder()) / "settings.json").string();
    // Cutting these to 32 bits would give wrong but plausible values: 5000000000 would become
    // 705032704, and 18446744073709551615, which is too large even for a signed 64-bit integer,
    // would become -1.
    const std::string text =
        R"({"big": 5000000000, "small": -5000000000, "huge": 18446744073709551615, "ok": 3})";
    WriteFile(file, text);
    LogCapture log;
    StoredSettings::Open(world.dataFolder());
    EXPECT_EQ(StoredSettings::GetInt("big"), INT_MAX);
    EXPECT_EQ(StoredSettings::GetInt("small"), INT_MIN);
    EXPECT_EQ(StoredSettings::GetInt("huge"), INT_MAX);
    EXPECT_EQ(StoredSettings::GetInt("ok"), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "for big small huge"));
    ASSERT_TRUE(StoredSettings::Save());
    // The copy has to be the original text to the byte, since the limited values no longer tell
    // what the numbers were.
    EXPECT_EQ(KeptAside(world.dataFolder(), "settings.json.before-repair-"),
              std::vector<std::string>{text});
}

// A file's text, or what stands in its place.
std::string Kept(const std::string& path) {
    // symlink_status looks at the entry itself and does not follow a link. A folder gets a fixed
    // text because it cannot be read like a file.
    return fs::is_directory(fs::symlink_status(path)) ? "a folder" : Slurp(path);
}

// A file that cannot be opened may hold the career: nothing is moved aside
// or written over while it could hold the newest record.
TEST(StoredSettings, AFileThatCannotBeOpenedIsLeftAsItIs) {
    // Each case starts with a backup of gold 5 and no settings.json; spoil then changes the
    // folder. A blocked main file lets the backup's 5 be read but stops saving, because the
    // blocked file may be newer. A blocked backup alone gives no value and no saving. Beside a
    // good file it does no harm: 7 is read and saves go on.
    const struct {
        const char* name;
        std::function<void(const std::string& file)> spoil;
        const char* reason;
        int gold;    // read at the start, -1 for none
        bool saves;  // the session writes
    } cases[] = {
        {"AFolderInPlaceOfTheFile", [](const std::string& f) { fs::create_directory(f); },
         "Is a directory", 5, false},
        {"ALinkThatLoops", [](const std::string& f) { fs::create_symlink(f, f); },
         "Too many levels of symbolic links", 5, false},
        {"OnlyABackupThatCannotBeOpened",
         [](const std::string& f) {
             fs::remove(f + ".bak");
             fs::create_directory(f + ".bak");
             fs::remove(f);
         },
         "Is a directory", -1, false},
        {"ABackupThatCannotBeOpenedBesideAGoodFile",
         [](const std::string& f) {
             fs::remove(f + ".bak");
             fs::create_directory(f + ".bak");
             WriteFile(f, R"({"gold": 7})");
         },
         "Is a directory", 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        const std::string file = (fs::path(world.dataFolder()) / "settings.json").string();
        WriteFile(file + ".bak", R"({"gold": 5})");
        fs::remove(file);
        c.spoil(file);
        // status() would follow the looping link and throw; symlink_status reports the link as a
        // link.
        const auto before = fs::symlink_status(file).type();
        const std::string backup = Kept(file + ".bak");

        LogCapture log;
        StoredSettings::Open(world.dataFolder());
        EXPECT_EQ(StoredSettings::GetInt("gold", -1), c.gold);
        EXPECT_TRUE(log.Contains(c.reason)) << c.reason;
        // Comparing with !c.saves checks both ways: the message must appear when saving is off and
        // must be absent when it is on.
        EXPECT_EQ(log.Contains(LogLevel::Error, "nothing is saved this session"), !c.saves);
        StoredSettings::SetInt("gold", 9);
        EXPECT_EQ(StoredSettings::Save(), c.saves);
        StoredSettings::Close();

        // Holds even in the case that saves: the folder stays where the backup would go.
        EXPECT_EQ(Kept(file + ".bak"), backup);
        EXPECT_EQ(KeptAside(world.dataFolder(), "settings.json.unreadable-").size(), 0u);
        for (const char* left : {".tmp", ".bak.tmp"})
            EXPECT_FALSE(fs::exists(fs::symlink_status(file + left))) << left;
        if (c.saves) {
            // The exact text also pins the format: an indent of one space and no newline at the
            // end.
            EXPECT_EQ(Slurp(file), "{\n \"gold\": 9\n}");
        } else {
            EXPECT_EQ(fs::symlink_status(file).type(), before);
        }
    }
}

TEST(StoredSettings, AValueOfTheWrongKindDropsOnlyThatKey) {
    TestWorld world;
    const std::string file = (fs::path(world.dataFolder()) / "settings.json").string();
    // 1.5 is dropped but 3.0 counts as the integer 3, because it is whole. The 100000 nested lists
    // would take as many levels of calls from a parser that recursed once per list, and the log
    // must sum them up as "a list".
    const std::string text = R"({"Vibrate": 1.5, "stray": null, "gold": 7, "whole": 3.0,)"
                             R"( "deep": )" +
                             std::string(100000, '[') + std::string(100000, ']') +
                             R"(, "GameSave": "{}"})";
    WriteFile(file, text);
    // The backup holds a different number, so reading 7 proves that the damaged keys did not cost
    // the whole file.
    WriteFile(file + ".bak", R"({"gold": 5})");
    LogCapture log;
    StoredSettings::Open(world.dataFolder());
    EXPECT_EQ(StoredSettings::GetInt("gold"), 7);
    EXPECT_EQ(StoredSettings::GetInt("whole"), 3);
    EXPECT_EQ(StoredSettings::GetString("GameSave"), "{}");
    for (const char* dropped : {"Vibrate", "stray", "deep"})
        EXPECT_FALSE(StoredSettings::HasKey(dropped)) << dropped;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Vibrate (1.5) stray (null) deep (a list)"));
    EXPECT_FALSE(log.Contains("could not be read"));
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_EQ(KeptAside(world.dataFolder(), "settings.json.before-repair-"),
              std::vector<std::string>{text});
}

TEST(StoredSettings, AFailedWriteGivesItsReasonOnceAndLeavesNoTempFile) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to play a full disk";
    TestWorld world;
    const std::string tmp = StoredSettings::path() + ".tmp";
    StoredSettings::SetInt("gold", 100);
    LogCapture log;
    // Every save of a run meets the same full disk.
    for (int i = 0; i < 3; ++i) {
        // Through this link the save's writes to the temp path reach /dev/full, where they fail
        // for lack of space. Each round needs a new link, since the failed save has to remove the
        // old one.
        fs::create_symlink("/dev/full", tmp);
        EXPECT_FALSE(StoredSettings::Save());
        EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
    }
    EXPECT_EQ(log.Count("No space left on device"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write " + tmp));
    // Another failure is told again.
    fs::create_directory(tmp);
    EXPECT_FALSE(StoredSettings::Save());
    EXPECT_EQ(log.Count("Is a directory"), 1);
    fs::remove(tmp);
    // The failed saves did not lose the value: gold is still in memory and reaches the disk once
    // the path is free.
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::Open(world.dataFolder());
    EXPECT_EQ(StoredSettings::GetInt("gold"), 100);
}

}  // namespace
