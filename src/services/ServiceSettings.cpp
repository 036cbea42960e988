/*
 * Reads single values from the JSON settings file and checks their form. Each getter goes through
 * `Field`, directly or by way of `Text`, then applies its own rule and returns either the value or
 * nothing. A failure is logged once, by the step that finds it, and the message ends with the
 * caller's account of what happens without the value. Nothing is cached: each request opens and
 * parses the file again.
 */
#include "services/ServiceSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/json/Json.h"

std::string ServiceSettings::path() {
    return (std::filesystem::path(Application::contentPath()) / "services.json").string();
}

namespace {
// The field `section`.`key` (null when it is missing), or nothing after
// logging that the file cannot be read.
std::optional<Json> Field(const std::string& file, const std::string& section,
                          const std::string& key, const std::string& withoutIt) {
    // A file that cannot be opened needs no branch of its own: parsing its stream fails too and
    // ends in the same message.
    std::ifstream in(file);
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError(file + ": cannot be read as a JSON object; " + withoutIt);
        return std::nullopt;
    }
    auto s = doc.find(section);
    // A missing section, or one that is not an object, counts as a null field, not as an
    // unreadable file. The getter then reports it under its own rule, so the message names the
    // section and key.
    if (s == doc.end() || !s->is_object()) return Json();
    auto it = s->find(key);
    return it == s->end() ? Json() : *it;
}

// `url` starts with one of the space-separated schemes and goes on past it.
bool HasScheme(const std::string& url, const std::string& schemes) {
    std::istringstream list(schemes);
    for (std::string scheme; list >> scheme;)
        if (url.rfind(scheme, 0) == 0 && url.size() > scheme.size()) return true;
    return false;
}
}  // namespace

std::optional<std::string> ServiceSettings::Text(const std::string& section, const std::string& key,
                                                 const std::string& withoutIt) {
    std::string file = path();
    std::optional<Json> field = Field(file, section, key, withoutIt);
    // `Field` has logged the unreadable file already, so the getter returns without a second
    // message.
    if (!field) return std::nullopt;
    if (field->is_string() && !field->get<std::string>().empty()) return field->get<std::string>();
    // The message names the setting and the rule but not the value found, so keys and ids do not
    // reach the log through it.
    Debug::LogError(file + ": " + section + "." + key + " must be a non-empty text; " + withoutIt);
    return std::nullopt;
}

std::optional<double> ServiceSettings::Number(const std::string& section, const std::string& key,
                                              double min, double max, const std::string& rule,
                                              const std::string& withoutIt) {
    std::string file = path();
    std::optional<Json> field = Field(file, section, key, withoutIt);
    if (!field) return std::nullopt;
    // Integers and fractions both qualify, but a number in quotes does not. `min` and `max`
    // themselves are accepted.
    if (field->is_number()) {
        double value = field->get<double>();
        if (value >= min && value <= max) return value;
    }
    Debug::LogError(file + ": " + section + "." + key + " must be " + rule + "; " + withoutIt);
    return std::nullopt;
}

std::optional<std::string> ServiceSettings::Url(const std::string& section, const std::string& key,
                                                const std::string& schemes,
                                                const std::string& withoutIt) {
    // `Text` has refused and logged a missing, empty or non-text value, so only the scheme is left
    // to check.
    std::optional<std::string> url = Text(section, key, withoutIt);
    if (!url) return std::nullopt;
    if (HasScheme(*url, schemes)) return url;
    Debug::LogError(path() + ": " + section + "." + key + " must be a URL starting with one of " +
                    schemes + "; " + withoutIt);
    return std::nullopt;
}

std::optional<std::string> ServiceSettings::OptionalUrl(const std::string& section,
                                                        const std::string& key,
                                                        const std::string& schemes,
                                                        const std::string& withoutIt) {
    std::string file = path();
    std::optional<Json> field = Field(file, section, key, withoutIt);
    if (!field) return std::nullopt;
    // The key must be present even when no address is wanted: "" is returned as a valid empty
    // text, while a missing key arrives as null, fails this test and is logged.
    if (field->is_string()) {
        std::string url = *field;
        if (url.empty() || HasScheme(url, schemes)) return url;
    }
    Debug::LogError(file + ": " + section + "." + key +
                    " must be empty or a URL starting with one of " + schemes + "; " + withoutIt);
    return std::nullopt;
}

std::optional<std::string> ServiceSettings::Token(const std::string& section,
                                                  const std::string& key, size_t length,
                                                  const std::string& alphabet,
                                                  const std::string& form,
                                                  const std::string& withoutIt) {
    std::optional<std::string> token = Text(section, key, withoutIt);
    if (!token) return std::nullopt;
    // The length is exact and counted in bytes. The search looks for the first character outside
    // `alphabet`, so `npos` means that all of them belong to it; with the digits 0 to 9 and a to
    // f, a capital "A" is refused.
    if (token->size() == length && token->find_first_not_of(alphabet) == std::string::npos)
        return token;
    Debug::LogError(path() + ": " + section + "." + key + " must be " + form + "; " + withoutIt);
    return std::nullopt;
}
