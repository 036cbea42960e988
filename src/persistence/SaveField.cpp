/*
 * Moves single fields between the save record's JSON and C++ values, repairing instead of failing.
 * The Read overloads share one path: find the key, return quietly when it is absent, check the
 * kind, convert, and report through SaveRepairs under the caller's path. Whole numbers pass
 * through AsInt, which fills a note when it had to reinterpret or limit the value. Lists are built
 * aside and assigned once complete. The Write overloads go the other way, turning an unset list
 * into null.
 */
#include "persistence/SaveField.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "persistence/SaturatingInt.h"

namespace {

constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

// `saturate` picks the answer past the range: 3000000000 becomes 2147483647 with a note when true,
// and nothing when false, which AsInt uses for texts. In range the note is left alone.
std::optional<int32_t> Limited(int64_t v, bool saturate, std::string& note) {
    if (v >= kMin && v <= kMax) return int32_t(v);
    if (!saturate) return std::nullopt;
    note = "past the 32-bit range; stopped at " + std::to_string(SaturatingInt::Clamp(v));
    return SaturatingInt::Clamp(v);
}

// A component of a stored colour: finite and within 0..1.
std::optional<float> Component(const Json& value, std::string& note) {
    double v = 0;
    if (value.is_number()) {
        v = value.get<double>();
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The end test refuses trailing characters, as in "0.5x"; an overflowing text such as
        // "1e999" fails through ec.
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        note = "a number stored as a text; taken as that number";
    } else {
        return std::nullopt;
    }
    // from_chars accepts "inf" and "nan", so a text can still bring one this far.
    if (!std::isfinite(v)) return std::nullopt;
    // This replaces the note about a text: "1.5" is reported only as out of range and becomes 1.
    if (v < 0 || v > 1) note = "outside 0..1; brought to the nearest end";
    return float(std::clamp(v, 0.0, 1.0));
}

// 0.1f is written as 0.1, not as the 0.100000001490116 of its double.
double Shortest(float value) {
    char text[32];
    // Prints the fewest digits that give the same float back, then parses them as a double.
    // Widening the float directly would carry its binary rounding into the JSON.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double out = 0;
    std::from_chars(text, end, out);
    return out;
}

std::string WrongKind(const Json& value) {
    return "stored " + SaveField::Shown(value) + " is of the wrong kind; kept the default";
}

}  // namespace

std::string SaveField::Shown(const Json& value) {
    // The replace handler keeps invalid UTF-8 from throwing while a bad value is being reported.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

std::optional<int32_t> SaveField::AsInt(const Json& value, std::string& note) {
    note.clear();
    // Unsigned is asked first because is_number_integer is true for unsigned values too.
    if (value.is_number_unsigned()) {
        uint64_t v = value.get<uint64_t>();
        // Capping at 2147483648, one past the limit, keeps the cast from turning a value of 2^63
        // or more negative, while Limited still sees it as too large.
        return Limited(int64_t(std::min<uint64_t>(v, uint64_t(kMax) + 1)), true, note);
    }
    if (value.is_number_integer()) return Limited(value.get<int64_t>(), true, note);
    if (value.is_number_float()) {
        double v = value.get<double>();
        // 12.0 goes on; 12.5 is refused, not rounded.
        if (!std::isfinite(v) || std::trunc(v) != v) return std::nullopt;
        // Converting a double that int64 cannot hold is undefined, so 1e300 is first brought to
        // 2147483648, which Limited then stops and notes. The empty test below keeps that note.
        auto out = Limited(int64_t(std::clamp(v, double(kMin) - 1, double(kMax) + 1)), true, note);
        if (note.empty())
            note = "a whole number stored as " + Shown(value) + "; taken as that number";
        return out;
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        int64_t v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        // A text past the range gives nothing: "3000000000" leaves an int field at its default,
        // whereas the same JSON number stops at the limit.
        auto out = Limited(v, false, note);
        if (out) note = "a number stored as the text " + Shown(value) + "; taken as that number";
        return out;
    }
    return std::nullopt;
}

// `field` must hold its default on entry, because it is written only when AsInt succeeds.
void SaveField::Read(const Json& object, const char* key, int32_t& field, SaveRepairs& repairs,
                     const std::string& path) {
    auto it = object.find(key);
    if (it == object.end()) return;
    std::string note;
    if (auto v = AsInt(*it, note)) {
        field = *v;
        if (!note.empty()) repairs.Note(path, note);
    } else {
        repairs.Note(path, WrongKind(*it));
    }
}

void SaveField::Read(const Json& object, const char* key, bool& field, SaveRepairs& repairs,
                     const std::string& path) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_boolean())
        field = it->get<bool>();
    else
        repairs.Note(path, WrongKind(*it));
}

