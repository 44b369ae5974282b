#include "content/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace content {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const char* what) {
    throw std::system_error(errno, std::generic_category(), std::string(what) + " " + file.string());
}

// The holder of an exclusive lock writes its process id in the file; a sharer leaves it alone.
long ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t length = ::pread(fd, text, sizeof text - 1, 0);
    if (length <= 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return end != text && pid > 0 ? pid : 0;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, Use use) {
    const std::filesystem::path file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) Fail(file, "cannot open the lock file");
    if (::flock(fd, (use == Use::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            otherGame_ = ReadHolder(fd);
            ::close(fd);
            return;
        }
        ::close(fd);
        errno = error;
        Fail(file, "cannot lock");
    }
    // While a sharer holds the folder no game holds it alone, so an id left in the file is stale.
    if (use == Use::Shared) (void)::ftruncate(fd, 0);
    if (use == Use::Exclusive) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
            const int error = errno;
            ::close(fd);
            errno = error;
            Fail(file, "cannot write");
        }
    }
    fd_ = fd;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::error_code MakePrivateFolder(const std::filesystem::path& given) {
    std::filesystem::path folder = given.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // "data/" names "data"
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return {};
    const std::filesystem::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder) {
        std::filesystem::create_directories(parent, error);
        if (error) return error;
    }
    if (::mkdir(folder.c_str(), 0700) != 0) {
        const int mkdirError = errno;
        if (mkdirError == EEXIST && std::filesystem::is_directory(folder, error)) return {};
        return {mkdirError == EEXIST ? ENOTDIR : mkdirError, std::generic_category()};
    }
    // mkdir leaves out what the mask removes but may also leave out more than asked for.
    if (::chmod(folder.c_str(), 0700) != 0) return {errno, std::generic_category()};
    return {};
}

}  // namespace content
