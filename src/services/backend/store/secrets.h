#pragma once

#include <string>
#include <string_view>

namespace kelmar::services {

/// That many unguessable bytes, as twice as many hexadecimal digits.
std::string RandomHex(size_t bytes);
/// What is stored in place of a ticket, an identifier or a code.
std::string Digest(std::string_view secret);

/// Argon2id. A full-strength hash takes about a tenth of a second and 64 MB: hold no lock meanwhile.
class PasswordHasher {
public:
    explicit PasswordHasher(bool fullStrength);

    /// Salted. Throws `std::bad_alloc` when the memory is not to be had.
    std::string Hash(std::string_view password) const;
    /// An empty `hash` matches nothing, and takes as long to say so as any other.
    bool Matches(const std::string& hash, std::string_view password) const;

private:
    unsigned long long passes;
    size_t memoryBytes;
};

} // namespace kelmar::services
