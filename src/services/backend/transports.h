#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/backend_transport.h"
#include "platform/core/log.h"

// The two ways to the backend, to be handed to `Backend`. Both work on a thread of their own, so no frame waits for
// a password hash, the disk or the network, and both carry out what is still queued when they are destroyed.

namespace kelmar::services {

class BackendService;

/// To a backend in this process, without a port. `service` must outlive the transport. What the service logs while
/// it answers goes to `serviceLog` when one is given, apart from the program's own lines.
std::unique_ptr<BackendTransport> MakeEmbeddedBackendTransport(BackendService& service, Log::Sink serviceLog = {});

/// To a `kelmar-server`, over TLS. The key that the server shows at the first contact is kept under `dataFolder`, in
/// known_servers/; a server that shows another later is told nothing, and counts as unreachable.
/// A request fails after `timeoutSeconds` of real time in which the server has answered nothing.
std::unique_ptr<BackendTransport> MakeHttpsBackendTransport(const std::string& host, uint16_t port,
                                                            const std::filesystem::path& dataFolder,
                                                            double timeoutSeconds = 4);

} // namespace kelmar::services
