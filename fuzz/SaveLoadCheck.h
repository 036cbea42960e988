#pragma once

#include <string>

#include "ScratchFolder.h"
#include "persistence/GameContent.h"
#include "persistence/GameSave.h"

// Loads the save record out of the stored settings as a start does, on the
// shipped content and a fixed clock, and checks what a loaded record
// promises: every index and level within its design list, no negative
// amount, and a written record that reads back as it was written.
class SaveLoadCheck {
  public:
    // Reads the shipped content once; keeps the log off stderr.
    SaveLoadCheck();

    ScratchFolder& folder() { return folder_; }
    // The stored settings are open on `folder()`; closes them.
    void Run();

  private:
    static void CheckRanges(const GameSave& save, const GameContent& content);
    void CheckStoredRecord(const GameSave& save);

    GameContent content_;
    ScratchFolder folder_;
};
