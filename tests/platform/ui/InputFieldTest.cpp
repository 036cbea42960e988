/*
 * Tests the text field by tapping and typing through the simulated pointer, then reading back its
 * text and its commits. The shared fixture builds one field and records its end-of-edit events in
 * a list. Tests step a few frames between the input and the checks so that the input can take
 * effect.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {
struct Field : UiFixture {
    InputField* field;
    Text* label;
    std::vector<std::string> committed;
    Field() {
        GameObject* box = Box("Name", {540, 1200}, {600, 100});
        GameObject* text = Box("Text", {0, 0}, {560, 90}, box);
        label = text->AddComponent<Text>();
        field = box->AddComponent<InputField>();
        field->textComponent = label;
        // Two characters of three UTF-8 bytes each, so the tests can tell counting characters from
        // counting bytes.
        field->SetText("昵称");
        field->onEndEdit.AddListener([this](const std::string& t) { committed.push_back(t); });
    }
    // A field still focused commits when the world shuts down; do it while `committed` lives.
    ~Field() { field->DeactivateInputField(); }
};
}  // namespace

TEST(InputField, TypesEditsAndCommitsOnEnter) {
    Field ui;
    ui.Tap({540, 1200});
    ASSERT_TRUE(ui.field->isFocused());
    ui.pointer().PressKey(KeyCode::Backspace);
    ui.pointer().Type("Phở ");
    ui.pointer().Type("Hà Nội");
    ui.Step(4.0 / 60);
    EXPECT_EQ(ui.field->text(), "昵Phở Hà Nội") << "Backspace removes one whole character";
    EXPECT_EQ(ui.label->text, ui.field->text());
    EXPECT_TRUE(ui.committed.empty()) << "nothing is committed while typing";
    ui.pointer().PressKey(KeyCode::Return);
    ui.Step(2.0 / 60);
    EXPECT_EQ(ui.committed, (std::vector<std::string>{"昵Phở Hà Nội"}));
    EXPECT_FALSE(ui.field->isFocused());
    ui.pointer().Type("x");
    ui.Step(2.0 / 60);
    EXPECT_EQ(ui.field->text(), "昵Phở Hà Nội") << "an unfocused field ignores typing";
}

TEST(InputField, CommitsOnceWhenFocusIsLost) {
    struct Case {
        const char* name;
        void (*loseFocus)(Field&);
    } cases[] = {
        {"press elsewhere",
         [](Field& f) {
             f.Tap({100, 100});
         }},
        {"field switched off", [](Field& f) { f.field->gameObject()->SetActive(false); }},
    };
    for (const auto& c : cases) {
        Field ui;
        ui.Tap({540, 1200});
        ui.pointer().Type("!");
        ui.Step(2.0 / 60);
        c.loseFocus(ui);
        // These extra frames give a second commit the chance to show; the list must still hold a
        // single entry.
        ui.Step(2.0 / 60);
        EXPECT_EQ(ui.committed, (std::vector<std::string>{"昵称!"})) << c.name;
    }
}

TEST(InputField, LimitsCharactersAndDropsControlCharacters) {
    Field ui;
    // Two characters are already there, so a and b fill the limit of four. The tab and the control
    // character are dropped without using up a place, and c, d and e no longer fit.
    ui.field->characterLimit = 4;
    ui.Tap({540, 1200});
    // Split after \x01 because a hex escape swallows the hex digits that follow it, and c, d and e
    // are hex digits.
    ui.pointer().Type(
        "a\tb\x01"
        "cde");
    ui.Step(2.0 / 60);
    EXPECT_EQ(ui.field->text(), "昵称ab");
}
