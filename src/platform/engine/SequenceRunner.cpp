/*
 * Runs coroutines through entries that record what each one waits for. Start and StartChild
 * register a coroutine and run it at once up to its first suspension; ResumeFrame and
 * ResumeEndOfFrame later resume those whose wait is over. A parent awaiting a child is woken by
 * the child's Finish, not by a pass. Finish only marks an entry dead, and Compact recycles it once
 * passDepth_ is 0, so entries keep their places during a pass.
 */
#include "platform/engine/SequenceRunner.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/TimeState.h"

SequenceRunner::~SequenceRunner() {
    // Destroys the frames directly, not through Finish, so no parent is resumed during teardown.
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

SequenceEntry* SequenceRunner::Register(Sequence::Handle h, Component* owner) {
    std::unique_ptr<SequenceEntry> entry;
    if (spare_.empty()) {
        entry = std::make_unique<SequenceEntry>();
    } else {
        entry = std::move(spare_.back());
        spare_.pop_back();
    }
    SequenceEntry* e = entry.get();
    // Entries are reused but ids count on, so an old id does not reach the entry's next user.
    e->id = nextId_++;
    e->handle = h;
    e->owner = owner;
    h.promise().entry = e;
    entries_.push_back(std::move(entry));
    byId_[e->id] = e;
    if (owner) owner->sequences_.push_back(e->id);
    return e;
}

uint64_t SequenceRunner::Start(Sequence sequence, Component* owner) {
    Sequence::Handle h = sequence.Release();
    if (!h) return 0;
    SequenceEntry* e = Register(h, owner);
    // Read before Resume: a sequence that ends at once may have its entry recycled by then.
    uint64_t id = e->id;
    Resume(*e);
    return id;
}

// Returns whether the parent must suspend. While the parent is marked as resuming, a child that
// ends at once does not resume it from Finish; the false result lets it carry on instead.
bool SequenceRunner::StartChild(Sequence::Handle child, SequenceEntry& parent) {
    SequenceEntry* e = Register(child, parent.owner);
    uint64_t id = e->id;
    e->parent = &parent;
    parent.child = e;
    parent.kind = WaitKind::Child;
    Resume(*e);
    // Ended at once (or stopped): the parent goes on without suspending.
    if (!IsRunning(id)) {
        parent.child = nullptr;
        parent.kind = WaitKind::None;
        return false;
    }
    return true;
}

void SequenceRunner::Resume(SequenceEntry& e) {
    ++passDepth_;
    e.resuming = true;
    e.kind = WaitKind::None;
    e.predicate = nullptr;
    e.handle.resume();
    e.resuming = false;
    // The bases count only for waits requested during this resumption.
    e.hasGameBase = e.hasRealBase = false;
    // A finished coroutine stays suspended at its end, so its frame still exists and Finish has to
    // destroy it.
    bool ended = e.handle.done() || e.stopRequested;
    --passDepth_;
    if (ended) Finish(e);
}

void SequenceRunner::Finish(SequenceEntry& e) {
    if (e.dead) return;
    e.dead = true;
    // Cuts the link first, so that the ending child does not resume this entry.
    if (e.child) {
        SequenceEntry* child = e.child;
        e.child = nullptr;
        child->parent = nullptr;
        Stop(child->id);
    }
    e.handle.destroy();
    e.handle = nullptr;
    byId_.erase(e.id);
    if (e.owner) std::erase(e.owner->sequences_, e.id);
    SequenceEntry* parent = e.parent;
    e.parent = nullptr;
    if (parent && !parent->dead && parent->child == &e) {
        parent->child = nullptr;
        // A stopped child still lets its parent go on, so that nothing hangs.
        if (!parent->resuming && !parent->stopRequested) Resume(*parent);
    }
    if (passDepth_ == 0) Compact();
}

void SequenceRunner::Stop(uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    SequenceEntry& e = *it->second;
    // A running coroutine must not be destroyed. The mark makes Resume finish it once it suspends.
    if (e.resuming) {
        e.stopRequested = true;
        return;
    }
    e.stopRequested = true;
    Finish(e);
}

void SequenceRunner::StopAllOwnedBy(Component& owner) {
    // The owner's list changes as they end: work from a copy, stacked above
    // that of a StopAllOwnedBy this one is called from.
    const size_t first = stopping_.size();
    stopping_.insert(stopping_.end(), owner.sequences_.begin(), owner.sequences_.end());
    const size_t end = stopping_.size();
    // Mark them all first, so that a child ending here does not resume a
    // parent that is being stopped too.
    for (size_t i = first; i < end; ++i)
        if (auto it = byId_.find(stopping_[i]); it != byId_.end()) it->second->stopRequested = true;
    // Looks up each id afresh, since an earlier Finish may have ended a child in the list. Indexes
    // are used because a nested call can make stopping_ reallocate.
    for (size_t i = first; i < end; ++i) {
        auto it = byId_.find(stopping_[i]);
        if (it == byId_.end()) continue;
        if (!it->second->resuming) Finish(*it->second);
    }
    stopping_.resize(first);
}

void SequenceRunner::SetGameWait(SequenceEntry& e, float seconds) {
    e.kind = WaitKind::GameTime;
    // Counts from the moment the last wait was due, not from the late frame that noticed it, so
    // repeated waits do not drift. A wait due at 1.00 and resumed at 1.03 makes a following
    // Wait(0.1) end at 1.10, not 1.13.
    e.until = (e.hasGameBase ? e.gameBase : time_.time) + seconds;
}

void SequenceRunner::SetRealWait(SequenceEntry& e, float seconds) {
    e.kind = WaitKind::RealTime;
    e.until = (e.hasRealBase ? e.realBase : time_.unscaledTime) + seconds;
}

void SequenceRunner::SetUntilWait(SequenceEntry& e, std::function<bool()> predicate) {
    e.kind = WaitKind::Until;
    e.predicate = std::move(predicate);
}

void SequenceRunner::SetFrameWait(SequenceEntry& e, bool endOfFrame) {
    e.kind = endOfFrame ? WaitKind::EndOfFrame : WaitKind::NextFrame;
    e.frame = time_.frameCount;
}

bool SequenceRunner::Ready(const SequenceEntry& e) const {
    switch (e.kind) {
        case WaitKind::GameTime:
            // The small tolerance keeps rounding from delaying a wait by a whole frame.
            return time_.time + 1e-9 >= e.until;
        case WaitKind::RealTime:
            return time_.unscaledTime + 1e-9 >= e.until;
        case WaitKind::NextFrame:
            return time_.frameCount > e.frame;
        case WaitKind::Until:
            try {
                return e.predicate();
            } catch (...) {
                Debug::LogError("exception in a WaitUntil predicate; the wait ends");
                return true;
            }
        default:
            // Child and end-of-frame waits are not ended here: Finish and ResumeEndOfFrame resume
            // those.
            return false;
    }
}

void SequenceRunner::ResumeFrame() {
    ++passDepth_;
    // Sequences started during the pass are appended past n and first checked in the next pass.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        SequenceEntry& e = *entries_[i];
        if (e.dead || e.resuming || !Ready(e)) continue;
        if (e.kind == WaitKind::GameTime) {
            e.hasGameBase = true;
            e.gameBase = e.until;
        } else if (e.kind == WaitKind::RealTime) {
            e.hasRealBase = true;
            e.realBase = e.until;
        }
        Resume(e);
    }
    --passDepth_;
    Compact();
}

void SequenceRunner::ResumeEndOfFrame() {
    ++passDepth_;
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        SequenceEntry& e = *entries_[i];
        if (!e.dead && !e.resuming && e.kind == WaitKind::EndOfFrame) Resume(e);
    }
    --passDepth_;
    Compact();
}

void SequenceRunner::Compact() {
    if (passDepth_ > 0) return;
    // Moves the live entries forward in their order, so passes keep visiting them in the order
    // they were started.
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->dead) {
            *entries_[i] = SequenceEntry{};
            spare_.push_back(std::move(entries_[i]));
        } else if (kept++ != i) {
            entries_[kept - 1] = std::move(entries_[i]);
        }
    }
    entries_.resize(kept);
}
