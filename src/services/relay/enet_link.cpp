/*
 * Runs each connection on a thread of its own and passes packets between it and the caller through
 * two queues under one mutex. `Open` starts a `Session`, whose thread resolves the name, obtains a
 * cookie, connects, and then alternates between sending the outbox and serving the host. The last
 * event it posts is the reason for its end. `Close` only flags the session and moves it to
 * `ending`, so that a new one can start while the old one says goodbye. The link's own methods
 * take no lock on `session`, so they belong to one thread.
 */
#include "services/relay/enet_link.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/core/clock.h"
#include "services/relay/enet_common.h"
#include "services/relay/enet_cookie.h"
#include "services/relay/transports.h"

namespace kelmar::services {
namespace {

// For the cookie and the connection together; resolving the name comes before and is not counted.
constexpr double CONNECT_SECONDS = 4;
constexpr double GOODBYE_SECONDS = 1;
/// Between questions for a cookie, of which a few may be lost.
constexpr double ASK_SECONDS = 0.25;
/// How often an idle connection looks after its resending and its pings.
constexpr int WAIT_MS = 20;
constexpr uint64_t UDP_IP_HEADER_BYTES = 28;

} // namespace

// Shared by all sessions of a link, so the traffic adds up over reconnections. The sessions'
// threads write here while the owner reads, and `EnetLink` declares it before the sessions so that
// it outlives them.
struct EnetLink::Totals {
    std::atomic<uint64_t> in = 0;
    std::atomic<uint64_t> out = 0;
    /// When the server's last datagram came, or the connection was opened.
    std::atomic<double> lastHeard = 0;
};

class EnetLink::Session {
public:
    Session(const std::string& host, uint16_t port, Totals& traffic)
        : totals(traffic), thread([this, host, port] {
              // The cause is posted before `finished` is set, so a finished session has its last
              // event in the inbox and can be joined with hardly a wait.
              Post(Run(host, port));
              finished = true;
          }) {}

    ~Session() {
        Close();
        // The thread still polls `wakeUp` until it ends, so the descriptor is closed only after
        // the join.
        thread.join();
        close(wakeUp);
    }

    void Close() {
        // The flag is set before the wake-up, so the thread finds it when it looks.
        closing = true;
        eventfd_write(wakeUp, 1);
    }

    bool IsFinished() const { return finished; }

    void Send(std::vector<Packet> packets) {
        const std::lock_guard lock(mutex);
        std::move(packets.begin(), packets.end(), std::back_inserter(outbox));
        eventfd_write(wakeUp, 1);
    }

    std::optional<LinkEvent> Receive() {
        const std::lock_guard lock(mutex);
        if (inbox.empty()) return std::nullopt;
        LinkEvent next = std::move(inbox.front());
        inbox.pop_front();
        return next;
    }

private:
    // The body of the thread. Each return gives the cause that is posted as the session's last
    // event.
    DisconnectCause Run(const std::string& host, uint16_t port) {
        const std::optional<ENetAddress> address = Resolve(host, port);
        const EnetHost enet = MakeEnetHost(nullptr, 1, MAX_NOTICE_BYTES);
        if (!address || !enet) return DisconnectCause::Unreachable;

        const double connectBy = clock.Now() + CONNECT_SECONDS;
        std::optional<uint32_t> cookie;
        // `nextAsk` starts at 0, so the first question goes out at once. One every 0.25 s makes
        // about sixteen in the 4 s. The cookie is looked for after each wait.
        for (double nextAsk = 0; !cookie; cookie = TakeCookie(enet->socket, *address)) {
            if (closing || clock.Now() > connectBy) return DisconnectCause::Unreachable;
            if (clock.Now() >= nextAsk) {
                AskForCookie(enet->socket, *address);
                nextAsk = clock.Now() + ASK_SECONDS;
            }
            Wait(*enet);
        }
        ENetPeer* const peer = enet_host_connect(enet.get(), &*address, CHANNEL_COUNT, *cookie);
        if (!peer) return DisconnectCause::Unreachable;

        while (!connected) {
            if (const auto ended = Service(*enet)) return *ended;
            // `Service` may have connected just now. If a close came meanwhile, the loop below
            // still sends what was queued before it.
            if (!connected && (closing || clock.Now() > connectBy)) return DisconnectCause::Unreachable;
        }

        for (bool last = false; !last;) {
            // Read first: whatever was sent before the closing is then in the outbox.
            last = closing;
            for (const Packet& packet : TakeOutbox()) SendPacket(*peer, packet);
            if (const auto ended = Service(*enet)) return *ended;
        }

        // The library disconnects only after the queued packets have gone out, which takes further
        // calls of `Service`.
        enet_peer_disconnect_later(peer, 0);
        const double leaveBy = clock.Now() + GOODBYE_SECONDS;
        // Ends early once the disconnection is reported. Without a reply the session gives up
        // after a second.
        while (!Service(*enet) && clock.Now() < leaveBy) {
        }
        return DisconnectCause::ByClient;
    }

