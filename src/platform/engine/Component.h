#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Sequence.h"

class Collider;
class GameObject;
class Transform;

// A behaviour attached to a GameObject. The engine calls the virtual hooks in
// the frame order of Engine::Frame; `Awake` runs once when the object first
// becomes active in the hierarchy, `OnEnable`/`OnDisable` on every change of
// active-and-enabled, `Start` once before the first `Update` or `FixedUpdate`.
class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Runs `sequence` at once up to its first wait; it is stopped when this
    // component's object is deactivated or destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle& handle);
    void StopAllSequences();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions of the three per-frame hooks mark the behaviour as
    // not having them, so the engine stops calling them: overrides must not
    // call these base versions.
    virtual void FixedUpdate() { unusedHooks_ |= 1 << kFixedUpdateHook; }
    virtual void Update() { unusedHooks_ |= 1 << kUpdateHook; }
    virtual void LateUpdate() { unusedHooks_ |= 1 << kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // The program is about to end (not called when a test world is torn down).
    virtual void OnApplicationQuit() {}

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class Engine;
    friend class SequenceRunner;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    bool pendingStart_ = false;
    bool destroyQueued_ = false;
    // The per-frame hooks, as indexes of the engine's lists of live behaviours that have them.
    static constexpr int kFixedUpdateHook = 0, kUpdateHook = 1, kLateUpdateHook = 2, kHooks = 3;
    uint8_t unusedHooks_ = 0;  // bit per hook found not overridden, see FixedUpdate
    int32_t liveIndex_ = -1;   // slot in the engine's list of live behaviours
    int32_t hookIndex_[kHooks] = {-1, -1, -1};  // slots in its lists per hook
    std::vector<uint64_t> sequences_;
};

#include "platform/engine/GameObject.h"

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
