/*
 * Replaces or creates whole files through a temporary beside the target, which is written and
 * synced before one rename or hard link puts it in place. Staying in the target's folder matters
 * because neither call works across file systems. WriteTemporary and Commit are two halves that
 * meet at a fixed temporary name; ReplaceWithMode and CreateWithMode share a helper that makes a
 * uniquely named file with an exact mode. Failures are reported through the error string, built
 * from errno.
 */
#include "engine/detail/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine::detail {
namespace {

std::string Describe(const std::filesystem::path& path, std::string_view what, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// Loops because write may accept only part of the data: if 4096 of 10000 bytes go through, the
// next call starts at byte 4096 with 5904 left. On failure errno is still that of the write, for
// the caller to describe.
bool WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    // Appends to the whole name rather than replacing the extension: save.json becomes
    // save.json.tmp.
    temporary += ".tmp";
    return temporary;
}

bool AtomicFile::WriteTemporary(const std::filesystem::path& target, std::string_view contents, std::string& error) {
    const std::filesystem::path temporary = TemporaryPathFor(target);
    // O_TRUNC empties a temporary left by an interrupted run, so none of its old bytes can trail
    // the new contents.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Describe(temporary, "cannot create", errno);
        return false;
    }
    bool ok = WriteAll(fd, contents);
    // Described before close and unlink, since either could overwrite errno.
    if (!ok) error = Describe(temporary, "cannot write", errno);
    // The data must reach the disk before Commit renames the file; otherwise a crash could leave
    // the new name on incomplete contents.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Describe(temporary, "cannot sync", errno);
    }
    // A failing close can be the first report of a failed write on some file systems.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Describe(temporary, "cannot close", errno);
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// Needs a successful WriteTemporary for the same target first. False after a failed rename means
// the target was not replaced; false from the folder steps means the new contents are already in
// place, but the rename may not survive a crash.
bool AtomicFile::Commit(const std::filesystem::path& target, std::string& error) {
    const std::filesystem::path temporary = TemporaryPathFor(target);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = Describe(target, "cannot replace", errno);
        ::unlink(temporary.c_str());
        return false;
    }
    std::filesystem::path folder = target.parent_path();
    // A bare file name such as save.json has no parent path and lies in the working directory.
    if (folder.empty()) folder = ".";
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        error = Describe(folder, "cannot open folder", errno);
        return false;
    }
    // Some file systems cannot sync a folder (EINVAL); the rename has still happened there.
    const bool synced = ::fsync(dirFd) == 0 || errno == EINVAL;
    if (!synced) error = Describe(folder, "cannot sync folder", errno);
    ::close(dirFd);
    return synced;
}

bool AtomicFile::Replace(const std::filesystem::path& target, std::string_view contents, std::string& error) {
    // The short circuit keeps Commit from running when there is no complete temporary to rename.
    return WriteTemporary(target, contents, error) && Commit(target, error);
}

namespace {

// Writes `contents` to a fresh, exclusively created file next to `target` that carries exactly `mode`, and
// syncs it. Returns its path, or an empty path with `error` set (and nothing left behind).
std::filesystem::path WritePrivateTemporary(const std::filesystem::path& target, std::string_view contents,
                                            unsigned mode, std::string& error) {
    // Together with the process id this gives each attempt its own name, for example
    // save.json.tmp-4242-0 and then save.json.tmp-4242-1. It is atomic so that threads do not draw
    // the same number.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = target;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
        // O_EXCL makes the open fail if the name exists, even as a symbolic link, so the
        // descriptor refers to a file made here.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
        // Only a taken name is worth another try with the next number; other errors, such as a
        // missing folder, end the loop at once.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = Describe(temporary, "cannot create", errno);
        return {};
    }
    // The creation mode is narrowed by the umask; set the exact mode before any byte is written.
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
    if (!ok) error = Describe(temporary, "cannot set the permissions of", errno);
    if (ok && !WriteAll(fd, contents)) {
        ok = false;
        error = Describe(temporary, "cannot write", errno);
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Describe(temporary, "cannot sync", errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Describe(temporary, "cannot close", errno);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

// Returns nothing because it runs once the target is already in place, when a failed sync no
// longer changes the outcome.
void SyncFolderOf(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

}  // namespace

bool AtomicFile::ReplaceWithMode(const std::filesystem::path& target, std::string_view contents, unsigned mode,
                                 std::string& error) {
    const std::filesystem::path temporary = WritePrivateTemporary(target, contents, mode, error);
    // The helper has already set the error and removed its file.
    if (temporary.empty()) return false;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = Describe(target, "cannot replace", errno);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(target);
    return true;
}

AtomicFile::Creation AtomicFile::CreateWithMode(const std::filesystem::path& target, std::string_view contents,
                                                unsigned mode, std::string& error) {
    const std::filesystem::path temporary = WritePrivateTemporary(target, contents, mode, error);
    if (temporary.empty()) return Creation::Failed;
    // A hard link, unlike a rename, refuses a name that exists: of two processes creating the same file
    // at once exactly one succeeds, and the other's complete file is never replaced.
    const int linked = ::link(temporary.c_str(), target.c_str());
    // Saved at once because the unlink may change errno. The temporary name goes in either case:
    // after a successful link the target name still holds the file.
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked != 0) {
        // Losing the race is an ordinary outcome, so error is not set.
        if (linkError == EEXIST) return Creation::AlreadyThere;
        error = Describe(target, "cannot create", linkError);
        return Creation::Failed;
    }
    SyncFolderOf(target);
    return Creation::Created;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string& error) {
    // Cleared first so that nullopt with an empty error can only mean a missing file.
    error.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) error = Describe(path, "cannot open", errno);
        return std::nullopt;
    }
    std::string contents;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            // Reading a folder fails here with EISDIR.
            error = Describe(path, "cannot read", errno);
            ::close(fd);
            return std::nullopt;
        }
        // A read of 0 is the end of the file. An empty file therefore gives an empty string, not
        // nullopt.
        if (got == 0) break;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return contents;
}

}  // namespace engine::detail
