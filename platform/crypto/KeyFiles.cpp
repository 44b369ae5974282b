#include "platform/crypto/KeyFiles.h"

#include <openssl/crypto.h>

#include <stdexcept>
#include <system_error>

#include "platform/crypto/Ed25519PublicKey.h"
#include "platform/crypto/detail/ProtectedFile.h"

namespace platform::crypto {
namespace {

constexpr unsigned kPrivateMode = 0600;
constexpr unsigned kPublicMode = 0644;

void WriteOrThrow(const std::filesystem::path& file, std::string_view contents, unsigned mode, const char* what) {
    std::string error;
    if (!detail::ReplaceFile(file, contents, mode, error))
        throw std::runtime_error(std::string("cannot write the ") + what + " key file: " + error);
}

void WritePublic(const Ed25519PrivateKey& key, const std::filesystem::path& publicPem) {
    WriteOrThrow(publicPem, key.PublicPem(), kPublicMode, "public");
}

}  // namespace

void WriteKeyPair(const Ed25519PrivateKey& key, const std::filesystem::path& privatePem,
                  const std::filesystem::path& publicPem) {
    std::string pem = key.PrivatePem();
    try {
        WriteOrThrow(privatePem, pem, kPrivateMode, "private");
    } catch (...) {
        OPENSSL_cleanse(pem.data(), pem.size());
        throw;
    }
    OPENSSL_cleanse(pem.data(), pem.size());
    WritePublic(key, publicPem);
}

KeyPairPaths EnsureKeyPair(const std::filesystem::path& folder, const std::string& baseName) {
    KeyPairPaths paths{folder / (baseName + "_private.pem"), folder / (baseName + "_public.pem")};
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw std::runtime_error("cannot create the key folder " + folder.string() + ": " + ec.message());

    const auto status = std::filesystem::symlink_status(paths.privateKey, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        // Several processes may start on a fresh folder at once: the private key is only ever created, never
        // replaced, so the first one's pair stands and the others read it below.
        const Ed25519PrivateKey key = Ed25519PrivateKey::Generate();
        std::string pem = key.PrivatePem();
        bool created = false;
        std::string error;
        const bool ok = detail::CreateFileIfAbsent(paths.privateKey, pem, kPrivateMode, created, error);
        OPENSSL_cleanse(pem.data(), pem.size());
        if (!ok) throw std::runtime_error("cannot write the private key file: " + error);
        if (created) {
            WritePublic(key, paths.publicKey);
            return paths;
        }
    } else if (ec) {
        throw std::runtime_error("cannot inspect " + paths.privateKey.string() + ": " + ec.message());
    }

    const auto key = Ed25519PrivateKey::Load(paths.privateKey);
    if (!key)
        throw std::runtime_error("the private key file " + paths.privateKey.string() +
                                 " cannot be read or does not hold an Ed25519 private key");
    const auto stored = Ed25519PublicKey::Load(paths.publicKey);
    // Comparing through a signature keeps this independent of how the public file is formatted. The public
    // file is derived from the private one, so processes that rewrite it at once all write the same bytes.
    const std::string probe = "key pair check";
    if (!stored || !stored->Verify(probe, key->Sign(probe))) WritePublic(*key, paths.publicKey);
    return paths;
}

}  // namespace platform::crypto
