/*
 * Moves a character round a circle with a coroutine: Start picks a random angle and launches
 * Wander, which alternates runs of 2 to 5 seconds with pauses of 1 to 2.5 seconds.
 */
#include "app/PlaceholderWanderer.h"

#include <cmath>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"

void PlaceholderWanderer::Start() {
    angle_ = Random::Range(0.0f, 6.28f);
    StartSequence(Wander());
}

Sequence PlaceholderWanderer::Wander() {
    static const char* const pauses[] = {"IsAttack", "IsDance", "IsWin"};
    for (;;) {
        float runFor = Random::Range(2.0f, 5.0f);
        if (animator) animator->SetBool("IsIdle", false);
        for (float t = 0; t < runFor; t += Time::deltaTime()) {
            // Speed over radius turns units per second into radians per second: 3 / 3 is 1 rad/s,
            // about 6.28 s a lap. The radius must not be zero.
            angle_ += speed / radius * Time::deltaTime();
            Vector3 p = centre + Vector3{std::cos(angle_), 0, std::sin(angle_)} * radius;
            transform()->SetForward(Vector3{-std::sin(angle_), 0, std::cos(angle_)});
            transform()->SetPosition(p);
            co_await NextFrame();
        }
        const char* pause = pauses[Random::Range(0, 3)];
        if (animator) {
            animator->SetBool("IsIdle", true);
            animator->SetBool(pause, true);
        }
        co_await Wait(Random::Range(1.0f, 2.5f));
        if (animator) animator->SetBool(pause, false);
    }
}
