#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/credentials/CredentialStore.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using platform::credentials::CredentialStore;
using testing_support::ReadText;
using testing_support::WriteText;
using testing_support::FileMode;

constexpr char kSecret[] = "tok.secret-token-value";

class CredentialStoreTest : public testing_support::EngineTest {
protected:

    CredentialStore& store() { return runtime().System<CredentialStore>(); }
    fs::path File() const { return folder_ / "credentials.json"; }
    void UseFolder() { UseDataFolder(folder_); }
    bool LogHasSecret() {
        for (const auto& line : log().Lines())
            if (line.message.find("secret") != std::string::npos) return true;
        return false;
    }

    testing_support::ScratchFolder scratch_{"credentials-test"};
    const fs::path folder_ = scratch_.path();
};

TEST_F(CredentialStoreTest, InMemoryWithoutADataFolder) {
    EXPECT_EQ(&store(), &runtime().System<CredentialStore>());
    EXPECT_TRUE(store().Set("GuestToken", "g1"));
    EXPECT_TRUE(store().Set("GoogleToken", kSecret));
    EXPECT_TRUE(store().Set("GuestToken", "g2"));
    EXPECT_EQ(store().Get("GuestToken"), "g2");
    EXPECT_EQ(store().Get("FacebookAccessToken"), std::nullopt);
    EXPECT_EQ(store().Keys(), (std::vector<std::string>{"GoogleToken", "GuestToken"}));
    EXPECT_TRUE(store().Delete("GoogleToken"));
    EXPECT_TRUE(store().Delete("GoogleToken"));  // already gone
    EXPECT_EQ(store().Keys(), std::vector<std::string>{"GuestToken"});
    EXPECT_TRUE(store().Clear());
    EXPECT_TRUE(store().Keys().empty());
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(CredentialStoreTest, PersistsOwnerOnlyAcrossRestarts) {
    const mode_t previousMask = ::umask(0);  // the file must not rely on a strict umask
    // A file left world-readable (by hand, or an older build) is replaced by an owner-only one.
    WriteText(File(), R"({"FacebookAccessToken":"fb"})");
    fs::permissions(File(), fs::perms(0644));
    UseFolder();
    EXPECT_EQ(store().Get("FacebookAccessToken"), "fb");
    EXPECT_TRUE(store().Set("GoogleToken", kSecret));
    EXPECT_TRUE(store().Set("GuestToken", "guest"));
    ::umask(previousMask);
    EXPECT_EQ(FileMode(File()), 0600u);

    RestartRuntime();
    EXPECT_EQ(store().Get("GoogleToken"), kSecret);
    EXPECT_EQ(store().Keys(), (std::vector<std::string>{"FacebookAccessToken", "GoogleToken", "GuestToken"}));
    EXPECT_TRUE(store().Delete("FacebookAccessToken"));

    RestartRuntime();
    EXPECT_EQ(store().Keys(), (std::vector<std::string>{"GoogleToken", "GuestToken"}));
    EXPECT_TRUE(store().Clear());

    RestartRuntime();
    EXPECT_TRUE(store().Keys().empty());
    // No temporary is left behind, and no secret went to the preferences.
    for (const auto& entry : fs::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "credentials.json" || name == "prefs.json") << name;
        if (name == "prefs.json") {
            EXPECT_EQ(ReadText(entry.path()).find(kSecret), std::string::npos);
        }
    }
    EXPECT_FALSE(LogHasSecret());
}

TEST_F(CredentialStoreTest, CorruptFileIsLoggedWithoutItsValuesNamingWhatWasLost) {
    const struct {
        std::string text;
        std::vector<std::string> kept;
        std::string lost;
    } cases[] = {
        {"not json secret", {}, "lost: every entry"},
        {R"({"GoogleToken": "tok.secret-token-val)", {}, "lost: every entry"},
        {R"(["secret"])", {}, "lost: every entry"},
        {R"({"GoogleToken": 5, "FacebookAccessToken": [], "GuestToken": "secret"})", {"GuestToken"},
         "starting without FacebookAccessToken, GoogleToken"},
        {"", {}, "lost: every entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log().Clear();
        WriteText(File(), c.text);
        UseFolder();
        EXPECT_EQ(store().Keys(), c.kept);
        EXPECT_TRUE(log().Contains("credentials.json is corrupt"));
        EXPECT_TRUE(log().Contains(c.lost)) << c.lost;
        EXPECT_FALSE(LogHasSecret());
        // The store is usable and its next save replaces the damaged file.
        ASSERT_TRUE(store().Set("GoogleToken", "g"));
        RestartRuntime();
        EXPECT_EQ(store().Get("GoogleToken"), "g");
    }
}

TEST_F(CredentialStoreTest, AFailedWriteChangesNothing) {
    UseFolder();
    ASSERT_TRUE(store().Set("GoogleToken", "old"));
    const std::string saved = ReadText(File());

    store().FailNextWrite();
    EXPECT_FALSE(store().Set("GoogleToken", "new"));
    EXPECT_EQ(store().Get("GoogleToken"), "old");
    EXPECT_EQ(ReadText(File()), saved);
    store().FailNextWrite();
    EXPECT_FALSE(store().Delete("GoogleToken"));
    store().FailNextWrite();
    EXPECT_FALSE(store().Clear());
    EXPECT_EQ(store().Get("GoogleToken"), "old");
    EXPECT_EQ(ReadText(File()), saved);

    // Only the next write fails.
    EXPECT_TRUE(store().Set("GoogleToken", "new"));
    RestartRuntime();
    EXPECT_EQ(store().Get("GoogleToken"), "new");

    // A real write failure: the file's place is taken by a folder the rename cannot replace.
    fs::remove(File());
    fs::create_directory(File());
    WriteText(File() / "keep", "x");
    RestartRuntime();
    EXPECT_TRUE(log().Contains("CredentialStore"));
    EXPECT_FALSE(store().Set("GuestToken", kSecret));
    EXPECT_EQ(store().Get("GuestToken"), std::nullopt);
    EXPECT_FALSE(LogHasSecret());
    for (const auto& entry : fs::directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename().string().find("credentials.json.tmp"), std::string::npos) << entry.path();
}

}  // namespace
