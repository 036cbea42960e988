#pragma once

#include <map>
#include <string>

// The install-attribution service. On the desktop each start and event is
// appended as one JSON line to `attribution.jsonl` in the data folder, after
// the "time" and "session" that lead every record (JsonLinesFile), rotated at
// its size limit:
//   {"start": {"app_id", "receiver"}}
//   {"event": name, "values": {text: text}}
// The developer key is kept in memory only: never logged nor written.
// Main thread only.
struct AttributionService {
    static void SetDevKey(const std::string& devKey);
    static void SetAppId(const std::string& appId);
    // `receiver` names the scene object that takes the service's callbacks;
    // the desktop service raises none.
    static void Init(const std::string& devKey, const std::string& receiver);
    static void SendEvent(const std::string& name,
                          const std::map<std::string, std::string>& values);

    static std::string path();
};
