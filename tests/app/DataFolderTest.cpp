#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/GameRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileMode;
using testing_support::ReadText;
using testing_support::WriteText;

// Every file of the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadText(entry.path());
    return files;
}

class DataFolderTest : public app_testing::GameRun {
protected:
    fs::path File(const char* name) const { return folder.path() / name; }

    // A guest who created the profile "Alex" on this folder and quit.
    void PlayFirstRun() {
        ASSERT_TRUE(Run(app_testing::kFirstRun)) << seen.str();
        Restart();
    }
};

TEST_F(DataFolderTest, TheFilesThatKeepTheAccountAreTheUsersOnly) {
    ASSERT_TRUE(Run(app_testing::kFirstRun)) << seen.str();
    // While the game runs the database has its journal files beside it.
    for (const char* name : {"device-id", "backend.sqlite3", "backend.sqlite3-wal", "backend.sqlite3-shm",
                             "credentials.json"})
        EXPECT_EQ(FileMode(File(name)), 0600u) << name;
}

TEST_F(DataFolderTest, AFirstStartQuitBeforeSigningInLeavesAFolderANewPlayerCanStillUse) {
    ASSERT_FALSE(Run("wait-screen PrivacyPolicy\nwait-screen Login")) << seen.str();
    ASSERT_TRUE(fs::exists(File("backend.sqlite3")));
    ASSERT_FALSE(fs::exists(File("device-id")));
    Restart();
    EXPECT_TRUE(Run(app_testing::kFirstRun)) << startFailure << seen.str();
}

// Each damaged folder is started twice: the outcome must be the same both times, and where the start is
// refused, nothing in the folder may have changed.
TEST_F(DataFolderTest, ADamagedFolderKeepsTheAccountOrStopsWithoutChangingAFile) {
    const auto truncate = [](const fs::path& file) {
        const std::string bytes = ReadText(file);
        WriteText(file, bytes.substr(0, bytes.size() / 2));
    };
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* refusal;  // nullptr: the same account signs in
    } cases[] = {
        {"device id missing", [](const fs::path& d) { fs::remove(d / "device-id"); }, nullptr},
        {"device id garbage", [](const fs::path& d) { WriteText(d / "device-id", "not an id\n"); }, nullptr},
        {"device id empty", [](const fs::path& d) { WriteText(d / "device-id", ""); }, nullptr},
        {"credentials garbage", [](const fs::path& d) { WriteText(d / "credentials.json", "{garbage"); }, nullptr},
        {"device id and credentials lost",
         [](const fs::path& d) {
             fs::remove(d / "device-id");
             WriteText(d / "credentials.json", "{garbage");
         },
         "device-id is missing, and this data folder has signed in before"},
        {"device id garbage, credentials deleted",
         [](const fs::path& d) {
             WriteText(d / "device-id", "zz");
             fs::remove(d / "credentials.json");
         },
         "device-id does not hold a device id, and this data folder has signed in before"},
        {"database 0 bytes", [](const fs::path& d) { WriteText(d / "backend.sqlite3", ""); },
         "backend.sqlite3 is empty, but this data folder has signed in before"},
        {"database deleted", [](const fs::path& d) { fs::remove(d / "backend.sqlite3"); },
         "backend.sqlite3 is missing, but this data folder has signed in before"},
        {"database truncated", [&](const fs::path& d) { truncate(d / "backend.sqlite3"); }, "backend.sqlite3 is damaged"},
        {"database random",
         [](const fs::path& d) { WriteText(d / "backend.sqlite3", std::string(40960, '\x5a')); },
         "backend.sqlite3 is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        Restart();
        PlayFirstRun();
        c.damage(folder.path());
        const auto before = Snapshot(folder.path());
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            const bool played = Run("wait-scene Menu");
            if (c.refusal) {
                EXPECT_FALSE(played);
                EXPECT_NE(startFailure.find(c.refusal), std::string::npos) << startFailure;
                EXPECT_EQ(Snapshot(folder.path()), before);
            } else {
                EXPECT_TRUE(played) << startFailure << seen.str();
                EXPECT_TRUE(Saw("Signed in (Guest) as Alex")) << seen.str();
            }
            Restart();
        }
    }
}

}  // namespace
