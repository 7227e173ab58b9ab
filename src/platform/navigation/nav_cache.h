#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelmar {

struct NavGeometry;

/// Differs for any two geometries that would give different meshes.
uint64_t FingerprintOf(const NavGeometry& geometry);

/// Nothing when the file is missing, damaged, or was made from another geometry.
std::optional<std::vector<std::string>> ReadCachedTiles(const std::filesystem::path& file, uint64_t fingerprint);
/// A failure is logged, and only costs the next run a build.
void WriteCachedTiles(const std::filesystem::path& file, uint64_t fingerprint, const std::vector<std::string>& tiles);

} // namespace kelmar
