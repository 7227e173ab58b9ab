#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/backend/backend_transport.h"
#include "platform/core/clock.h"
#include "platform/core/event.h"
#include "platform/core/json.h"
#include "platform/relay/relay_transport.h"

// Several players, each in a process of its own, in lock step on one virtual clock, against the real relay and backend.
//
//     PlayTogether(3, [](PartyPlayer& me) {
//         World world(me.GetClock(), me.Index());
//         ... provide the systems, with `me.MakeBackendTransport()` and `me.MakeRelayTransport()` ...
//         me.frame = [&] { world.RunFrame(); };
//         if (me.Index() == 0) me.Share("room", "Public1");
//         relay.JoinRoom(*me.Await("room").AsString());
//         ASSERT_TRUE(me.RunUntil([&] { return relay.InRoom(); }, 5));
//         me.Barrier("all in");
//     });

namespace kelmar {

class PartyPipe;
struct PartyMessage;

struct PartyOptions {
    /// Seconds that anything takes from a player to the servers, and again back.
    double delay = 0;
    /// The part of the unreliable packets that is lost, in each direction.
    float loss = 0;
    double frameSeconds = 1.0 / 60;
    /// Of virtual time, after which the test fails.
    double maxSeconds = 3600;
};

/// A script's hold on the party. Time moves on by one frame when every player has run one.
class PartyPlayer {
public:
    PartyPlayer(int playerIndex, int playerCount, const PartyOptions& partyOptions, PartyPipe& toHost);

    /// From 0.
    int Index() const { return index; }
    int Count() const { return count; }

    const Clock& GetClock() const { return clock; }
    /// Any number of either; they must not outlive the script. The backend has the game's own tables and title id.
    std::unique_ptr<RelayTransport> MakeRelayTransport();
    std::unique_ptr<BackendTransport> MakeBackendTransport();

    /// Runs this player's game for one frame, also while the script waits.
    Action frame;

    void RunFrames(int frames);
    void RunFor(double seconds);
    /// Whether `done` came true within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double maxSeconds);

    /// Waits until every player has come to the barrier of this name, or has ended. All leave it in the same frame.
    void Barrier(const std::string& name);
    /// For `Await`, by any player. A key is shared once.
    void Share(const std::string& key, const Json& value);
    Json Await(const std::string& key);
    /// A barrier to which everyone brings a value. Returns them by index; null for a player that has ended.
    std::vector<Json> Gather(const std::string& name, const Json& value);

    /// This player's relay connections fall silent, and three seconds later both sides give them up.
    void CutRelay();
    /// The process stands still: the party's time moves on without this player's frames, and what its relay
    /// connections carry either way waits until the end.
    void StandStill(double seconds);

private:
    class RelayLink;
    class BackendLink;

    void Step(const std::string& waitingFor = {}, bool runsFrame = true);
    void Take(PartyMessage message);

    int index;
    int count;
    const PartyOptions& options;
    PartyPipe& pipe;
    VirtualClock clock;
    int lastChannel = 0;
    std::map<int, std::function<void(PartyMessage)>> channels;
    std::map<std::string, Json> shared;
    std::map<std::string, int> timesGathered;
    std::vector<bool> ended;
};

using PartyScript = std::function<void(PartyPlayer&)>;

/// Forks, so call it while the test has no thread and no world. A player's failures and logged errors fail the test.
/// A failed `ASSERT`, an exception, a crash, or everyone waiting for the others ends all players. One that simply
/// returns has left the party.
void PlayTogether(int playerCount, const PartyScript& script, const PartyOptions& options = {});

struct PartyFailure {
    std::string text;
    std::string file = __FILE__;
    int line = 0;
};

/// The same, but the failures are returned instead.
std::vector<PartyFailure> RunParty(int playerCount, const PartyScript& script, const PartyOptions& options = {});

} // namespace kelmar
