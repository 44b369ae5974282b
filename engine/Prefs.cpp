/*
 * Stores typed preferences in memory and saves them as one JSON file in the opened folder. Open
 * loads the file, the setters change the map and mark it changed, and Flush writes the whole map
 * to a temporary file and then commits it. A failed write leaves the mark set, so a later flush
 * tries again. With no folder open, values live in memory only. The state has no lock, so calls
 * must not overlap across threads.
 */
#include "engine/Prefs.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <system_error>
#include <variant>

#include "engine/Log.h"
#include "engine/Utf8Text.h"
#include "engine/detail/AtomicFile.h"

// File layout: one object per value type, so every value reads back with the type it was set with:
//   { "ints": { "key": 3 }, "floats": { "key": 0.5 }, "strings": { "key": "text" } }
// JSON has no NaN or infinity, so those floats are written as the strings "NaN", "Infinity", "-Infinity".

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using json = nlohmann::json;

constexpr const char* kFileName = "prefs.json";
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

struct PrefsState {
    std::filesystem::path folder;  // empty: in memory only
    std::map<std::string, Value> values;
    // Set when an edit alters the map; a failed save leaves it set. Loading doesn't set it, so a
    // file with skipped entries stays as it is until an edit is flushed, which rewrites it without
    // them.
    bool changed = false;
    bool interruptNextWrite = false;
    // The last write error logged, so a store that keeps failing every frame logs it once, not per frame.
    std::string lastWriteError;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Needs a folder: with an empty one this would be a bare name relative to the working directory.
// Open and Flush check for that before the file is touched.
std::filesystem::path FilePath() { return State().folder / kFileName; }

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        // NaN never equals itself; bit-level sameness is what decides whether the file would change.
        return (std::isnan(*fa) && std::isnan(fb)) || (*fa == fb && std::signbit(*fa) == std::signbit(fb));
    }
    return a == b;
}

// Shared by the three setters. A key holds one value, so setting it with another type replaces the
// old one. Text is checked here because the JSON library throws on invalid UTF-8 when dumping, and
// one bad string would then break the save of the whole store.
void Set(const std::string& key, Value value) {
    if (!Utf8Text::IsValid(key)) {
        Log::Error("Prefs: refused a key that is not valid UTF-8");
        return;
    }
    if (const std::string* text = std::get_if<std::string>(&value); text && !Utf8Text::IsValid(*text)) {
        Log::Error(fmt::format("Prefs: refused the value of \"{}\": not valid UTF-8", key));
        return;
    }
    PrefsState& s = State();
    auto it = s.values.find(key);
    // Setting the value already held leaves the store unmarked, so code that sets the same value
    // each frame causes no writes.
    if (it != s.values.end() && SameValue(it->second, value)) return;
    s.values.insert_or_assign(key, std::move(value));
    s.changed = true;
}

json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Float to double is exact, so the cast back on load restores the same float: 0.1f is written
    // as 0.10000000149011612 and reads back as 0.1f.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const json& value) {
    // Whole numbers are accepted too: a 3 in "floats" reads as 3.0f.
    if (value.is_number()) {
        const double d = value.get<double>();
        // Out of float range would be undefined to convert; such a value was never written by us.
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            return std::nullopt;
        }
        return static_cast<float>(d);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// The parser stores non-negative integers as unsigned and negative ones as signed, so each kind
// gets its own range check. 3000000000 is refused rather than wrapped, and 3.0 is refused because
// it parses as a float.
std::optional<int> IntFromJson(const json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
    } else if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    }
    return std::nullopt;
}

std::optional<Value> ValueFromJson(std::string_view section, const json& value) {
    // The section is a string_view, so this compares the text, not the pointers.
    if (section == kInts) {
        if (auto n = IntFromJson(value)) return Value(*n);
    } else if (section == kFloats) {
        if (auto f = FloatFromJson(value)) return Value(*f);
    } else if (value.is_string()) {
        return Value(value.get<std::string>());
    }
    return std::nullopt;
}

// Reads the file into the store. Anything unusable is logged; the store keeps what could be read.
void Load() {
    PrefsState& s = State();
    const std::filesystem::path path = FilePath();
    std::string error;
    const std::optional<std::string> text = detail::AtomicFile::Read(path, error);
    if (!text) {
        // No text and no error message means there is nothing to report, and the store starts
        // empty without a log line.
        if (!error.empty()) Log::Error(fmt::format("Prefs: {}; starting with empty preferences", error));
        return;
    }
    // The false turns exceptions off, so malformed text yields a discarded value, tested next,
    // instead of a throw.
    const json root = json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(fmt::format("Prefs: {} is corrupt; starting with empty preferences", path.string()));
        return;
    }
    // The order matters for a key found in two sections: emplace keeps the first, so with "a"
    // under both "ints" and "floats" the int stays.
    for (const char* section : {kInts, kFloats, kStrings}) {
        const auto found = root.find(section);
        if (found == root.end()) continue;
        if (!found->is_object()) {
            Log::Error(fmt::format("Prefs: {}: section \"{}\" is not an object; skipped", path.string(), section));
            continue;
        }
        for (const auto& [key, value] : found->items()) {
            std::optional<Value> parsed = ValueFromJson(section, value);
            if (!parsed) {
                Log::Error(fmt::format("Prefs: {}: bad value for \"{}\" in \"{}\"; skipped", path.string(), key, section));
                continue;
            }
            if (!s.values.emplace(key, std::move(*parsed)).second) {
                Log::Error(fmt::format("Prefs: {}: \"{}\" appears twice; the later one skipped", path.string(), key));
            }
        }
    }
}

