/*
 * Adds up frame time and reads the relay's byte totals each frame, to give average rates since the
 * start and the highest averages seen.
 */
#include "online/lobby/dask_calculations.h"

#include "platform/core/door.h"
#include "platform/relay/relay_client.h"

namespace kelmar {

void DaskCalculations::OnFrame() {
    timer += Time::Delta();
    seconds = static_cast<int>(timer) % 60;
    const RelayTraffic traffic = Use<RelayClient>().Traffic();
    incomingBytes = std::to_string(traffic.bytesIn);
    outgoingBytes = std::to_string(traffic.bytesOut);
    // Until time has passed there is nothing to divide by.
    if (timer == 0) return;
    incomingBytesPerSecond = static_cast<float>(traffic.bytesIn) / timer;
    outgoingBytesPerSecond = static_cast<float>(traffic.bytesOut) / timer;
    // Peaks of the running average, not of single frames: 600 bytes after 3 seconds count as 200.
    maxIncomingBytesPeak = std::max(maxIncomingBytesPeak, incomingBytesPerSecond);
    maxOutgoingBytesPeak = std::max(maxOutgoingBytesPeak, outgoingBytesPerSecond);
}

} // namespace kelmar
