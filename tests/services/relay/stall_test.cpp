#include <thread>

#include "services/relay/enet_link.h"
#include "services/relay/relay_fixture.h"
#include "support/trial_length.h"

namespace kelmar::services {
namespace {

enum class Stop {
    /// The whole process: no frames, no datagrams.
    Process,
    /// Only the line: the game goes on, and nothing gets through.
    Line,
};

/// Four players on a served relay, each behind a cable that can be cut for a while.
class Stalls : public Relay {
protected:
    static constexpr int PLAYERS = 4;
    /// Into each stall, when the room's master owes an air drop.
    static constexpr double DROP_DUE_AFTER = 1;

    void SetUp() override {
        eachStep = [this] {
            for (size_t i = 0; i < cables.size(); ++i)
                if (!cut[i]) std::next(cables.begin(), static_cast<ptrdiff_t>(i))->Pump();
            OweDrops();
        };
        for (int i = 0; i < PLAYERS; ++i) {
            const std::string name(1, static_cast<char>('A' + i));
            Peer& peer =
                AddPeer(name, "1", std::make_unique<EnetLink>("127.0.0.1", cables.emplace_back(Port()).Port()));
            cut.push_back(false);
            peer.relay.Connect("eu", name);
            if (i == 0)
                peer.relay.CreateRoom("R", {});
            else
                peer.relay.JoinRoom("R");
            RunUntil([&] { return peer.relay.InRoom(); });
            peer.relay.Instantiate("Avatar", {}, {}, {"avatar"});
        }
        Settle();
        ClearDiaries();
    }

    Peer& Player(int index) { return *std::next(peers.begin(), index); }

    /// Like the match events: the master places the drop that is due, unless it sees one already.
    void OweDrops() {
        for (Peer& peer : peers)
            if (!peer.stopped && peer.relay.IsMasterClient() && std::ssize(Drops(peer)) < dropsDue)
                peer.relay.InstantiateRoomObject("Infected", {}, {}, {fmt::format("drop {}", dropsDue)});
    }

    static std::vector<Ref<Probe>> Drops(const Peer& peer) {
        std::vector<Ref<Probe>> drops = peer.Things();
        std::erase_if(drops, [](const Ref<Probe>& thing) { return !thing->view->roomObjectOnly; });
        return drops;
    }

    /// Runs the others in real time while the player stands still, and tells when the others first saw a new master.
    std::optional<double> StandStill(int index, Stop stop, double seconds) {
        Peer& still = Player(index);
        cut[static_cast<size_t>(index)] = true;
        still.stopped = stop == Stop::Process;
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        std::optional<double> masterMoved;
        while (elapsed() < seconds) {
            if (elapsed() >= DROP_DUE_AFTER && dropsDue == dropsBefore) ++dropsDue;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Step();
            for (int other = 0; other < PLAYERS; ++other) {
                const Lines& diary = Player(other).diary;
                const bool told = other != index && std::ranges::any_of(diary, [](const std::string& line) {
                                      return line.starts_with("master");
                                  });
                if (told && !masterMoved) masterMoved = elapsed();
            }
        }
        cut[static_cast<size_t>(index)] = false;
        still.stopped = false;
        Settle();
        dropsBefore = dropsDue;
        return masterMoved;
    }

    /// Everyone still there, with one master that all agree on, every avatar, and each drop once. Unless its line was
    /// cut, no peer has made even for a moment a drop that another made too.
    void ExpectPlayingOn(const std::string& when, Stop stop) {
        SCOPED_TRACE(when);
        int masters = 0;
        for (Peer& peer : peers) {
            const std::string made = fmt::format("made drop {}", dropsDue);
            const auto madeHere =
                std::ranges::count_if(peer.diary, [&](const std::string& line) { return line.starts_with(made); });
            if (stop == Stop::Process) {
                EXPECT_EQ(madeHere, 1) << peer.relay.nickname;
            }
            EXPECT_TRUE(peer.relay.InRoom());
            EXPECT_EQ(peer.relay.CurrentRoom()->PlayerCount(), PLAYERS);
            EXPECT_EQ(peer.relay.CurrentRoom()->masterActor, Player(0).relay.CurrentRoom()->masterActor);
            masters += peer.relay.IsMasterClient();
            EXPECT_EQ(std::ssize(peer.Things()) - std::ssize(Drops(peer)), PLAYERS);
            EXPECT_EQ(std::ssize(Drops(peer)), dropsDue);
            for (const std::string& line : peer.diary) EXPECT_FALSE(line.starts_with("gone")) << line;
        }
        EXPECT_EQ(masters, 1);

        // Each is heard by all the others, and hears them.
        ClearDiaries();
        for (Peer& peer : peers) peer.View().Call("Say", To::Others, peer.relay.nickname);
        Settle();
        for (Peer& peer : peers) EXPECT_EQ(std::ssize(peer.News()), PLAYERS - 1);
    }

    std::list<Cable> cables;
    std::vector<bool> cut;
    int dropsDue = 0;
    int dropsBefore = 0;
};

// A phone in a tunnel, or a process held by the system, for up to ten seconds.
TEST_P(Stalls, KeepTheSilentPlayerAndMoveOnlyTheMastersPart) {
    const double seconds = TrialLength("KELMAR_STALL_SECONDS", 5);

    StandStill(2, Stop::Process, seconds);
    ExpectPlayingOn("after a member stood still", Stop::Process);
    EXPECT_TRUE(Player(0).relay.IsMasterClient());

    const std::optional<double> moved = StandStill(0, Stop::Process, seconds);
    ExpectPlayingOn("after the master stood still", Stop::Process);
    ASSERT_TRUE(moved.has_value());
    EXPECT_LT(*moved, 5);
    EXPECT_FALSE(Player(0).relay.IsMasterClient());
    std::cout << "the master's part moved after " << *moved << " s\n";

    // The new master goes on playing while its line is cut, and places a drop that the relay refuses once another
    // has taken over.
    const int master = Player(0).relay.CurrentRoom()->masterActor - 1;
    StandStill(master, Stop::Line, seconds);
    ExpectPlayingOn("after the master's line was cut", Stop::Line);
    EXPECT_FALSE(Player(master).relay.IsMasterClient());
}

// A line falls silent only on a real socket.
INSTANTIATE_TEST_SUITE_P(, Stalls, testing::Values(Carrier::Loopback),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

} // namespace
} // namespace kelmar::services
