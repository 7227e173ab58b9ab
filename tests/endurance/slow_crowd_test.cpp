#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>

#include "platform/core/log.h"
#include "services/backend/transport/https_backend_server.h"
#include "services/backend/transports.h"
#include "support/backend_player.h"
#include "support/test_backend.h"
#include "support/test_world.h"
#include "support/trial_length.h"

namespace kelmar {
namespace {

using services::HttpsBackendServer;

constexpr int CROWD = 950;
constexpr int CROWD_ADDRESSES = 40;
constexpr double BYTE_SECONDS = 10;
/// A refused or cut connection is made again after this long.
constexpr double RETRY_SECONDS = 1;
#ifdef __SANITIZE_ADDRESS__
// The sanitizers slow every handshake on both ends, and the crowd holds far fewer connections.
constexpr double ANSWER_SECONDS = 6;
constexpr int LEAST_HELD = 1;
#else
constexpr double ANSWER_SECONDS = 2;
/// More than one for each address.
constexpr int LEAST_HELD = CROWD_ADDRESSES + 1;
#endif
constexpr double PATIENCE_SECONDS = 10;

/// TLS connections from 127.0.0.2 and on, which send a request one byte every `BYTE_SECONDS`, as long as it lives.
/// Each that the server refuses or closes is made again. A thread for each address, since a handshake blocks, and one
/// that notes when the server closes a connection.
class SlowCrowd {
public:
    SlowCrowd(uint16_t port, int connections) {
        // Not for the threads to do at once.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        for (int address = 0; address < CROWD_ADDRESSES; ++address)
            threads.emplace_back([=, this](const std::stop_token& stop) {
                const int count = connections / CROWD_ADDRESSES + (address < connections % CROWD_ADDRESSES);
                Run(stop, port, count, fmt::format("127.0.0.{}", 2 + address));
            });
        threads.emplace_back([this](const std::stop_token& stop) { Watch(stop); });
    }

    /// Closes every connection. The figures stay.
    void Stop() { threads.clear(); }

    /// Connections past their handshake that the server has not closed.
    int Open() const {
        const std::lock_guard lock(mutex);
        return static_cast<int>(openSince.size());
    }
    int MostOpen() const {
        const std::lock_guard lock(mutex);
        return mostOpen;
    }
    /// The longest that one connection stayed open, in seconds.
    double LongestOpen() const {
        const std::lock_guard lock(mutex);
        return longestOpen;
    }
    int Made() const { return made; }

private:
    struct Member {
        CURL* handle = nullptr;
        curl_socket_t socket = CURL_SOCKET_BAD;
        double nextByte = 0;
        double retryAt = 0;
        size_t sent = 0;
    };

    static constexpr std::string_view REQUEST =
        "POST /backend HTTP/1.1\r\nHost: kelmar\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";

    void Run(const std::stop_token& stop, uint16_t port, int count, const std::string& address) {
        std::vector<Member> members(count);
        const std::string url = fmt::format("https://127.0.0.1:{}{}", port, HttpsBackendServer::PATH);
        while (!stop.stop_requested()) {
            for (Member& member : members) {
                if (stop.stop_requested()) break;
                const double now = clock.Now();
                if (!member.handle && now >= member.retryAt) Connect(member, url, address);
                if (member.handle && IsClosed(member)) Drop(member);
                if (member.handle && now >= member.nextByte) SendByte(member);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (Member& member : members)
            if (member.handle) Drop(member);
    }

    void Connect(Member& member, const std::string& url, const std::string& address) {
        CURL* handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_CONNECT_ONLY, 1L);
        curl_easy_setopt(handle, CURLOPT_INTERFACE, address.c_str());
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, 500L);
        ++made;
        curl_socket_t socket = CURL_SOCKET_BAD;
        if (curl_easy_perform(handle) != CURLE_OK ||
            curl_easy_getinfo(handle, CURLINFO_ACTIVESOCKET, &socket) != CURLE_OK || socket == CURL_SOCKET_BAD) {
            curl_easy_cleanup(handle);
            member.retryAt = clock.Now() + RETRY_SECONDS;
            return;
        }
        member.handle = handle;
        member.socket = socket;
        member.nextByte = clock.Now();
        member.sent = 0;
        const std::lock_guard lock(mutex);
        openSince[socket] = clock.Now();
        mostOpen = std::max(mostOpen, static_cast<int>(openSince.size()));
    }

