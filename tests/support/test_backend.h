#pragma once

#include <deque>
#include <functional>

#include "platform/backend/backend.h"
#include "services/backend/backend_service.h"
#include "support/temp_folder.h"

namespace kelmar {

/// Carries each request out inside `Send`, so that a test on a virtual clock runs the same every time: the callback
/// comes in the next frame.
class DirectBackendTransport final : public BackendTransport {
public:
    /// Request bytes in, answer bytes out.
    using Exchange = std::function<std::string(const std::string& request)>;

    explicit DirectBackendTransport(Exchange exchange) : exchange(std::move(exchange)) {}

    void Send(std::string request) override;
    std::optional<Answer> Receive() override;

    /// While false, requests are lost and fail as unreachable.
    bool reachable = true;
    /// While true, requests are carried out but their answers wait.
    bool holding = false;

private:
    Exchange exchange;
    std::deque<Answer> answers;
};

/// The real backend in a temporary folder.
///
///     TestBackend backend(test.clock);
///     DirectBackendTransport& line = backend.Provide(test.world);   // now `Use<Backend>()` works
///     line.reachable = false;
class TestBackend {
public:
    static constexpr const char* TITLE_ID = "test";

    /// With the game's own tables.
    explicit TestBackend(const Clock& clock);
    TestBackend(const Clock& clock, services::BackendTables tables);

    /// Gives the world its `Backend`. The result lives as long as the world.
    DirectBackendTransport& Provide(World& world);
    /// For a further player: `Backend other(world, backend.NewTransport(), TestBackend::TITLE_ID)`.
    std::unique_ptr<DirectBackendTransport> NewTransport();

    /// The code in the one recovery mail of a data folder's outbox; empty when there is no mail.
    static std::string RecoveryCode(const std::filesystem::path& dataFolder);

    TempFolder folder;
    services::BackendService service;
};

} // namespace kelmar
