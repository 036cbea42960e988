/*
 * Claims a table slot per object, reusing the latest freed one first. The generation rises before
 * a slot is offered again, so old handles cannot match its next occupant.
 */
#include "platform/engine/Object.h"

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
