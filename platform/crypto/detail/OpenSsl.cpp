/*
 * Wraps OpenSSL's raw keys, memory buffers and error queue for the other crypto sources, so that
 * owners free what they hold and key files arrive as plain text.
 */
#include "platform/crypto/detail/OpenSsl.h"

#include <openssl/err.h>

#include <climits>
#include <stdexcept>

#include "engine/detail/AtomicFile.h"

namespace platform::crypto::detail {

std::shared_ptr<EVP_PKEY> AdoptKey(EVP_PKEY* key) {
    if (key == nullptr) return nullptr;
    return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free);
}

BioPtr ReadBio(std::string_view text) {
    // BIO_new_mem_buf takes an int length, so a longer text gives null instead of a wrapped size.
    // Callers must check for null, since only a failed allocation throws.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    BioPtr bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
    if (!bio) throw std::runtime_error("cannot allocate a memory buffer");
    return bio;
}

std::string Contents(BIO* bio) {
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    if (length <= 0 || data == nullptr) return {};
    return std::string(data, static_cast<std::size_t>(length));
}

bool IsEd25519(const EVP_PKEY* key) { return key != nullptr && EVP_PKEY_get_id(key) == EVP_PKEY_ED25519; }

std::optional<std::string> ReadKeyFile(const std::filesystem::path& file) {
    std::string error;
    return engine::detail::AtomicFile::Read(file, error);
}

void ClearErrors() { ERR_clear_error(); }

}  // namespace platform::crypto::detail
