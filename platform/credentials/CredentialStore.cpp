/*
 * Keeps string credentials in a sorted map and mirrors them to one JSON file when the runtime has
 * a data folder. The constructor loads that file once, and reads are then answered from memory.
 * Set, Delete and Clear each build the complete next map and hand it to Commit, the one place that
 * writes the file and replaces the map after loading.
 */
#include "platform/credentials/CredentialStore.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/detail/AtomicFile.h"
#include "platform/crypto/detail/ProtectedFile.h"

namespace platform::credentials {
namespace {

constexpr unsigned kOwnerOnly = 0600;

}  // namespace

CredentialStore::CredentialStore(engine::Runtime& runtime) {
    if (!runtime.DataFolder().empty()) {
        file_ = runtime.DataFolder() / kFileName;
        Load();
    }
}

void CredentialStore::Load() {
    std::string error;
    const auto text = engine::detail::AtomicFile::Read(file_, error);
    if (!text) {
        // No text and no error is a quiet start with an empty store; only a reported error is
        // logged.
        if (!error.empty()) engine::Log::Error("CredentialStore: " + error + "; starting with no credentials");
        return;
    }
    // The parser's own message quotes the text it stopped at, which may be a secret: report the file and the
    // names of what was lost only.
    const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a parse failure yields a discarded value, which is not an object
    // either, so this test covers both bad syntax and a wrong top-level type.
    if (!json.is_object()) {
        engine::Log::Error("CredentialStore: " + file_.string() +
                           " is corrupt; starting with no credentials (lost: every entry; the file is rewritten "
                           "on the next change)");
        return;
    }
    std::string lost;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            entries_.emplace(key, value.get<std::string>());
        } else {
            // Only the key is named, never the value. The entry is not kept in memory, so the next
            // successful Commit drops it from the file too.
            lost += (lost.empty() ? "" : ", ") + key;
        }
    }
    if (!lost.empty())
        engine::Log::Error("CredentialStore: " + file_.string() + " is corrupt; starting without " + lost +
                           " (the file is rewritten on the next change)");
}

bool CredentialStore::Commit(Entries entries) {
    if (failNextWrite_) {
        // The injected failure is used up by one save; the next one goes through.
        failNextWrite_ = false;
        engine::Log::Error("CredentialStore: cannot save the credentials (write failure injected)");
        return false;
    }
    std::string text;
    try {
        // dump throws on invalid UTF-8. It runs without a file too, so a store in memory refuses
        // the same strings.
        text = nlohmann::json(entries).dump();
    } catch (const nlohmann::json::exception&) {
        engine::Log::Error("CredentialStore: cannot save the credentials: a key or value is not valid UTF-8");
        return false;
    }
    if (!file_.empty()) {
        std::error_code ec;
        // The error code is not checked here: if the folder is still missing, replacing the file
        // fails and reports it.
        std::filesystem::create_directories(file_.parent_path(), ec);
        std::string error;
        if (!platform::crypto::detail::ReplaceFile(file_, text, kOwnerOnly, error)) {
            engine::Log::Error("CredentialStore: cannot save the credentials: " + error);
            return false;
        }
    }
    // Taken last, so every failure above leaves the old entries in place.
    entries_ = std::move(entries);
    return true;
}

bool CredentialStore::Set(const std::string& key, const std::string& value) {
    Entries next = entries_;
    next[key] = value;
    return Commit(std::move(next));
}

std::optional<std::string> CredentialStore::Get(const std::string& key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool CredentialStore::Delete(const std::string& key) {
    if (!entries_.contains(key)) return true;
    Entries next = entries_;
    next.erase(key);
    return Commit(std::move(next));
}

bool CredentialStore::Clear() { return Commit({}); }

std::vector<std::string> CredentialStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
}

}  // namespace platform::credentials
