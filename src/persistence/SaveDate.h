#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

// A local wall-clock date and time, without a time zone: what the save
// record's date texts hold. Arithmetic on it is plain clock arithmetic.
using LocalDateTime = std::chrono::local_seconds;

// The save record's dates: the text pattern "dd/MM/yyyy HH:mm:ss" in local
// time, and the one clock that every "now" of the record reads, so that
// tests can set the day.
struct SaveDate {
    // The current local time, to the second; the test clock when one is set.
    static LocalDateTime Now();
    // Replaces the system clock (tests); an empty function restores it.
    static void SetClock(std::function<LocalDateTime()> clock);

    // "dd/MM/yyyy HH:mm:ss", zero-padded, four-digit year.
    static std::string Format(LocalDateTime time);
    static std::string NowText() { return Format(Now()); }
    // Exactly the pattern above and a real calendar date; else nothing.
    static std::optional<LocalDateTime> Parse(const std::string& text);

    // A local date and time from its parts (month 1-12, day 1-31).
    static LocalDateTime Make(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0);
};
