/*
 * Makes, checks and fingerprints the server's key with GnuTLS. `LoadOrMakeServerKey` writes a new
 * key and certificate when the file is missing, then reads the file and tests it; `KeyFingerprint`
 * reduces a certificate to the text that clients store and pin. Inside, each failing library call
 * throws a `TlsFailure` through `Check`, and the two public functions turn it into a `FatalError`
 * or an empty result.
 */
#include "services/backend/transport/server_key.h"

#include <ctime>

#include <gnutls/abstract.h>
#include <gnutls/crypto.h>
#include <gnutls/x509.h>

#include "platform/core/fatal_error.h"
#include "platform/core/files.h"

namespace kelmar::services {
namespace {

constexpr std::string_view SUBJECT = "kelmar-server";

// Stays within this file: both public functions catch it.
struct TlsFailure {
    int status;
};

// GnuTLS reports errors as negative numbers; zero and above pass.
void Check(int status) {
    if (status < 0) throw TlsFailure{status};
}

// Ties a GnuTLS handle to a scope through its pair of init and free functions, so that a throwing
// `Check` leaks none.
template <class Handle, int (*MAKE)(Handle*), void (*FREE)(Handle)>
class Owned {
public:
    // If this throws, the destructor does not run, so a handle that was never made is not freed.
    Owned() { Check(MAKE(&handle)); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { FREE(handle); }

    // Lets the object be passed straight to the library's functions.
    operator Handle() const { return handle; }

private:
    Handle handle{};
};

using PrivateKey = Owned<gnutls_x509_privkey_t, gnutls_x509_privkey_init, gnutls_x509_privkey_deinit>;
using PublicKey = Owned<gnutls_pubkey_t, gnutls_pubkey_init, gnutls_pubkey_deinit>;
using Certificate = Owned<gnutls_x509_crt_t, gnutls_x509_crt_init, gnutls_x509_crt_deinit>;
using Credentials = Owned<gnutls_certificate_credentials_t, gnutls_certificate_allocate_credentials,
                          gnutls_certificate_free_credentials>;

// Borrows the bytes without copying, so the string must outlive the view. The cast is there
// because the library's type has no const form; it is used here for input alone.
gnutls_datum_t View(const std::string& bytes) {
    return {reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())), static_cast<unsigned>(bytes.size())};
}

/// What `write(arguments..., &out)` allocates.
template <class Write, class... Arguments>
std::string Exported(Write write, const Arguments&... arguments) {
    gnutls_datum_t out{};
    Check(write(arguments..., &out));
    std::string bytes(reinterpret_cast<const char*>(out.data), out.size);
    // The library allocated this memory, so its own function frees it, after the copy.
    gnutls_free(out.data);
    return bytes;
}

std::string MakeKeyAndCertificate() {
    const PrivateKey key;
    // The size argument carries a named curve here instead of a number of bits.
    Check(gnutls_x509_privkey_generate(key, GNUTLS_PK_ECDSA, GNUTLS_CURVE_TO_BITS(GNUTLS_ECC_CURVE_SECP256R1), 0));

    // Clients go by the key alone, so the certificate names no host and never expires.
    const Certificate certificate;
    const unsigned char serial = 1;
    Check(gnutls_x509_crt_set_version(certificate, 3));
    Check(gnutls_x509_crt_set_serial(certificate, &serial, sizeof serial));
    Check(gnutls_x509_crt_set_dn_by_oid(certificate, GNUTLS_OID_X520_COMMON_NAME, 0, SUBJECT.data(), SUBJECT.size()));
    Check(gnutls_x509_crt_set_activation_time(certificate, std::time(nullptr)));
    // GnuTLS takes -1 to mean no expiration date.
    Check(gnutls_x509_crt_set_expiration_time(certificate, static_cast<time_t>(-1)));
    Check(gnutls_x509_crt_set_key(certificate, key));
    // The certificate is its own issuer, hence self-signed. Signing comes last because the
    // signature covers the fields set above.
    Check(gnutls_x509_crt_sign2(certificate, certificate, key, GNUTLS_DIG_SHA256, 0));
    // Both go into one text; a PEM reader finds its block by the heading, so the same text can
    // serve as key and as certificate.
    return Exported(gnutls_x509_privkey_export2, key, GNUTLS_X509_FMT_PEM) +
           Exported(gnutls_x509_crt_export2, certificate, GNUTLS_X509_FMT_PEM);
}

} // namespace

std::string LoadOrMakeServerKey(const std::filesystem::path& file) {
    try {
        std::error_code unknown;
        // An existing file is never overwritten, or clients that pinned its key would refuse the
        // server. The `FatalError` passes the handler below, which takes `TlsFailure` alone.
        if (!std::filesystem::exists(file, unknown) && !ReplaceFile(file, MakeKeyAndCertificate(), Readers::Owner))
            throw FatalError("cannot write the server's key {}", file.string());
        // Read back even when just written, so a new key goes through the same test as an old one.
        const std::string pem = ReadFile(file).value_or("");
        const gnutls_datum_t text = View(pem);
        // Loads the pair into throwaway credentials, to find out now whether both parse and belong
        // together.
        Check(gnutls_certificate_set_x509_key_mem(Credentials(), &text, &text, GNUTLS_X509_FMT_PEM));
        return pem;
    } catch (const TlsFailure& failure) {
        throw FatalError("cannot use the server's key {}: {}", file.string(), gnutls_strerror(failure.status));
    }
}

std::optional<std::string> KeyFingerprint(const std::string& certificate) {
    try {
        const Certificate parsed;
        const gnutls_datum_t text = View(certificate);
        Check(gnutls_x509_crt_import(parsed, &text, GNUTLS_X509_FMT_PEM));
        const PublicKey key;
        Check(gnutls_pubkey_import_x509(key, parsed, 0));
        // The digest is taken over the encoded public key and not the certificate, so a new
        // certificate for the same key keeps its fingerprint.
        const std::string encoded = Exported(gnutls_pubkey_export2, key, GNUTLS_X509_FMT_DER);

        // SHA-256 gives 32 bytes, which become 44 base64 characters, or 52 with the prefix. Curl
        // expects this form for a pinned key.
        std::string digest(gnutls_hash_get_len(GNUTLS_DIG_SHA256), '\0');
        Check(gnutls_hash_fast(GNUTLS_DIG_SHA256, encoded.data(), encoded.size(), digest.data()));
        const gnutls_datum_t digestBytes = View(digest);
        return "sha256//" + Exported(gnutls_base64_encode2, &digestBytes);
    } catch (const TlsFailure&) {
        return std::nullopt;
    }
}

} // namespace kelmar::services
