#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The application and the device it runs on. Headless, so every answer is a setting tests can change; links
// and quit requests are only recorded. Main thread only.
class App {
public:
    enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
    enum class ThreadPriority { Low, BelowNormal, Normal, High };
    enum class Platform { Android, IPhone, Editor };

    // Special values of the screen sleep timeout; any other value is a timeout in seconds (0 or more).
    struct SleepTimeout {
        static constexpr int NeverSleep = -1;
        static constexpr int SystemSetting = -2;
    };

    static const std::string& Version();
    static NetworkReachability InternetReachability();

    // Recorded only; nothing is opened.
    static void OpenUrl(std::string url);

    // Asks for the run to end; the runtime acts on it at the end of the frame.
    static void Quit();
    static bool QuitRequested();

    // A negative value other than the two special ones is refused with an error line.
    static void SetSleepTimeout(int timeout);
    static int SleepTimeout();

    static void SetBackgroundLoadingPriority(ThreadPriority priority);
    static ThreadPriority BackgroundLoadingPriority();

    static Platform GetPlatform();
    static const std::string& DeviceModel();
    // How capable the device is, as the platform classes it; most devices report Unknown.
    enum class DeviceGeneration { Unknown, Lowest, Middle, Highest };
    static DeviceGeneration GetDeviceGeneration();
    static int SystemMemoryMB();

    // Where the game keeps its files (preferences, the device id, the embedded backend). Empty: none, all
    // kept in memory.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(const std::filesystem::path& folder);

    // A random hex id made once per data folder and kept there in "device-id" (readable by the user only), so
    // it stays the same across runs. Without a data folder it lives in memory until Reset.
    static const std::string& DeviceUniqueId();

    static constexpr const char* kDeviceIdFile = "device-id";
    // What the data folder's "device-id" holds, read without making an id: the id, or why there is none
    // ("is missing", "is empty", "does not hold a device id", or why it cannot be read).
    struct StoredDeviceId {
        std::optional<std::string> id;
        std::string problem;
    };
    static StoredDeviceId ReadStoredDeviceId();
    // Puts back an id this data folder used before (kept elsewhere by the game) as its device id. False, with
    // `error` set and the file unchanged, when `id` is not a device id or cannot be saved.
    static bool RestoreDeviceId(const std::string& id, std::string& error);
    static bool IsDeviceId(const std::string& text);

    static bool IsDeveloperBuild();
    static void SetDeveloperBuild(bool developer);

    // The display culture.
    static const std::string& NumberGroupSeparator();
    static const std::string& NumberDecimalSeparator();
    static const std::string& CurrencySymbol();

    static int ScreenWidth();
    static int ScreenHeight();

    // Every setting back to its default; the runtime calls it when a new runtime starts.
    static void Reset();

    struct Test {
        static void SetVersion(std::string version);
        static void SetReachability(NetworkReachability reachability);
        static const std::vector<std::string>& OpenedUrls();
        static void ClearQuit();
        static void SetMemoryMB(int megabytes);
        static void SetDeviceGeneration(DeviceGeneration generation);
        static void SetCulture(std::string groupSeparator, std::string decimalSeparator, std::string currencySymbol);
        // Both sizes must be positive; anything else is refused with an error line.
        static void SetScreen(int width, int height);
    };
};

}  // namespace engine
