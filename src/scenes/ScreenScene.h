#pragma once

#include <string>

class GUIManager;

// The screens of a scene around its screen manager: the form canvas and the
// scene's form, the floating kill and size-up texts, the popup layer, the
// fake loading cover, the loading screen and the input cover.
struct ScreenScene {
    static constexpr const char* kStartUpScene = "FormMainMenu";

    // Registers the start-up scene.
    static void Register();
    // Builds the screens of the scene `sceneName` for `gui` (a match scene
    // or the start-up scene), and registers the popup templates.
    static void Build(const std::string& sceneName, GUIManager& gui);
};
