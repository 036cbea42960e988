/*
 * Turns one mode's record into JSON and back by walking the same VisitFields list both ways, so a
 * field added there is both written and read.
 */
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

GameMode_Save GameMode_Save::FromJson(const Json& object, SaveRepairs& repairs,
                                      const std::string& path) {
    // An entry that lacks a field keeps these zeros, not the mode's values from Defaults.
    GameMode_Save mode(0, "", 0, 0, 0);
    VisitFields(mode, [&](const char* key, auto& value) {
        // For the second entry the noted path is, for example, "gameMode[1].top".
        SaveField::Read(object, key, value, repairs, path + key);
    });
    return mode;
}

std::vector<GameMode_Save> GameMode_Save::Defaults() {
    return {{0, "Videra RE", 0, 9, 2}, {1, "Survival", 0, 49, 0}, {2, "Zombie City", 0, 999, 0}};
}
