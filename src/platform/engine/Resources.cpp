/*
 * Keeps builders by path and turns them into live objects. Register stores a Template, Load hands
 * out a pointer to the stored one, and both Instantiate overloads end in Build, which creates the
 * root, poses it and lets the builder fill it.
 */
#include "platform/engine/Resources.h"

#include <exception>
#include <map>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
std::map<std::string, Template>& Registry() {
    static std::map<std::string, Template> registry;
    return registry;
}
}  // namespace

std::string Template::name() const {
    auto slash = path.rfind('/');
    // "enemies/boss/Slime" gives "Slime"; a path without a slash is its own name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Resources::Register(const std::string& path, std::function<void(GameObject&)> build) {
    // Registering a path again replaces the template in place. Map nodes do not move, so pointers
    // from Load outlast later registrations.
    Registry()[path] = Template{path, std::move(build)};
}

const Template* Resources::Load(const std::string& path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Debug::LogError("Resources.Load: nothing at " + path);
        return nullptr;
    }
    return &it->second;
}

std::vector<std::string> Resources::RegisteredPaths() {
    std::vector<std::string> paths;
    for (auto& [path, t] : Registry()) paths.push_back(path);
    return paths;
}

namespace {
// Runs the builder inside one build, so the copy wakes whole.
GameObject* Build(const Template& original, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject* go = GameObject::Create(original.name(), parent);
    // The pose is set before the builder runs, so the builder can read it. Position and rotation
    // are passed together or not at all.
    if (position) go->transform()->SetPositionAndRotation(*position, *rotation);
    // A standard exception is logged here so that EndBuild still runs; the caller then gets the
    // partly filled object, not null.
    try {
        original.build(*go);
    } catch (const std::exception& e) {
        Debug::LogError("Instantiate " + original.path + " failed: " + e.what());
    }
    engine.EndBuild();
    return go;
}
}  // namespace

GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return Build(original, parent, &position, &rotation);
}

GameObject* Instantiate(const Template& original, Transform* parent) {
    return Build(original, parent, nullptr, nullptr);
}
