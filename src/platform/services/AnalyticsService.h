#pragma once

#include <string>
#include <vector>

#include "platform/services/AnalyticsParameter.h"

// The analytics service. On the desktop every call appends one JSON line to
// `analytics.jsonl` in the data folder, after the "time" and "session" that
// lead every record (JsonLinesFile), rotated at its size limit:
//   {"event": name, "params": [{"name", "type": "string"|"int64"|"double", "value"}]}
//   {"user_property": name, "value": text}
// An event logged without parameters has no "params". Main thread only.
struct AnalyticsService {
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const AnalyticsParameter& parameter);
    static void LogEvent(const std::string& name,
                         const std::vector<AnalyticsParameter>& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);

    // Where the records go (inside Application::dataPath()).
    static std::string path();
};
