#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Vector3.h"
#include "platform/json/Json.h"

// Reading and writing the fields of the stored save record. A property that
// is present and of the field's kind replaces the field; a property of
// another kind (a text where a number belongs, a number out of the 32-bit
// range, an array holding a stranger) keeps the field's default and is
// logged; a missing property keeps the default silently. Nullable lists take
// a stored null as "not set".
struct SaveField {
    static void Read(const Json& object, const char* key, int32_t& field);
    static void Read(const Json& object, const char* key, bool& field);
    static void Read(const Json& object, const char* key, std::string& field);
    static void Read(const Json& object, const char* key, std::vector<int32_t>& field);
    static void Read(const Json& object, const char* key,
                     std::optional<std::vector<int32_t>>& field);
    static void Read(const Json& object, const char* key,
                     std::optional<std::vector<Vector3>>& field);
    // Entries are nested objects read by `Entry::FromJson`.
    template <class Entry>
    static void Read(const Json& object, const char* key, std::optional<std::vector<Entry>>& field);

    static Json Write(int32_t value) { return value; }
    static Json Write(bool value) { return value; }
    static Json Write(const std::string& text) { return text; }
    static Json Write(const std::vector<int32_t>& list);
    static Json Write(const std::optional<std::vector<int32_t>>& list);
    // Each vector as {"x", "y", "z"}, written with the float's shortest digits.
    static Json Write(const std::optional<std::vector<Vector3>>& list);
    template <class Entry>
    static Json Write(const std::optional<std::vector<Entry>>& list);

    static void LogWrongKind(const char* key);
};

template <class Entry>
void SaveField::Read(const Json& object, const char* key,
                     std::optional<std::vector<Entry>>& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_null()) {
        field.reset();
        return;
    }
    if (!it->is_array()) return LogWrongKind(key);
    std::vector<Entry> entries;
    for (const Json& item : *it) {
        if (!item.is_object()) return LogWrongKind(key);
        entries.push_back(Entry::FromJson(item));
    }
    field = std::move(entries);
}

template <class Entry>
Json SaveField::Write(const std::optional<std::vector<Entry>>& list) {
    if (!list) return nullptr;
    Json out = Json::array();
    for (const Entry& entry : *list) out.push_back(entry.ToJson());
    return out;
}
