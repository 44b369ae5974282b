#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

// Whole-file reads and crash-safe whole-file replacement for the small files the engine keeps in the data
// folder. A replacement writes a temporary file next to the target, forces it to disk and renames it over
// the target, so a reader sees either the old file or the new one, never a half-written one.
class AtomicFile {
public:
    // The temporary file a replacement of `target` writes first.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

    // Writes and syncs the temporary file for `target`. Returns false with `error` set on failure, leaving
    // no temporary file behind.
    static bool WriteTemporary(const std::filesystem::path& target, std::string_view contents, std::string& error);

    // Renames the temporary file over `target` and syncs the folder so the rename itself is durable.
    static bool Commit(const std::filesystem::path& target, std::string& error);

    // WriteTemporary followed by Commit.
    static bool Replace(const std::filesystem::path& target, std::string_view contents, std::string& error);

    // A replacement for files that must carry exactly `mode` (0600 for secrets) from the moment they exist:
    // the temporary file is created exclusively under a name of its own (a stale or planted one is never
    // reused), given the mode before any byte is written, synced and renamed over the target. False means
    // the target is unchanged; once the rename has happened the folder sync is best effort.
    static bool ReplaceWithMode(const std::filesystem::path& target, std::string_view contents, unsigned mode,
                                std::string& error);

    // Creates `target` with `contents` and exactly `mode` only when no file of that name exists, so that
    // the first of several processes creating it at once wins and the others keep what it wrote. Readers
    // never see a part-written file. AlreadyThere leaves the existing file untouched.
    enum class Creation { Created, AlreadyThere, Failed };
    static Creation CreateWithMode(const std::filesystem::path& target, std::string_view contents, unsigned mode,
                                   std::string& error);

    // The whole file, or nullopt with `error` set when it exists but cannot be read. A missing file gives
    // nullopt with `error` empty.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string& error);
};

}  // namespace engine::detail
