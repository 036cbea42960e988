#pragma once

#include <chrono>
#include <string>

// A moment as UTC in ISO 8601 with milliseconds, "2026-12-31T06:55:00.123Z":
// what analytics exports carry, and text that sorts in time order.
struct UtcTimestamp {
    static std::string Format(std::chrono::system_clock::time_point at);
    static std::string Now();
};
