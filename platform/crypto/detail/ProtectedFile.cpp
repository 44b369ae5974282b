/*
 * Forwards protected-file writes to the engine's AtomicFile and reduces its results to a success
 * flag and an error text.
 */
#include "platform/crypto/detail/ProtectedFile.h"

#include "engine/detail/AtomicFile.h"

namespace platform::crypto::detail {

bool ReplaceFile(const std::filesystem::path& target, std::string_view contents, unsigned mode, std::string& error) {
    return engine::detail::AtomicFile::ReplaceWithMode(target, contents, mode, error);
}

bool CreateFileIfAbsent(const std::filesystem::path& target, std::string_view contents, unsigned mode, bool& created,
                        std::string& error) {
    using engine::detail::AtomicFile;
    const AtomicFile::Creation outcome = AtomicFile::CreateWithMode(target, contents, mode, error);
    created = outcome == AtomicFile::Creation::Created;
    // A file that already existed counts as success with `created` false, so a caller must check
    // both before taking the file's contents as its own.
    return outcome != AtomicFile::Creation::Failed;
}

}  // namespace platform::crypto::detail
