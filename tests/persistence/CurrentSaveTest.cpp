/*
 * Checks the lookups that read the current save and its mode records, including when there is no
 * save or no mode list. Each test swaps the global DataLoader::gameSave for one of its own and has
 * it put back at the end of the scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/CurrentSave.h"
#include "persistence/DataLoader.h"
#include "persistence/GameModeId.h"

namespace {

// Holds a save in the global slot for one scope. The destructor restores the former one even when
// a failed ASSERT leaves the test early.
struct HeldSave {
    explicit HeldSave(std::shared_ptr<GameSave> save) : before(DataLoader::gameSave) {
        DataLoader::gameSave = std::move(save);
    }
    ~HeldSave() { DataLoader::gameSave = before; }
    std::shared_ptr<GameSave> before;
};

// Builds records with ids from 0 to count - 1, so id and index agree; a count of 2 gives mode0 and
// mode1.
std::shared_ptr<GameSave> SaveWithModes(size_t count, int32_t idMode) {
    auto save = std::make_shared<GameSave>();
    save->gameMode.emplace();
    for (size_t i = 0; i < count; ++i)
        save->gameMode->emplace_back(int32_t(i), "mode" + std::to_string(i), 0, 0, 0);
    save->idMode = idMode;
    return save;
}

// The tutorial (-1) has no record; a save built before the Zombie City mode
// existed holds only two.
TEST(CurrentSave, ModeRecordIsNullOutsideTheSavedModes) {
    const HeldSave held(SaveWithModes(2, GameModeId::Tutorial));
    EXPECT_EQ(ModeRecord(GameModeId::Tutorial), nullptr);
    ASSERT_NE(ModeRecord(GameModeId::Unused), nullptr);
    EXPECT_EQ(ModeRecord(GameModeId::Survival)->name, "mode1");
    EXPECT_EQ(ModeRecord(GameModeId::ZombieCity), nullptr);
    EXPECT_EQ(CurrentMode(), GameModeId::Tutorial);
}

TEST(CurrentSave, WithoutASaveThereIsNoRecordAndSurvivalIsPlayed) {
    const HeldSave none(nullptr);
    EXPECT_EQ(Save(), nullptr);
    EXPECT_EQ(ModeRecord(GameModeId::Survival), nullptr);
    EXPECT_EQ(CurrentMode(), GameModeId::Survival);
    // This nests inside the first holder. Locals are destroyed in reverse order, so the null comes
    // back first and the save from before the test last.
    const HeldSave unbuilt(std::make_shared<GameSave>());
    EXPECT_EQ(ModeRecord(GameModeId::Survival), nullptr) << "the mode list is not built yet";
}

}  // namespace
