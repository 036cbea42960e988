#include "platform/input/ScriptedPointer.h"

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

void ScriptedPointer::Tap(Vector2 screen) {
    Press(screen);
    Release();
}

void ScriptedPointer::Deliver() {
    if (queue_.empty()) return;
    Action a = std::move(queue_.front());
    queue_.pop_front();
    if (auto* d = std::get_if<Down>(&a)) {
        position_ = d->at;
        held_ = true;
        Input::ReportPointerDown(position_.x, position_.y);
    } else if (auto* m = std::get_if<Move>(&a)) {
        position_ = m->at;
        Input::ReportPointerMove(position_.x, position_.y);
    } else if (std::holds_alternative<Up>(a)) {
        held_ = false;
        Input::ReportPointerUp(position_.x, position_.y);
    } else if (auto* k = std::get_if<Key>(&a)) {
        Input::ReportKeyDown(k->key);
        Input::ReportKeyUp(k->key);
    } else if (auto* h = std::get_if<KeyHold>(&a)) {
        if (h->down)
            Input::ReportKeyDown(h->key);
        else
            Input::ReportKeyUp(h->key);
    } else if (auto* st = std::get_if<Stick>(&a)) {
        Input::ReportStick(st->tilt.x, st->tilt.y);
    } else if (auto* t = std::get_if<Text>(&a)) {
        Input::ReportText(t->utf8);
    }
}
