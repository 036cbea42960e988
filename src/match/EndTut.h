#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameObject;
class TweenPosition;

// A trigger zone of the tutorial's course, reacting to the player. A course
// zone (`id` 0) opens the next stretch: it swaps `obj_Disable` for
// `obj_Enable`, plays its tweens, shows the opponents' indicators and goes.
// The exit zone (any other `id`) books the tutorial as done and raises
// MatchEvents::tutorialLeft, unless the match has already ended.
class EndTut : public Component {
  public:
    int32_t id = 0;
    std::vector<Ref<TweenPosition>> twn_Pos;
    Ref<GameObject> obj_Disable;
    Ref<GameObject> obj_Enable;

    void OnTriggerEnter(Collider& other) override;

  private:
    void OpenCourse();
    void Leave();
};
