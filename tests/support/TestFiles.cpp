/*
 * Reads files back as text and condenses the analytics log, one JSON object a line, into short
 * strings that tests can compare or count.
 */
#include "TestFiles.h"

#include <fstream>
#include <sstream>

#include "platform/json/Json.h"
#include "platform/services/AnalyticsService.h"

std::string TestFiles::Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> TestFiles::AnalyticsEvents() {
    std::vector<std::string> out;
    std::ifstream in(AnalyticsService::path());
    for (std::string line; std::getline(in, line);) {
        Json r = Json::parse(line);
        if (!r.contains("event")) continue;
        std::string e = r["event"];
        // A "type" parameter of "video" turns the event "click" into "click:video". Other
        // parameters are ignored.
        if (r.contains("params"))
            for (const Json& p : r["params"])
                if (p["name"] == "type") e += ":" + p["value"].get<std::string>();
        out.push_back(e);
    }
    return out;
}
