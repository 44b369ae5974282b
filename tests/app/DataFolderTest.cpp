#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/GameRun.h"
#include "content/FolderLock.h"
#include "engine/LogCapture.h"
#include "support/backend/FullDisk.h"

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

// A copy or an unpack with a loose mask leaves the account's keys readable by anyone on the machine: the next
// start makes them the user's again and says which it changed. Files no one could use against the player keep
// their modes.
TEST_F(DataFolderTest, ALooseModeOnAFileThatKeepsTheAccountIsTightenedWithAWarningNamingIt) {
    PlayFirstRun();
    const char* const secrets[] = {"device-id", "backend.sqlite3", "hub_secret", "signin_private.pem",
                                   "receipt_private.pem", "credentials.json"};
    for (const char* name : secrets) fs::permissions(File(name), fs::perms(0644));
    fs::permissions(File("signin_public.pem"), fs::perms(0644));
    fs::permissions(File("prefs.json"), fs::perms(0644));
    {
        engine::LogCapture log;
        ASSERT_TRUE(Run("wait-scene Menu")) << startFailure << seen.str();
        for (const char* name : secrets) {
            EXPECT_EQ(FileMode(File(name)), 0600u) << name;
            EXPECT_EQ(log.Count(File(name).string() + " could be read by others (mode 0644); it is now the user's only",
                                engine::LogType::Warning),
                      1)
                << name;
        }
        EXPECT_EQ(log.Count("could be read by others"), static_cast<int>(std::size(secrets)));
    }
    EXPECT_EQ(FileMode(File("signin_public.pem")), 0644u);
    EXPECT_EQ(FileMode(File("prefs.json")), 0644u);
    Restart();
    engine::LogCapture again;
    ASSERT_TRUE(Run("wait-scene Menu")) << startFailure << seen.str();
    EXPECT_EQ(again.Count("could be read by others"), 0) << "a tight folder is passed over in silence";
}

// A game killed while it wrote the device id, or any file it replaces whole, leaves the new text beside the
// file; the next start clears it and keeps the account.
TEST_F(DataFolderTest, ATemporaryLeftByAKilledWriteIsRemovedAtTheNextStart) {
    PlayFirstRun();
    const std::string id = ReadText(File("device-id"));
    WriteText(File("device-id.tmp-4242-0"), "0123456789abcdef0123456789abcdef\n");
    WriteText(File("prefs.json.tmp-4242-1"), "{");
    WriteText(File("device-id.tmp-notes"), "kept: not a temporary of the game");
    engine::LogCapture log;
    ASSERT_TRUE(Run("wait-scene Menu")) << startFailure << seen.str();
    EXPECT_FALSE(fs::exists(File("device-id.tmp-4242-0")));
    EXPECT_FALSE(fs::exists(File("prefs.json.tmp-4242-1")));
    EXPECT_TRUE(fs::exists(File("device-id.tmp-notes")));
    EXPECT_EQ(log.Count(File("device-id.tmp-4242-0").string() + " was left by a game stopped while writing it"), 1);
    EXPECT_EQ(ReadText(File("device-id")), id);
    EXPECT_TRUE(Saw("Signed in (Guest) as Alex")) << seen.str();
}

// A full disk is not a damaged database: a first start on it stops saying so, and a start of a signed-in
// folder, whose sign-in cannot be stored, tells the player in its error dialog. The account is kept as it was
// and signs in once there is room again.
TEST_F(DataFolderTest, AFullDiskIsToldAsSuchAndLosesNothing) {
    {
        backend_testing::FullDisk disk;
        EXPECT_FALSE(Run("wait-scene Menu"));
        EXPECT_NE(startFailure.find("the disk is full: free some space and start again"), std::string::npos)
            << startFailure;
        EXPECT_EQ(startFailure.find("damaged"), std::string::npos) << startFailure;
    }
    Restart();
    PlayFirstRun();
    const std::string database = ReadText(File("backend.sqlite3"));
    {
        backend_testing::FullDisk disk;
        EXPECT_FALSE(Run("wait-scene Menu"));
        EXPECT_TRUE(startFailure.empty()) << startFailure;
        EXPECT_TRUE(Saw("Error dialog (TextButton): Storage full / There is no space left to save your progress. "
                        "Free some space on the device and start the game again."))
            << seen.str();
        EXPECT_FALSE(Saw("Signed in (Guest) as Alex")) << seen.str();
        EXPECT_GT(disk.refused(), 0);
    }
    Restart();
    EXPECT_EQ(ReadText(File("backend.sqlite3")), database);
    ASSERT_TRUE(Run("wait-scene Menu")) << startFailure << seen.str();
    EXPECT_TRUE(Saw("Signed in (Guest) as Alex")) << seen.str();
}

TEST(DataFolderModeTest, ANewDataFolderIsTheUsersOnlyWhateverTheMask) {
    const testing_support::ScratchFolder scratch("private-folder");
    const mode_t mask = ::umask(0);
    const auto made = content::MakePrivateFolder(scratch.path() / "parent" / "data/");
    const auto again = content::MakePrivateFolder(scratch.path() / "parent" / "data");
    ::umask(mask);
    ASSERT_FALSE(made) << made.message();
    EXPECT_FALSE(again) << again.message();
    EXPECT_EQ(FileMode(scratch.path() / "parent" / "data"), 0700u);
    // A folder the user already has keeps the mode the user gave it.
    fs::permissions(scratch.path() / "parent" / "data", fs::perms(0750));
    EXPECT_FALSE(content::MakePrivateFolder(scratch.path() / "parent" / "data"));
    EXPECT_EQ(FileMode(scratch.path() / "parent" / "data"), 0750u);
    WriteText(scratch.path() / "file", "");
    EXPECT_EQ(content::MakePrivateFolder(scratch.path() / "file"), std::errc::not_a_directory);
    EXPECT_EQ(content::MakePrivateFolder(scratch.path() / "file" / "data"), std::errc::not_a_directory);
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
