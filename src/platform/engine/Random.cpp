/*
 * Forwards draws to one generator created on first use, so callers share a single sequence and an
 * extra draw in one place shifts the results everywhere after it.
 */
#include "platform/engine/Random.h"

#include <cmath>
#include <utility>

#include "platform/engine/Mathf.h"
#include "platform/engine/Rng.h"

Rng& Random::generator() {
    static Rng rng;
    return rng;
}

void Random::InitState(uint64_t seed) {
    generator().Seed(seed);
}
int Random::Range(int min, int max) {
    return generator().Range(min, max);
}
float Random::Range(float min, float max) {
    return generator().Range(min, max);
}
float Random::value() {
    return generator().value();
}

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.0f, 2 * Mathf::PI);
    // The square root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, and
    // that inner disc is a quarter of the whole.
    float r = std::sqrt(value());
    return {std::cos(angle) * r, std::sin(angle) * r};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2 * Mathf::PI);
    float r = std::sqrt(1 - z * z);
    return {r * std::cos(angle), r * std::sin(angle), z};
}

void Random::Shuffle(std::vector<int>& list) {
    // Range leaves out its maximum, so i + 1 lets an element stay where it is.
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[Range(0, i + 1)]);
}
