/*
 * Joins a skin's bonus value and the name its property selects from a table.
 */
#include "shops/SkinDescription.h"

#include <algorithm>
#include <cstddef>

#include "persistence/Data_CharSkin.h"

std::string SkinDescription::Of(const Data_CharSkin& skin) {
    // A property outside the table reads as "None": value 10 gives "10% None".
    const auto kind = static_cast<size_t>(skin.property);
    std::string name = kind < Property_CharSkinNames.size()
                           ? std::string(Property_CharSkinNames[kind])
                           : std::string("None");
    std::replace(name.begin(), name.end(), '_', ' ');
    return std::to_string(skin.valueProperty) + "% " + name;
}
