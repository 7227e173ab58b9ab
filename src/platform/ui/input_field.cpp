#include "platform/ui/input_field.h"

#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace kelmar::ui {
namespace {

constexpr char32_t PASSWORD_MASK = U'•';
constexpr double BLINK_SECONDS = 1;
constexpr float CARET_ROOM = 3;

bool IsControlCharacter(char32_t character) {
    return character < U' ' || character == U'\x7f';
}

} // namespace

std::string InputField::GetText() const {
    return EncodeUtf8(characters);
}

void InputField::SetText(std::string_view text) {
    characters = DecodeUtf8(text);
    std::erase_if(characters, IsControlCharacter);
    caretIndex = characters.size();
    ShowText();
}

bool InputField::IsFocused() const {
    return GetWorld().Use<UiSystem>().FocusedField().Get() == this;
}

void InputField::Type(const Keystroke& keystroke) {
    if (const Key* key = std::get_if<Key>(&keystroke)) {
        Edit(*key);
    } else {
        for (const char32_t character : DecodeUtf8(std::get<std::string>(keystroke)))
            if (!IsControlCharacter(character) && characters.size() < maxCharacters)
                characters.insert(caretIndex++, 1, character);
    }
    ShowText();
}

void InputField::Edit(Key key) {
    if (key == Key::Backspace && caretIndex > 0) characters.erase(--caretIndex, 1);
    if (key == Key::Delete) characters.erase(caretIndex, 1);
    if (key == Key::Left && caretIndex > 0) --caretIndex;
    if (key == Key::Right && caretIndex < characters.size()) ++caretIndex;
    if (key == Key::Home) caretIndex = 0;
    if (key == Key::End) caretIndex = characters.size();
}

ControlState InputField::State() const {
    return IsFocused() ? ControlState::Pressed : Control::State();
}

void InputField::ShowText() {
    lastEditTime = GetWorld().Time().realNow;
    if (placeholder) placeholder->SetActive(characters.empty());
    if (!label) return;
    label->style.rich = label->style.wrap = label->style.upperCase = false;
    label->style.minSize = 0;
    label->style.align = Align::Left;
    label->SetText(EncodeUtf8(isPassword ? std::u32string(characters.size(), PASSWORD_MASK) : characters));
}

float InputField::OffsetOf(size_t index) const {
    const Fonts& fonts = GetWorld().Use<UiSystem>().GetFonts();
    float ems = 0;
    for (size_t i = 0; i < index; ++i)
        ems +=
            fonts.Advance(isPassword ? PASSWORD_MASK : characters[i], label->style.weight) + label->style.letterSpacing;
    return ems * label->style.size;
}

void InputField::OnLayout(Vec2 size) {
    const bool focused = IsFocused();
    const float caretOffset = focused ? OffsetOf(caretIndex) : 0;
    const float room = Rectangle::Of(*label->GetObject().Parent()).WidthIn(size.x) - CARET_ROOM;
    scroll = std::min(scroll, std::max(label->ContentWidth() - room, 0.0f));
    scroll = std::min(std::max(scroll, caretOffset - room), caretOffset);
    label->GetRectangle().position.x = -scroll;

    if (!caret) return;
    caret->position.x = caretOffset;
    const double sinceEdit = GetWorld().Time().realNow - lastEditTime;
    caret->GetObject().SetActive(focused && std::fmod(sinceEdit, BLINK_SECONDS) < BLINK_SECONDS * 0.6);
}

void InputField::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (!interactable) return;
    const float x = label->GetRectangle().ToScreen().InversePoint(pointer.position).x;
    caretIndex = 0;
    while (caretIndex < characters.size() && (OffsetOf(caretIndex) + OffsetOf(caretIndex + 1)) / 2 < x) ++caretIndex;
    lastEditTime = GetWorld().Time().realNow;
    GetWorld().Use<UiSystem>().Focus(this);
}

} // namespace kelmar::ui
