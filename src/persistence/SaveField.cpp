#include "persistence/SaveField.h"

#include <charconv>
#include <limits>

namespace {

std::optional<int32_t> AsInt(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        uint64_t v = value.get<uint64_t>();
        if (v > uint64_t(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return int32_t(v);
    }
    int64_t v = value.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(v);
}

std::optional<std::vector<int32_t>> AsIntList(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<int32_t> list;
    for (const Json& item : value) {
        auto v = AsInt(item);
        if (!v) return std::nullopt;
        list.push_back(*v);
    }
    return list;
}

// 0.1f is written as 0.1, not as the 0.100000001490116 of its double.
double Shortest(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double out = 0;
    std::from_chars(text, end, out);
    return out;
}

}  // namespace

void SaveField::LogWrongKind(const char* key) {
    Debug::LogWarning(std::string("save field \"") + key +
                      "\" has the wrong kind; it keeps its default");
}

void SaveField::Read(const Json& object, const char* key, int32_t& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (auto v = AsInt(*it))
        field = *v;
    else
        LogWrongKind(key);
}

void SaveField::Read(const Json& object, const char* key, bool& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_boolean())
        field = it->get<bool>();
    else
        LogWrongKind(key);
}

void SaveField::Read(const Json& object, const char* key, std::string& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_string())
        field = it->get<std::string>();
    else
        LogWrongKind(key);
}

void SaveField::Read(const Json& object, const char* key, std::vector<int32_t>& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (auto list = AsIntList(*it))
        field = std::move(*list);
    else
        LogWrongKind(key);
}

void SaveField::Read(const Json& object, const char* key,
                     std::optional<std::vector<int32_t>>& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_null())
        field.reset();
    else if (auto list = AsIntList(*it))
        field = std::move(*list);
    else
        LogWrongKind(key);
}

void SaveField::Read(const Json& object, const char* key,
                     std::optional<std::vector<Vector3>>& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_null()) {
        field.reset();
        return;
    }
    if (!it->is_array()) return LogWrongKind(key);
    std::vector<Vector3> list;
    for (const Json& item : *it) {
        if (!item.is_object()) return LogWrongKind(key);
        Vector3 v;
        const std::pair<const char*, float*> parts[] = {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}};
        for (auto [name, component] : parts) {
            auto c = item.find(name);
            if (c == item.end()) continue;
            if (!c->is_number()) return LogWrongKind(key);
            *component = c->get<float>();
        }
        list.push_back(v);
    }
    field = std::move(list);
}

Json SaveField::Write(const std::vector<int32_t>& list) {
    return Json(list);
}

Json SaveField::Write(const std::optional<std::vector<int32_t>>& list) {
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
