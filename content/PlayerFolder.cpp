/*
 * Judges from the traces in a data folder whether a lost device id can be let go, and tidies the
 * folder's files. SecureDeviceId tries the stored id first, then the copy in the credential store,
 * and only then weighs the traces: the login kind in the preferences, the sign-in credentials and
 * the backend database. A folder with none of them passes without a change. TightenFiles stands
 * apart from this, going by file names and modes alone and logging a warning for what it changes.
 */
#include "content/PlayerFolder.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <regex>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "backend/PF_Authentication.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "platform/backend/embedded/EmbeddedBackend.h"
#include "platform/backend/service/Database.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/store/TransactionFile.h"

namespace content {
using Jov::PF_Authentication;

PlayerFolder::PlayerFolder(engine::Runtime& runtime, std::filesystem::path backendFolder)
    : runtime_(runtime), backendFolder_(std::move(backendFolder)) {}

bool PlayerFolder::SignInRemembered() const {
    // A stored kind counts whatever its value, so the credential store is asked only when the
    // preferences have no entry.
    if (engine::Prefs::Has(PF_Authentication::kAutoLoginTypeKey)) return true;
    const auto& credentials = runtime_.System<platform::credentials::CredentialStore>();
    for (const char* key : {PF_Authentication::kGuestTokenKey, PF_Authentication::kGoogleTokenKey,
                            PF_Authentication::kFacebookTokenKey})
        if (credentials.Get(key)) return true;
    return false;
}

bool PlayerFolder::DatabaseInUse() const {
    // A backend folder of its own is shared with other players' games: the accounts in it say nothing about
    // whether this data folder has signed in before.
    std::error_code error;
    // Equal paths settle the matter without touching the disk; equivalent() then catches two
    // spellings of one folder, such as a symbolic link. When it fails, say because a folder does
    // not exist, it returns false and the folders count as different.
    const bool sameFolder = backendFolder_ == runtime_.DataFolder() ||
                            std::filesystem::equivalent(backendFolder_, runtime_.DataFolder(), error);
    if (!sameFolder) return false;
    return platform::backend::service::DatabaseHoldsPlayers(
        platform::backend::embedded::GameServiceOptions(backendFolder_).databasePath);
}

// A player who signs in with a social account reaches it without the device id; anyone else (a guest, a
// login kind this build does not know, or no login kind beside other traces) may depend on it.
bool PlayerFolder::MayHoldGuestAccount() const {
    // A stored kind outranks the other traces: with Google stored the answer is no, even if a
    // guest token or a filled database is there too.
    if (engine::Prefs::Has(PF_Authentication::kAutoLoginTypeKey)) {
        const int kind = engine::Prefs::GetInt(PF_Authentication::kAutoLoginTypeKey);
        return kind != static_cast<int>(Jov::AutoLoginType::Facebook) &&
               kind != static_cast<int>(Jov::AutoLoginType::Apple) &&
               kind != static_cast<int>(Jov::AutoLoginType::Google);
    }
    return SignInRemembered() || DatabaseInUse();
}

namespace {

bool IsSecretFile(const std::string& name) {
    static const std::set<std::string> kSecrets{engine::App::kDeviceIdFile,
                                                platform::credentials::CredentialStore::kFileName,
                                                platform::store::TransactionFile::kFileName,
                                                "backend.sqlite3",
                                                "backend.sqlite3-wal",
                                                "backend.sqlite3-shm",
                                                "hub_secret"};
    return kSecrets.count(name) != 0 || name.ends_with("_private.pem");
}

// A file replaced atomically is written beside it as "<name>.tmp-<process>-<count>" first.
bool IsLeftTemporary(const std::string& name) {
    // The whole name has to match: "a.json.tmp-412-3" is a leftover, while "a.json.tmp-412" and a
    // bare ".tmp-412-3" are not.
    static const std::regex kTemporary(R"(.+\.tmp-[0-9]+-[0-9]+)");
    return std::regex_match(name, kTemporary);
}

void TightenSecrets(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        struct stat info {};
        // lstat describes a link itself, so a symbolic link or a folder bearing a secret's name is
        // passed over; chmod would follow the link and change its target.
        if (!IsSecretFile(name) || ::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // The mask keeps the owner's bits and drops the rest: 0644 becomes 0600 and 0755 becomes
        // 0700, while 0600 has nothing to drop and is left alone without a warning.
        const mode_t mode = info.st_mode & 07777;
        if ((mode & 077) == 0) continue;
        if (::chmod(entry.path().c_str(), mode & 0700) == 0)
            engine::Log::Warning(fmt::format("{} could be read by others (mode {:04o}); it is now the user's only",
                                             entry.path().string(), mode));
        else
            engine::Log::Warning(fmt::format("{} can be read by others (mode {:04o}) and cannot be changed: {}",
                                             entry.path().string(), mode, std::strerror(errno)));
    }
}

}  // namespace

void PlayerFolder::TightenFiles() const {
    const std::filesystem::path& data = runtime_.DataFolder();
    if (data.empty()) return;
    TightenSecrets(data);
    std::error_code error;
    if (!backendFolder_.empty() && !std::filesystem::equivalent(backendFolder_, data, error)) TightenSecrets(backendFolder_);
    // The names are gathered before anything is removed, because it is unspecified whether a
    // directory walk still sees entries that are deleted while it runs.
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(data, error))
        if (IsLeftTemporary(entry.path().filename().string())) left.push_back(entry.path());
    for (const auto& file : left) {
        // remove() also returns false for a file that is already gone, so the warning appears only
        // for one really deleted here.
        if (std::filesystem::remove(file, error))
            engine::Log::Warning(fmt::format("{} was left by a game stopped while writing it; removed", file.string()));
    }
}

void PlayerFolder::SecureDeviceId() {
    if (runtime_.DataFolder().empty()) return;
    const auto stored = engine::App::ReadStoredDeviceId();
    if (stored.id) return;
    const std::string file = (runtime_.DataFolder() / engine::App::kDeviceIdFile).string();

    const auto copy = runtime_.System<platform::credentials::CredentialStore>().Get(PF_Authentication::kGuestTokenKey);
    // The copy has to look like a device id before it is written back; any other value counts as
    // no copy, and the traces below decide.
    if (copy && engine::App::IsDeviceId(*copy)) {
        std::string error;
        if (!engine::App::RestoreDeviceId(*copy, error))
            throw PlayerFolderError(fmt::format("{} {}, and the guest sign-in's copy of it cannot be put back ({})",
                                                file, stored.problem, error));
        engine::Log::Warning(fmt::format("{} {}; put back from the guest sign-in's copy", file, stored.problem));
        return;
    }
    if (!MayHoldGuestAccount()) return;  // a new id is made when the sign-in first asks for one
    throw PlayerFolderError(fmt::format(
        "{} {}, and this data folder has signed in before: its guest account cannot be found without the "
        "device id. Put the file back, or use a new data folder to start a new account.",
        file, stored.problem));
}

}  // namespace content
