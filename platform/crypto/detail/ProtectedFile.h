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

// Creates `target` with `contents` and exactly `mode` unless a file of that name exists: of several processes
// creating it at once one wins, and the others find `created` false and the winner's file untouched, never
// part-written. Returns false with `error` set when the file can be neither created nor found.
bool CreateFileIfAbsent(const std::filesystem::path& target, std::string_view contents, unsigned mode, bool& created,
                        std::string& error);

}  // namespace platform::crypto::detail
