/*
 * Reads Ed25519 public keys from PEM text or a file and verifies signatures with them through
 * OpenSSL. Load feeds FromPem, which refuses other key types, so Verify can rely on the kind of
 * key it holds.
 */
#include "platform/crypto/Ed25519PublicKey.h"

#include <openssl/pem.h>

#include "platform/crypto/detail/OpenSsl.h"

namespace platform::crypto {

std::optional<Ed25519PublicKey> Ed25519PublicKey::FromPem(std::string_view pem) {
    auto bio = detail::ReadBio(pem);
    if (!bio) return std::nullopt;
    auto key = detail::AdoptKey(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!detail::IsEd25519(key.get())) {
        detail::ClearErrors();
        return std::nullopt;
    }
    return Ed25519PublicKey(std::move(key));
}

std::optional<Ed25519PublicKey> Ed25519PublicKey::Load(const std::filesystem::path& file) {
    auto text = detail::ReadKeyFile(file);
    if (!text) return std::nullopt;
    // Public text, so unlike the private key's it is not wiped after parsing.
    return FromPem(*text);
}

bool Ed25519PublicKey::Verify(std::string_view data, std::string_view signature) const {
    if (signature.size() != 64) return false;
    detail::MdCtxPtr ctx(EVP_MD_CTX_new());
    // A wrong signature and a failure inside OpenSSL both come out as false; the caller cannot
    // tell them apart.
    const bool ok = ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()) == 1 &&
                    EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                                     signature.size(), reinterpret_cast<const unsigned char*>(data.data()),
                                     data.size()) == 1;
    if (!ok) detail::ClearErrors();
    return ok;
}

}  // namespace platform::crypto
