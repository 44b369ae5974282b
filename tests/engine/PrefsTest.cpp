/*
 * Checks a store of int, float and string preferences that lives in memory and is saved as
 * prefs.json in a folder. Tests set values, close and reopen the store, and look at what came
 * back, or they put a damaged file in place first and look at what is salvaged. The store is
 * static and so shared by all tests; the fixture closes it before and after each one. A log
 * capture shows which problems are reported and how often.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogType;
using engine::Prefs;
using testing_support::ReadText;
using testing_support::WriteText;

class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() {
        Prefs::Close();
    }
    ~PrefsTest() override {
        // This runs before the members are destroyed, so the store is closed while the scratch
        // folder object still exists.
        Prefs::Close();
    }

    fs::path File() const { return folder_ / "prefs.json"; }
    // Stands for quitting and starting again. Close saves pending changes, so tests may call this
    // without a Flush.
    void Restart() {
        Prefs::Close();
        Prefs::Open(folder_);
    }

    testing_support::ScratchFolder scratch_{"prefs-test"};
    // Must be declared after scratch_, because members are initialised in the order of
    // declaration.
    const fs::path folder_ = scratch_.path();
    LogCapture log_;
};

TEST_F(PrefsTest, ValuesKeepTheirTypeAcrossARestart) {
    Prefs::Open(folder_);
    Prefs::SetInt("int", -42);
    Prefs::SetInt("intMax", std::numeric_limits<int>::max());
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetFloat("negZero", -0.f);
    // JSON has no number for infinity or NaN, so these two values need a form of their own in the
    // file.
    Prefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetString("text", "quote \" slash \\ newline \n caf\xC3\xA9");
    Prefs::SetString("empty", "");
    Prefs::SetString("", "empty key");
    Prefs::SetInt("retyped", 5);
    // A key holds one value of one type. This replaces the int, so GetInt on the same key later
    // gives its default of 7.
    Prefs::SetString("retyped", "now text");
    Restart();

    EXPECT_EQ(Prefs::GetInt("int"), -42);
    EXPECT_EQ(Prefs::GetInt("intMax"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    // -0 equals 0, so only the sign bit tells them apart. The positive default makes a missing key
    // fail as well.
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("negZero", 1.f)));
    EXPECT_EQ(Prefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetString("text"), "quote \" slash \\ newline \n caf\xC3\xA9");
    EXPECT_TRUE(Prefs::Has("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
    EXPECT_EQ(Prefs::GetString(""), "empty key");
    EXPECT_EQ(Prefs::GetString("retyped"), "now text");
    EXPECT_EQ(Prefs::GetInt("retyped", 7), 7);

    // Another type, or no key at all, reads the caller's default.
    EXPECT_EQ(Prefs::GetFloat("int", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("int", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("float", 9), 9);
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetFloat("missing"), 0.f);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_FALSE(Prefs::Has("missing"));
    EXPECT_EQ(log_.Count("", LogType::Error), 0);
}

TEST_F(PrefsTest, RemoveAndClearAreSaved) {
    Prefs::Open(folder_);
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    // Puts both keys into the file first, so the removal has to change something already saved.
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Remove("a");
    Restart();
    EXPECT_FALSE(Prefs::Has("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    Prefs::Clear();
    Restart();
    EXPECT_FALSE(Prefs::Has("b"));
}

TEST_F(PrefsTest, FrameFlushWritesOnlyPendingChanges) {
    Prefs::Open(folder_);
    // Opening alone leaves nothing pending, so no file may appear.
    Prefs::FlushIfChanged();
    EXPECT_FALSE(fs::exists(File()));

    Prefs::SetString("name", "driver");
    Prefs::FlushIfChanged();
    ASSERT_TRUE(fs::exists(File()));
    // The file has one section per type, with the keys inside it.
    EXPECT_EQ(nlohmann::json::parse(ReadText(File()))["strings"]["name"], "driver");
}

TEST_F(PrefsTest, InterruptedWriteLeavesThePreviousFile) {
    Prefs::Open(folder_);
    Prefs::SetInt("coins", 100);
    ASSERT_TRUE(Prefs::Flush());
    const std::string before = ReadText(File());

    Prefs::SetInt("coins", 999);
    // The next write stops after filling the temporary file and before it takes the place of
    // prefs.json, so the old content must stay whole.
    Prefs::Test::InterruptNextWriteBeforeRename();
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(ReadText(File()), before);
    EXPECT_TRUE(fs::exists(folder_ / "prefs.json.tmp"));

    // The "crashed" run is gone; the next one reads what was last saved and can save again over the leftover.
    Prefs::Open(folder_);
    // The store was opened again without Close, because Close would have saved the pending 999.
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    Prefs::SetInt("coins", 150);
    ASSERT_TRUE(Prefs::Flush());
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 150);
    EXPECT_EQ(log_.Count("", LogType::Error), 0);
}

TEST_F(PrefsTest, UnusableFileStartsEmptyWithAnErrorNamingIt) {
    using namespace std::string_view_literals;
    struct Case {
        const char* name;
        // A view with its own length, because the binary case begins with a zero byte and would
        // count as empty if read as a C string.
        std::string_view contents;
        bool folder = false;  // make prefs.json a folder, so it cannot be read
    };
    const Case cases[] = {
        {"truncated", "{\"ints\": {\"a\": 1"sv},
        {"not an object", "[1, 2, 3]"sv},
        {"empty", ""sv},
        {"binary", "\x00\xff\xfe garbage"sv},
        {"unreadable", ""sv, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::Close();
        // Clears away the previous case's file; a folder could not be created under a name that is
        // still taken.
        fs::remove_all(File());
        if (c.folder) {
            fs::create_directory(File());
        } else {
            WriteText(File(), std::string(c.contents));
        }
        log_.Clear();

        Prefs::Open(folder_);
        EXPECT_FALSE(Prefs::Has("a"));
        EXPECT_EQ(log_.Count(File().string(), LogType::Error), 1);
    }
}

TEST_F(PrefsTest, CorruptFileIsReplacedByTheNextSave) {
    WriteText(File(), "{not json");
    Prefs::Open(folder_);
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Flush());
    // Drops the error from opening the corrupt file, so the last check covers only the reopening.
    log_.Clear();
    Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_EQ(log_.Count("", LogType::Error), 0);
}

TEST_F(PrefsTest, BadEntriesAreSkippedAndTheRestLoads) {
    // An int ends at 2147483647, so 3000000000 does not fit, nor does its negative; 1e300 is
    // beyond the float limit of about 3.4e38. The whole number 2 is fine as a float.
    WriteText(File(), R"({
        "ints": {"good": 7, "text": "x", "fraction": 1.5, "huge": 3000000000, "tiny": -3000000000},
        "floats": {"ok": 2, "outOfRange": 1e300, "word": "fast"},
        "strings": {"s": "fine", "number": 5, "good": "duplicate"},
        "unknown": {"ignored": 1}
    })");
    Prefs::Open(folder_);

    EXPECT_EQ(Prefs::GetInt("good"), 7);
    EXPECT_EQ(Prefs::GetFloat("ok"), 2.f);
    EXPECT_EQ(Prefs::GetString("s"), "fine");
    for (const char* skipped : {"text", "fraction", "huge", "tiny", "outOfRange", "word", "number"}) {
        EXPECT_FALSE(Prefs::Has(skipped)) << skipped;
        EXPECT_EQ(log_.Count(std::string("\"") + skipped + "\"", LogType::Error), 1) << skipped;
    }
    // Keys are shared between the types: the int "good" stays at 7, and the string of the same
    // name is reported once and dropped.
    EXPECT_EQ(log_.Count("\"good\"", LogType::Error), 1);
}

TEST_F(PrefsTest, FailedWriteIsReportedAndRetried) {
    // A regular file where the data folder should be: nothing can be written until it is gone.
    const fs::path blocked = folder_ / "data";
    WriteText(blocked, "in the way");
    Prefs::Open(blocked);
    Prefs::SetInt("level", 3);

    EXPECT_FALSE(Prefs::Flush());
    // The change stays pending, but later frames must not fill the log with the same error.
    for (int frame = 0; frame < 5; ++frame) Prefs::FlushIfChanged();
    EXPECT_EQ(log_.Count("could not save", LogType::Error), 1);

    // The blocking file is gone, yet no folder exists in its place, so saving also has to create
    // it.
    fs::remove(blocked);
    Prefs::FlushIfChanged();
    Prefs::Close();
    Prefs::Open(blocked);
    EXPECT_EQ(Prefs::GetInt("level"), 3);
}

TEST_F(PrefsTest, InvalidUtf8IsRefusedAndDoesNotBlockSaving) {
    Prefs::Open(folder_);
    // The byte FF never occurs in UTF-8, and C3 on its own lacks the byte that must follow. One
    // sits in a value and one in a key, hence two errors.
    Prefs::SetString("bad", "\xff\xfe");
    Prefs::SetInt("\xc3", 1);
    Prefs::SetInt("good", 1);
    EXPECT_EQ(log_.Count("not valid UTF-8", LogType::Error), 2);
    EXPECT_FALSE(Prefs::Has("bad"));
    EXPECT_TRUE(Prefs::Flush());
    Restart();
    EXPECT_EQ(Prefs::GetInt("good"), 1);
}

TEST_F(PrefsTest, InMemoryStoreWritesNothing) {
    Prefs::SetInt("a", 1);
    // The store was not opened on a folder, and having nowhere to write counts as success.
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    Prefs::Close();
    EXPECT_FALSE(Prefs::Has("a"));
    EXPECT_TRUE(fs::is_empty(folder_));
}

}  // namespace
