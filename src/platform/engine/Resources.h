#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

class GameObject;
class Transform;

// A template registered under a resource path: a builder that fills a fresh
// root object (its components, children and their numbers).
struct Template {
    std::string path;
    std::function<void(GameObject&)> build;
    // Last part of the path; the name copies get.
    std::string name() const;
};

struct Resources {
    static void Register(const std::string& path, std::function<void(GameObject&)> build);
    // The template at `path`, or null (logged) when none is registered.
    static const Template* Load(const std::string& path);
    static std::vector<std::string> RegisteredPaths();
};

// Builds a copy of `original`; its objects wake once the builder returns.
GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
