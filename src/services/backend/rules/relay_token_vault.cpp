/*
 * Hands out short-lived, single-use tokens and turns a token back into the player it was issued
 * to. Entries hold a digest, never the token itself, so a lookup hashes what it is given first.
 * One mutex guards the deque, and because every entry gets the same lifetime, appending keeps it
 * in order of expiry, which `DropExpired` relies on when it stops at the first live entry.
 */
#include "services/backend/rules/relay_token_vault.h"

#include <algorithm>

#include "services/backend/store/secrets.h"

namespace kelmar::services {
namespace {

constexpr double LIFETIME_SECONDS = 60;
constexpr int MAX_PER_PLAYER = 4;
constexpr size_t RANDOM_BYTES = 24;
// Each byte becomes two hexadecimal digits, so a token has 48 characters; with a smaller limit
// `Redeem` would turn down every token.
static_assert(2 * RANDOM_BYTES <= RelayTokens::MAX_TOKEN_BYTES);

} // namespace

std::string RelayTokenVault::Issue(const PlayerIds& player) {
    std::string token = RandomHex(RANDOM_BYTES);
    const std::lock_guard lock(mutex);
    DropExpired();
    const auto isPlayers = [&](const Entry& entry) { return entry.player.backendId == player.backendId; };
    // Expired entries are already gone and do not count here. The search from the front finds the
    // player's oldest token.
    if (std::count_if(entries.begin(), entries.end(), isPlayers) >= MAX_PER_PLAYER)
        entries.erase(std::find_if(entries.begin(), entries.end(), isPlayers));
    entries.push_back({Digest(token), player, clock.Now() + LIFETIME_SECONDS});
    return token;
}

void RelayTokenVault::Revoke(const PlayerIds& player) {
    const std::lock_guard lock(mutex);
    std::erase_if(entries, [&](const Entry& entry) { return entry.player.backendId == player.backendId; });
}

std::optional<PlayerIds> RelayTokenVault::Redeem(std::string_view token) {
    if (token.empty() || token.size() > MAX_TOKEN_BYTES) return std::nullopt;
    const std::string digest = Digest(token);
    const std::lock_guard lock(mutex);
    DropExpired();
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.digest == digest; });
    if (found == entries.end()) return std::nullopt;
    // The player is moved out before the erase destroys the entry; the erase is what makes a
    // second redemption fail.
    PlayerIds player = std::move(found->player);
    entries.erase(found);
    return player;
}

void RelayTokenVault::DropExpired() {
    while (!entries.empty() && entries.front().expires <= clock.Now()) entries.pop_front();
}

} // namespace kelmar::services
