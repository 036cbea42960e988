#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecording.h"

class InputRecorder;

// Input for headless runs, tests and the bot: actions queued now are
// delivered at the start of the next frame, one frame each, in order.
class ScriptedPointer {
  public:
    void Press(Vector2 screen);
    void MoveTo(Vector2 screen);
    void Release();
    // Press and release at the same place over two frames.
    void Tap(Vector2 screen);
    void PressKey(KeyCode key);
    // A key held from the next frame until ReleaseKey.
    void HoldKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // The left stick's tilt, each axis -1 … 1, y up; (0, 0) lets go.
    void TiltStick(Vector2 tilt);
    void Type(const std::string& utf8);

    // Delivers the next queued action to Input (called by the backend).
    void Deliver();
    bool idle() const { return queue_.empty(); }
    bool held() const { return held_; }
    Vector2 position() const { return position_; }

    // Every action delivered from now on is also given to `recorder` with
    // its frame; null stops.
    void Record(InputRecorder* recorder) { recorder_ = recorder; }
    // From now on Input gets `events` (in frame order, kept by the caller)
    // at their frames instead of the queued actions, which still pass
    // through the queue and move this pointer's own state, so that those
    // who queue them see what they saw in the recorded run.
    void Replay(const std::vector<InputEvent>* events);
    bool replaying() const { return replay_ != nullptr; }

  private:
    struct Down {
        Vector2 at;
    };
    struct Move {
        Vector2 at;
    };
    struct Up {};
    struct Key {
        KeyCode key;
    };
    struct KeyHold {
        KeyCode key;
        bool down;
    };
    struct Stick {
        Vector2 tilt;
    };
    struct Text {
        std::string utf8;
    };
    using Action = std::variant<Down, Move, Up, Key, KeyHold, Stick, Text>;

    // Moves the pointer's own state as `a` does; adds the events it makes.
    void Apply(Action& a, std::vector<InputEvent>& out);
    void Report(const InputEvent& e);

    std::deque<Action> queue_;
    Vector2 position_{};
    bool held_ = false;
    InputRecorder* recorder_ = nullptr;
    const std::vector<InputEvent>* replay_ = nullptr;
    size_t replayNext_ = 0;
    std::vector<InputEvent> events_;  // of the action being delivered
    Vector2 stick_{};                 // the stick as the last axis events left it
};
