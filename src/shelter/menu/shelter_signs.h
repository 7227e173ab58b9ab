#pragma once

#include "platform/core/object.h"

namespace kelmar {

class WorldText;

/// The shelter's two notice boards: the developers' message, and the player's statistics.
class ShelterSigns final : public Component {
public:
    static constexpr char LAST_DEVELOPER_MESSAGE[] = "Last Developer Message";

    void OnCreate() override;
    void OnFirstFrame() override;

    void DisplayDeveloperMessage();
    void DisplayPlayerStats();

    Ref<WorldText> developerMessageText, playerStatsText;
    /// Marks a message that is new to this device.
    Ref<Object> colorSmoke;

private:
    /// Stores it, so that it is new only once.
    static bool IsDeveloperMessageNew(const std::string& message);
};

} // namespace kelmar
