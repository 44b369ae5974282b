#include "platform/crypto/detail/ProtectedFile.h"

#include "engine/detail/AtomicFile.h"

namespace platform::crypto::detail {

bool ReplaceFile(const std::filesystem::path& target, std::string_view contents, unsigned mode, std::string& error) {
    return engine::detail::AtomicFile::ReplaceWithMode(target, contents, mode, error);
}

}  // namespace platform::crypto::detail
