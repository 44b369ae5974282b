/*
 * Puts a thin layer over SQLite's default file system that can refuse writes on demand. Open wraps
 * each real file in a File, and the calls in kMethods pass to the real file unless the disk is
 * full and the call would write or grow it. The FullDisk object sets the shared flags and
 * registers the layer as the default; connections opened while it is registered go through it.
 */
#include "support/backend/FullDisk.h"

#include <sqlite3.h>

#include <cerrno>
#include <stdexcept>

namespace backend_testing {

// Static because SQLite calls plain C functions that have no FullDisk to look at; atomic because
// those calls may come from other threads.
std::atomic<bool> FullDisk::full_{false};
std::atomic<int> FullDisk::refused_{0};
std::atomic<FullDisk::Answer> FullDisk::answer_{FullDisk::Answer::Full};

namespace {

constexpr const char* kName = "full-disk";

// A file of the full disk: SQLite's own file behind it.
struct File {
    // Must stay first: SQLite passes a pointer to this member, and RealOf casts it back to the
    // whole File.
    sqlite3_file base;
    sqlite3_file* real;
};

// Looks the layer up by name, so it works only while the layer is registered.
sqlite3_vfs* Real() { return static_cast<sqlite3_vfs*>(sqlite3_vfs_find(kName)->pAppData); }
sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

int Refuse() {
    ++FullDisk::refused_;
    if (FullDisk::answer_ == FullDisk::Answer::Full) return SQLITE_FULL;
    return SQLITE_IOERR_WRITE;
}

int Close(sqlite3_file* file) {
    sqlite3_file* real = RealOf(file);
    // A null method table means the real file was not opened, so there is nothing to close.
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return RealOf(f)->pMethods->xRead(RealOf(f), out, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (FullDisk::full_) return Refuse();
    return RealOf(f)->pMethods->xWrite(RealOf(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    sqlite3_int64 now = 0;
    // Only growth is refused. With a file of 4096 bytes, a truncate to 8192 is refused and one to
    // 0 goes through.
    if (FullDisk::full_ && RealOf(f)->pMethods->xFileSize(RealOf(f), &now) == SQLITE_OK && size > now) return Refuse();
    return RealOf(f)->pMethods->xTruncate(RealOf(f), size);
}
int Sync(sqlite3_file* f, int flags) { return RealOf(f)->pMethods->xSync(RealOf(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealOf(f)->pMethods->xFileSize(RealOf(f), size); }
int Lock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xLock(RealOf(f), level); }
int Unlock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) {
    // Growing a file ahead of its writes is a write too.
    if (op == SQLITE_FCNTL_SIZE_HINT && FullDisk::full_) return Refuse();
    return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return RealOf(f)->pMethods->xShmMap(RealOf(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return RealOf(f)->pMethods->xShmUnmap(RealOf(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return RealOf(f)->pMethods->xFetch(RealOf(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return RealOf(f)->pMethods->xUnfetch(RealOf(f), offset, page);
}

// The entries are positional and follow sqlite3_io_methods. Version 3 tells SQLite that the shared
// memory and fetch entries are present.
const sqlite3_io_methods kMethods = {
    3,           Close,      Read,      Write,    Truncate,   Sync,     FileSize, Lock,    Unlock,
    CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap,
    Fetch,       Unfetch,
};

// SQLite asks the file system for the system's reason of an I/O error after the call that failed.
int LastError(sqlite3_vfs*, int size, char* text) {
    // Holds from the first refusal until a new FullDisk sets the count back to 0.
    if (FullDisk::refused_ > 0 && FullDisk::answer_ == FullDisk::Answer::NoSpaceError) return ENOSPC;
    return Real()->xGetLastError(Real(), size, text);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<File*>(file);
    // SQLite allocates szOsFile bytes for each file; the real file's part lies directly behind the
    // wrapper in that block.
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    wrapped->real->pMethods = nullptr;
    const int result = Real()->xOpen(Real(), name, wrapped->real, flags, outFlags);
    // SQLite calls xClose after a failed open if the method table is set, so ours is set exactly
    // when the real one is.
    file->pMethods = wrapped->real->pMethods ? &kMethods : nullptr;
    return result;
}

sqlite3_vfs& Vfs() {
    static sqlite3_vfs vfs = [] {
        // Runs once, on the first call, before the layer is registered; a later lookup of the
        // default would find the layer itself and make it forward to itself.
        sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        sqlite3_vfs copy = *real;
        copy.iVersion = 1;  // the system-call overrides of later versions stay SQLite's own
        // Room for the wrapper plus whatever the real file system needs for its own file.
        copy.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        copy.zName = kName;
        copy.pAppData = real;
        copy.xOpen = Open;
        copy.xGetLastError = LastError;
        copy.pNext = nullptr;
        return copy;
    }();
    return vfs;
}

}  // namespace

FullDisk::FullDisk(bool full, Answer answer) {
    // The state is set before registering, so the first file opened already sees it.
    full_ = full;
    answer_ = answer;
    refused_ = 0;
    // The 1 makes this the default file system, so code under test needs no special open call.
    if (sqlite3_vfs_register(&Vfs(), 1) != SQLITE_OK) throw std::runtime_error("cannot install the full disk");
}

FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&Vfs());
    full_ = false;
}

}  // namespace backend_testing
