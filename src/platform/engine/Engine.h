#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SequenceRunner.h"
#include "platform/engine/TimeState.h"

class Component;
class GameObject;
class SceneLoad;
class Transform;

// The world: every game object, the live behaviours, the clocks, the
// sequences, the platform systems and the scene in play. One is current at a
// time (tests make a fresh one per case).
//
// Frame order: fixed steps of `fixedDeltaTime` game seconds (FixedUpdate of
// all, then each system's AfterFixedUpdate), Update, systems' AfterUpdate,
// resumed sequences, LateUpdate, Render, end-of-frame waits, deferred
// destroys and the scene swap, systems' EndFrame.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Advances one frame by `realDeltaSeconds` of real time.
    void Frame(double realDeltaSeconds);
    // Tells every live behaviour that the program ends.
    void NotifyQuit();

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    SequenceRunner& sequences() { return sequences_; }

    template <class T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        // Systems are looked up on hot paths and a cast per system is dear:
        // the last answer per type is kept for this engine and its systems.
        struct Memo {
            uint64_t engine = 0;
            size_t systems = 0;
            T* system = nullptr;
        };
        static thread_local Memo memo;
        if (memo.engine == serial_ && memo.systems == systems_.size()) return memo.system;
        T* found = nullptr;
        for (auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        memo = {serial_, systems_.size(), found};
        return found;
    }

    // Objects.
    GameObject* CreateObject(const std::string& name, Transform* parent);
    void Destroy(Object* object);
    void DontDestroyOnLoad(GameObject& object);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t liveBehaviourCount() const { return live_.size() - liveHoles_; }

    // While a build is open, new objects wake (Awake, OnEnable) only when
    // the outermost build closes, so builders can set fields first.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // Scenes.
    std::shared_ptr<SceneLoad> RequestScene(const std::string& name);
    const std::string& activeSceneName() const { return activeSceneName_; }
    int activeSceneId() const { return activeSceneId_; }

    // Engine-internal hooks used by GameObject, Component and Transform.
    void Reparent(GameObject& object, Transform* newParent);
    void OnComponentAttached(Component& component);
    void OnComponentEnabledChanged(Component& component);
    void OnActiveSelfChanged(GameObject& object);

  private:
    void SetHierarchyActive(GameObject& object, bool active);
    void Enable(Component& c);
    void Disable(Component& c);
    void ProcessPendingStarts();
    template <class F>
    void ForEachLive(F&& call);
    // Calls one per-frame hook of the live behaviours that have it.
    template <class F>
    void RunHook(int hook, F&& call);
    void CompactLive();
    void FlushDestroys();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void SwapScene();
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    void ForgetObject(GameObject& object);

    TimeState time_;
    SequenceRunner sequences_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> live_;
    // The live behaviours per hook, less those found not to override it:
    // most behaviours have none of the per-frame hooks.
    static constexpr int kHooks = 3;  // Component::kHooks
    std::vector<Component*> hooked_[kHooks];
    size_t hookHoles_[kHooks] = {};
    // Children being switched, a stretch per level of SetHierarchyActive;
    // kept so that switching a pooled object on or off allocates nothing.
    std::vector<Ref<GameObject>> activating_;
    size_t liveHoles_ = 0;
    int iterating_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> built_;
    std::deque<std::shared_ptr<SceneLoad>> sceneQueue_;
    std::string activeSceneName_;
    int activeSceneId_ = 1;
    int nextSceneId_ = 2;
    bool shuttingDown_ = false;
    Engine* previous_ = nullptr;
    const uint64_t serial_;  // unique to this engine in the process, from 1
};

// Free helpers in the style the game is written in.
void Destroy(Object* object);
void DontDestroyOnLoad(GameObject* object);
