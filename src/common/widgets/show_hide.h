/*
 * Lets callers show or hide something without knowing its class.
 */
#pragma once

namespace kelmar {

class IShowHide {
public:
    virtual void ShowHide(bool state) = 0;

protected:
    // Protected, so nothing can be deleted through this interface.
    ~IShowHide() = default;
};

} // namespace kelmar
