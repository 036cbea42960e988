#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Handle of a requested scene load. The swap happens at the end of the
// frame in which it was requested.
class SceneLoad {
  public:
    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    const std::string& sceneName() const { return sceneName_; }
    bool isDone() const { return done_; }
    // True when no scene of that name is registered; the old scene stays.
    bool failed() const { return failed_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }

  private:
    friend class Engine;
    std::string sceneName_;
    bool done_ = false;
    bool failed_ = false;
};

// Scenes are C++ builders registered by name. A load destroys every object of
// the current scene except those carried with DontDestroyOnLoad, then runs
// the builder; the new objects wake once it returns.
struct SceneManager {
    using Builder = std::function<void()>;
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();
    static const Builder* Find(const std::string& name);

    static std::shared_ptr<SceneLoad> LoadScene(const std::string& name);
    static const std::string& activeSceneName();
};
