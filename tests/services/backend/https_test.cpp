/*
 * Tests the backend over real TLS connections on loopback: which server a client accepts, how it
 * fails when there is none, and how the server copes with connections that do not behave. Socket
 * plays the other end where no proper client or server is wanted. A client remembers a server's
 * key in a file per address and port, so the first test restarts the server on the same port, with
 * the old key and then with another. Timeouts are measured on the real clock, so these tests take
 * real time.
 */
#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include "platform/core/fatal_error.h"
#include "platform/core/files.h"
#include "platform/storage/device.h"
#include "services/backend/backend_site.h"
#include "services/backend/store/database.h"
#include "support/log_capture.h"

namespace kelmar::services {
namespace {

/// A bare TCP socket on loopback.
class Socket {
public:
    Socket() = default;
    // Both copies would close the same handle.
    Socket(const Socket&) = delete;
    ~Socket() { close(handle); }

    /// Holds a port on which connections are refused.
    uint16_t Bind() const {
        // Port 0 lets the system pick a free one, which getsockname then reads back.
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(handle, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    /// Takes connections and never says a word.
    uint16_t Listen() const {
        const uint16_t port = Bind();
        // The system completes connections by itself up to the backlog. Nothing here accepts them,
        // so a client gets through and then waits in vain.
        listen(handle, SOMAXCONN);
        return port;
    }

    void Connect(uint16_t port, std::string_view greeting = "") const {
        const sockaddr_in address = Loopback(port);
        ASSERT_EQ(connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // Without MSG_NOSIGNAL, a peer that has already closed could end the process with SIGPIPE.
        send(handle, greeting.data(), greeting.size(), MSG_NOSIGNAL);
    }

    // True if the peer hung up or the connection broke in time. Data waiting to be read does not
    // count, as only the hang-up is asked for.
    bool IsClosedWithin(int milliseconds) const {
        pollfd watched{handle, POLLRDHUP, 0};
        return poll(&watched, 1, milliseconds) == 1;
    }

private:
    // Port and address must be in network byte order.
    static sockaddr_in Loopback(uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}}; }

    int handle = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(BackendOverTls, ARestartedServerIsKnownByItsKeyAndAnotherKeyIsToldNothing) {
    const LogCapture log;
    BackendSite site(Way::Served);
    BackendPlayer& player = site.Guest("Wolf");
    // Takes over the port and the key file, so that the next server looks like the first one
    // restarted.
    HttpsBackendServer::Options options{.port = site.server->Port(), .keyFile = site.folder / "key.pem"};
    EXPECT_TRUE(log.Contains(site.server->Fingerprint()));

    // The old server has to go first, as it holds the port.
    site.server.reset();
    EXPECT_EQ(player.Ask(&Backend::GetUserData).error, BackendError::CONNECTION_ERROR);
    site.server.emplace(site.service, options);
    EXPECT_EQ(player.Balance(COINS), 500);

    // Same address, same port and same accounts, but a different key.
    options.keyFile = site.folder / "impostor.pem";
    site.server.emplace(site.service, options);
    EXPECT_EQ(player.Function("getRewardFuel").error, BackendError::CONNECTION_ERROR);
    const BackendPlayer::Outcome refused = site.Stranger().SignInAsGuest("another phone");
    EXPECT_EQ(refused.error, BackendError::SERVICE_UNAVAILABLE);
    // The one account is Wolf's: the sign-in of the other phone never reached the service.
    EXPECT_EQ(Database(site.folder / "backend.db").All("SELECT 1 FROM accounts").size(), 1u);

    const std::filesystem::path known = site.clientFolder / "known_servers" / fmt::format("127.0.0.1_{}", options.port);
    EXPECT_NE(refused.message.find("delete " + known.string()), std::string::npos) << refused.message;
    // Forgetting the known key is how a player accepts the new one.
    std::filesystem::remove(known);
    // Still six, so the getRewardFuel refused above was not carried out.
    EXPECT_EQ(player.Stashed("fuel"), 6);
}

TEST(BackendOverTls, AnUnreachableServerFailsAllWaitingRequestsAfterOneTimeoutWithoutHoldingAFrame) {
    constexpr double TIMEOUT = 0.3;
    constexpr int REQUESTS = 20;
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "silent" : "refusing");
        const Socket socket;
        // A silent server lets the client connect and run into its timeout; a port that is bound
        // but not listening refuses at once.
        const uint16_t port = silent ? socket.Listen() : socket.Bind();
        const TempFolder folder;
        TestWorld test;
        Backend backend(test.world, MakeHttpsBackendTransport("127.0.0.1", port, folder.Path(), TIMEOUT), "");

        const SystemClock clock;
        const double start = clock.Now();
        std::vector<int> codes;
        int signInCode = 0;
        for (int i = 0; i < REQUESTS; ++i)
            backend.GetUserData({}, [&](const BackendError& error) { codes.push_back(error.code); });
        // Sent last, so its failure marks the end of the wait for the requests before it.
        backend.SignInWithDevice(Device{"phone"}, true, {}, {},
                                 [&](const BackendError& error) { signInCode = error.code; });
        double longestFrame = 0;
        // Gives up after 20 × 0.3 = 6 seconds, the time that one timeout per request would take.
        // The check below asks for less than half of it.
        while (!signInCode && clock.Now() - start < REQUESTS * TIMEOUT) {
            const double before = clock.Now();
            test.RunFrames(1);
            longestFrame = std::max(longestFrame, clock.Now() - before);
            // Outside the measured span, so the pause does not count as part of a frame.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_EQ(signInCode, BackendError::SERVICE_UNAVAILABLE);
        EXPECT_EQ(codes, std::vector(REQUESTS, BackendError::CONNECTION_ERROR));
        EXPECT_LT(clock.Now() - start, REQUESTS * TIMEOUT / 2);
        EXPECT_LT(longestFrame, 0.05);
    }
}

TEST(BackendOverTls, HostileConnectionsAreDroppedAndPlayersAreStillServed) {
    constexpr int PATIENCE_MILLISECONDS = 10'000;
    BackendSite site(Way::Served);
    BackendPlayer& player = site.Guest("Wolf");

    const Socket plain;
    // Plain HTTP sent to a port that expects a TLS handshake.
    plain.Connect(site.server->Port(), "POST /backend HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}");
    EXPECT_TRUE(plain.IsClosedWithin(PATIENCE_MILLISECONDS));
    // Eight MiB, too much for the server to take in.
    EXPECT_FALSE(site.Raw(std::string(8 << 20, ' ')).arrived);

    // These connect and never begin a handshake. Waiting until at least 8 of the 40 are closed
    // shows that the server gives up on such connections.
    const std::array<Socket, 40> stalled;
    for (const Socket& each : stalled) each.Connect(site.server->Port());
    // One millisecond each, so a round over the 40 sockets stays short.
    const auto isClosed = [](const Socket& each) { return each.IsClosedWithin(1); };
    const SystemClock clock;
    const double end = clock.Now() + PATIENCE_MILLISECONDS / 1000.0;
    while (std::count_if(stalled.begin(), stalled.end(), isClosed) < 8) ASSERT_LT(clock.Now(), end);
    EXPECT_EQ(player.Balance(COINS), 500);
}

// A fresh key would make the server a stranger to clients that know the old one. It therefore
// refuses to start and leaves the damaged file alone.
TEST(BackendOverTls, ADamagedKeyIsNotReplaced) {
    BackendSite site(Way::Embedded);
    const std::filesystem::path keyFile = site.folder / "key.pem";
    ASSERT_TRUE(ReplaceFile(keyFile, "torn"));
    EXPECT_THROW(HttpsBackendServer(site.service, {.keyFile = keyFile}), FatalError);
    EXPECT_EQ(ReadFile(keyFile), "torn");
}

} // namespace
} // namespace kelmar::services
