#include "platform/navigation/nav_build_job.h"

#include "platform/navigation/nav_cache.h"

namespace kelmar {

NavBuildJob::NavBuildJob(NavGeometry source, std::filesystem::path cacheFile)
    : geometry(std::move(source)),
      file(std::move(cacheFile)),
      thread([this](const std::stop_token& stop) { Run(stop); }) {}

void NavBuildJob::Wait() {
    if (thread.joinable()) thread.join();
}

void NavBuildJob::Run(const std::stop_token& stop) {
    const uint64_t fingerprint = FingerprintOf(geometry);
    if (auto cached = file.empty() ? std::nullopt : ReadCachedTiles(file, fingerprint)) {
        tiles = std::move(*cached);
        usedCache = true;
    } else {
        BuildTiles(stop);
        if (!file.empty() && !stop.stop_requested()) WriteCachedTiles(file, fingerprint, tiles);
    }
    done = true;
}

void NavBuildJob::BuildTiles(const std::stop_token& stop) {
    const TileGrid grid(geometry.area);
    const auto solidsByTile = grid.Sort(geometry.solids);
    tiles.resize(solidsByTile.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t tile = next++; tile < tiles.size() && !stop.stop_requested(); tile = next++)
            tiles[tile] = BuildTile(grid, static_cast<int>(tile), solidsByTile[tile], geometry.doorways);
    };
    // This thread works too, and one core is left to the window.
    std::vector<std::jthread> others;
    while (others.size() + 2 < std::thread::hardware_concurrency() && others.size() + 1 < tiles.size())
        others.emplace_back(work);
    work();
}

} // namespace kelmar
