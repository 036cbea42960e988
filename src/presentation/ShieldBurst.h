#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameObject;
class Material;
class Transform;

// A shield breaking as it takes a bite: a bright ring that flies out and
// fades and a spray of sparks, played each time its object is switched on
// (the player's shield object, shown for the invincible second after the
// bite). The ring's motion is looks only: with no render device it stays
// still and costs nothing per frame.
class ShieldBurst : public Component {
  public:
    static constexpr float kSeconds = 0.45f;  // the flight and fade

    // Builds the burst on `holder`, centred on its origin, starting at
    // `radius` in the holder's units.
    static ShieldBurst* Build(GameObject& holder, float radius);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    // The ring at `t` of its flight, 0 to 1.
    void Spread(float t);

    Ref<Transform> wave_;
    std::shared_ptr<Material> glow_;
    float radius_ = 1;
    float age_ = 0;
};
