#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/GameSave.h"
#include "persistence/SessionAnalytics.h"
#include "platform/engine/Signal.h"

// Holds the one save record of the game. Reads it from the stored settings
// ("GameSave") once at start, brings it in line with the design lists of
// GameContent (modes, weapons, character skins), counts sessions and days,
// and writes it back whenever a caller asks. Every "now" comes from
// SaveDate's clock. Main thread only.
//
// Loading never throws and never destroys what the player had. A stored
// text that is not a JSON record is kept under "GameSave_unreadable_<time>"
// and play goes on with a fresh record. A record read whole but changed on
// the way (a field of the wrong kind, a bad list element, a date that does
// not parse, taken as now, or a value brought into range) keeps what can be
// kept, and its text as stored is kept under the same kind of key before
// the record is written back; each change is logged with its field. Every
// stored index and level is within its design list before anything reads
// it: idWeapon, idSkin, idMaterial, idMode, idMode_old, rank, zombie_level,
// zombie_level_old, idAbility_Cur(_1, _2), updateProperty (four levels,
// each within its price list), each mode's idMap, idCharSkin, listSkinOffer
// (character skins, no more entries than there are skins), and each
// weapon's listColor (one per colour slot) and listUnlock (its skins).
// gold, goldIcrease and exp are 0 or more. What nests deeper than any field
// is skipped unread.
class DataLoader {
  public:
    static bool isLoaded;
    static int64_t dayOpen_DayZ;  // from which day the Day Z reminder is scheduled
    static int32_t idWeaponBest;  // highest unlocked weapon index
    static std::shared_ptr<GameSave> gameSave;
    // The last record written: the same object as `gameSave` once saved.
    static std::shared_ptr<GameSave> gameSave_BackUp;

    // Once per run, before anything reads the record; later calls return at
    // once. Posts start_session and sets the user properties through the
    // registered analytics, then writes the record.
    static void LoadData();
    // Writes the record under "GameSave" and flushes the stored settings.
    static void SaveGame();
    // Raised after each write with the record as written: what a crash right
    // after it would leave.
    static inline Signal<const GameSave&> saved;

    // The reconciliation steps of LoadData, on the held record.
    static void LoadMode();
    static void LoadListWeapon();
    static void LoadListCharSkin();

    // The analytics front registers itself here; null when there is none.
    static void SetAnalytics(SessionAnalytics* analytics);
    static SessionAnalytics* analytics();

  private:
    static GameSave ReadStored();
    static void KeepRepairedTextAside();
    static void BringLevelsIntoRange(std::vector<int32_t>& levels);
    static void RepairDates(GameSave& save);
    static void CountSession(GameSave& save);
    static void BringIndexesIntoRange(GameSave& save);
    static void KeepAmountsNotNegative(GameSave& save);
    static void ReportSession(const GameSave& save);
    static void ApplyPlayerColours();

    // The text the record was read from, until it is kept aside or written over.
    static std::optional<std::string> storedText_;
};
