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
    // Inline: every handle dereference comes here.
    static Object* Resolve(uint32_t slot, uint32_t generation) {
        const SlotTable& t = Table();
        if (slot >= t.slots.size()) return nullptr;
        const Slot& s = t.slots[slot];
        return s.generation == generation ? s.object : nullptr;
    }

  protected:
    Object();

  private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // Slot 0 is never handed out (its object stays null), so a default
    // handle is null.
    struct SlotTable {
        std::vector<Slot> slots{1};
        std::vector<uint32_t> free;
    };
    static SlotTable& Table() {
        static SlotTable table;
        return table;
    }

    uint32_t slot_;
    uint32_t generation_;
};
