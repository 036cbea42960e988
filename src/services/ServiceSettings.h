#pragma once

#include <optional>
#include <string>

// The service settings in content/services.json. A missing or wrong field
// is logged as an error naming the file, the field, the rule and what the
// game does without it; the value itself is never logged.
struct ServiceSettings {
    static std::string path();
    // The field `section`.`key` as a non-empty text.
    static std::optional<std::string> Text(const std::string& section, const std::string& key,
                                           const std::string& withoutIt);
    // The field as a number from `min` to `max`; `rule` describes them in
    // the message ("a number from 0 to 1").
    static std::optional<double> Number(const std::string& section, const std::string& key,
                                        double min, double max, const std::string& rule,
                                        const std::string& withoutIt);
    // The text, and it must start with one of the space-separated schemes
    // ("file:// http:// https://").
    static std::optional<std::string> Url(const std::string& section, const std::string& key,
                                          const std::string& schemes, const std::string& withoutIt);
    // The same, or "" without a word in the log when the text is empty: a
    // service the game is shipped without.
    static std::optional<std::string> OptionalUrl(const std::string& section,
                                                  const std::string& key,
                                                  const std::string& schemes,
                                                  const std::string& withoutIt);
    // The same, and exactly `length` characters, each one of `alphabet`;
    // `form` describes them in the message ("16 lowercase hexadecimal digits").
    static std::optional<std::string> Token(const std::string& section, const std::string& key,
                                            size_t length, const std::string& alphabet,
                                            const std::string& form, const std::string& withoutIt);
};
