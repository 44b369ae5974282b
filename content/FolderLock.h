#pragma once

#include <filesystem>
#include <system_error>

namespace content {

// A game's hold on a folder, for as long as the game runs. It is an OS lock on a file of the folder, so the
// lock of a game that was killed goes with its process and never blocks the next start. A data folder is
// held by one game alone (two games writing one player's files lose the player's changes); a backend folder
// of its own may be shared by several games, since its database takes their calls in turns.
class FolderLock {
public:
    enum class Use { Exclusive, Shared };
    static constexpr const char* kFileName = "game.lock";

    // Takes the lock on `folder` (which must exist) without waiting. When another game holds a lock that
    // conflicts, Held() is false and OtherGame() names its process (0 when it is not known). Throws
    // std::system_error when the lock file cannot be made or locked.
    FolderLock(const std::filesystem::path& folder, Use use);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    long OtherGame() const { return otherGame_; }

private:
    int fd_ = -1;
    long otherGame_ = 0;
};

// Makes `folder` and its missing parents; the folder itself, when made here, is the user's only whatever the
// process's file-creation mask: it holds the keys to the player's account.
std::error_code MakePrivateFolder(const std::filesystem::path& folder);

}  // namespace content
