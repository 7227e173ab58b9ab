/*
 * Draws random tokens, digests secrets and hashes passwords with libsodium. `Digest` has no salt,
 * so equal secrets give equal digests and can be looked up by them; `Hash` gives another text each
 * time, so only `Matches` can compare a password with it.
 */
#include "services/backend/store/secrets.h"

#include <array>
#include <span>
#include <vector>

#include <fmt/format.h>
#include <sodium.h>

#include "platform/core/fatal_error.h"

namespace kelmar::services {
namespace {

void RequireSodium() {
    // `sodium_init` returns 1 when the library was ready before, hence the test for 0 or more. It
    // runs once, and a failure is remembered, so later calls throw too.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw FatalError("the system gives no secure random numbers");
}

std::string Hex(std::span<const unsigned char> bytes) {
    // Two digits per byte, with the leading zero: 0x0A and 0xFF give "0aff".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

std::string RandomHex(size_t bytes) {
    RequireSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return Hex(random);
}

std::string Digest(std::string_view secret) {
    RequireSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return Hex(digest);
}

PasswordHasher::PasswordHasher(bool fullStrength)
    : passes(fullStrength ? crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE : crypto_pwhash_argon2id_OPSLIMIT_MIN),
      memoryBytes(fullStrength ? crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE : crypto_pwhash_argon2id_MEMLIMIT_MIN) {
    // `Hash` and `Matches` do not check for this themselves; they rely on the constructor having
    // done it.
    RequireSodium();
}

std::string PasswordHasher::Hash(std::string_view password) const {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), passes, memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::bad_alloc();
    // The text carries its own salt, passes and memory size, so a hash made at one strength still
    // verifies with a hasher of the other.
    return hash.data();
}

bool PasswordHasher::Matches(const std::string& hash, std::string_view password) const {
    if (!hash.empty()) return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    Hash(password);
    return false;
}

} // namespace kelmar::services
