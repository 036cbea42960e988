#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

// One named value sent with an analytics event: a text, a whole number
// (always 64-bit on the wire) or a floating-point number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    AnalyticsParameter(std::string name_, std::string text)
        : name(std::move(name_)), value(std::move(text)) {}
    AnalyticsParameter(std::string name_, const char* text)
        : name(std::move(name_)), value(std::string(text)) {}
    AnalyticsParameter(std::string name_, int64_t number) : name(std::move(name_)), value(number) {}
    AnalyticsParameter(std::string name_, int32_t number)
        : name(std::move(name_)), value(int64_t(number)) {}
    AnalyticsParameter(std::string name_, double number) : name(std::move(name_)), value(number) {}
};
