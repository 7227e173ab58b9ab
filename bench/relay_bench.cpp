#include <thread>

#include <fmt/format.h>

#include "bench/figures.h"
#include "platform/core/clock.h"
#include "platform/relay/messages.h"
#include "services/relay/enet_relay_server.h"
#include "services/relay/transports.h"
#include "support/open_door.h"

// The served relay on loopback with 50 rooms of six light clients, which send what the game sends at its rates: each
// client streams its own object's placement, stamped with the moment it goes out, and every other member of its room
// notes how long that took to arrive.

namespace kelmar::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int ROOMS = 50;
constexpr int ROOM_SIZE = 6;
constexpr int CLIENTS = ROOMS * ROOM_SIZE;
constexpr char APP_VERSION[] = "bench";
constexpr double MEASURED_SECONDS = 10;
/// For the instantiations to reach every member before the streams that need them.
constexpr double SETTLING_SECONDS = 1;
constexpr double MAX_SETUP_SECONDS = 20;
/// Between two looks at every client. Well below the 50 ms between two sends.
constexpr auto POLL_PAUSE = std::chrono::microseconds(100);
constexpr int OWN_OBJECT = 1;
/// Times a second, as the lobby sets the game's relay client: it sends what is queued, and writes its streams.
constexpr int SEND_RATE = 20;
constexpr int SERIALIZATION_RATE = 10;

struct LightClient {
    std::unique_ptr<RelayTransport> transport;
    int actor = NO_ACTOR;
    bool welcomed = false;
    /// Seconds from the start at which it next sends.
    double nextSend = 0;
    int sends = 0;
};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int MicrosecondsSince(Clock::time_point start) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

class LightRooms {
public:
    LightRooms() {
        services::RelayLimits limits;
        // In the field each player has an address of its own.
        limits.connectionsPerAddress = CLIENTS;
        server = std::make_unique<services::EnetRelayServer>(serverClock, tokens, "127.0.0.1", 0, limits);
        for (int i = 0; i < CLIENTS; ++i) {
            LightClient& client = clients.emplace_back();
            client.transport = services::MakeEnetRelayTransport("127.0.0.1", server->Port());
            client.transport->Open();
            const std::string name = fmt::format("player{}", i);
            client.transport->Send(request::Hello{"eu", APP_VERSION, name, name});
            client.transport->Flush();
        }
    }

    void Gather() {
        AwaitAll([](const LightClient& client) { return client.welcomed; }, "welcomed");
        for (int room = 0; room < ROOMS; ++room)
            Ask(room * ROOM_SIZE, request::CreateRoom{"first", RoomName(room), {}});
        AwaitAll([](const LightClient& client) { return client.actor != NO_ACTOR; }, "in their rooms", ROOM_SIZE);
        for (int i = 0; i < CLIENTS; ++i)
            if (i % ROOM_SIZE != 0) Ask(i, request::JoinRoom{fmt::format("member{}", i), RoomName(i / ROOM_SIZE)});
        AwaitAll([](const LightClient& client) { return client.actor != NO_ACTOR; }, "in their rooms");
        for (int i = 0; i < CLIENTS; ++i) {
            NetworkObject avatar;
            avatar.view = {clients[i].actor, OWN_OBJECT};
            avatar.path = "Avatar";
            Ask(i, request::Instantiate{avatar});
        }
        const Clock::time_point settling = Clock::now();
        while (SecondsSince(settling) < SETTLING_SECONDS) {
            Listen();
            std::this_thread::sleep_for(POLL_PAUSE);
        }
    }

    /// Milliseconds from send to receipt, of every stream that arrived.
    FrameTimes Play() {
        const double sendPeriod = 1.0 / SEND_RATE;
        const int sendsPerStream = std::max(1, SEND_RATE / SERIALIZATION_RATE);
        // Spread over a period, as players' frames are.
        for (int i = 0; i < CLIENTS; ++i) clients[i].nextSend = sendPeriod * i / CLIENTS;
        start = Clock::now();
        measuring = true;
        while (SecondsSince(start) < MEASURED_SECONDS) {
            const double now = SecondsSince(start);
            for (LightClient& client : clients) {
                if (client.nextSend > now) continue;
                client.nextSend += sendPeriod;
                if (client.sends++ % sendsPerStream != 0) continue;
                StreamRecord placement{{client.actor, OWN_OBJECT}, 0, {}, false};
                placement.values = ToRelayValues(MicrosecondsSince(start), Vec3{1, 2, 3}, Quat{1, 0, 0, 0});
                client.transport->Send(request::Stream{placement});
                client.transport->Flush();
                ++sent;
            }
            Listen();
            std::this_thread::sleep_for(POLL_PAUSE);
        }
        Note(fmt::format("{} streams sent, {} received of the {} expected", sent, delays.Count(),
                         sent * (ROOM_SIZE - 1)));
        return delays;
    }

private:
    static std::string RoomName(int room) { return fmt::format("room{}", room); }

    template <class Request>
    void Ask(int client, const Request& request) {
        clients[client].transport->Send(request);
        clients[client].transport->Flush();
    }

    void Listen() {
        for (LightClient& client : clients) {
            while (std::optional<RelayNotice> notice = client.transport->Receive()) {
                if (std::holds_alternative<notice::Welcome>(*notice)) client.welcomed = true;
                if (const auto* const joined = std::get_if<notice::Joined>(&*notice)) client.actor = joined->actor;
                if (const auto* const ended = std::get_if<notice::Disconnected>(&*notice))
                    throw std::runtime_error(fmt::format("a client was disconnected: {}", EnumName(ended->cause)));
                const auto* const streamed = std::get_if<notice::Streamed>(&*notice);
                if (!streamed || !measuring) continue;
                if (const std::optional<int> stamp = ValueAt<int>(streamed->record.values, 0))
                    delays.Add(static_cast<double>(MicrosecondsSince(start) - *stamp) / 1000);
            }
        }
    }

    /// Every `step`th client, from the first.
    void AwaitAll(const std::function<bool(const LightClient&)>& done, std::string_view what, int step = 1) {
        const Clock::time_point setUp = Clock::now();
        for (;;) {
            Listen();
            bool all = true;
            for (int i = 0; i < CLIENTS && all; i += step) all = done(clients[i]);
            if (all) return;
            if (SecondsSince(setUp) > MAX_SETUP_SECONDS) throw std::runtime_error(fmt::format("not all {}", what));
            std::this_thread::sleep_for(POLL_PAUSE);
        }
    }

    SystemClock serverClock;
    OpenDoor tokens;
    std::unique_ptr<services::EnetRelayServer> server;
    std::vector<LightClient> clients;
    Clock::time_point start;
    bool measuring = false;
    int sent = 0;
    FrameTimes delays;
};

} // namespace

void MeasureRelay() {
    LightRooms rooms;
    rooms.Gather();
    const FrameTimes delays = rooms.Play();
    Note(fmt::format("forwarding delay: mean {:.2f} ms, longest {:.2f} ms", delays.Mean(), delays.Longest()));
    PrintFigure("relay_300_clients_p99_ms", delays.Percentile(0.99));
}

} // namespace kelmar::bench
