#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveRepairs.h"
#include "platform/engine/Vector3.h"
#include "platform/json/Json.h"

// Reading and writing the fields of the stored save record. `path` names the
// field in the notes ("listWeapon[2].listColor"). A property that is present
// and of the field's kind replaces the field; a missing property keeps the
// default silently. What can be kept is kept, and every change is noted:
// - a whole number stored as a text ("12") or as 12.0 is taken as that
//   number; one past the 32-bit range stops at the nearest limit;
// - a property of another kind keeps the field's default;
// - a list of indexes loses only its bad elements; a list read by position
//   (colours, levels) keeps its length, a bad element taking the default
//   of its place; colour components are finite and within 0..1.
// Nullable lists take a stored null as "not set".
struct SaveField {
    static void Read(const Json& object, const char* key, int32_t& field, SaveRepairs& repairs,
                     const std::string& path);
    static void Read(const Json& object, const char* key, bool& field, SaveRepairs& repairs,
                     const std::string& path);
    static void Read(const Json& object, const char* key, std::string& field, SaveRepairs& repairs,
                     const std::string& path);
    static void Read(const Json& object, const char* key, std::vector<int32_t>& field,
                     SaveRepairs& repairs, const std::string& path);
    static void Read(const Json& object, const char* key,
                     std::optional<std::vector<int32_t>>& field, SaveRepairs& repairs,
                     const std::string& path);
    static void Read(const Json& object, const char* key,
                     std::optional<std::vector<Vector3>>& field, SaveRepairs& repairs,
                     const std::string& path);
    // Levels by position: a bad element reads as 0 in its place.
    static void ReadLevels(const Json& object, const char* key, std::vector<int32_t>& field,
                           SaveRepairs& repairs, const std::string& path);
    // Entries are nested objects read by `Entry::FromJson(item, repairs,
    // "<path>[i].")`; an element that is not an object is dropped.
    template <class Entry>
    static void Read(const Json& object, const char* key, std::optional<std::vector<Entry>>& field,
                     SaveRepairs& repairs, const std::string& path);

    // A whole number in the 32-bit range, from a number or a text that reads
    // wholly as one; `note` says what was made of it when that was not a
    // plain JSON integer. Null when nothing can be made of it.
    static std::optional<int32_t> AsInt(const Json& value, std::string& note);

    static Json Write(int32_t value) { return value; }
    static Json Write(bool value) { return value; }
    static Json Write(const std::string& text) { return text; }
    static Json Write(const std::vector<int32_t>& list);
    static Json Write(const std::optional<std::vector<int32_t>>& list);
    // Each vector as {"x", "y", "z"}, written with the float's shortest digits.
    static Json Write(const std::optional<std::vector<Vector3>>& list);
    template <class Entry>
    static Json Write(const std::optional<std::vector<Entry>>& list);

    static std::string Shown(const Json& value);
};

template <class Entry>
void SaveField::Read(const Json& object, const char* key, std::optional<std::vector<Entry>>& field,
                     SaveRepairs& repairs, const std::string& path) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_null()) {
        field.reset();
        return;
    }
    if (!it->is_array())
        return repairs.Note(path, "stored " + Shown(*it) + " is not a list; kept the default");
    std::vector<Entry> entries;
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& item = (*it)[i];
        const std::string at = path + "[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            repairs.Note(at, "stored " + Shown(item) + " is not an entry; dropped");
            continue;
        }
        entries.push_back(Entry::FromJson(item, repairs, at + "."));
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
