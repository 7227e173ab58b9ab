#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/relay_tokens.h"
#include "platform/core/clock.h"
#include "services/backend/backend_tables.h"

namespace kelmar::services {

/// The backend itself, behind either transport. Any thread may call it, and several processes may share its folder.
class BackendService {
public:
    struct Options {
        /// Holds backend.db and outbox/. Made when it is missing.
        std::filesystem::path dataFolder;
        std::string titleId;
        /// For data that nobody keeps: passwords are hashed weakly, and no commit waits for the disk.
        bool throwaway = false;
    };

    /// A folder that cannot be written, or a damaged database, is a `FatalError`.
    BackendService(const Options& options, BackendTables tables, const Clock& clock);
    ~BackendService();

    /// Answers any bytes, once what they changed is committed. Waits for the disk and for password hashes.
    /// Failed sign-ins are counted by `address`, which says where the request came from.
    std::string Handle(std::string_view request, const std::string& address);

    /// Redeems the code of a recovery mail. A wrong code or an unfit password is a `FatalError` that says so.
    void ResetPassword(std::string_view code, std::string_view password);

    /// For the relay server; lives as long as this does.
    RelayTokens& Tokens();

private:
    class Dispatcher;

    std::unique_ptr<Dispatcher> dispatcher;
};

} // namespace kelmar::services
