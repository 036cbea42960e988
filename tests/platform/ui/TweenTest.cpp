/*
 * Checks that tweens carry position, scale and alpha from a start to an end value over stepped
 * time. Tests set the range and duration, start playback, step the world in short frames and
 * compare the value with points worked out by hand. Playback moves a factor between 0 and 1, and
 * easing shapes the value taken from it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"

namespace {
struct Tweened : UiFixture {
    GameObject* widget;
    TweenPosition* move;
    int finished = 0;
    Tweened(float duration = 1, float delay = 0) {
        widget = Box("Widget", {0, 0}, {10, 10});
        move = widget->AddComponent<TweenPosition>();
        move->from = {0, 0, 0};
        // With x going from 0 to 100 in one second, x reads as the percentage of the way covered.
        move->to = {100, 50, 0};
        move->duration = duration;
        move->delay = delay;
        move->onFinished.AddListener([this] { ++finished; });
    }
    float x() const { return widget->transform()->localPosition().x; }
};
}  // namespace

TEST(Tween, ForwardAndBackwardFollowTheFactor) {
    Tweened t;
    t.move->PlayAToZ();
    EXPECT_FLOAT_EQ(t.x(), 0) << "PlayAToZ sets the start at once";
    struct Step {
        double seconds;
        // The steps add up to 0.25, 0.5, 1 and 1.5 s; the last one runs past the end, where x must
        // stay at 100.
        float x;
    } forward[] = {{0.25, 25}, {0.25, 50}, {0.5, 100}, {0.5, 100}};
    for (const auto& s : forward) {
        t.Step(s.seconds, 0.05);
        EXPECT_NEAR(t.x(), s.x, 0.01f);
    }
    EXPECT_EQ(t.finished, 1) << "finishes once, then rests";
    EXPECT_FALSE(t.move->isPlaying());

    t.move->PlayZToA();
    EXPECT_FLOAT_EQ(t.x(), 100);
    t.Step(0.3, 0.05);
    EXPECT_NEAR(t.x(), 70, 0.01f);
    t.move->PlayForward();  // turns round where it stands
    // From 70, a tenth of a second forward adds 10. Starting over from 0 would give 10 instead.
    t.Step(0.1, 0.05);
    EXPECT_NEAR(t.x(), 80, 0.01f);
    t.move->PlayReverse();
    // The way back from 80 takes 0.8 s, so one second reaches the start. This is the second
    // finish: the runs turned round midway did not count.
    t.Step(1.0, 0.05);
    EXPECT_NEAR(t.x(), 0, 0.01f);
    EXPECT_EQ(t.finished, 2);
}

TEST(Tween, DelayPauseAndTimeScale) {
    Tweened t(1, 0.5f);
    t.move->PlayAToZ();
    t.Step(0.5, 0.05);
    EXPECT_NEAR(t.x(), 0, 0.01f) << "waits out the delay";
    // The delay is used up by now, so these 0.2 s count in full and give 20.
    t.Step(0.2, 0.05);
    EXPECT_NEAR(t.x(), 20, 0.01f);

    t.move->SetEnabled(false);
    t.Step(0.5, 0.05);
    EXPECT_NEAR(t.x(), 20, 0.01f) << "disabled: holds where it stands";
    t.move->SetEnabled(true);
    // The half second spent disabled is not made up for: 0.1 s adds 10 to the 20 held.
    t.Step(0.1, 0.05);
    EXPECT_NEAR(t.x(), 30, 0.01f);

    Time::SetTimeScale(0);
    t.Step(0.2, 0.05);
    EXPECT_NEAR(t.x(), 30, 0.01f) << "game time stands still";
    t.move->ignoreTimeScale = true;
    t.Step(0.2, 0.05);
    EXPECT_NEAR(t.x(), 50, 0.01f) << "unless the tween ignores the time scale";
    // The time scale is global, so it is put back for the tests that follow.
    Time::SetTimeScale(1);
}

TEST(Tween, ScaleAndAlphaTargets) {
    UiFixture ui;
    GameObject* panel = ui.Box("Panel", {500, 500}, {100, 100});
    auto* scale = panel->AddComponent<TweenScale>();
    scale->from = {0, 0, 1};
    scale->to = {2, 2, 1};
    scale->duration = 0.5f;
    auto* fade = panel->AddComponent<TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = 0.5f;
    scale->PlayAToZ();
    fade->PlayAToZ();
    // Half of the 0.5 s duration, so the scale is 1 on its way to 2 and alpha is 0.5.
    ui.Step(0.25, 0.05);
    EXPECT_NEAR(panel->transform()->localScale().x, 1, 0.01f);
    EXPECT_NEAR(panel->GetComponent<Image>()->color.a, 0.5f, 0.01f)
        << "no group: the graphic fades";
    auto* group = panel->AddComponent<CanvasGroup>();
    ui.Step(0.25, 0.05);
    EXPECT_NEAR(group->alpha, 1, 0.01f) << "with a group, the group fades";
    EXPECT_NEAR(fade->value(), 1, 0.01f);
}

// An eased tween shapes the value, not the timing: OutBack passes its end
// and settles on it exactly when the time is up; linear factors still report.
TEST(Tween, OutBackOvershootsThenSettles) {
    UiFixture world;
    GameObject* panel = world.Box("Panel", {0, 0}, {10, 10});
    auto* zoom = panel->AddComponent<TweenScale>();
    zoom->from = {0.8f, 0.8f, 1};
    zoom->to = {1, 1, 1};
    zoom->duration = 0.3f;
    zoom->ease = Ease::OutBack;
    zoom->PlayAToZ();
    float highest = 0;
    for (int i = 0; i < 35; ++i) {
        // 35 frames of 0.01 s run past the 0.3 s duration, so the loop sees both the peak and the
        // rest at the end.
        world.Step(0.01, 0.01);
        highest = std::max(highest, panel->transform()->localScale().x);
    }
    EXPECT_GT(highest, 1.01f) << "it pops past full size";
    // The overshoot grows with the distance covered: the usual back curve peaks about a tenth
    // beyond its end, and a tenth of 0.2 gives roughly 1.02.
    EXPECT_LT(highest, 1.05f) << "by a little";
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1);
    EXPECT_FALSE(zoom->isPlaying());

    auto* fade = panel->AddComponent<TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->ease = Ease::OutCubic;
    // Sets the factor directly, without playing. The cubic ease gives 1 - (1 - 0.5)^3 = 0.875,
    // while the factor itself still reads 0.5.
    fade->Sample(0.5f);
    EXPECT_FLOAT_EQ(fade->tweenFactor(), 0.5f);
    EXPECT_FLOAT_EQ(fade->value(), 0.875f);
    EXPECT_FLOAT_EQ(panel->GetComponent<Image>()->color.a, fade->value());
}
