#pragma once

#include "platform/ui/control.h"

namespace kelmar::ui {

class Button final : public Control {
public:
    Event<> onClick;

    /// As a press would: nothing happens unless it is active and interactable.
    void Click();

    void OnPointerClick(const Pointer& /*pointer*/) override { Click(); }
};

class Toggle final : public Control {
public:
    /// Optional: active while it is on, and while it is off.
    Ref<Object> onMark;
    Ref<Object> offMark;
    /// Also when the code changes it.
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool state);

    void OnCreate() override { ShowMarks(); }
    void OnPointerClick(const Pointer& pointer) override;

private:
    void ShowMarks();

    bool on = false;
};

} // namespace kelmar::ui
