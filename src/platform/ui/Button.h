#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

// Runs `onClick` when a press on it is released over it.
class Button : public Selectable {
  public:
    UIEvent<> onClick;

    void OnPointerClick() override;
};
