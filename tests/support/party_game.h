#pragma once

#include "support/party.h"
#include "support/played_game.h"

namespace kelmar {

/// The game of one player of `PlayTogether`. Its frames are the party's, so a long one is run as several.
class PartyGame : public PlayedGame {
public:
    explicit PartyGame(PartyPlayer& player, bool draws = false)
        : PlayedGame({.draws = draws, .seed = static_cast<uint64_t>(player.Index()) + 1}), party(player) {
        ClientDrivers drivers = MakeDrivers(party.GetClock());
        drivers.backend = party.MakeBackendTransport();
        drivers.relay = party.MakeRelayTransport();
        Start(std::move(drivers));
        party.frame = [] { TheWorld().RunFrame(); };
    }

    PartyPlayer& party;

private:
    void RunOneFrame(double seconds) override {
        const double end = party.GetClock().Now() + seconds - FRAME / 2;
        do party.RunFrames(1);
        while (party.GetClock().Now() < end);
    }
};

} // namespace kelmar
