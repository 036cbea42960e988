/*
 * Keeps an object's own state and leaves the rest to the current engine and its Transform.
 * SetActive and Attach change local fields first and then report to the engine. The static
 * searches scan the engine's object list in order, while parent, child and scene queries follow
 * the Transform.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    // Linked by hand instead of through Attach, so the engine gets no attach call for the
    // Transform, which is already marked as awake.
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    t->awoken_ = true;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return Engine::Current().CreateObject(name, parent);
}

GameObject* GameObject::Find(const std::string& name) {
    for (auto& o : Engine::Current().objects())
        if (o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (auto& o : Engine::Current().objects())
        if (o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto& o : Engine::Current().objects())
        if (o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Engine::Current().OnActiveSelfChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    // Comes last, so code the engine runs from here finds the owner set and the component in the
    // list.
    Engine::Current().OnComponentAttached(c);
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    // Erasing destroys the component, since the list owns it; a pointer not in the list is
    // ignored.
    if (it != components_.end()) components_.erase(it);
}

int GameObject::sceneId() const {
    // sceneId_ has meaning only on a root, so climb there first.
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->sceneId_;
}

int GameObject::childObjectCount() const {
    return transform_->childCount();
}
GameObject* GameObject::childObject(int index) const {
    return transform_->GetChild(index)->gameObject();
}
GameObject* GameObject::parentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}