std::string Serialise() {
    // The sections start as empty objects, so they are written even with no entries. Keys come
    // from a sorted map, so equal contents give equal text.
    json root = {{kInts, json::object()}, {kFloats, json::object()}, {kStrings, json::object()}};
    for (const auto& [key, value] : State().values) {
        if (const int* n = std::get_if<int>(&value)) {
            root[kInts][key] = *n;
        } else if (const float* f = std::get_if<float>(&value)) {
            root[kFloats][key] = FloatToJson(*f);
        } else {
            root[kStrings][key] = std::get<std::string>(value);
        }
    }
    return root.dump(2) + "\n";
}

// Logs an error when it differs from the last one reported. A successful save or a close clears
// the remembered text, so the same failure later on is logged again.
void ReportWriteFailure(const std::string& error) {
    PrefsState& s = State();
    if (error == s.lastWriteError) return;
    s.lastWriteError = error;
    Log::Error(fmt::format("Prefs: could not save preferences ({}); will retry", error));
}

// As a process killed mid-write would: the temporary file stays, "prefs.json" is untouched, and everything
// held in memory is gone.
void SimulateCrash() {
    PrefsState& s = State();
    s.interruptNextWrite = false;
    // With the folder gone the store is in memory-only mode, so a later Close neither writes nor
    // complains about unsaved values.
    s.folder.clear();
    s.values.clear();
    s.changed = false;
    s.lastWriteError.clear();
}

// The order is folder, temporary file, commit, and a failure at one step stops the rest. The
// changed mark is cleared after the commit, so an earlier failure leaves the values pending.
bool Write() {
    PrefsState& s = State();
    const std::filesystem::path path = FilePath();
    std::error_code ec;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(s.folder, ec);
    if (ec) {
        ReportWriteFailure(fmt::format("cannot create {}: {}", s.folder.string(), ec.message()));
        return false;
    }
    std::string error;
    if (!detail::AtomicFile::WriteTemporary(path, Serialise(), error)) {
        ReportWriteFailure(error);
        return false;
    }
    // Tested between the temporary file and the commit, the point at which an interrupted save
    // leaves both files behind.
    if (s.interruptNextWrite) {
        SimulateCrash();
        return false;
    }
    if (!detail::AtomicFile::Commit(path, error)) {
        ReportWriteFailure(error);
        return false;
    }
    s.changed = false;
    s.lastWriteError.clear();
    return true;
}

}  // namespace

void Prefs::Open(const std::filesystem::path& dataFolder) {
    // Closing first saves pending values to the old folder before the new one takes its place;
    // otherwise they would mix with the newly loaded ones.
    Close();
    State().folder = dataFolder;
    if (!dataFolder.empty()) Load();
}

void Prefs::Close() {
    PrefsState& s = State();
    // The folder is tested after the flush because a simulated crash inside it returns false and
    // clears the folder, which leaves nothing to report. After a real failure the values are
    // dropped below, hence the error line.
    if (!Flush() && !s.folder.empty()) {
        Log::Error(fmt::format("Prefs: unsaved preferences for {} discarded on close", FilePath().string()));
    }
    s.folder.clear();
    s.values.clear();
    s.changed = false;
    s.lastWriteError.clear();
}

// True for a value of any type, so GetInt can still return its default for a key that Has finds.
bool Prefs::Has(const std::string& key) { return State().values.contains(key); }

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const auto it = State().values.find(key);
    if (it == State().values.end()) return defaultValue;
    // There is no conversion between types: a key set with SetFloat gives the default here, even
    // if it holds 3.0.
    const int* n = std::get_if<int>(&it->second);
    return n ? *n : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    const auto it = State().values.find(key);
    if (it == State().values.end()) return defaultValue;
    const float* f = std::get_if<float>(&it->second);
    return f ? *f : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto it = State().values.find(key);
    if (it == State().values.end()) return defaultValue;
    const std::string* text = std::get_if<std::string>(&it->second);
    return text ? *text : defaultValue;
}

// The argument's type picks the variant alternative, and with it the section the value is saved
// under.
void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Prefs::Remove(const std::string& key) {
    // Removing a missing key leaves the mark alone, so it causes no write.
    if (State().values.erase(key) > 0) State().changed = true;
}

void Prefs::Clear() {
    PrefsState& s = State();
    if (s.values.empty()) return;
    s.values.clear();
    s.changed = true;
}

// True means nothing is waiting to be saved, whether or not a write took place.
bool Prefs::Flush() {
    PrefsState& s = State();
    if (s.folder.empty()) {
        // Nothing is kept on disk in memory-only mode, so there is never anything pending.
        s.changed = false;
        return true;
    }
    if (!s.changed) return true;
    return Write();
}

void Prefs::FlushIfChanged() {
    if (State().changed) Flush();
}

// Stays armed until a save gets past its temporary file; a flush with no changes does not use it
// up.
void Prefs::Test::InterruptNextWriteBeforeRename() { State().interruptNextWrite = true; }

}  // namespace engine
