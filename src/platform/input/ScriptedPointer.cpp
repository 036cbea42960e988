/*
 * Feeds Input from a queue of scripted actions or from a recorded event list. The queueing methods
 * only append; each Deliver takes at most one action from the front, lets Apply turn it into
 * events and update position_ and held_, then passes those events to Report and the recorder.
 * During a replay the action's events are dropped after Apply, and Report is fed from the recorded
 * list instead.
 */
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
void ScriptedPointer::HoldKey(KeyCode key) {
    queue_.push_back(KeyHold{key, true});
}
void ScriptedPointer::ReleaseKey(KeyCode key) {
    queue_.push_back(KeyHold{key, false});
}
void ScriptedPointer::TiltStick(Vector2 tilt) {
    queue_.push_back(Stick{tilt});
}
void ScriptedPointer::Type(const std::string& utf8) {
    queue_.push_back(Text{utf8});
}

// Two queue entries, so the release comes one Deliver after the press, at the position the press
// set.
void ScriptedPointer::Tap(Vector2 screen) {
    Press(screen);
    Release();
}

// Only the pointer is kept, so the list must outlive the replay. Reading restarts at its first
// event; null ends the replay.
void ScriptedPointer::Replay(const std::vector<InputEvent>* events) {
    replay_ = events;
    replayNext_ = 0;
}

// A key tap is its press and its release; a stick is its two axes.
void ScriptedPointer::Apply(Action& a, std::vector<InputEvent>& out) {
    // Events copy position_ as it is at the call, so branches that move the pointer set it first.
    auto add = [&](InputEvent::Kind kind) -> InputEvent& {
        InputEvent& e = out.emplace_back();
        e.kind = kind;
        e.x = position_.x;
        e.y = position_.y;
        return e;
    };
    if (auto* d = std::get_if<Down>(&a)) {
        position_ = d->at;
        held_ = true;
        add(InputEvent::Kind::PointerDown);
    } else if (auto* m = std::get_if<Move>(&a)) {
        position_ = m->at;
        add(InputEvent::Kind::PointerMove);
    } else if (std::holds_alternative<Up>(a)) {
        held_ = false;
        add(InputEvent::Kind::PointerUp);
    } else if (auto* k = std::get_if<Key>(&a)) {
        add(InputEvent::Kind::KeyDown).code = static_cast<int>(k->key);
        add(InputEvent::Kind::KeyUp).code = static_cast<int>(k->key);
    } else if (auto* h = std::get_if<KeyHold>(&a)) {
        add(h->down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp).code =
            static_cast<int>(h->key);
    } else if (auto* st = std::get_if<Stick>(&a)) {
        // `x` refers into `out`, which the second add may reallocate, so its fields are filled
        // before that.
        InputEvent& x = add(InputEvent::Kind::PadAxis);
        x.code = 0;
        x.value = st->tilt.x;
        InputEvent& y = add(InputEvent::Kind::PadAxis);
        y.code = 1;
        y.value = st->tilt.y;
    } else if (auto* t = std::get_if<Text>(&a)) {
        add(InputEvent::Kind::Text).text = std::move(t->utf8);
    }
}

void ScriptedPointer::Report(const InputEvent& e) {
    // A key this build does not know is no input.
    const bool known = e.code >= 0 && e.code <= static_cast<int>(KeyCode::Pause);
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
            if (known) Input::ReportKeyDown(static_cast<KeyCode>(e.code));
            break;
        case InputEvent::Kind::KeyUp:
            if (known) Input::ReportKeyUp(static_cast<KeyCode>(e.code));
            break;
        case InputEvent::Kind::PadAxis:
            // An axis event carries one axis but Input takes both, so stick_ remembers the other.
            // A tilt from rest to (0.5, -1) is reported as (0.5, 0), then (0.5, -1).
            if (e.code == 0) stick_.x = e.value;
            if (e.code == 1) stick_.y = e.value;
            Input::ReportStick(stick_.x, stick_.y);
            break;
        case InputEvent::Kind::Text:
            Input::ReportText(e.text);
            break;
        // The scripted pointer presses no pad buttons.
        case InputEvent::Kind::PadButtonDown:
        case InputEvent::Kind::PadButtonUp:
            break;
    }
}

void ScriptedPointer::Deliver() {
    const int64_t frame = Time::frameCount();
    if (!queue_.empty()) {
        Action a = std::move(queue_.front());
        queue_.pop_front();
        events_.clear();
        Apply(a, events_);
        for (InputEvent& e : events_) {
            e.frame = frame;
            if (replay_) continue;
            Report(e);
            if (recorder_) recorder_->Add(e);
        }
    }
    if (!replay_) return;
    // Events of skipped frames are caught up: with events on frames 3, 3 and 5 and calls on frames
    // 3 and 6, the first call reports two and the second one. The loop stops at the first later
    // event, hence the need for frame order.
    for (; replayNext_ < replay_->size() && (*replay_)[replayNext_].frame <= frame; ++replayNext_)
        Report((*replay_)[replayNext_]);
}
