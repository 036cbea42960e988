#include "platform/input/ScriptedPointer.h"

#include "platform/engine/Time.h"
#include "platform/input/InputRecorder.h"

void ScriptedPointer::Press(Vector2 screen) {
    queue_.push_back(Down{screen});
}
void ScriptedPointer::MoveTo(Vector2 screen) {
    queue_.push_back(Move{screen});
}
void ScriptedPointer::Release() {
    queue_.push_back(Up{});
}
void ScriptedPointer::PressKey(KeyCode key) {
    queue_.push_back(Key{key});
}
void ScriptedPointer::Type(const std::string& utf8) {
    queue_.push_back(Text{utf8});
}

void ScriptedPointer::Tap(Vector2 screen) {
    Press(screen);
    Release();
}

void ScriptedPointer::Replay(const std::vector<InputEvent>* events) {
    replay_ = events;
    replayNext_ = 0;
}

InputEvent ScriptedPointer::Apply(Action& a) {
    InputEvent e;
    if (auto* d = std::get_if<Down>(&a)) {
        position_ = d->at;
        held_ = true;
        e.kind = InputEvent::Kind::PointerDown;
    } else if (auto* m = std::get_if<Move>(&a)) {
        position_ = m->at;
        e.kind = InputEvent::Kind::PointerMove;
    } else if (std::holds_alternative<Up>(a)) {
        held_ = false;
        e.kind = InputEvent::Kind::PointerUp;
    } else if (auto* k = std::get_if<Key>(&a)) {
        e.kind = InputEvent::Kind::KeyDown;
        e.code = static_cast<int>(k->key);
    } else if (auto* t = std::get_if<Text>(&a)) {
        e.kind = InputEvent::Kind::Text;
        e.text = std::move(t->utf8);
    }
    e.x = position_.x;
    e.y = position_.y;
    return e;
}

void ScriptedPointer::Report(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            Input::ReportPointerDown(e.x, e.y);
            break;
        case InputEvent::Kind::PointerMove:
            Input::ReportPointerMove(e.x, e.y);
            break;
        case InputEvent::Kind::PointerUp:
            Input::ReportPointerUp(e.x, e.y);
            break;
        case InputEvent::Kind::KeyDown:
            // A key this build does not know is no input.
            if (e.code <= static_cast<int>(KeyCode::Space))
                Input::ReportKeyDown(static_cast<KeyCode>(e.code));
            break;
        case InputEvent::Kind::Text:
            Input::ReportText(e.text);
            break;
        // Input reads no key releases and no pads yet.
        case InputEvent::Kind::KeyUp:
        case InputEvent::Kind::PadButtonDown:
        case InputEvent::Kind::PadButtonUp:
        case InputEvent::Kind::PadAxis:
            break;
    }
}

void ScriptedPointer::Deliver() {
    const int64_t frame = Time::frameCount();
    if (!queue_.empty()) {
        Action a = std::move(queue_.front());
        queue_.pop_front();
        InputEvent e = Apply(a);
        e.frame = frame;
        if (!replay_) {
            Report(e);
            if (recorder_) recorder_->Add(e);
        }
    }
    if (!replay_) return;
    for (; replayNext_ < replay_->size() && (*replay_)[replayNext_].frame <= frame; ++replayNext_)
        Report((*replay_)[replayNext_]);
}
