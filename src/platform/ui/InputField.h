#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

// A one-line text box. A click focuses it; typed text (UTF-8) and Backspace
// edit it; Enter, a press elsewhere or switching the field off commits it
// and reports `onEndEdit`. The text shows in `textComponent`; `placeholder`
// shows while the text is empty and the field is not focused, so a focused
// field starts from what was typed, never from the hint. While focused a
// caret blinks after the text, steady for a moment after each edit.
class InputField : public Selectable {
  public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // in characters; 0 is no limit
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text without reporting it.
    void SetText(std::string text);

    bool isFocused() const;
    void ActivateInputField();
    // Commits (reports onEndEdit) when focused.
    void DeactivateInputField();
    // Applies typed text, Backspace and Enter; the UI system calls it each frame while focused.
    void ApplyTyping(const std::string& typed, bool backspace, bool enter);
    // Whether the caret is lit at this moment (focused, in the blink's on phase).
    bool caretShown() const;

    void OnPointerClick() override;
    void Start() override { Refresh(); }
    void OnDisable() override;

  private:
    void Refresh();
    std::string text_;
    float caretSince_ = 0;  // unscaled time of the focus or the last edit
};
