/*
 * Keeps all application and device settings in one process-wide AppState, which the static App
 * methods read and change. Most methods are plain access to a field; the device id is the
 * exception, as it is made or loaded on first request, cached in the state and backed by a file in
 * the data folder. The cached id belongs to the current folder, so a folder change drops it and
 * the next request goes back to the file. Methods that return references point into the shared
 * state, so later setters and Reset change what those references show.
 */
#include "engine/App.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <system_error>

#include "engine/Log.h"
#include "engine/detail/AtomicFile.h"

namespace engine {
namespace {

constexpr const char* kDeviceIdFile = App::kDeviceIdFile;
constexpr std::size_t kDeviceIdLength = 32;  // 128 random bits
// Longer than any id we make, short enough that a stray large file is not taken for one.
constexpr std::size_t kDeviceIdMaxLength = 128;

// These initial values are also what Reset goes back to, so a new field needs a default that suits
// a fresh runtime.
struct AppState {
    std::string version = "1.0.0";
    App::NetworkReachability reachability = App::NetworkReachability::ViaLocalAreaNetwork;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    int sleepTimeout = App::SleepTimeout::SystemSetting;
    App::ThreadPriority loadingPriority = App::ThreadPriority::Normal;
    App::Platform platform = App::Platform::Android;
    std::string deviceModel = "Headless Device";
    int memoryMB = 4096;
    App::DeviceGeneration generation = App::DeviceGeneration::Unknown;
    std::filesystem::path dataFolder;
    std::string deviceId;  // empty until first asked for the current data folder
    bool developerBuild = false;
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    std::string currencySymbol = "$";
    int screenWidth = 1920;
    int screenHeight = 1080;
};

// Built on first use, so a call made while other static objects are still being constructed finds
// a ready state.
AppState& State() {
    static AppState state;
    return state;
}

std::string RandomHexId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    id.reserve(kDeviceIdLength);
    // Each digit carries 4 random bits, so 32 digits give the 128 bits. They are drawn straight
    // from the random device, with no seeded generator in between that could repeat a sequence.
    for (std::size_t i = 0; i < kDeviceIdLength; ++i) id.push_back("0123456789abcdef"[digit(device)]);
    return id;
}

std::string Trimmed(const std::string& text) {
    // The unsigned char parameter matters: isspace is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    // For text that is all spaces, first is the end and last is the beginning, so the comparison
    // fails and an empty string is returned instead of a reversed range.
    return first < last ? std::string(first, last) : std::string();
}

// The id is the guest account's only key, so the file is private to the user like the other secrets.
constexpr unsigned kOwnerOnly = 0600;

bool SaveDeviceId(const std::filesystem::path& folder, const std::string& id, std::string& error) {
    std::error_code ec;
    // A folder that already exists is no error here. The error_code overload reports failure
    // through ec, so it reaches the caller as text and not as an exception.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("cannot create {}: {}", folder.string(), ec.message());
        return false;
    }
    return detail::AtomicFile::ReplaceWithMode(folder / kDeviceIdFile, id + "\n", kOwnerOnly, error);
}

App::StoredDeviceId ReadDeviceIdFile(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kDeviceIdFile;
    std::string error;
    const std::optional<std::string> stored = detail::AtomicFile::Read(path, error);
    // No content and no error text together mean that the file is not there. LoadOrCreateDeviceId
    // compares these problem texts literally, so a changed wording must be changed there too.
    if (!stored) return {std::nullopt, error.empty() ? "is missing" : error};
    std::string id = Trimmed(*stored);
    if (id.empty()) return {std::nullopt, "is empty"};
    if (!App::IsDeviceId(id)) return {std::nullopt, "does not hold a device id"};
    return {std::move(id), ""};
}

// Reads the stored id, or makes and stores a new one. A file that exists but cannot be read is left alone
// (it may hold the real id); this run then uses a fresh id without saving it. The game checks the folder
// before it signs in (a damaged id in a folder that signed in before stops it), so what is replaced here is
// an id no account depends on.
std::string LoadOrCreateDeviceId(const std::filesystem::path& folder) {
    const auto stored = ReadDeviceIdFile(folder);
    if (stored.id) return *stored.id;
    const std::filesystem::path path = folder / kDeviceIdFile;
    if (stored.problem == "is empty" || stored.problem == "does not hold a device id") {
        Log::Warning(fmt::format("App: {} does not hold a device id; making a new one", path.string()));
    } else if (stored.problem != "is missing") {
        Log::Error(fmt::format("App: {}; using a device id for this run only", stored.problem));
        return RandomHexId();
    }
    std::string id = RandomHexId();
    std::string error;
    // A failed save is only logged: the caller still gets a usable id, which DeviceUniqueId caches
    // for as long as the folder stays the same.
    if (!SaveDeviceId(folder, id, error))
        Log::Error(fmt::format("App: could not save the device id ({}); it will change next run", error));
    return id;
}

}  // namespace

const std::string& App::Version() { return State().version; }
App::NetworkReachability App::InternetReachability() { return State().reachability; }

void App::OpenUrl(std::string url) { State().openedUrls.push_back(std::move(url)); }

