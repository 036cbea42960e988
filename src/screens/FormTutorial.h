#pragma once

#include "platform/engine/Sequence.h"
#include "screens/FormBase.h"

// The tutorial scene's form. Until the tutorial itself lands it counts the
// tutorial as done as soon as it is shown (with the start-bigger bonus that
// finishing it gives) and sends the player on to the arena of mode 1, whose
// form then starts the first match at once.
class FormTutorial : public FormBase {
  public:
    FormTutorial() { idForm = FormUI::FormTutorial; }

    void Show() override;

  private:
    Sequence PassOn();
};
