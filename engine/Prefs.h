#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The local key-value preference store: ints, floats and strings by key, kept in "prefs.json" in the data
// folder, or only in memory when no folder is open (the default, used by tests). Main thread only.
//
// Changes are written at Flush, by FlushIfChanged (the runtime calls it at the end of every frame with
// changes and at quit) and at Close. The file is replaced atomically, so a crash mid-write leaves the
// previous file. A failed write is logged and the changes stay pending, so the next flush tries again.
class Prefs {
public:
    // Closes any open store (flushing it), then loads "prefs.json" from `dataFolder` if it is there. A file
    // that cannot be read or parsed is logged as an error and the store starts empty. An empty path keeps
    // the store in memory only.
    static void Open(const std::filesystem::path& dataFolder);
    // Flushes, then returns to the empty in-memory store.
    static void Close();

    static bool Has(const std::string& key);

    // A missing key, or a key holding another type, reads the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    // Setting replaces the key's value whatever type it held. Keys and string values must be valid UTF-8
    // (the file is JSON); anything else is refused with an error line.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static void Remove(const std::string& key);
    static void Clear();

    // Writes pending changes now. True when everything is on disk (or nothing needed writing, or the store
    // is in memory only); false when the write failed and the changes are still pending.
    static bool Flush();
    static void FlushIfChanged();

    struct Test {
        // The next write stops after the temporary file is written and before it replaces the real one, as
        // if the process died there: the pending values are dropped and the store returns to the empty
        // in-memory state without touching "prefs.json".
        static void InterruptNextWriteBeforeRename();
    };
};

}  // namespace engine
