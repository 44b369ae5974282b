#pragma once

// Internal helpers for the crypto sources; includes OpenSSL, so keep it out of public headers.

#include <openssl/bio.h>
#include <openssl/evp.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto::detail {

struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using BioPtr = std::unique_ptr<BIO, BioFree>;

struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

// Takes ownership of `key`; empty for null.
std::shared_ptr<EVP_PKEY> AdoptKey(EVP_PKEY* key);

// A read-only memory BIO over `text` (which must outlive it).
BioPtr ReadBio(std::string_view text);

// Everything written to a memory BIO.
std::string Contents(BIO* bio);

// Whether the key is an Ed25519 key.
bool IsEd25519(const EVP_PKEY* key);

// The text of a key file, or nullopt when it is missing or unreadable.
std::optional<std::string> ReadKeyFile(const std::filesystem::path& file);

// Drops whatever OpenSSL queued on this thread's error stack, so a refused input leaves nothing for the next
// caller to misread.
void ClearErrors();

}  // namespace platform::crypto::detail
