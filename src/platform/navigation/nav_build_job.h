#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/navigation/nav_geometry.h"

namespace kelmar {

/// Gets the tiles for a geometry on other threads, from a cache file or by building them. Destroying it cancels it.
class NavBuildJob {
public:
    /// `cacheFile` may be empty.
    NavBuildJob(NavGeometry source, std::filesystem::path cacheFile);

    bool IsDone() const { return done; }
    void Wait();

    const NavGeometry& Geometry() const { return geometry; }
    // Once it is done.
    const std::vector<std::string>& Tiles() const { return tiles; }
    bool UsedCache() const { return usedCache; }

private:
    void Run(const std::stop_token& stop);
    void BuildTiles(const std::stop_token& stop);

    const NavGeometry geometry;
    const std::filesystem::path file;
    std::vector<std::string> tiles;
    bool usedCache = false;
    std::atomic<bool> done = false;
    /// Last, so that it ends before what it works on goes.
    std::jthread thread;
};

} // namespace kelmar
