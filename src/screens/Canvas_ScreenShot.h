#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Camera;
class Canvas;
class Text;

// The caption card drawn into a screenshot: the player's place and name,
// and the score. It draws only into the screenshot camera's picture.
class Canvas_ScreenShot : public Component {
  public:
    static constexpr const char* kTemplate = "Canvas_ScreenShot";

    Ref<Canvas> canvas;
    Ref<Text> txt_name;
    Ref<Text> txt_value_kill;

    // "#{place} {name}" with the results' place (`top` + 1) and "{score}".
    void Show(const std::string& name, int score, Camera& camera);

    // Registers the template at `kTemplate`.
    static void Register();
};
