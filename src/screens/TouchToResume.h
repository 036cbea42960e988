#pragma once

#include "platform/engine/Component.h"

class GameObject;

// The layer over the game while the global pause holds it after a break
// (an advert, the app coming back): the first touch (or Enter) ends the pause and
// hides the layer.
class TouchToResume : public Component {
  public:
    void Update() override;
    // Ends the pause and hides the layer, only while the game is paused.
    void BtnResume();

    // A full-screen layer under `parent` with its hint, hidden.
    static GameObject* Create(GameObject* parent);

  private:
    void Resume();
};
