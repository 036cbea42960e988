/*
 * Turns one weapon's progress into JSON and back. Both directions go through VisitFields, so a
 * field added there is written and read under the same key.
 */
#include "persistence/Weapon_Save.h"

#include <string_view>
#include <utility>

#include "persistence/SaveField.h"

Weapon_Save::Weapon_Save() : listColor(std::vector<Vector3>(5)), listUnlock{1, 2} {}

Weapon_Save::Weapon_Save(int32_t id, std::string keyID, const std::vector<Color>* firstSkinColors)
    : id(id), keyID(std::move(keyID)), listUnlock{0, 1, 2} {
    if (id == 0) isUnlock = isBuy = true;
    if (firstSkinColors) listColor = std::vector<Vector3>(firstSkinColors->size());
}

Json Weapon_Save::ToJson() const {
    Json out = Json::object();
    VisitFields(*this,
                [&](const char* key, const auto& value) { out[key] = SaveField::Write(value); });
    return out;
}

Weapon_Save Weapon_Save::FromJson(const Json& object, SaveRepairs& repairs,
                                  const std::string& path) {
    Weapon_Save weapon;
    // The default constructor has filled both lists; they are emptied so that a list absent from
    // the object can't pass for stored data.
    weapon.listColor.reset();
    weapon.listUnlock.clear();
    VisitFields(weapon, [&](std::string_view key, auto& value) {
        auto it = object.find(key);
        if (key == "listUnlock" && it != object.end() && it->is_null()) return;
        // key.data() is read as a zero-terminated string, which holds because VisitFields passes
        // literals.
        SaveField::Read(object, key.data(), value, repairs, path + std::string(key));
    });
    return weapon;
}
