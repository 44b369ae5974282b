#pragma once

#include <filesystem>
#include <string>

#include "platform/crypto/Ed25519PrivateKey.h"

namespace platform::crypto {

// Writes the private key readable by its owner only (0600, from the moment the file exists) and the public
// key readable by all (0644). Each file is replaced atomically. Throws std::runtime_error naming the file
// on failure; the key itself never appears in the message.
void WriteKeyPair(const Ed25519PrivateKey& key, const std::filesystem::path& privatePem,
                  const std::filesystem::path& publicPem);

struct KeyPairPaths {
    std::filesystem::path privateKey, publicKey;
};

// The pair folder/"<baseName>_private.pem" and folder/"<baseName>_public.pem", made (with the folder) at
// first use. The private key is created only when absent and never replaced, so processes starting on a
// fresh folder at once end up with one pair, the first one's. An existing private key is kept; its public file is rewritten from it only when that file is
// missing or holds another key, since it can always be derived again. A private key file that exists but
// cannot be read as an Ed25519 key is an error, not a reason to replace it. Throws std::runtime_error.
KeyPairPaths EnsureKeyPair(const std::filesystem::path& folder, const std::string& baseName);

}  // namespace platform::crypto
