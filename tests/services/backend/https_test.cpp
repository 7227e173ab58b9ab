#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include "platform/core/fatal_error.h"
#include "platform/core/files.h"
#include "services/backend/backend_site.h"
#include "services/backend/store/database.h"
#include "support/log_capture.h"

namespace kelmar::services {
namespace {

/// A bare TCP socket on loopback.
class Socket {
public:
    Socket() = default;
    Socket(const Socket&) = delete;
    ~Socket() { close(handle); }

    /// Takes connections and never says a word.
    uint16_t Listen() const {
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(handle, SOMAXCONN);
        getsockname(handle, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    void Connect(uint16_t port, std::string_view greeting = "") const {
        const sockaddr_in address = Loopback(port);
        ASSERT_EQ(connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        send(handle, greeting.data(), greeting.size(), MSG_NOSIGNAL);
    }

    bool IsClosedWithin(int milliseconds) const {
        pollfd watched{handle, POLLRDHUP, 0};
        return poll(&watched, 1, milliseconds) == 1;
    }

private:
    static sockaddr_in Loopback(uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}}; }

    int handle = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(BackendOverTls, ARestartedServerIsKnownByItsKeyAndAnotherKeyIsToldNothing) {
    const LogCapture log;
    BackendSite site(Way::Served);
    BackendPlayer& player = site.Guest("Wolf");
    HttpsBackendServer::Options options{.port = site.server->Port(), .keyFile = site.folder / "key.pem"};
    EXPECT_TRUE(log.Contains(site.server->Fingerprint()));

    site.server.reset();
    EXPECT_EQ(player.Ask(&Backend::GetUserData).error, BackendError::CONNECTION_ERROR);
    site.server.emplace(site.service, options);
    EXPECT_EQ(player.Balance(COINS), 500);

    options.keyFile = site.folder / "impostor.pem";
    site.server.emplace(site.service, options);
    EXPECT_EQ(player.Function("getRewardFuel").error, BackendError::CONNECTION_ERROR);
    const BackendPlayer::Outcome refused = site.Stranger().SignInAsGuest("another phone");
    EXPECT_EQ(refused.error, BackendError::SERVICE_UNAVAILABLE);
    EXPECT_EQ(Database(site.folder / "backend.db").All("SELECT 1 FROM accounts").size(), 1u);

    const std::filesystem::path known = site.clientFolder / "known_servers" / fmt::format("127.0.0.1_{}", options.port);
    EXPECT_NE(refused.message.find("delete " + known.string()), std::string::npos) << refused.message;
    std::filesystem::remove(known);
    EXPECT_EQ(player.Stashed("fuel"), 6);
}

TEST(BackendOverTls, ASilentServerFailsAllWaitingRequestsAfterOneTimeout) {
    constexpr double TIMEOUT = 0.3;
    constexpr int REQUESTS = 20;
    const Socket silent;
    const TempFolder folder;
    TestWorld test;
    BackendPlayer player(test.world, MakeHttpsBackendTransport("127.0.0.1", silent.Listen(), folder.Path(), TIMEOUT),
                         "");

    const SystemClock clock;
    const double start = clock.Now();
    std::vector<int> codes;
    for (int i = 0; i < REQUESTS; ++i)
        player.backend.GetUserData({}, [&](const BackendError& error) { codes.push_back(error.code); });
    EXPECT_EQ(player.SignInAsGuest("phone").error, BackendError::SERVICE_UNAVAILABLE);
    EXPECT_EQ(codes, std::vector(REQUESTS, BackendError::CONNECTION_ERROR));
    EXPECT_LT(clock.Now() - start, REQUESTS * TIMEOUT / 2);
}

TEST(BackendOverTls, HostileConnectionsAreDroppedAndPlayersAreStillServed) {
    constexpr int PATIENCE_MILLISECONDS = 10'000;
    BackendSite site(Way::Served);
    BackendPlayer& player = site.Guest("Wolf");

    const Socket plain;
    plain.Connect(site.server->Port(), "POST /backend HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}");
    EXPECT_TRUE(plain.IsClosedWithin(PATIENCE_MILLISECONDS));
    EXPECT_FALSE(site.Raw(std::string(8 << 20, ' ')).arrived);

    const std::array<Socket, 40> stalled;
    for (const Socket& each : stalled) each.Connect(site.server->Port());
    const auto isClosed = [](const Socket& each) { return each.IsClosedWithin(1); };
    const SystemClock clock;
    const double end = clock.Now() + PATIENCE_MILLISECONDS / 1000.0;
    while (std::count_if(stalled.begin(), stalled.end(), isClosed) < 8) ASSERT_LT(clock.Now(), end);
    EXPECT_EQ(player.Balance(COINS), 500);
}

TEST(BackendOverTls, ADamagedKeyIsNotReplaced) {
    BackendSite site(Way::Embedded);
    const std::filesystem::path keyFile = site.folder / "key.pem";
    ASSERT_TRUE(ReplaceFile(keyFile, "torn"));
    EXPECT_THROW(HttpsBackendServer(site.service, {.keyFile = keyFile}), FatalError);
    EXPECT_EQ(ReadFile(keyFile), "torn");
}

} // namespace
} // namespace kelmar::services
