/*
 * Searches a record's tags or lineage, and treats a miss as an ordinary answer: false, or an empty
 * string.
 */
#include "platform/backend/backend_records.h"

#include <algorithm>

namespace kelmar {

bool FriendRecord::HasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::string PlayerEntity::BackendId() const {
    const auto found = lineage.find(EntityKey::MASTER_PLAYER);
    return found == lineage.end() ? std::string() : found->second.id;
}

} // namespace kelmar
