/*
 * Checks who is heard when a Signal emits, and how long each handler lives. Subscribe returns a
 * Subscription that owns the place in the list: dropping or resetting it ends the calls, and
 * moving it carries the place along. The later tests change the list, or destroy the signal, while
 * an Emit is still running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"

TEST(Signal, HandlersRunInSubscriptionOrderWithTheArguments) {
    Signal<int, const std::string&> said;
    std::vector<std::string> heard;
    Subscription a = said.Subscribe(
        [&](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); });
    Subscription b = said.Subscribe(
        [&](int n, const std::string& s) { heard.push_back("b" + std::to_string(n) + s); });
    said.Emit(3, "x");
    EXPECT_EQ(heard, (std::vector<std::string>{"a3x", "b3x"}));
}

TEST(Signal, ADestroyedOrResetSubscriptionIsNeverCalled) {
    Signal<> ping;
    int calls = 0;
    {
        Subscription gone = ping.Subscribe([&] { ++calls; });
    }
    Subscription reset = ping.Subscribe([&] { ++calls; });
    reset.Reset();
    // Adds 10 where the others add 1, so the total tells which handler ran: 10 means this one,
    // once.
    Subscription moved = ping.Subscribe([&] { calls += 10; });
    Subscription owner = std::move(moved);
    ping.Emit();
    EXPECT_EQ(calls, 10) << "only the moved-to subscription is heard";
    EXPECT_EQ(ping.listenerCount(), 1u);
    // Assigning an empty Subscription drops the one held before, so the second emit adds nothing.
    owner = Subscription();
    ping.Emit();
    EXPECT_EQ(calls, 10);
}

// A listener destroyed by an earlier handler of the same emit is not called;
// one added during the emit waits for the next.
TEST(Signal, SubscribeAndUnsubscribeDuringEmit) {
    Signal<> ping;
    std::vector<std::string> heard;
    std::optional<Subscription> later, added;
    Subscription first = ping.Subscribe([&] {
        heard.push_back("first");
        later.reset();
        // Without the test for an empty added, the second emit would subscribe again and replace
        // the handler it is about to reach.
        if (!added) added = ping.Subscribe([&] { heard.push_back("added"); });
    });
    later = ping.Subscribe([&] { heard.push_back("later"); });
    ping.Emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    ping.Emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(Signal, ASubscriptionMayOutliveItsSignal) {
    Subscription outlives;
    {
        auto signal = std::make_unique<Signal<>>();
        outlives = signal->Subscribe([] {});
        EXPECT_TRUE(outlives.active());
    }
    EXPECT_FALSE(outlives.active());
    outlives.Reset();  // nothing left to take it off
}

TEST(Signal, AHandlerMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    Subscription a = signal->Subscribe([&] {
        ++calls;
        // Handler b comes after this one and still runs, so the count reaches 2.
        signal.reset();
    });
    Subscription b = signal->Subscribe([&] { ++calls; });
    signal->Emit();
    EXPECT_EQ(calls, 2) << "the emit already under way finishes";
}