void App::Quit() { State().quitRequested = true; }
bool App::QuitRequested() { return State().quitRequested; }

void App::SetSleepTimeout(int timeout) {
    // With the two special values at -1 and -2, the first refused value is -3; 0 passes. A refused
    // value leaves the earlier timeout in force.
    if (timeout < 0 && timeout != SleepTimeout::NeverSleep && timeout != SleepTimeout::SystemSetting) {
        Log::Error(fmt::format("App: sleep timeout {} refused; use seconds, NeverSleep or SystemSetting", timeout));
        return;
    }
    State().sleepTimeout = timeout;
}
// The method shares its name with the SleepTimeout struct. The struct can still be used before
// "::", because only types and namespaces are considered there.
int App::SleepTimeout() { return State().sleepTimeout; }

void App::SetBackgroundLoadingPriority(ThreadPriority priority) { State().loadingPriority = priority; }
App::ThreadPriority App::BackgroundLoadingPriority() { return State().loadingPriority; }

App::Platform App::GetPlatform() { return State().platform; }
const std::string& App::DeviceModel() { return State().deviceModel; }
int App::SystemMemoryMB() { return State().memoryMB; }
App::DeviceGeneration App::GetDeviceGeneration() { return State().generation; }

const std::filesystem::path& App::DataFolder() { return State().dataFolder; }

void App::SetDataFolder(const std::filesystem::path& folder) {
    AppState& s = State();
    // Setting the same folder again must keep the cached id: after a failed save or an unreadable
    // file it exists only in memory, and clearing it would change the id in the middle of a run.
    if (folder == s.dataFolder) return;
    s.dataFolder = folder;
    s.deviceId.clear();
}

const std::string& App::DeviceUniqueId() {
    AppState& s = State();
    // An empty cache means "not asked for yet", so the file is touched at most once per folder, on
    // the first call.
    if (s.deviceId.empty()) s.deviceId = s.dataFolder.empty() ? RandomHexId() : LoadOrCreateDeviceId(s.dataFolder);
    return s.deviceId;
}

// Accepts 1 to 128 hex digits in either case, not just the 32 that RandomHexId makes. Spaces are
// refused, so text from a file has to be trimmed first.
bool App::IsDeviceId(const std::string& text) {
    return !text.empty() && text.size() <= kDeviceIdMaxLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

App::StoredDeviceId App::ReadStoredDeviceId() {
    const AppState& s = State();
    if (s.dataFolder.empty()) return {std::nullopt, "is not kept (no data folder)"};
    // Goes to the file and leaves the cache alone, so the answer can differ from DeviceUniqueId
    // while a run uses an id that was not saved.
    return ReadDeviceIdFile(s.dataFolder);
}

bool App::RestoreDeviceId(const std::string& id, std::string& error) {
    AppState& s = State();
    if (!IsDeviceId(id)) {
        error = "not a device id";
        return false;
    }
    if (s.dataFolder.empty()) {
        error = "no data folder";
        return false;
    }
    // The file is written before the cache is changed, so after a failed save this run goes on
    // with the id it already had.
    if (!SaveDeviceId(s.dataFolder, id, error)) return false;
    s.deviceId = id;
    return true;
}

bool App::IsDeveloperBuild() { return State().developerBuild; }
void App::SetDeveloperBuild(bool developer) { State().developerBuild = developer; }

const std::string& App::NumberGroupSeparator() { return State().groupSeparator; }
const std::string& App::NumberDecimalSeparator() { return State().decimalSeparator; }
const std::string& App::CurrencySymbol() { return State().currencySymbol; }

int App::ScreenWidth() { return State().screenWidth; }
int App::ScreenHeight() { return State().screenHeight; }

// Also forgets the data folder, the cached id, the recorded links and the quit request. The id
// file stays on disk, so setting the same folder again finds the same id.
void App::Reset() { State() = AppState{}; }

void App::Test::SetVersion(std::string version) { State().version = std::move(version); }
void App::Test::SetReachability(NetworkReachability reachability) { State().reachability = reachability; }
const std::vector<std::string>& App::Test::OpenedUrls() { return State().openedUrls; }
void App::Test::ClearQuit() { State().quitRequested = false; }

void App::Test::SetDeviceGeneration(DeviceGeneration generation) { State().generation = generation; }

void App::Test::SetMemoryMB(int megabytes) {
    if (megabytes < 0) {
        Log::Error(fmt::format("App: memory size {} MB refused", megabytes));
        return;
    }
    State().memoryMB = megabytes;
}

void App::Test::SetCulture(std::string groupSeparator, std::string decimalSeparator, std::string currencySymbol) {
    AppState& s = State();
    s.groupSeparator = std::move(groupSeparator);
    s.decimalSeparator = std::move(decimalSeparator);
    s.currencySymbol = std::move(currencySymbol);
}

void App::Test::SetScreen(int width, int height) {
    // Both sizes are checked before either is stored, so a refused call such as 800x0 does not
    // leave a new width beside the old height.
    if (width <= 0 || height <= 0) {
        Log::Error(fmt::format("App: screen size {}x{} refused", width, height));
        return;
    }
    State().screenWidth = width;
    State().screenHeight = height;
}

}  // namespace engine
