/*
 * Runs the backend service inside the test process, with transports that call it directly. Send
 * has the request handled before it returns and queues the answer; Receive hands answers out in
 * order, unless the test holds them back.
 */
#include "support/test_backend.h"

#include "platform/core/files.h"
#include "platform/core/tables.h"
#include "platform/core/world.h"

namespace kelmar {

void DirectBackendTransport::Send(std::string request) {
    // The line is judged when sending: a request on a cut line never reaches the service, while
    // answers already queued stay.
    answers.push_back(reachable ? Answer{true, exchange(request)} : Answer{false, "The test has cut the line."});
}

std::optional<BackendTransport::Answer> DirectBackendTransport::Receive() {
    if (holding || answers.empty()) return std::nullopt;
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

TestBackend::TestBackend(const Clock& clock)
    : TestBackend(clock, services::BackendTables::Read(Tables::BesideProgram())) {}

TestBackend::TestBackend(const Clock& clock, services::BackendTables tables)
    : service({.dataFolder = folder.Path(), .titleId = TITLE_ID, .throwaway = true}, std::move(tables), clock) {}

DirectBackendTransport& TestBackend::Provide(World& world) {
    std::unique_ptr<DirectBackendTransport> transport = NewTransport();
    // Taken before the move, which hands over ownership but leaves the object where it is.
    DirectBackendTransport& line = *transport;
    world.Provide<Backend>(world, std::move(transport), TITLE_ID);
    return line;
}

std::unique_ptr<DirectBackendTransport> TestBackend::NewTransport() {
    return std::make_unique<DirectBackendTransport>(
        [this](const std::string& request) { return service.Handle(request, "test"); });
}

std::string TestBackend::RecoveryCode(const std::filesystem::path& dataFolder) {
    constexpr std::string_view COMMAND = "reset-password ";
    std::error_code noOutbox;
    const std::filesystem::directory_iterator first(dataFolder / "outbox", noOutbox);
    if (first == std::filesystem::directory_iterator()) return "";
    const std::string mail = ReadFile(first->path()).value();
    // The code runs from behind the command to the line's end: found at 40, the 15 characters put
    // start at 55.
    const size_t start = mail.find(COMMAND) + COMMAND.size();
    return mail.substr(start, mail.find('\n', start) - start);
}

} // namespace kelmar
