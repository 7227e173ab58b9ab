/*
 * Keeps built tiles in a file, so that a later run with the same geometry can load them. The
 * fingerprint is a hash over the format versions and everything that shapes the mesh; reading
 * compares it and a checksum before it looks at a single tile. The hashes come from `std::hash`,
 * which may differ between standard libraries; a file from elsewhere then merely fails to match.
 */
#include "platform/navigation/nav_cache.h"

#include <cstring>
#include <unordered_map>

#include <recastnavigation/DetourNavMesh.h>

#include "platform/core/files.h"
#include "platform/core/height_map.h"
#include "platform/navigation/nav_geometry.h"
#include "platform/render/mesh.h"

// A file is a checksum of all the rest, the fingerprint, and then each tile after its size.

namespace kelmar {
namespace {

constexpr int FORMAT_VERSION = 1;

/// For values without padding.
template <class... Values>
void Append(std::string& bytes, const Values&... values) {
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

// Cuts eight bytes off the front, or leaves a shorter rest as it is and returns nothing.
std::optional<uint64_t> TakeNumber(std::string_view& bytes) {
    uint64_t number = 0;
    if (bytes.size() < sizeof number) return {};
    std::memcpy(&number, bytes.data(), sizeof number);
    bytes.remove_prefix(sizeof number);
    return number;
}

uint64_t HashOf(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes);
}

uint64_t HashOf(const Mesh& mesh) {
    std::string bytes;
    // Goes by the indices, so that a change in how the vertices are joined counts as well, and
    // vertices that no triangle uses do not.
    for (const uint32_t index : mesh.indices) Append(bytes, mesh.vertices[index].position);
    return HashOf(bytes);
}

uint64_t HashOf(const HeightMap& map) {
    return HashOf({reinterpret_cast<const char*>(map.heights.data()), map.heights.size() * sizeof(float)});
}

} // namespace

uint64_t FingerprintOf(const NavGeometry& geometry) {
    std::string bytes;
    Append(bytes, FORMAT_VERSION, int{DT_NAVMESH_VERSION}, geometry.area, geometry.solids.size());
    std::unordered_map<const Mesh*, uint64_t> meshHashes;
    for (const ColliderShape& solid : geometry.solids) {
        // The kind goes in first, so that two shapes of different kinds with equal bytes stay
        // apart.
        Append(bytes, solid.index());
        if (const auto* capsule = std::get_if<Capsule>(&solid)) Append(bytes, *capsule);
        if (const auto* box = std::get_if<OrientedBox>(&solid)) Append(bytes, *box);
        if (const auto* ground = std::get_if<GroundShape>(&solid))
            Append(bytes, ground->origin, ground->map->spacing, HashOf(*ground->map));
        if (const auto* placed = std::get_if<MeshShape>(&solid)) {
            // A mesh that is placed many times is hashed once. The map starts a new entry at 0; a
            // mesh whose hash really is 0 is just hashed again.
            uint64_t& hash = meshHashes[placed->mesh.get()];
            if (hash == 0) hash = HashOf(*placed->mesh);
            Append(bytes, placed->placement, hash);
        }
    }
    for (const OrientedBox& doorway : geometry.doorways) Append(bytes, doorway);
    return HashOf(bytes);
}

std::optional<std::vector<std::string>> ReadCachedTiles(const std::filesystem::path& file, uint64_t fingerprint) {
    const std::optional<std::string> content = ReadFile(file);
    if (!content) return {};
    std::string_view rest = *content;
    const std::optional<uint64_t> checksum = TakeNumber(rest);
    // The order matters: the checksum covers what follows it, fingerprint included, so it is
    // compared before the fingerprint is cut off. A file too short for either number fails here
    // too.
    if (checksum != HashOf(rest) || TakeNumber(rest) != fingerprint) return {};

    std::vector<std::string> tiles;
    while (!rest.empty()) {
        const std::optional<uint64_t> size = TakeNumber(rest);
        if (!size || *size > rest.size()) return {};
        tiles.emplace_back(rest.substr(0, *size));
        rest.remove_prefix(*size);
    }
    return tiles;
}

void WriteCachedTiles(const std::filesystem::path& file, uint64_t fingerprint, const std::vector<std::string>& tiles) {
    std::string checked;
    Append(checked, fingerprint);
    for (const std::string& tile : tiles) {
        // An empty tile is stored as a size of 0 and no bytes, so the number of tiles survives the
        // round trip.
        Append(checked, uint64_t{tile.size()});
        checked += tile;
    }
    std::string content;
    Append(content, HashOf(checked));
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
    ReplaceFile(file, content + checked);
}

} // namespace kelmar
