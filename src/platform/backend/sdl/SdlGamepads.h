#pragma once

#include <SDL.h>

#include <vector>

// Game controllers through SDL's controller mapping, plugged and unplugged
// while the game runs. The left stick of any pad steers, its cross steers as
// the arrow keys do; A is Enter, B the back key and start the pause key.
class SdlGamepads {
  public:
    void Plug(const SDL_ControllerDeviceEvent& e);
    void Axis(const SDL_ControllerAxisEvent& e);
    void Button(const SDL_ControllerButtonEvent& e);
    // Before SDL shuts down.
    void CloseAll();

  private:
    std::vector<SDL_GameController*> open_;
    float x_ = 0, y_ = 0;  // the last left stick moved, SDL's axes (y down)
};
