/*
 * Checks how the database wrapper names its failures on open and on write, and that a failure
 * leaves the stored data alone. FullDisk makes the system answer as a full disk would, in two
 * ways: as plainly full, or as an I/O error caused by lack of space. Both must come out as
 * DiskFullError, while the word "damaged" is kept for files that are not sound databases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/backend/service/Database.h"
#include "support/Files.h"
#include "support/backend/FullDisk.h"

namespace {

using backend_testing::FullDisk;
using platform::backend::service::Database;
using platform::backend::service::DiskFullError;
using platform::backend::service::StorageError;
namespace fs = std::filesystem;

// A database file with one row, closed.
void MakeSound(const std::string& path) {
    // Closed at the end of the function, so the callers can read, cut or reopen the file.
    Database db(path);
    db.Exec("CREATE TABLE kept(value TEXT)");
    db.Exec("INSERT INTO kept VALUES('first')");
}

// Why an open was refused, or "opened".
std::string OpenOutcome(const std::string& path) {
    // Handlers are tried in order, so the full disk comes first and keeps its own prefix even
    // where StorageError would match it too.
    try {
        Database db(path);
        return "opened";
    } catch (const DiskFullError& failure) {
        return std::string("full: ") + failure.what();
    } catch (const StorageError& failure) {
        return failure.what();
    }
}

TEST(DatabaseTest, OnlyAFileThatIsNotASoundDatabaseIsCalledDamaged) {
    const testing_support::ScratchFolder folder("database-open");
    const std::string path = (folder.path() / "backend.sqlite3").string();
    // An existing sound file opens even on a full disk; creating a new one does not. The file cut
    // short keeps its first half, and so SQLite's header, which means a look at the header alone
    // would not find the damage.
    const struct {
        const char* name;
        std::function<void()> prepare;
        bool fullDisk;
        FullDisk::Answer answer;
        std::string outcome;
    } cases[] = {
        {"a new file on a full disk", [] {}, true, FullDisk::Answer::Full,
         "full: the disk is full: free some space and start again (the backend database " + path +
             " cannot be opened)"},
        {"a new file, no space as an I/O error", [] {}, true, FullDisk::Answer::NoSpaceError,
         "full: the disk is full: free some space and start again (the backend database " + path +
             " cannot be opened)"},
        {"a sound file on a full disk", [&] { MakeSound(path); }, true, FullDisk::Answer::Full, "opened"},
        {"a file cut short", [&] {
             MakeSound(path);
             const std::string bytes = testing_support::ReadText(path);
             testing_support::WriteText(path, bytes.substr(0, bytes.size() / 2));
         },
         false, FullDisk::Answer::Full, "the backend database " + path + " is damaged"},
        {"a file of noise", [&] { testing_support::WriteText(path, std::string(8192, '\x5a')); }, false,
         FullDisk::Answer::Full, "the backend database " + path + " is damaged"},
        {"a folder in its place", [&] { fs::create_directory(path); }, false, FullDisk::Answer::Full,
         "cannot open the backend database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases leave a file or a folder at the path, so each starts from an empty one.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        c.prepare();
        // A missing file counts as empty text, so if a failed open creates one, it must have no
        // content.
        const std::string before = fs::is_regular_file(path) ? testing_support::ReadText(path) : "";
        std::string outcome;
        {
            // The block ends the full disk before the file is read again.
            FullDisk disk(c.fullDisk, c.answer);
            outcome = OpenOutcome(path);
        }
        // Compared as a beginning, because the message for the folder case goes on after the
        // expected text. The whole outcome is printed on failure.
        EXPECT_EQ(outcome.substr(0, c.outcome.size()), c.outcome) << outcome;
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(testing_support::ReadText(path), before) << "the file is left as it is";
        }
    }
}

// A change that finds no room is refused as a full disk, and the database keeps what it held.
TEST(DatabaseTest, AWriteThatFindsNoRoomIsAFullDiskAndChangesNothing) {
    const testing_support::ScratchFolder folder("database-full");
    const std::string path = (folder.path() / "backend.sqlite3").string();
    MakeSound(path);
    // The file is not made anew for the second answer, so the first round must leave it whole.
    for (const auto answer : {FullDisk::Answer::Full, FullDisk::Answer::NoSpaceError}) {
        {
            FullDisk disk(false, answer);
            Database db(path);
            // A cache of one page spills to the journal inside the statement, where SQLite keeps the
            // system's reason of an I/O error.
            db.Exec("PRAGMA cache_size=1");
            // Filled after the open, so that the failure falls in the insert. Its 50 rows of 4000
            // digits, about 200 KB, cannot stay in a one-page cache.
            disk.Fill();
            EXPECT_THROW(
                {
                    platform::backend::service::Transaction transaction(db);
                    db.Exec("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 50) "
                            "INSERT INTO kept SELECT printf('%.4000d', v) FROM n");
                    transaction.Commit();
                },
                DiskFullError);
            // Proves that FullDisk turned something away, so the exception has the expected cause.
            EXPECT_GT(disk.refused(), 0);
        }
        // Opened anew to see what the file holds, not what the failed connection remembered. A
        // leftover row would raise the count and, starting with a digit, sort before "first".
        Database db(path);
        auto rows = db.Prepare("SELECT count(*), min(value) FROM kept");
        ASSERT_TRUE(rows.Step());
        EXPECT_EQ(rows.Int(0), 1);
        EXPECT_EQ(rows.Text(1), "first");
    }
}

}  // namespace
