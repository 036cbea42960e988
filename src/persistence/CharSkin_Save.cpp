/*
 * Converts one skin's progress to and from JSON. Both directions walk VisitFields, so a field
 * added there is saved and loaded without a change here.
 */
#include "persistence/CharSkin_Save.h"

#include <string_view>
#include <utility>

#include "persistence/SaveField.h"

CharSkin_Save::CharSkin_Save(int32_t id, std::string keyID) : id(id), keyID(std::move(keyID)) {
    if (id == 0) isUnlock = isBuy = true;
}

Json CharSkin_Save::ToJson() const {
    Json out = Json::object();
    VisitFields(*this,
                [&](const char* key, const auto& value) { out[key] = SaveField::Write(value); });
    return out;
}

CharSkin_Save CharSkin_Save::FromJson(const Json& object, SaveRepairs& repairs,
                                      const std::string& path) {
    // The id and key are read first because the constructor needs them: it sets the starting flags
    // of skin 0, which stored fields may then replace.
    int32_t id = 0;
    std::string keyID;
    SaveField::Read(object, "id", id, repairs, path + "id");
    SaveField::Read(object, "keyID", keyID, repairs, path + "keyID");
    CharSkin_Save skin(id, keyID);
    VisitFields(skin, [&](std::string_view key, auto& value) {
        // key.data() works as a C string only because VisitFields passes string literals.
        if (key != "id" && key != "keyID")
            SaveField::Read(object, key.data(), value, repairs, path + std::string(key));
    });
    return skin;
}