void SaveField::Read(const Json& object, const char* key, std::string& field, SaveRepairs& repairs,
                     const std::string& path) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_string())
        field = it->get<std::string>();
    else
        repairs.Note(path, WrongKind(*it));
}

namespace {

// The elements that read as whole numbers; the others are dropped, noted.
std::vector<int32_t> IndexList(const Json& list, SaveRepairs& repairs, const std::string& path) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string note;
        // The index in a note is the stored one: [4, "x", 6] gives {4, 6} and a note at [1].
        const std::string at = path + "[" + std::to_string(i) + "]";
        if (auto v = SaveField::AsInt(list[i], note)) {
            out.push_back(*v);
            if (!note.empty()) repairs.Note(at, note);
        } else {
            repairs.Note(at, "stored " + SaveField::Shown(list[i]) + " is not a number; dropped");
        }
    }
    return out;
}

}  // namespace

void SaveField::Read(const Json& object, const char* key, std::vector<int32_t>& field,
                     SaveRepairs& repairs, const std::string& path) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_array())
        field = IndexList(*it, repairs, path);
    else
        repairs.Note(path, WrongKind(*it));
}

void SaveField::Read(const Json& object, const char* key,
                     std::optional<std::vector<int32_t>>& field, SaveRepairs& repairs,
                     const std::string& path) {
    auto it = object.find(key);
    if (it == object.end()) return;
    // Null is a value of its own here, unlike a missing key: it clears a default list, without a
    // note.
    if (it->is_null())
        field.reset();
    else if (it->is_array())
        field = IndexList(*it, repairs, path);
    else
        repairs.Note(path, WrongKind(*it));
}

void SaveField::ReadLevels(const Json& object, const char* key, std::vector<int32_t>& field,
                           SaveRepairs& repairs, const std::string& path) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_array()) return repairs.Note(path, WrongKind(*it));
    std::vector<int32_t> levels;
    for (size_t i = 0; i < it->size(); ++i) {
        std::string note;
        const std::string at = path + "[" + std::to_string(i) + "]";
        auto v = AsInt((*it)[i], note);
        // A 0 in the gap keeps later levels in place: [3, "x", 5] reads as {3, 0, 5}, where
        // IndexList would give {3, 5}.
        if (!v) note = "stored " + Shown((*it)[i]) + " is not a number; read as 0";
        if (!note.empty()) repairs.Note(at, note);
        levels.push_back(v.value_or(0));
    }
    field = std::move(levels);
}

void SaveField::Read(const Json& object, const char* key,
                     std::optional<std::vector<Vector3>>& field, SaveRepairs& repairs,
                     const std::string& path) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_null()) {
        field.reset();
        return;
    }
    if (!it->is_array()) return repairs.Note(path, WrongKind(*it));
    std::vector<Vector3> list;
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& item = (*it)[i];
        const std::string at = path + "[" + std::to_string(i) + "]";
        Vector3 v;
        if (!item.is_object()) {
            repairs.Note(at, "stored " + Shown(item) + " is not a colour; read as black");
            // Pushed rather than skipped, so that later colours keep their index.
            list.push_back(v);
            continue;
        }
        const std::pair<const char*, float*> parts[] = {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}};
        for (auto [name, component] : parts) {
            auto c = item.find(name);
            // An absent component keeps the default of v and is not noted.
            if (c == item.end()) continue;
            std::string note;
            if (auto value = Component(*c, note))
                *component = *value;
            else
                note = "stored " + Shown(*c) + " is not a number from 0 to 1; read as 0";
            if (!note.empty()) repairs.Note(at + "." + name, note);
        }
        list.push_back(v);
    }
    field = std::move(list);
}

Json SaveField::Write(const std::vector<int32_t>& list) {
    return Json(list);
}

Json SaveField::Write(const std::optional<std::vector<int32_t>>& list) {
    // Null and an empty array stay distinct, so an unset list reads back as unset.
    if (!list) return nullptr;
    return Json(*list);
}

Json SaveField::Write(const std::optional<std::vector<Vector3>>& list) {
    if (!list) return nullptr;
    Json out = Json::array();
    for (const Vector3& v : *list)
        out.push_back({{"x", Shortest(v.x)}, {"y", Shortest(v.y)}, {"z", Shortest(v.z)}});
    return out;
}