    /// Sends and receives, then waits a little if nothing came. Tells when the connection has ended.
    std::optional<DisconnectCause> Service(ENetHost& enet) {
        ENetEvent event;
        // Does not wait here: the library would watch only its socket, while `Wait` also wakes for
        // new packets and for closing.
        const int result = enet_host_service(&enet, &event, 0);
        CountTraffic(enet);
        if (result <= 0) {
            Wait(enet);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Post(Packet{TakeBytes(event)});
        } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
            ConfigurePeer(*event.peer);
            connected = true;
        } else {
            // A disconnection. Before the connection stood, it means that the attempt failed,
            // whatever number came with it.
            return connected ? CauseOf(event.data) : DisconnectCause::Unreachable;
        }
        return std::nullopt;
    }

    void Wait(const ENetHost& enet) const {
        std::array<pollfd, 2> awaited{{{enet.socket, POLLIN}, {wakeUp, POLLIN}}};
        poll(awaited.data(), awaited.size(), WAIT_MS);
        eventfd_t ignored = 0;
        // Reading sets the counter back to zero, however many writes there were. Left unread, it
        // would make each later `poll` return at once.
        if (awaited[1].revents != 0) eventfd_read(wakeUp, &ignored);
    }

    // Moves the host's 32-bit counters into the totals and zeroes them, so nothing is counted
    // twice and they do not overflow. Three datagrams with 300 bytes together count as 300 + 3 *
    // 28 = 384. The exchange of the cookie bypasses these counters.
    void CountTraffic(ENetHost& enet) {
        if (enet.totalReceivedPackets > 0) totals.lastHeard = clock.Now();
        totals.in += std::exchange(enet.totalReceivedData, 0);
        totals.in += std::exchange(enet.totalReceivedPackets, 0) * UDP_IP_HEADER_BYTES;
        totals.out += std::exchange(enet.totalSentData, 0);
        totals.out += std::exchange(enet.totalSentPackets, 0) * UDP_IP_HEADER_BYTES;
    }

    std::vector<Packet> TakeOutbox() {
        const std::lock_guard lock(mutex);
        // Takes the whole queue at once, so the lock is not held while the packets are sent.
        return std::exchange(outbox, {});
    }

    void Post(LinkEvent event) {
        const std::lock_guard lock(mutex);
        inbox.push_back(std::move(event));
    }

    Totals& totals;
    const SystemClock clock;
    const int wakeUp = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::atomic<bool> closing = false;
    std::atomic<bool> finished = false;
    // Used by the session's thread alone, so it needs no lock.
    bool connected = false;

    std::mutex mutex;
    std::vector<Packet> outbox;
    std::deque<LinkEvent> inbox;

    // Declared last, because the thread starts during construction and uses the members above.
    std::thread thread;
};

EnetLink::EnetLink(std::string serverHost, uint16_t serverPort)
    : host(std::move(serverHost)), port(serverPort), totals(std::make_unique<Totals>()) {}

EnetLink::~EnetLink() = default;

void EnetLink::Open() {
    Close();
    // Set before the thread starts, so that the silence of an earlier connection is not counted
    // for this one.
    totals->lastHeard = SystemClock().Now();
    session = std::make_unique<Session>(host, port, *totals);
}

void EnetLink::Close() {
    // Destroying a session joins its thread, so only finished ones are dropped here. The others
    // stay until a later call or the destructor.
    std::erase_if(ending, [](const auto& each) { return each->IsFinished(); });
    if (!session) return;
    session->Close();
    ending.push_back(std::move(session));
}

void EnetLink::Send(std::vector<Packet> packets) {
    if (session) session->Send(std::move(packets));
}

std::optional<LinkEvent> EnetLink::Receive() {
    // After `Close` the old session's inbox can no longer be reached, so events still in it are
    // never delivered.
    return session ? session->Receive() : std::nullopt;
}

RelayTraffic EnetLink::Traffic() const {
    return {totals->in, totals->out};
}

double EnetLink::SilentSeconds() const {
    // Keeps growing after the connection has ended by itself, since the session stays until
    // `Close`.
    return session ? SystemClock().Now() - totals->lastHeard : 0;
}

std::unique_ptr<RelayTransport> MakeEnetRelayTransport(std::string host, uint16_t port) {
    return MakeRelayTransport(std::make_unique<EnetLink>(std::move(host), port));
}

} // namespace kelmar::services
