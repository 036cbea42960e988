#pragma once

#include <string>
#include <vector>

// Reads back what the code under test wrote to the data folder.
struct TestFiles {
    // The whole file; empty when it is missing.
    static std::string Read(const std::string& path);
    // Event names of analytics.jsonl in order, each with ":" and its "type"
    // parameter when it has one.
    static std::vector<std::string> AnalyticsEvents();
};
