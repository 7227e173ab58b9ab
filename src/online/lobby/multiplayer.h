#pragma once

#include <map>
#include <string>

namespace kelmar {

/// The selected region, and what is known of the room that was joined last.
class Multiplayer {
public:
    static constexpr int MAX_PLAYERS_EXPEDITION_ALONE_MODE = 6;
    static constexpr int MAX_PLAYERS_EXPEDITION_SQUAD_MODE = 6;
    static constexpr int MAX_PLAYERS_HORDE = 3;
    static constexpr int MIN_PLAYERS_EXPEDITION_ALONE_MODE = 4;
    static constexpr int MIN_PLAYERS_EXPEDITION_SQUAD_MODE = 6;
    static constexpr int MIN_PLAYERS_HORDE = 2;
    static constexpr int EXPEDITION_MAX_SQUAD_SIZE = 2;
    static constexpr int HORDE_MAX_SQUAD_SIZE = 3;

    static constexpr int SOUTH_AMERICA = 0;
    static constexpr int USA = 1;
    static constexpr int EUROPE = 2;
    static constexpr int ASIA = 3;
    static constexpr int JAPAN = 4;
    static constexpr int SOUTH_AFRICA = 998;
    static constexpr int RUSSIA = 999;

    static constexpr char SELECTED_REGION[] = "Selected Region";

    Multiplayer() { LoadState(); }

    /// Selects and stores it. A key that the table does not hold changes nothing.
    void SetRegion(int key);
    /// Tells the player, once, that the last game ended with the connection; returns whether it did.
    bool IsConnectionLost();

    void LoadState();
    void SaveState() const;

    int maxPlayers = 0;
    int minPlayers = 0;
    /// The build index of the room's zone.
    int multiplayerScene = 0;
    bool isConnectionLostMessageShowed = true;
    const std::map<int, std::string> dicRegion{{SOUTH_AMERICA, "sa"}, {USA, "us"},    {RUSSIA, "ru"},
                                               {EUROPE, "eu"},        {ASIA, "asia"}, {JAPAN, "jp"},
                                               {SOUTH_AFRICA, "za"}};
    std::string selectedRegion;
};

} // namespace kelmar
