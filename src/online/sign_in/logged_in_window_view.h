#pragma once

#include "platform/ui/button.h"

namespace kelmar {

/// Keeps a toggle and the sign-in service's remember-me flag in step.
class LoggedInWindowView final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ui::Toggle> RememberMe;
};

} // namespace kelmar
