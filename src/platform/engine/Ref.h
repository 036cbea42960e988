#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/Object.h"

// A weak handle to an engine object that reads as null once the object is
// destroyed. Keep these, not raw pointers, across frames.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            slot_ = object->slot();
            generation_ = object->generation();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return static_cast<T*>(Object::Resolve(slot_, generation_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

  private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};
