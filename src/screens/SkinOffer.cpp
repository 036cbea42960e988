/*
 * Checks each skin entry of the save against the content's skin table; without a save or its skin
 * list the result is empty.
 */
#include "screens/SkinOffer.h"

#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"

std::vector<int32_t> SkinOffer::Candidates() {
    std::vector<int32_t> ids;
    const GameSave* save = DataLoader::gameSave.get();
    if (!save || !save->listCharSkin) return ids;
    const auto& skins = GameContent::instance().listCharSkin;
    for (const CharSkin_Save& entry : *save->listCharSkin) {
        // The range test comes first because the id indexes the table below.
        if (entry.isUnlock || entry.id < 0 || static_cast<size_t>(entry.id) >= skins.size())
            continue;
        if (skins[static_cast<size_t>(entry.id)].amountVideoAds > 0) ids.push_back(entry.id);
    }
    return ids;
}
