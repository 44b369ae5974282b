#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::backend::service {

// A storage fault: the call is rolled back and answered as an internal error.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No room left on the disk for the database or its journal. Nothing is wrong with the file, and the change
// that needed the room was not made.
class DiskFullError : public StorageError {
public:
    static constexpr const char* kMessage = "the disk is full: free some space and start again";
    explicit DiskFullError(const std::string& detail = {})
        : StorageError(detail.empty() ? kMessage : std::string(kMessage) + " (" + detail + ")") {}
};

class Database;

// One prepared statement. Parameters are always bound, never spliced into the text.
class Statement {
public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::string_view value);
    Statement& Bind(int index, const std::string& value) { return Bind(index, std::string_view(value)); }
    Statement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }
    Statement& BindNull(int index);

    // Binds each argument in order, from index 1.
    template <class... Args>
    Statement& BindAll(const Args&... args) {
        int index = 1;
        (Bind(index++, args), ...);
        return *this;
    }

    // Advances to the next row; false when done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    void Reset();

    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;
    int ColumnCount() const;

private:
    Database* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// Whether the database file at `path` holds any player, read without a write. A missing or empty file holds
// none; a file that is not a readable database counts as holding players, since it may and only a sound one
// can say it does not.
bool DatabaseHoldsPlayers(const std::string& path);

// The service's SQLite connection (one thread at a time).
class Database {
public:
    // ":memory:" for an in-memory database. A new database file is created readable by the user only (SQLite
    // gives its journal files the same mode). A file that is not a sound database is refused with a
    // StorageError naming it as damaged, and left as it is; a disk without room for the journal is refused
    // with a DiskFullError, the file left as it is.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Exec(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(*this, sql); }
    std::int64_t Changes() const;

    int UserVersion();
    void SetUserVersion(int version);

    // A test hook, called at named points inside calls ("after-charge" ...), that may throw to simulate a
    // storage fault in the middle of a transaction.
    void SetFaultHook(std::function<void(std::string_view point)> hook) { faultHook_ = std::move(hook); }
    void FaultPoint(std::string_view point) {
        if (faultHook_) faultHook_(point);
    }

    sqlite3* handle() { return db_; }
    [[noreturn]] void Fail(std::string_view what);

private:
    // Runs an opening statement again while another connection holds the lock, up to the busy wait.
    void WhileLocked(const std::function<void()>& statement);
    // The last failure was another connection's lock, not a fault of the file.
    bool LastFailureWasLock() const;
    // Records the last failure; a full disk is thrown as such.
    void NoteFailure();
    bool LastFailureWasFullDisk() const;

    sqlite3* db_ = nullptr;
    int lastErrorCode_ = 0;
    int lastSystemErrno_ = 0;
    std::function<void(std::string_view)> faultHook_;
};

// BEGIN IMMEDIATE ... COMMIT; rolled back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Database& db_;
    bool open_ = true;
};

}  // namespace platform::backend::service
