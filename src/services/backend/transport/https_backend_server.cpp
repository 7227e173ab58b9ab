/*
 * Answers backend requests that clients POST over TLS 1.3, with libmicrohttpd doing the network
 * work on a pool of threads. The constructor loads the key, binds a listening socket and hands
 * both to the daemon, which from then on calls the free functions here. A request's body gathers
 * in a `Body` that travels through the library's per-request state pointer, and at its end goes to
 * `BackendService::Handle`, which can therefore run on several threads at once. `RequestDeadlines`
 * is told of each connection's opening and closing and of the start and end of an answer.
 */
#include "services/backend/transport/https_backend_server.h"

#include <cstring>
#include <utility>

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <unistd.h>

#include "platform/backend/backend_requests.h"
#include "platform/core/fatal_error.h"
#include "services/backend/backend_service.h"
#include "services/backend/transport/server_key.h"

namespace kelmar::services {
namespace {

/// Also the most passwords that are hashed at once, which bounds the memory.
constexpr unsigned THREADS = 4;
/// For a peer that does not take its answer. Coming requests have `REQUEST_SECONDS`.
constexpr unsigned IDLE_SECONDS = 15;
/// A body beyond the limit is read and thrown away up to here, so that its sender can be told; then it is cut off.
constexpr size_t MAX_DISCARDED_BYTES = 1024 * 1024;

// One request's state between calls of `OnRequest`: made at the head, freed in `OnRequestEnded`.
struct Body {
    /// At most one byte beyond the limit: enough for the backend to refuse it.
    std::string kept;
    // Counts the discarded bytes too, so it can grow past `kept.size()`.
    size_t received = 0;
};

int Listen(const std::string& address, uint16_t port) {
    // Builds the error without throwing it, so each caller writes `throw fail(...)`.
    const auto fail = [&](const char* cause) { return FatalError("cannot listen on {}:{}: {}", address, port, cause); };
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int status = getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found))
        throw fail(gai_strerror(status));
    // Frees the look-up's list on the throwing paths too. Its first entry is the one that gets
    // bound.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> place(found, &freeaddrinfo);

    // Non-blocking because several pool threads wait on this one listener: a thread that loses the
    // race for a new connection must not hang in accept.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) throw fail(std::strerror(errno));
    // Without this a restart would have to wait until the last run's connections have faded.
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(listener, place->ai_addr, place->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
        // `close` may overwrite `errno`, so the cause is saved first.
        const int cause = errno;
        close(listener);
        throw fail(std::strerror(cause));
    }
    return listener;
}

// Asks the system for the port, since with port 0 the number is known only after `bind`.
uint16_t PortOf(int listener) {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size);
    return ntohs(bound.sin_port);
}

std::string AddressOf(MHD_Connection* connection) {
    const sockaddr* peer = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    char text[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(peer)->sin_addr, text, sizeof text);
    return text;
}

MHD_Result Respond(MHD_Connection* connection, unsigned status, std::string body) {
    // The library must copy the bytes, because `body` is gone when this returns while the answer
    // may still be on its way.
    MHD_Response* response = MHD_create_response_from_buffer(body.size(), body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    if (!body.empty()) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    // Gives up this function's own reference; a queued response is kept by the library until it is
    // sent.
    MHD_destroy_response(response);
    return queued;
}

/// Called for a request's head, for each piece of its body, and once more at its end.
MHD_Result OnRequest(void* service, MHD_Connection* connection, const char* path, const char* method, const char*,
                     const char* piece, size_t* pieceSize, void** state) {
    // A null state marks the first call, which brings the head alone. A refusal leaves it null,
    // and then there is no body to free.
    if (!*state) {
        if (path != HttpsBackendServer::PATH) return Respond(connection, MHD_HTTP_NOT_FOUND, "");
        if (std::string_view(method) != MHD_HTTP_METHOD_POST)
            return Respond(connection, MHD_HTTP_METHOD_NOT_ALLOWED, "");
        *state = new Body;
        return MHD_YES;
    }
    Body& body = *static_cast<Body*>(*state);
    // Setting the size to 0 tells the library that the whole piece was taken; otherwise it would
    // offer the rest again. A size that is already 0 means that the body is complete.
    if (const size_t size = std::exchange(*pieceSize, 0)) {
        // `kept` never exceeds the limit plus one, so the subtraction cannot wrap. With a limit of
        // 100, 98 bytes kept and a piece of 10, 3 are appended, which makes 101; later pieces add
        // nothing.
        body.kept.append(piece, std::min(size, requests::MAX_REQUEST_BYTES + 1 - body.kept.size()));
        body.received += size;
        return body.received <= MAX_DISCARDED_BYTES ? MHD_YES : MHD_NO;
    }
    // Lifts the deadline before the work starts, or the sweeper could shut the socket while the
    // answer is still being made.
    RequestDeadlines::Answering(connection);
    return Respond(connection, MHD_HTTP_OK,
                   static_cast<BackendService*>(service)->Handle(body.kept, AddressOf(connection)));
}

void OnRequestEnded(void*, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
    // Runs for requests that broke off as well, so this one place frees the body. Deleting null
    // does nothing.
    delete static_cast<Body*>(std::exchange(*state, nullptr));
    RequestDeadlines::Answered(connection);
}

void OnConnection(void* deadlines, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode event) {
    if (event == MHD_CONNECTION_NOTIFY_STARTED) static_cast<RequestDeadlines*>(deadlines)->Opened(connection, context);
    if (event == MHD_CONNECTION_NOTIFY_CLOSED) static_cast<RequestDeadlines*>(deadlines)->Closed(context);
}

} // namespace

HttpsBackendServer::HttpsBackendServer(BackendService& service, const Options& options)
    : key(LoadOrMakeServerKey(options.keyFile)) {
    // The key is already loaded here, so an unusable one fails before a socket exists.
    const int listener = Listen(options.address, options.port);
    // Read before the daemon starts, so that the error below names the real port. The daemon is
    // given the same PEM text as key and as certificate, by pointer into the member `key`.
    port = PortOf(listener);
    // clang-format off
    daemon = MHD_start_daemon(
        MHD_USE_TLS | MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, &OnRequest, &service,
        MHD_OPTION_LISTEN_SOCKET, listener,
        MHD_OPTION_HTTPS_MEM_KEY, key.c_str(),
        MHD_OPTION_HTTPS_MEM_CERT, key.c_str(),
        MHD_OPTION_HTTPS_PRIORITIES, "NORMAL:-VERS-ALL:+VERS-TLS1.3",
        MHD_OPTION_THREAD_POOL_SIZE, THREADS,
        MHD_OPTION_CONNECTION_LIMIT, MAX_CONNECTIONS,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, options.connectionsPerAddress,
        MHD_OPTION_CONNECTION_TIMEOUT, IDLE_SECONDS,
        MHD_OPTION_NOTIFY_COMPLETED, &OnRequestEnded, nullptr,
        MHD_OPTION_NOTIFY_CONNECTION, &OnConnection, &deadlines,
        MHD_OPTION_END);
    // clang-format on
    if (!daemon) throw FatalError("cannot serve on {}:{}", options.address, port);
}

HttpsBackendServer::~HttpsBackendServer() {
    // Ends the daemon's threads while `deadlines` and `key` still exist; members are destroyed
    // after this body, and the callbacks use them until then.
    MHD_stop_daemon(daemon);
}

std::string HttpsBackendServer::Fingerprint() const {
    // `LoadOrMakeServerKey` has accepted this text as a key with its certificate, so a fingerprint
    // is expected, and `value` would throw without one.
    return KeyFingerprint(key).value();
}

} // namespace kelmar::services
