#pragma once

#include <cstdint>

namespace kelmar {

/// Totals over every connection of this run.
struct RelayTraffic {
    uint64_t bytesIn = 0;
    uint64_t bytesOut = 0;
};

} // namespace kelmar
