/*
 * Uses the property's number to index both the design list and the saved levels, then the saved
 * level to index that property's values.
 */
#include "persistence/PropertyUpgrade.h"

#include "persistence/DataLoader.h"
#include "persistence/DesignList.h"
#include "persistence/GameContent.h"

float UpgradeValue(Property property) {
    const auto index = static_cast<int64_t>(property);
    const Data_Property* p = DesignAt(GameContent::instance().listProperty, index, "property");
    const GameSave* save = DataLoader::gameSave.get();
    // With no save loaded this stays null and logs no miss.
    const int32_t* level = save ? DesignAt(save->updateProperty, index, "property level") : nullptr;
    const float* value = p && level ? DesignAt(p->valueUpgrade, *level, "upgrade level") : nullptr;
    return value ? *value : 0;
}
