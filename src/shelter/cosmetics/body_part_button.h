#pragma once

#include <string>

#include "platform/core/object.h"

namespace kelmar {

/// A line of the cosmetics tab's first list. Its first two children show the body part and what is worn there.
class BodyPartButton final : public Component {
public:
    void OnCreate() override;

    void Display();
    void OnClick();

    /// A member name of `Cloth::BodyParts`.
    std::string bodyPart;
    /// What the player reads; empty or "none" for a bare part.
    std::string selectedItem;
};

} // namespace kelmar
