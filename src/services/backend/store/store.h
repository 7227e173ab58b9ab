#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "services/backend/store/database.h"

namespace kelmar::services {

/// A transaction that could not be written, as when the disk is full; nothing of it was kept.
class NotWritten : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// The backend's database, shared safely between threads and between processes.
class Store {
public:
    using Work = std::function<void(Database&)>;

    /// Makes the file and its schema when they are missing. A file that is damaged, not ours or of a newer version
    /// is a `FatalError`, and is left as it is. Without `waitForDisk` a commit survives a kill, but not a power cut.
    Store(const std::filesystem::path& file, bool waitForDisk);

    /// `work` sees one state of the data, and changes nothing.
    void Read(const Work& work);
    /// One transaction: committed when this returns, and undone when `work` throws. A `DatabaseError` on the way is
    /// a `NotWritten`.
    void Write(const Work& work);

private:
    void Transact(Sql begin, const Work& work);

    std::mutex mutex;
    std::unique_ptr<Database> database;
};

} // namespace kelmar::services
