#pragma once

#include <string>

#include "platform/input/input.h"
#include "platform/ui/control.h"

namespace kelmar::ui {

class Text;

/// One line that the player types into. A press gives it the keyboard; Tab passes that on to the next field; Enter,
/// Escape, a press elsewhere or being hidden end the typing.
class InputField final : public Control {
public:
    /// Shows what was typed, literally. It must fill a parent that clips it.
    Ref<Text> label;
    /// Optional: active while the field is empty.
    Ref<Object> placeholder;
    /// Optional: a child of the label, moved to where the next character goes.
    Ref<Rectangle> caret;
    bool isPassword = false;
    /// Limits typing only.
    size_t maxCharacters = 100;

    std::string GetText() const;
    void SetText(std::string_view text);
    bool IsFocused() const;

    /// For the UI system, which hands the keyboard to the focused field.
    void Type(const Keystroke& keystroke);

    /// `Pressed` for as long as it has the keyboard.
    ControlState State() const override;
    void OnCreate() override { ShowText(); }
    void OnLayout(Vec2 size) override;
    void OnPointerDown(const Pointer& pointer) override;

private:
    void Edit(Key key);
    void ShowText();
    /// From the label's left edge to the place before a character.
    float OffsetOf(size_t index) const;

    std::u32string characters;
    size_t caretIndex = 0;
    /// How far the label has slid to the left to keep the caret in view.
    float scroll = 0;
    double lastEditTime = 0;
};

} // namespace kelmar::ui
