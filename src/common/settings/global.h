#pragma once

namespace kelmar {

/// Asks for a language and a region at the very first start on a device.
class Global {
public:
    static constexpr char FIRST_INITIALIZATION_COMPLETE[] = "First Initialization Complete";

    Global();

    void CheckFirstTime();
    void LoadState();
    void SaveState() const;

    int isFirstInitializationComplete = 0;
};

} // namespace kelmar
