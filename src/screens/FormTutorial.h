#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "screens/FormBase.h"

class Leader;

// The tutorial scene's form. Its Show dresses the player from the save and
// the course's still opponents with the first weapon, shows the touch hint
// and starts the match; TutManager drives the opponents and EndTut the
// course. Walking out of the exit leads straight to the arena of mode 1,
// whose form then starts the first match at once.
class FormTutorial : public FormBase {
  public:
    Ref<GameObject> obj_Wall_0, obj_Arrow_0, obj_Text_0, obj_Text_1, obj_Arrow_2, obj_Text_2;
    Ref<Leader> enemy;  // the opponent being set up

    FormTutorial() { idForm = FormUI::FormTutorial; }

    void Show() override;

  private:
    void DressPlayer();
    void DressOpponent(Leader& leader, size_t index);
    void LeaveToArena();

    Subscription left_;
};