    void SendByte(Member& member) {
        size_t sent = 0;
        // A failure shows as a closed socket.
        curl_easy_send(member.handle, &REQUEST[member.sent % REQUEST.size()], 1, &sent);
        member.sent += sent;
        member.nextByte = clock.Now() + BYTE_SECONDS;
    }

    static bool IsClosed(const Member& member) {
        pollfd watched{member.socket, POLLRDHUP, 0};
        return poll(&watched, 1, 0) == 1;
    }

    void Drop(Member& member) {
        {
            const std::lock_guard lock(mutex);
            NoteClosed(member.socket);
        }
        curl_easy_cleanup(std::exchange(member.handle, nullptr));
        member.retryAt = clock.Now() + RETRY_SECONDS;
    }

    /// Under the lock.
    void NoteClosed(curl_socket_t socket) {
        const auto found = openSince.find(socket);
        if (found == openSince.end()) return;
        longestOpen = std::max(longestOpen, clock.Now() - found->second);
        openSince.erase(found);
    }

    void Watch(const std::stop_token& stop) {
        std::vector<pollfd> watched;
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const std::lock_guard lock(mutex);
            watched.clear();
            for (const auto& [socket, since] : openSince) watched.push_back({socket, POLLRDHUP, 0});
            poll(watched.data(), watched.size(), 0);
            for (const pollfd& each : watched)
                if (each.revents) NoteClosed(each.fd);
        }
    }

    const SystemClock clock;
    std::atomic<int> made = 0;
    mutable std::mutex mutex;
    /// Of the connections that the server has not closed.
    std::map<curl_socket_t, double> openSince;
    int mostOpen = 0;
    double longestOpen = 0;
    std::vector<std::jthread> threads;
};

/// KELMAR_CROWD_SECONDS=120 for the long form.
TEST(SlowCrowd, HoldsNoPlaceForLongAndLeavesRoomForARealPlayer) {
    const double crowdSeconds = TrialLength("KELMAR_CROWD_SECONDS", 15);
    // Both ends of every connection are in this process.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    TestWorld test;
    TestBackend backend(test.clock);
    const HttpsBackendServer server(backend.service, {.keyFile = backend.folder / "key.pem"});
    const TempFolder clientFolder;
    // Each time a game that has just started, on a connection of its own.
    const auto signIn = [&] {
        BackendPlayer player(
            test.world,
            services::MakeHttpsBackendTransport("127.0.0.1", server.Port(), clientFolder.Path(), PATIENCE_SECONDS),
            TestBackend::TITLE_ID);
        return player.SignInAsGuest("the real player");
    };
    ASSERT_EQ(signIn().error, 0);
    const SystemClock clock;
    const double quietStart = clock.Now();
    ASSERT_EQ(signIn().error, 0);
    Log::Info("Without the crowd a new connection's sign-in took {:.2f} s", clock.Now() - quietStart);

    double slowest = 0;
    int asked = 0;
    int mostOpen = 0;
    {
        SlowCrowd crowd(server.Port(), CROWD);
        const double end = clock.Now() + crowdSeconds;
        while (clock.Now() < end) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const double before = clock.Now();
            const BackendPlayer::Outcome outcome = signIn();
            const double took = clock.Now() - before;
            EXPECT_EQ(outcome.error, 0) << "after " << took << " s, with " << crowd.Open() << " slow connections open";
            slowest = std::max(slowest, took);
            ++asked;
        }
        crowd.Stop();
        mostOpen = crowd.MostOpen();
        Log::Info("Slow crowd: {} connections made, at most {} open at once, the longest open for {:.1f} s",
                  crowd.Made(), mostOpen, crowd.LongestOpen());
        EXPECT_LT(crowd.LongestOpen(), HttpsBackendServer::REQUEST_SECONDS + 2);
    }
    Log::Info("A real player's {} requests were answered within {:.2f} s", asked, slowest);
    EXPECT_LT(slowest, ANSWER_SECONDS);
    EXPECT_GE(mostOpen, LEAST_HELD);
}

} // namespace
} // namespace kelmar
