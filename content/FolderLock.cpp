#include "content/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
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

}  // namespace content
