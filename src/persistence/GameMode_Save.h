#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/SaveRepairs.h"
#include "platform/json/Json.h"

// The save's record of one game mode; the index in `GameSave::gameMode` is
// the mode number (0 "Videra RE", 1 "Survival", 2 "Zombie City").
class GameMode_Save {
  public:
    int32_t id;
    std::string name;
    int32_t bestCore;  // best score; higher is better
    int32_t top;       // best placement from 0 = first; lower is better
    int32_t idMap;     // index into the map list

    GameMode_Save(int32_t id, std::string name, int32_t bestCore, int32_t top, int32_t idMap);

    Json ToJson() const;
    // The five stored values go to the constructor; missing ones read as 0 or "".
    // `path` prefixes the notes ("gameMode[1].").
    static GameMode_Save FromJson(const Json& object, SaveRepairs& repairs,
                                  const std::string& path);
    // The three entries of a fresh record, index = mode number.
    static std::vector<GameMode_Save> Defaults();

    template <class Self, class F>
    static void VisitFields(Self& self, F&& field) {
        field("id", self.id);
        field("name", self.name);
        field("bestCore", self.bestCore);
        field("top", self.top);
        field("idMap", self.idMap);
    }
};
