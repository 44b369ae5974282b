#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {
class Runtime;
}

namespace content {

// The data folder cannot be used as it is; the message names the file and what to do.
class PlayerFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a data folder says about the player who used it before. The device id is the guest account's only
// key and the backend database holds every account: when either is lost in a folder that has signed in
// before, starting anew would sign the player into a new, empty account and leave the old one out of reach.
// So a lost device id is put back from the copy the guest sign-in keeps in the credential store, or the start
// stops with a message naming the file, before anything in the folder is changed.
class PlayerFolder {
public:
    // `backendFolder` holds the backend database (the data folder itself unless the run names another).
    PlayerFolder(engine::Runtime& runtime, std::filesystem::path backendFolder);

    // A login kind or a sign-in credential is stored: the backend database must hold this player's account.
    bool SignInRemembered() const;

    // Makes sure the device id is the one this folder's guest account uses. Throws PlayerFolderError when it
    // is lost and cannot be put back while the folder may hold a guest account.
    void SecureDeviceId();

    // At each start: the files that would let someone else take over an account
    // (the device id, the credentials and the store's tokens, the database, the hub secret, private keys) are
    // made the user's only, with a warning naming each that was not; and what a game killed while replacing a
    // file of the data folder left behind is removed. The data folder is this game's alone while it runs, so
    // no temporary there is another game's write in progress.
    void TightenFiles() const;

private:
    bool MayHoldGuestAccount() const;
    // The data folder's own backend database holds a player (a first start quit before signing in leaves
    // only the schema).
    bool DatabaseInUse() const;

    engine::Runtime& runtime_;
    std::filesystem::path backendFolder_;
};

}  // namespace content
