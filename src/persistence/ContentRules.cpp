/*
 * Small checks shared by the content validators. They either return quietly or throw ContentError
 * through Require, so a caller can rely on a rule as soon as its call returns.
 */
#include "persistence/ContentRules.h"

#include "persistence/ContentError.h"

// At("$.listMap", 2) gives "$.listMap[2]".
std::string ContentRules::At(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Callers build the path and rule texts before the test, so they cost something even when the
// check passes.
void ContentRules::Require(bool ok, const std::string& path, const std::string& rule) {
    if (!ok) throw ContentError(path, rule);
}

void ContentRules::AtLeast(long long value, long long min, const std::string& path) {
    Require(value >= min, path, "must be at least " + std::to_string(min));
}

void ContentRules::InRange(long long value, long long min, long long max, const std::string& path) {
    Require(value >= min && value <= max, path,
            "must be from " + std::to_string(min) + " to " + std::to_string(max));
}

// Zero fails, and so would a NaN, since it compares false.
void ContentRules::Positive(float value, const std::string& path) {
    Require(value > 0, path, "must be above 0");
}

void ContentRules::Count(size_t size, size_t min, const std::string& path, const std::string& why) {
    Require(size >= min, path,
            "must hold at least " + std::to_string(min) + " entries (" + why + ")");
}

void ContentRules::Text(const std::string& text, const std::string& path) {
    Require(!text.empty(), path, "must not be empty");
}

void ContentRules::Picture(const GameContent& c, const std::string& name, const std::string& path,
                           bool optionalPicture) {
    // Without the optional flag an empty name is looked up like any other.
    if (optionalPicture && name.empty()) return;
    Require(c.FindPicture(name) != nullptr, path, "must name an entry of $.pictures");
}

// Unlike Texture, this has no exception for an empty name, so callers must skip the call where a
// model may be absent.
void ContentRules::Model(const GameContent& c, const std::string& name, const std::string& path) {
    Require(c.FindModel(name) != nullptr, path, "must name an entry of $.models");
}

void ContentRules::Texture(const GameContent& c, const std::string& name, const std::string& path) {
    if (name.empty()) return;
    Require(c.FindTexture(name) != nullptr, path, "must name an entry of $.textures");
}
