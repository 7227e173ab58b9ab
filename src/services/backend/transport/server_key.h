#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelmar::services {

/// The server's private key and its self-signed certificate, as PEM. They are made at the first start and kept in
/// `file`, for its owner only. A file that cannot be written or read, or that is damaged, is a `FatalError`.
std::string LoadOrMakeServerKey(const std::filesystem::path& file);

/// "sha256//" and the digest of a PEM certificate's public key; nothing for a text that holds no certificate.
std::optional<std::string> KeyFingerprint(const std::string& certificate);

} // namespace kelmar::services
