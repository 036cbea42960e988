#include "platform/engine/Object.h"

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 is never handed out, so a default handle is null.
struct SlotTable {
    std::vector<Slot> slots{1};
    std::vector<uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& t = Table();
    if (t.free.empty()) {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    } else {
        slot_ = t.free.back();
        t.free.pop_back();
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
}

Object::~Object() {
    SlotTable& t = Table();
    t.slots[slot_].object = nullptr;
    ++t.slots[slot_].generation;
    t.free.push_back(slot_);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    const SlotTable& t = Table();
    if (slot == 0 || slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}
