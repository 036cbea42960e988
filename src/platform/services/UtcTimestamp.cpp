/*
 * Turns a clock reading into UTC text, taking the calendar fields from the whole seconds and the
 * fraction from what is left.
 */
#include "platform/services/UtcTimestamp.h"

#include <cstdio>
#include <ctime>

std::string UtcTimestamp::Format(std::chrono::system_clock::time_point at) {
    using namespace std::chrono;
    // floor rounds toward the past, so the fraction stays within 0 to 999 before 1970 too: -1 ms
    // splits into second -1 and 999 ms.
    const auto ms = floor<milliseconds>(at);
    const auto seconds = floor<std::chrono::seconds>(ms);
    const std::time_t whole = system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&whole, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>((ms - seconds).count()));
    return text;
}

std::string UtcTimestamp::Now() {
    return Format(std::chrono::system_clock::now());
}
