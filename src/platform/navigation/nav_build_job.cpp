/*
 * Fills in the tiles on a thread that starts with the job: from the cache file if that fits the
 * geometry, else by building them in parallel and writing them back.
 */
#include "platform/navigation/nav_build_job.h"

#include "platform/core/parallel.h"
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
        // A cancelled build leaves tiles empty, and in the file they would pass for places where
        // nobody can walk.
        if (!file.empty() && !stop.stop_requested()) WriteCachedTiles(file, fingerprint, tiles);
    }
    // Comes last, since this store makes `tiles` and `usedCache` visible to a thread that sees it.
    done = true;
}

void NavBuildJob::BuildTiles(const std::stop_token& stop) {
    const TileGrid grid(geometry.area);
    const auto solidsByTile = grid.Sort(geometry.solids);
    tiles.resize(solidsByTile.size());
    InParallel(tiles.size(), [&](size_t tile) {
        if (!stop.stop_requested())
            tiles[tile] = BuildTile(grid, static_cast<int>(tile), solidsByTile[tile], geometry.doorways);
    });
}

} // namespace kelmar
