/*
 * Turns wall-clock times into the save's text pattern and back, and supplies the current time.
 * Format and Parse use the same fixed columns, so what Format writes for years 1 to 9999 Parse
 * reads back. Now asks the function held in Clock() and falls back to the system's local time when
 * that is empty.
 */
#include "persistence/SaveDate.h"

#include <cstdio>
#include <ctime>

namespace {

std::function<LocalDateTime()>& Clock() {
    // Built at first use, so SetClock works even during another file's static initialization.
    static std::function<LocalDateTime()> clock;
    return clock;
}

LocalDateTime SystemNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0: tm_year 125 with tm_mon 0 is January 2025.
    return SaveDate::Make(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                          tm.tm_sec);
}

// Reads `count` digits at `at`; -1 when any of them is not a digit.
int Digits(const std::string& text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

LocalDateTime SaveDate::Now() {
    return Clock() ? Clock()() : SystemNow();
}

void SaveDate::SetClock(std::function<LocalDateTime()> clock) {
    Clock() = std::move(clock);
}

LocalDateTime SaveDate::Make(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    local_days date{std::chrono::year(year) / month / day};
    return date + hours(hour) + minutes(minute) + seconds(second);
}

std::string SaveDate::Format(LocalDateTime time) {
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps times before 1970 right: one second before the epoch
    // is 31/12/1969 23:59:59.
    local_days date = floor<days>(time);
    year_month_day ymd{date};
    hh_mm_ss clock{time - date};
    char text[40];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", unsigned(ymd.day()),
                  unsigned(ymd.month()), int(ymd.year()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return text;
}

std::optional<LocalDateTime> SaveDate::Parse(const std::string& text) {
    using namespace std::chrono;
    // The length is tested first, so the fixed indexes here and in Digits stay inside the text.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int day = Digits(text, 0, 2), month = Digits(text, 3, 2), year = Digits(text, 6, 4);
    int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (day < 0 || month < 0 || year < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    year_month_day ymd{std::chrono::year(year) / month / day};
    // The tests above let 31/02/2024 through; ok() refuses it.
    if (!ymd.ok()) return std::nullopt;
    return Make(year, month, day, hour, minute, second);
}
