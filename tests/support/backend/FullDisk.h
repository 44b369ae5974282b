#pragma once

#include <atomic>
#include <cerrno>

namespace backend_testing {

// A disk with no space left, for the SQLite connections opened while it lives: every write and every growth
// of a database or journal file fails as a full disk makes it fail. Reads go through. It replaces SQLite's
// default file system for the process, so only one lives at a time.
class FullDisk {
public:
    // How a refused write is answered: as SQLite's own file system answers a write that finds no room, or as
    // an I/O error whose system reason is "no space left".
    enum class Answer { Full, NoSpaceError };
    // `full` false: the disk has room until Fill().
    explicit FullDisk(bool full = true, Answer answer = Answer::Full);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Fill() { full_ = true; }
    void Free() { full_ = false; }
    // Writes refused so far.
    int refused() const { return refused_; }

    static std::atomic<bool> full_;
    static std::atomic<int> refused_;
    static std::atomic<Answer> answer_;
};

}  // namespace backend_testing
