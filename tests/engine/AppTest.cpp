/*
 * Checks the simulated device and application state: defaults, recorded requests, refused
 * settings, number formats and the device id. That state is static, so the fixture resets it
 * around every test. Tests call the setters and read the values back; the device id tests also
 * look at the file in a scratch folder, and use Reset to stand for a new run of the application.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/App.h"
#include "engine/LogCapture.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using engine::App;
using engine::LogCapture;
using engine::LogType;
using testing_support::ReadText;

class AppTest : public ::testing::Test {
protected:
    AppTest() {
        // Clears whatever an earlier test in the same process left behind. Resetting in the
        // destructor too makes App forget the data folder before the scratch folder member is
        // destroyed.
        App::Reset();
    }
    ~AppTest() override {
        App::Reset();
    }

    // Declared before folder_, which is initialised from its path.
    testing_support::ScratchFolder scratch_{"app-test"};
    const fs::path folder_ = scratch_.path();
    LogCapture log_;
};

TEST_F(AppTest, ResetRestoresEveryDefault) {
    // Change everything, then check Reset brings back what a fresh device reports.
    App::Test::SetVersion("2.3.4");
    App::Test::SetReachability(App::NetworkReachability::NotReachable);
    App::OpenUrl("https://example.com");
    App::Quit();
    App::SetSleepTimeout(App::SleepTimeout::NeverSleep);
    App::SetBackgroundLoadingPriority(App::ThreadPriority::Low);
    App::Test::SetMemoryMB(1024);
    App::SetDataFolder(folder_);
    App::SetDeveloperBuild(true);
    App::Test::SetCulture(".", ",", "\xE2\x82\xAC");
    App::Test::SetScreen(800, 600);
    App::Reset();

    EXPECT_EQ(App::Version(), "1.0.0");
    EXPECT_EQ(App::InternetReachability(), App::NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_TRUE(App::Test::OpenedUrls().empty());
    EXPECT_FALSE(App::QuitRequested());
    EXPECT_EQ(App::SleepTimeout(), App::SleepTimeout::SystemSetting);
    EXPECT_EQ(App::BackgroundLoadingPriority(), App::ThreadPriority::Normal);
    // The platform and device model are not changed above; they are checked as part of what a
    // default device reports.
    EXPECT_EQ(App::GetPlatform(), App::Platform::Android);
    EXPECT_FALSE(App::DeviceModel().empty());
    EXPECT_EQ(App::SystemMemoryMB(), 4096);
    EXPECT_TRUE(App::DataFolder().empty());
    EXPECT_FALSE(App::IsDeveloperBuild());
    EXPECT_EQ(App::NumberGroupSeparator(), ",");
    EXPECT_EQ(App::NumberDecimalSeparator(), ".");
    EXPECT_EQ(App::CurrencySymbol(), "$");
    EXPECT_EQ(App::ScreenWidth(), 1920);
    EXPECT_EQ(App::ScreenHeight(), 1080);
}

TEST_F(AppTest, UrlsAndQuitAreRecordedOnly) {
    App::OpenUrl("https://example.com/a");
    App::OpenUrl("mailto:someone@example.com");
    EXPECT_EQ(App::Test::OpenedUrls(), (std::vector<std::string>{"https://example.com/a", "mailto:someone@example.com"}));

    EXPECT_FALSE(App::QuitRequested());
    App::Quit();
    // A second request adds nothing to undo: one ClearQuit is enough afterwards.
    App::Quit();
    EXPECT_TRUE(App::QuitRequested());
    App::Test::ClearQuit();
    EXPECT_FALSE(App::QuitRequested());
}

TEST_F(AppTest, SettingsRefuseOutOfRangeValues) {
    struct Case {
        int timeout;
        int expected;
    };
    const Case cases[] = {
        {App::SleepTimeout::NeverSleep, App::SleepTimeout::NeverSleep},
        {App::SleepTimeout::SystemSetting, App::SleepTimeout::SystemSetting},
        {0, 0},
        {30, 30},
        {-3, 30},  // refused: keeps the previous value
    };
    // The rows share one state and have to run in this order, since the refused -3 expects the 30
    // set by the row before it.
    for (const Case& c : cases) {
        App::SetSleepTimeout(c.timeout);
        EXPECT_EQ(App::SleepTimeout(), c.expected) << c.timeout;
    }
    // One bad dimension is enough for a refusal, even though a height of 600 is valid by itself.
    App::Test::SetScreen(0, 600);
    App::Test::SetMemoryMB(-1);
    EXPECT_EQ(App::ScreenWidth(), 1920);
    EXPECT_EQ(App::SystemMemoryMB(), 4096);
    // One error each for the timeout of -3, the screen width of 0 and the memory size of -1.
    EXPECT_EQ(log_.Count("refused", LogType::Error), 3);
}

TEST_F(AppTest, CultureCanSwitchToCommaDecimal) {
    App::Test::SetCulture(".", ",", "\xE2\x82\xAC");
    EXPECT_EQ(App::NumberGroupSeparator(), ".");
    EXPECT_EQ(App::NumberDecimalSeparator(), ",");
    EXPECT_EQ(App::CurrencySymbol(), "\xE2\x82\xAC");
}

TEST_F(AppTest, DeviceIdIsStablePerDataFolder) {
    App::SetDataFolder(folder_);
    const std::string id = App::DeviceUniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // A second call in the same run has to return the same id rather than make a new one.
    EXPECT_EQ(App::DeviceUniqueId(), id);
    EXPECT_EQ(ReadText(folder_ / "device-id"), id + "\n");

    // A new runtime on the same folder is the same device.
    App::Reset();
    // Reset has dropped the folder, so it has to be set again before the id is asked for; the
    // match then comes from the stored file.
    App::SetDataFolder(folder_);
    EXPECT_EQ(App::DeviceUniqueId(), id);

    // Another folder, or none, is another device.
    App::SetDataFolder(folder_ / "other");
    EXPECT_NE(App::DeviceUniqueId(), id);
    App::Reset();
    // With no data folder there is nowhere to store an id, so this one lasts only until the next
    // Reset.
    const std::string inMemory = App::DeviceUniqueId();
    EXPECT_NE(inMemory, id);
    EXPECT_EQ(App::DeviceUniqueId(), inMemory);
    EXPECT_EQ(log_.Count("", LogType::Error), 0);
}

TEST_F(AppTest, DamagedDeviceIdFileIsReplaced) {
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // App reads the file.
        std::ofstream(folder_ / "device-id") << "not an id";
    }
    App::SetDataFolder(folder_);
    const std::string id = App::DeviceUniqueId();
    EXPECT_EQ(log_.Count("device id", LogType::Warning), 1);
    // Resetting and reading again shows that the replacement was written to the file and not just
    // kept in memory.
    App::Reset();
    App::SetDataFolder(folder_);
    EXPECT_EQ(App::DeviceUniqueId(), id);
}

TEST_F(AppTest, UnreadableDeviceIdFileIsLeftAlone) {
    // A directory under the file's name can be neither read as an id nor overwritten with one,
    // which forces the fallback to an id held for this run.
    fs::create_directory(folder_ / "device-id");
    App::SetDataFolder(folder_);
    const std::string id = App::DeviceUniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(App::DeviceUniqueId(), id);
    EXPECT_TRUE(fs::is_directory(folder_ / "device-id"));
    // The id was asked for twice but the error is logged once, so the fallback id is reused
    // without another attempt being reported.
    EXPECT_EQ(log_.Count("this run only", LogType::Error), 1);
}

}  // namespace
