#pragma once

namespace kelmar {

/// The panel of one of the shelter menu's tabs.
class IShelterPanel {
public:
    /// The tab is entered.
    virtual void Init() = 0;
    /// The tab is left. It also runs whenever the menu opens or closes, entered or not, so it must bear repeating.
    virtual void Exit() = 0;

protected:
    ~IShelterPanel() = default;
};

} // namespace kelmar
