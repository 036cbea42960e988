#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A one-per-scene service of type T: a newer component replaces the older
// one, whose whole object is destroyed.
template <class T>
class Singleton : public Component {
  public:
    static T* Instance() { return instance_.get(); }

    void Awake() override {
        if (T* old = instance_.get(); old && old != this) Destroy(old->gameObject());
        instance_ = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance_.get() == this) instance_ = nullptr;
    }

  private:
    static inline Ref<T> instance_;
};
