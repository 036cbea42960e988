#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "platform/engine/Sequence.h"

class Component;
struct TimeState;

enum class WaitKind : uint8_t { None, GameTime, RealTime, Until, NextFrame, EndOfFrame, Child };

// One started sequence, owned by the runner.
struct SequenceEntry {
    uint64_t id = 0;
    Sequence::Handle handle;
    Component* owner = nullptr;
    SequenceEntry* parent = nullptr;  // waiting for this one to end
    SequenceEntry* child = nullptr;   // this one waits for it
    WaitKind kind = WaitKind::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> predicate;
    // Target of the wait this resume came from, so that back-to-back waits
    // carry a frame's overshoot instead of drifting.
    bool hasGameBase = false, hasRealBase = false;
    double gameBase = 0, realBase = 0;
    bool resuming = false;
    bool stopRequested = false;
    bool dead = false;
};

// Resumes waiting sequences at their points in the frame.
class SequenceRunner {
  public:
    explicit SequenceRunner(const TimeState& time) : time_(time) {}
    ~SequenceRunner();

    uint64_t Start(Sequence sequence, Component* owner);
    void Stop(uint64_t id);
    void StopAllOwnedBy(Component& owner);
    bool IsRunning(uint64_t id) const { return byId_.count(id) != 0; }
    size_t count() const { return byId_.size(); }

    // After Update: timed, predicate and next-frame waits.
    void ResumeFrame();
    // After rendering: end-of-frame waits.
    void ResumeEndOfFrame();

    // Used by the awaitables.
    void SetGameWait(SequenceEntry& e, float seconds);
    void SetRealWait(SequenceEntry& e, float seconds);
    void SetUntilWait(SequenceEntry& e, std::function<bool()> predicate);
    void SetFrameWait(SequenceEntry& e, bool endOfFrame);
    // Starts `child` under `parent`'s owner; false when it already ended.
    bool StartChild(Sequence::Handle child, SequenceEntry& parent);

  private:
    SequenceEntry* Register(Sequence::Handle h, Component* owner);
    void Resume(SequenceEntry& e);
    void Finish(SequenceEntry& e);
    bool Ready(const SequenceEntry& e) const;
    void Compact();

    const TimeState& time_;
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<SequenceEntry>> entries_;
    // Sequences start and end all the time: ended entries wait here for the
    // next ones and the index recycles its nodes, so that starting one asks
    // the heap for nothing once a match is under way.
    std::vector<std::unique_ptr<SequenceEntry>> spare_;
    std::pmr::unsynchronized_pool_resource idPool_;
    std::pmr::unordered_map<uint64_t, SequenceEntry*> byId_{&idPool_};
    std::vector<uint64_t> stopping_;  // StopAllOwnedBy's ids, stacked when nested
    int passDepth_ = 0;
};
