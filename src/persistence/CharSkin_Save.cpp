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

CharSkin_Save CharSkin_Save::FromJson(const Json& object) {
    int32_t id = 0;
    std::string keyID;
    SaveField::Read(object, "id", id);
    SaveField::Read(object, "keyID", keyID);
    CharSkin_Save skin(id, keyID);
    VisitFields(skin, [&](std::string_view key, auto& value) {
        if (key != "id" && key != "keyID") SaveField::Read(object, key.data(), value);
    });
    return skin;
}
