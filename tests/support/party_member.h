#pragma once

#include <string>

#include "support/party_game.h"
#include "support/test_player.h"
#include "zone/game/game_mode.h"

namespace kelmar {

class AvatarSetup;

/// One player of `PlayTogether`, who goes through the real screens. Every player calls the operations that are said
/// to be "with all", and in the same order. What cannot be done fails the test.
class PartyMember : public PartyGame {
public:
    enum class Maps { Real, Arena };

    static std::string NameOf(int index);
    /// On this peer; empty when that player has none.
    static Ref<AvatarSetup> AvatarOf(int index);

    PartyMember(PartyPlayer& member, Maps maps, bool draws = false);

    int Index() const { return party.Index(); }
    bool Is(int index) const { return Index() == index; }

    /// With all: everyone signs in and stands in the shelter.
    void Arrive();
    /// With all: every two of each run of `size` players become friends, and the run a group that its first leads.
    void FormGroups(int size);
    /// Opens the shelter's menu, chooses the mode and presses start.
    void Start(GameMode::Mode mode);
    /// With all: the `leadersOfEvery`th players look for an expedition, one after the other.
    void SearchInTurn(int leadersOfEvery = 1);
    /// Until the zone's countdown is over.
    [[nodiscard]] bool AwaitGame(std::string_view scene);
    /// With all: everyone arrives, looks for an expedition in turn, and meets once its countdown is over.
    void SetOffOnExpedition();
    /// With all, after the calls under way have arrived.
    void Meet(const std::string& place);
    /// With all: expects that every player who is left brings the same value.
    void ExpectAgreement(const std::string& subject, const Json& value);

    TestPlayer player{*this};
    UiPlayer& ui = player.ui;

private:
    void AskFriendship(int other);
    void AcceptFriendship(int other);
    void Invite(int first, int size);
    void AcceptInvitation(int leader);
};

} // namespace kelmar
