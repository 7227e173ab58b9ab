#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace kelmar::ui {

class Button;
class Text;

/// One of several texts, chosen from a list that opens below it, or above it when there is no room.
class Dropdown final : public Control {
public:
    /// Shows the chosen option.
    Ref<Text> caption;
    /// An inactive child with a layout, as high as its contents. It is active, and holds the options, only while open.
    Ref<Object> list;
    /// Adds one option's button to the list.
    std::function<Button&(Object& list, const std::string& text, bool chosen)> addOption;

    /// Also when the code changes it.
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    /// Clamped to the options.
    void SetValue(int index);

    void OnCreate() override { ShowCaption(); }
    void OnDisable() override { Close(); }
    void OnPointerClick(const Pointer& pointer) override;

private:
    void Open();
    void Close();
    void ShowCaption();

    std::vector<std::string> options;
    int value = 0;
    /// Lies behind the open list, and closes it when pressed.
    Ref<Object> backdrop;
};

} // namespace kelmar::ui
