#pragma once

#include <cstddef>
#include <string>

#include "persistence/GameContent.h"

// The checks the content validators share. Each throws `ContentError` with
// `path` and the rule when the value breaks it.
struct ContentRules {
    static std::string At(const std::string& path, size_t index);

    static void Require(bool ok, const std::string& path, const std::string& rule);
    static void AtLeast(long long value, long long min, const std::string& path);
    static void InRange(long long value, long long min, long long max, const std::string& path);
    static void Positive(float value, const std::string& path);
    // A list of at least `min` entries; `why` names the rule that reads them.
    static void Count(size_t size, size_t min, const std::string& path, const std::string& why);
    static void Text(const std::string& text, const std::string& path);

    // Names of procedural assets: a model and a picture are required, a
    // texture may be empty; `optionalPicture` lets a picture be empty too.
    static void Picture(const GameContent& c, const std::string& name, const std::string& path,
                        bool optionalPicture = false);
    static void Model(const GameContent& c, const std::string& name, const std::string& path);
    static void Texture(const GameContent& c, const std::string& name, const std::string& path);
};
