#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"

class Component;
class Engine;
class Transform;

// A named scene object with a Transform and components. Created through
// `GameObject::Create`; owned by the engine (and destroyed with its parent).
class GameObject final : public Object {
  public:
    ~GameObject() override;

    // A new active object in the active scene, under `parent` when given.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    // The first active object with this name, or null.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform* transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Index of the scene this object belongs to (its root's); 0 is the set
    // of objects carried across scene loads.
    int sceneId() const;

    int childObjectCount() const;
    GameObject* childObject(int index) const;
    GameObject* parentObject() const;

  private:
    friend class Engine;
    friend class Transform;
    friend class Component;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    int sceneId_ = -1;           // meaningful on roots
    int32_t rootIndex_ = -1;     // slot in the engine's list of roots
    int32_t objectIndex_ = -1;   // slot in the engine's list of objects
    bool constructing_ = false;  // inside an open build, not woken yet
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < childObjectCount(); ++i)
        if (T* t = childObject(i)->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < childObjectCount(); ++i) {
        auto sub = childObject(i)->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject())
        if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
}

#include "platform/engine/Transform.h"
