#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace platform::credentials {

// The operating system's protected credential store. One per engine runtime:
// engine::Runtime::Current().System<CredentialStore>(). With a data folder it keeps "credentials.json" there,
// apart from the preferences, readable by the user only and replaced atomically on every change; without
// one (tests) it lives in memory. Values are never logged.
class CredentialStore {
public:
    static constexpr const char* kFileName = "credentials.json";

    explicit CredentialStore(engine::Runtime& runtime);
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    // Each change is saved before it is taken: a false answer means the save failed and the store, in memory
    // and on disk, is as it was. Deleting a key that is not there saves nothing and answers true.
    bool Set(const std::string& key, const std::string& value);
    std::optional<std::string> Get(const std::string& key) const;
    bool Delete(const std::string& key);
    bool Clear();
    // The stored keys, sorted.
    std::vector<std::string> Keys() const;

    // Test control: the next save fails.
    void FailNextWrite() { failNextWrite_ = true; }

private:
    using Entries = std::map<std::string, std::string>;

    void Load();
    // Saves `entries` and takes them when that worked.
    bool Commit(Entries entries);

    std::filesystem::path file_;  // empty: in memory only
    Entries entries_;
    bool failNextWrite_ = false;
};

}  // namespace platform::credentials
