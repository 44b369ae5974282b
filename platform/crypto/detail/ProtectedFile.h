#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::crypto::detail {

// Replaces `target` with `contents` so that a reader sees the old file or the new one, never a mix, and
// the new file carries exactly `mode` (0600 for secrets) from the moment it exists: the contents go to a
// fresh, exclusively created temporary file next to the target with that mode, which is synced and renamed
// over the target; the folder is then synced as far as the file system allows. Returns false with `error`
// set (a path and a reason, never the contents) and leaves the target as it was when any step fails.
bool ReplaceFile(const std::filesystem::path& target, std::string_view contents, unsigned mode, std::string& error);

}  // namespace platform::crypto::detail
