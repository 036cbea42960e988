#pragma once

#include <cstdint>
#include <vector>

// Base of everything a weak handle (`Ref<T>`) can point at. Each live object
// owns a slot in a table of generations; destroying the object bumps the
// generation, so every handle to it reads as null from then on.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // Unique among live objects.
    uint64_t GetInstanceID() const { return (uint64_t(generation_) << 32) | slot_; }

    // The live object in `slot` if its generation still matches, else null.
    static Object* Resolve(uint32_t slot, uint32_t generation);

  protected:
    Object();

  private:
    uint32_t slot_;
    uint32_t generation_;
};
