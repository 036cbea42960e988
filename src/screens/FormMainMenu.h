#pragma once

#include "screens/FormBase.h"

// The form of the start-up scene: it only routes the player on, a new
// player to the tutorial and everyone else to the arena of the map stored
// for mode 1.
class FormMainMenu : public FormBase {
  public:
    FormMainMenu() { idForm = FormUI::FormMainMenu; }

    void Show() override;
};
