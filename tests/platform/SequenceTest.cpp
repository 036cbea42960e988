/*
 * Checks how coroutine sequences run on a component: when they start, what wakes them and what
 * ends them. A test builds a host object, starts sequences on it and advances the world by frames
 * or seconds. The sequences append to a log or a counter, so the order and number of entries show
 * when each one resumed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timer.h"

namespace {

class Host : public Component {
  public:
    std::vector<std::string> marks;

    Sequence GameTimeSteps() {
        co_await Wait(0.5f);
        marks.push_back("game 0.5");
        co_await Wait(0.5f);
        marks.push_back("game 1.0");
    }
    Sequence RealTimeSteps() {
        co_await WaitRealtime(0.5f);
        marks.push_back("real 0.5");
    }
    Sequence Child() {
        marks.push_back("child begins");
        co_await NextFrame();
        marks.push_back("child ends");
    }
    Sequence Parent() {
        marks.push_back("parent begins");
        co_await Child();
        marks.push_back("parent after child");
    }
    // Never returns, so it ends only when stopped or dropped with its host. The counter is written
    // on each resume and must outlive the sequence.
    Sequence Ticker(int* count) {
        for (;;) {
            co_await Wait(1.0f);
            ++*count;
        }
    }
};

Host* MakeHost() {
    return GameObject::Create("host")->AddComponent<Host>();
}

TEST(Sequences, GameTimeWaitsStandStillAtTimeScaleZeroAndRealTimeOnesGoOn) {
    TestWorld world;
    Host* h = MakeHost();
    h->StartSequence(h->GameTimeSteps());
    h->StartSequence(h->RealTimeSteps());
    Time::SetTimeScale(0);
    // Two seconds pass in real time while game time stands still, so the 0.5 s real wait ends and
    // the game wait has not advanced at all.
    world.Step(2.0);
    EXPECT_EQ(h->marks, (std::vector<std::string>{"real 0.5"}));
    Time::SetTimeScale(1);
    // Game time reaches 0.6, past the first wait. The second is due at 1.0, and the next step
    // reaches 1.1.
    world.Step(0.6);
    EXPECT_EQ(h->marks.back(), "game 0.5");
    world.Step(0.5);
    EXPECT_EQ(h->marks.back(), "game 1.0");
}

TEST(Sequences, BackToBackWaitsDoNotDriftWithFrameLength) {
    TestWorld world;
    Host* h = MakeHost();
    int ticks = 0;
    h->StartSequence(h->Ticker(&ticks));
    // Frames of 0.3 s overshoot each one-second wait; carried overshoot
    // keeps the ticks on whole seconds: 10 ticks by 10.2 s.
    world.Step(10.2, 0.3);
    // If each wait began afresh at the frame that ended the last one, it would take four frames,
    // 1.2 s, and give only 8 ticks in these 34 frames.
    EXPECT_EQ(ticks, 10);
}

TEST(Sequences, AwaitingAnotherSequenceRunsItToItsEnd) {
    TestWorld world;
    Host* h = MakeHost();
    SequenceHandle handle = h->StartSequence(h->Parent());
    // StartSequence runs the body at once up to its first real wait, and an awaited child begins
    // within that same call.
    EXPECT_EQ(h->marks, (std::vector<std::string>{"parent begins", "child begins"}));
    EXPECT_TRUE(handle.IsRunning());
    // One frame is enough for both: the parent goes on in the same frame in which its child ends.
    world.Frame();
    EXPECT_EQ(h->marks, (std::vector<std::string>{"parent begins", "child begins", "child ends",
                                                  "parent after child"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Sequences, StopWithHandleAndWithDeactivation) {
    TestWorld world;
    Host* h = MakeHost();
    SequenceHandle a = h->StartSequence(h->GameTimeSteps());
    h->StopSequence(a);
    h->StartSequence(h->RealTimeSteps());
    // Switching the object off drops its sequences, and switching it on again does not bring them
    // back. The empty count below shows that nothing is left waiting.
    h->gameObject()->SetActive(false);
    h->gameObject()->SetActive(true);
    world.Step(2.0);
    EXPECT_TRUE(h->marks.empty());
    EXPECT_EQ(world.engine().sequences().count(), 0u);
}

TEST(Sequences, ScheduleRunsOnceAndIsDroppedWithItsOwner) {
    TestWorld world;
    Host* h = MakeHost();
    Host* doomed = MakeHost();
    int fired = 0, dropped = 0;
    Timer::Schedule(h, 0.3f, [&] { ++fired; });
    Timer::Schedule(doomed, 0.3f, [&] { ++dropped; });
    // The owner goes before the 0.3 s are over, so its callback must not run although the step
    // lasts well past that time.
    Destroy(doomed->gameObject());
    world.Step(1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(dropped, 0);
}

TEST(Sequences, EndOfFrameWaitResumesAfterLateUpdate) {
    struct Order : Component {
        std::vector<std::string>* log;
        explicit Order(std::vector<std::string>* l) : log(l) {}
        void LateUpdate() override { log->push_back("LateUpdate"); }
        Sequence AtEnd() {
            co_await EndOfFrame();
            log->push_back("end of frame");
        }
    };
    TestWorld world;
    std::vector<std::string> log;
    // AddComponent passes the log's address on to the constructor, so the pointer is set before
    // LateUpdate can use it.
    auto* o = GameObject::Create("o")->AddComponent<Order>(&log);
    o->StartSequence(o->AtEnd());
    world.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"LateUpdate", "end of frame"}));
}

TEST(Sequences, StartingOnAnInactiveObjectDoesNothing) {
    TestWorld world;
    Host* h = MakeHost();
    h->gameObject()->SetActive(false);
    // A handle still comes back and can be asked for its state; it just reports that nothing runs.
    EXPECT_FALSE(h->StartSequence(h->RealTimeSteps()).IsRunning());
    world.Step(1.0);
    EXPECT_TRUE(h->marks.empty());
}

}  // namespace
