/*
 * Forwards a component's questions to its GameObject and its state changes and sequences to the
 * current Engine. gameObject_ is still null inside a derived constructor, so code that needs the
 * object belongs in Awake or later.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}

void Component::SetEnabled(bool value) {
    // Setting the same value again must not repeat OnEnable or OnDisable.
    if (enabled_ == value) return;
    enabled_ = value;
    Engine::Current().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    // Only the object's activity counts: a disabled component on an active object may still start
    // a sequence.
    if (!gameObject_->activeInHierarchy()) {
        Debug::LogWarning("StartSequence: " + name() + " is inactive, the sequence does not run");
        return {};
    }
    return {Engine::Current().sequences().Start(std::move(sequence), this)};
}

void Component::StopSequence(SequenceHandle& handle) {
    Engine::Current().sequences().Stop(handle.id);
    handle.id = 0;
}

void Component::StopAllSequences() {
    Engine::Current().sequences().StopAllOwnedBy(*this);
}
