/*
 * Creates, reads, writes and signs with Ed25519 private keys through OpenSSL. Generate and FromPem
 * are the two ways to a key, and Load goes through FromPem, so an object starts out with a key
 * that was generated as Ed25519 or checked to be. Reading reports failure as nullopt, while
 * generating, writing and signing throw std::runtime_error.
 */
#include "platform/crypto/Ed25519PrivateKey.h"

#include <openssl/crypto.h>
#include <openssl/pem.h>

#include <stdexcept>

#include "platform/crypto/detail/OpenSsl.h"

namespace platform::crypto {
namespace {

// Refuses encrypted PEM files instead of letting OpenSSL prompt on the terminal for a passphrase.
int NoPassphrase(char*, int, int, void*) { return -1; }

}  // namespace

Ed25519PrivateKey Ed25519PrivateKey::Generate() {
    auto key = detail::AdoptKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key) {
        detail::ClearErrors();
        throw std::runtime_error("cannot generate an Ed25519 key");
    }
    return Ed25519PrivateKey(std::move(key));
}

std::optional<Ed25519PrivateKey> Ed25519PrivateKey::FromPem(std::string_view pem) {
    auto bio = detail::ReadBio(pem);
    if (!bio) return std::nullopt;
    auto key = detail::AdoptKey(PEM_read_bio_PrivateKey(bio.get(), nullptr, NoPassphrase, nullptr));
    // The key is null here when the text did not parse, so this check has to refuse null as well
    // as other key types such as RSA.
    if (!detail::IsEd25519(key.get())) {
        detail::ClearErrors();
        return std::nullopt;
    }
    return Ed25519PrivateKey(std::move(key));
}

std::optional<Ed25519PrivateKey> Ed25519PrivateKey::Load(const std::filesystem::path& file) {
    auto text = detail::ReadKeyFile(file);
    if (!text) return std::nullopt;
    auto key = FromPem(*text);
    // The file's text holds the private key, so it is wiped once parsed, whether or not FromPem
    // accepted it.
    OPENSSL_cleanse(text->data(), text->size());
    return key;
}

std::string Ed25519PrivateKey::PrivatePem() const {
    // Secure memory, so the buffer holding the key text is wiped when it is freed.
    detail::BioPtr bio(BIO_new(BIO_s_secmem()));
    // No cipher and no passphrase are given, so the text is unencrypted, the form FromPem reads
    // back.
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key_.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        detail::ClearErrors();
        throw std::runtime_error("cannot write the Ed25519 private key");
    }
    return detail::Contents(bio.get());
}

std::string Ed25519PrivateKey::PublicPem() const {
    detail::BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key_.get()) != 1) {
        detail::ClearErrors();
        throw std::runtime_error("cannot write the Ed25519 public key");
    }
    return detail::Contents(bio.get());
}

std::string Ed25519PrivateKey::Sign(std::string_view data) const {
    detail::MdCtxPtr ctx(EVP_MD_CTX_new());
    std::string signature(64, '\0');
    // Passed in as the room available and set by OpenSSL to the bytes written, which must again be
    // 64.
    std::size_t length = signature.size();
    // Ed25519 hashes internally: no digest is named, and the message is signed in one pass.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1 ||
        length != signature.size()) {
        detail::ClearErrors();
        throw std::runtime_error("Ed25519 signing failed");
    }
    return signature;
}

}  // namespace platform::crypto
