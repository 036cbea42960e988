#include "persistence/GameMode_Save.h"

#include <utility>

#include "persistence/SaveField.h"

GameMode_Save::GameMode_Save(int32_t id, std::string name, int32_t bestCore, int32_t top,
                             int32_t idMap)
    : id(id), name(std::move(name)), bestCore(bestCore), top(top), idMap(idMap) {}

Json GameMode_Save::ToJson() const {
    Json out = Json::object();
    VisitFields(*this,
                [&](const char* key, const auto& value) { out[key] = SaveField::Write(value); });
    return out;
}

GameMode_Save GameMode_Save::FromJson(const Json& object) {
    GameMode_Save mode(0, "", 0, 0, 0);
    VisitFields(mode, [&](const char* key, auto& value) { SaveField::Read(object, key, value); });
    return mode;
}
