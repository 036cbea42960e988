/*
 * Holds the text of an input box and moves it between typing, focus and the widgets that show it.
 * The UISystem records which field has focus, so at most one has it at a time. Changes to text or
 * focus end in Refresh, which runs before the events so that handlers see the widgets up to date.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UISystem.h"

namespace {
size_t CountCodePoints(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        TextMetrics::NextCodePoint(s, i);
        ++n;
    }
    return n;
}
}  // namespace

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    Refresh();
}

bool InputField::isFocused() const {
    auto* ui = UISystem::Current();
    return ui && ui->focusedField() == this;
}

void InputField::ActivateInputField() {
    auto* ui = UISystem::Current();
    if (!ui || !IsInteractable() || isFocused()) return;
    // The other field commits first, so its onEndEdit handler runs before this one takes focus.
    if (InputField* other = ui->focusedField()) other->DeactivateInputField();
    ui->SetFocusedField(this);
    caretSince_ = Time::unscaledTime();
    Refresh();
}

void InputField::DeactivateInputField() {
    auto* ui = UISystem::Current();
    if (!ui || ui->focusedField() != this) return;
    // Focus is cleared before the event, so a handler that deactivates this field again returns
    // early instead of reporting twice.
    ui->SetFocusedField(nullptr);
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::ApplyTyping(const std::string& typed, bool backspace, bool enter) {
    bool changed = false;
    if (backspace && !text_.empty()) {
        // Remove one whole character: step back over continuation bytes.
        size_t cut = text_.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
        // For a trailing "é", bytes C3 A9, the cut steps back to C3 and both go.
        text_.erase(cut);
        changed = true;
    }
    for (size_t i = 0; i < typed.size();) {
        size_t start = i;
        unsigned cp = TextMetrics::NextCodePoint(typed, i);
        if (cp < 0x20 || cp == 0x7F) continue;  // control characters never enter the text
        // Counted again for each character, so with a limit of 5 and "abcd" in place, typing "xy"
        // adds only "x".
        if (characterLimit > 0 && CountCodePoints(text_) >= size_t(characterLimit)) break;
        text_.append(typed, start, i - start);
        changed = true;
    }
    if (changed) {
        caretSince_ = Time::unscaledTime();
        Refresh();
        onValueChanged.Invoke(text_);
    }
    // Comes last so that the committed text includes what was typed in the same call.
    if (enter) DeactivateInputField();
}

bool InputField::caretShown() const {
    // Lit for the first half of each second since `caretSince_`, which edits reset.
    return isFocused() && std::fmod(Time::unscaledTime() - caretSince_, 1.0f) < 0.5f;
}

void InputField::OnPointerClick() {
    ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::Refresh() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->gameObject()->SetActive(text_.empty() && !isFocused());
}
