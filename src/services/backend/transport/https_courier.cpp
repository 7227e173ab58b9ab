/*
 * Carries one request at a time to a server and brings back its answer or an explanation of the
 * failure. `Exchange` first makes sure that a key file exists, through `LearnKey` if need be, and
 * then lets `Post` send the request with that key pinned. Both build a fresh handle with
 * `NewTransfer` and drive it with `Perform`, which blocks until the end or a deadline. The
 * connection outlives the handles because it belongs to the shared multi handle `connections`.
 * Failures travel as curl codes until `Explain` words them.
 */
#include "services/backend/transport/https_courier.h"

#include <algorithm>
#include <utility>

#include "platform/core/fatal_error.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "services/backend/transport/https_backend_server.h"
#include "services/backend/transport/server_key.h"

namespace kelmar::services {
namespace {

constexpr size_t MAX_ANSWER_BYTES = 1024 * 1024;
/// How long quitting may be held up.
constexpr double CLOSING_SECONDS = 1.5;
// Also the longest that a passed deadline goes unnoticed while the network is quiet.
constexpr int POLL_MILLISECONDS = 50;

// Makes a server's name fit for a file: "example.org:7000" becomes "example.org_7000". The letter
// is taken as unsigned because `isalnum` is undefined for negative values.
std::string FileNameFor(std::string server) {
    const auto isUnfit = [](unsigned char letter) { return !std::isalnum(letter) && letter != '.' && letter != '-'; };
    std::replace_if(server.begin(), server.end(), isUnfit, '_');
    return server;
}

// Curl's write callback, called for each piece of the answer. Returning less than `count` makes
// curl fail the transfer: with 1,048,000 bytes held, a piece of 1,000 would pass 1,048,576 and is
// refused whole.
size_t Collect(char* bytes, size_t, size_t count, void* target) {
    std::string& answer = *static_cast<std::string*>(target);
    if (answer.size() + count > MAX_ANSWER_BYTES) return 0;
    answer.append(bytes, count);
    return count;
}

/// Left alone, the library sends a request again when a kept connection ends without an answer, and a purchase could
/// be made twice.
int SendOnlyOnce(void* sent, char*, char*, int, int) {
    // The first call finds false and lets the request go; a second finds true and aborts, which
    // `Post` reports as an empty answer.
    return std::exchange(*static_cast<bool*>(sent), true) ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

std::optional<std::string> ShownKey(CURL* transfer) {
    constexpr std::string_view PREFIX = "Cert:";
    curl_certinfo* chain = nullptr;
    // The chain belongs to the transfer, so it is not freed here and must be read while the
    // transfer lives.
    if (curl_easy_getinfo(transfer, CURLINFO_CERTINFO, &chain) != CURLE_OK || !chain || chain->num_of_certs < 1)
        return std::nullopt;
    // Entry 0 is the server's own certificate. Its lines read "name:content", and the one named
    // Cert holds the PEM text.
    for (const curl_slist* line = chain->certinfo[0]; line; line = line->next)
        if (std::string_view(line->data).starts_with(PREFIX)) return KeyFingerprint(line->data + PREFIX.size());
    return std::nullopt;
}

} // namespace

HttpsCourier::HttpsCourier(const std::string& host, uint16_t port, const std::filesystem::path& keysFolder,
                           double timeoutSeconds)
    : server(fmt::format("{}:{}", host, port)),
      keyFile(keysFolder / FileNameFor(server)),
      timeoutSeconds(timeoutSeconds) {
    // Checked now, so that a bad folder shows at the start and not at the first contact.
    RequireWritableFolder(keysFolder);
    // Static, so the library is set up once per process and later couriers see the same result.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw FatalError("cannot use the network: {}", curl_easy_strerror(started));
    connections.reset(curl_multi_init());
    // Curl does not copy this list, so it is kept as a member for as long as transfers may use it.
    headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
}

BackendTransport::Answer HttpsCourier::Exchange(const std::string& request, const Waiting& waiting) {
    std::error_code unknown;
    // A missing file means first contact. Deleting it, as `Explain` advises after a change of key,
    // therefore makes the next exchange learn anew.
    CURLcode outcome = std::filesystem::exists(keyFile, unknown) ? CURLE_OK : LearnKey(waiting);
    std::string answer;
    // The file is read for each request, so a deleted or replaced key counts without a restart.
    if (outcome == CURLE_OK)
        outcome = Post(request, std::string(Trimmed(ReadFile(keyFile).value_or(""))), waiting, answer);

    // Compares with the outcome before: of three timeouts in a row the first is logged. A success
    // in between resets this, and the next timeout is logged again.
    const bool isNews = std::exchange(lastOutcome, outcome) != outcome;
    if (outcome == CURLE_OK) return {true, std::move(answer)};
    if (isNews) Log::Warning("{}", Explain(outcome));
    return {false, Explain(outcome)};
}

// Holds the settings that learning and posting share. A kept connection is reused up to an age of
// 10 * 2 / 3 = 6 whole seconds, well before the server's 10 run out.
HttpsCourier::Transfer HttpsCourier::NewTransfer() const {
    Transfer transfer(curl_easy_init());
    CURL* const handle = transfer.get();
    // Curl copies string options, so the temporary may go at once.
    curl_easy_setopt(handle, CURLOPT_URL, fmt::format("https://{}{}", server, HttpsBackendServer::PATH).c_str());
    // Keeps curl from using signals for its timeouts, which would not suit a program with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // The relay shares the address, and it speaks IPv4 only and passes no proxy.
    curl_easy_setopt(handle, CURLOPT_IPRESOLVE, static_cast<long>(CURL_IPRESOLVE_V4));
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
    // Do not wait for a name look-up that was given up.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // No authority vouches for a server's own key: the pinned key takes the place of these two checks.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_3));
    // A resumed TLS session brings no certificate. Without the cache each new connection makes a
    // full handshake and shows its key.
    curl_easy_setopt(handle, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    // Never pick up a connection at the moment when the server closes it.
    curl_easy_setopt(handle, CURLOPT_MAXAGE_CONN, static_cast<long>(HttpsBackendServer::REQUEST_SECONDS * 2 / 3));
    return transfer;
}

CURLcode HttpsCourier::Perform(CURL* transfer, const Waiting& waiting) {
    // The earlier of two limits counts. With a timeout of 4, a wait since 100 and a closing since
    // 101, that is 102.5 and not 104. Both times are read again on each pass, so a closing that
    // begins midway shortens the wait.
    const auto isOverdue = [&] {
        return clock.Now() >= std::min(waiting.since + timeoutSeconds, waiting.closingSince + CLOSING_SECONDS);
    };
    if (curl_multi_add_handle(connections.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
    // Stands when the loop ends by the deadline, or never runs because the deadline had already
    // passed.
    CURLcode outcome = CURLE_OPERATION_TIMEDOUT;
    while (!isOverdue()) {
        int count = 0;
        curl_multi_perform(connections.get(), &count);
        // One transfer is in the multi handle at a time, so a message can only be about this one.
        // Its result is copied before the handle is removed, which invalidates the message.
        if (const CURLMsg* ended = curl_multi_info_read(connections.get(), &count)) {
            outcome = ended->data.result;
            break;
        }
        // Returns early when a socket has news.
        curl_multi_poll(connections.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    // Must come before the caller's `Transfer` frees the handle.
    curl_multi_remove_handle(connections.get(), transfer);
    return outcome;
}

CURLcode HttpsCourier::LearnKey(const Waiting& waiting) {
    const Transfer transfer = NewTransfer();
    // Connects and completes the TLS handshake, but sends no request.
    curl_easy_setopt(transfer.get(), CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_CERTINFO, 1L);
    if (const CURLcode outcome = Perform(transfer.get(), waiting); outcome != CURLE_OK) return outcome;
    const std::optional<std::string> key = ShownKey(transfer.get());
    if (!key) return CURLE_PEER_FAILED_VERIFICATION;
    // The key is stored before it is used: if that fails, `Exchange` posts nothing. The line break
    // is trimmed off again on reading.
    if (!ReplaceFile(keyFile, *key + '\n')) return CURLE_WRITE_ERROR;
    Log::Info("First contact with {}; its key is {}", server, *key);
    return CURLE_OK;
}

CURLcode HttpsCourier::Post(const std::string& request, const std::string& key, const Waiting& waiting,
                            std::string& answer) {
    // The library would take any other text for a file name.
    if (!key.starts_with("sha256//")) return CURLE_SSL_PINNEDPUBKEYNOTMATCH;
    // Curl keeps its address, so it is declared before the transfer and outlives it. Each post
    // starts with a new one.
    bool sent = false;
    const Transfer transfer = NewTransfer();
    CURL* const handle = transfer.get();
    // With the two usual checks off, the pin is all that ties the connection to the server, so a
    // refused pin ends the post before anything is sent.
    if (const CURLcode pinned = curl_easy_setopt(handle, CURLOPT_PINNEDPUBLICKEY, key.c_str()); pinned != CURLE_OK)
        return pinned;
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    // Curl does not copy the bytes; `request` stays valid because `Perform` blocks. The explicit
    // size below keeps curl from stopping at a zero byte.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.size()));
    // Turns a status of 400 or more, such as the server's 404 for a wrong path, into a failure
    // instead of an answer.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &SendOnlyOnce);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, &sent);
    const CURLcode outcome = Perform(handle, waiting);
    // The abort comes from `SendOnlyOnce` after a connection ended without an answer, so it is
    // reported as that.
    return outcome == CURLE_ABORTED_BY_CALLBACK ? CURLE_GOT_NOTHING : outcome;
}

std::string HttpsCourier::Explain(CURLcode failure) const {
    if (failure == CURLE_SSL_PINNEDPUBKEYNOTMATCH)
        return fmt::format(
            "The server at {} shows another key than at the first contact, so nothing was sent to it. If its "
            "operator has changed the key, delete {} and try again.",
            server, keyFile.string());
    return fmt::format("Cannot reach the server at {}: {}.", server, curl_easy_strerror(failure));
}

} // namespace kelmar::services
