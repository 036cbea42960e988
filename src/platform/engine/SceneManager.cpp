/*
 * Keeps scene builders by name and passes load requests on to the current engine. LoadScene does
 * not look the name up itself; an unknown one shows in the returned handle.
 */
#include "platform/engine/SceneManager.h"

#include <map>

#include "platform/engine/Engine.h"

namespace {
std::map<std::string, SceneManager::Builder>& Registry() {
    static std::map<std::string, SceneManager::Builder> registry;
    return registry;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    // A second registration under the same name replaces the first builder.
    Registry()[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return Registry().count(name) != 0;
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted, whatever the order of registration.
    for (auto& [name, builder] : Registry()) names.push_back(name);
    return names;
}

const SceneManager::Builder* SceneManager::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

std::shared_ptr<SceneLoad> SceneManager::LoadScene(const std::string& name) {
    return Engine::Current().RequestScene(name);
}

const std::string& SceneManager::activeSceneName() {
    return Engine::Current().activeSceneName();
}
