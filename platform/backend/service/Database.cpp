#include "platform/backend/service/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <string>

namespace platform::backend::service {

namespace {

constexpr mode_t kOwnerOnly = 0600;
// How long a statement waits for another connection's lock before it fails: calls from several games on one
// database take their turns within it.
constexpr int kBusyWaitMs = 5000;

// SQLite would create the file with the process's default mode; the database holds every account.
void CreateOwnerOnly(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) {
        if (errno == EEXIST) return;
        throw StorageError("cannot create the backend database " + path + ": " + std::strerror(errno));
    }
    const bool ok = ::fchmod(fd, kOwnerOnly) == 0;
    const int error = errno;
    ::close(fd);
    if (!ok) throw StorageError("cannot set the permissions of " + path + ": " + std::strerror(error));
}

}  // namespace

bool DatabaseHoldsPlayers(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || info.st_size == 0) return false;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return true;
    }
    sqlite3_stmt* statement = nullptr;
    bool holds = true;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM players LIMIT 1", -1, &statement, nullptr) == SQLITE_OK) {
        const int step = sqlite3_step(statement);
        holds = step != SQLITE_DONE;
    } else if (std::string(sqlite3_errmsg(db)).starts_with("no such table")) {
        holds = false;  // a database without the schema yet
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return holds;
}

Database::Database(const std::string& path) {
    const bool inMemory = path == ":memory:";
    if (!inMemory) CreateOwnerOnly(path);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StorageError("cannot open the backend database: " + message);
    }
    bool damaged = false;
    try {
        sqlite3_busy_timeout(db_, kBusyWaitMs);
        Exec("PRAGMA foreign_keys=ON");
        if (!inMemory) {
            // Reading the header and every page before anything is written: a damaged file (cut short,
            // overwritten) is refused here, untouched, rather than failing calls one by one later.
            std::string verdict = "no answer";
            WhileLocked([&] {
                Statement check(*this, "PRAGMA quick_check");
                if (check.Step()) verdict = check.Text(0);
            });
            if (verdict != "ok") {
                damaged = true;
                throw StorageError(verdict);
            }
            WhileLocked([&] { Exec("PRAGMA journal_mode=WAL"); });
            Exec("PRAGMA synchronous=FULL");
        }
    } catch (const StorageError& failure) {
        // Only what the file holds makes it damaged: a lock, a full disk or a refused read leave it sound, and
        // a player told it is damaged may delete the account with it.
        const bool locked = LastFailureWasLock();
        const bool full = LastFailureWasFullDisk();
        damaged = damaged || lastErrorCode_ == SQLITE_CORRUPT || lastErrorCode_ == SQLITE_NOTADB;
        sqlite3_close(db_);
        db_ = nullptr;
        if (locked) throw StorageError("the backend database " + path + " stayed locked by another process");
        if (full) throw DiskFullError("the backend database " + path + " cannot be opened");
        if (damaged) throw StorageError("the backend database " + path + " is damaged (" + failure.what() + ")");
        throw StorageError("the backend database " + path + " cannot be opened (" + failure.what() + ")");
    }
}

Database::~Database() { sqlite3_close(db_); }

void Database::NoteFailure() {
    lastErrorCode_ = sqlite3_errcode(db_);
    lastSystemErrno_ = sqlite3_system_errno(db_);
    if (LastFailureWasFullDisk()) throw DiskFullError();
}

void Database::Fail(std::string_view what) {
    NoteFailure();
    throw StorageError(std::string(what) + ": " + sqlite3_errmsg(db_));
}

bool Database::LastFailureWasLock() const { return lastErrorCode_ == SQLITE_BUSY || lastErrorCode_ == SQLITE_LOCKED; }

// SQLite says "full" when a write finds no room; a failed write of a journal can come back as an I/O error
// that only the system's reason tells apart.
bool Database::LastFailureWasFullDisk() const {
    return lastErrorCode_ == SQLITE_FULL ||
           (lastErrorCode_ == SQLITE_IOERR && (lastSystemErrno_ == ENOSPC || lastSystemErrno_ == EDQUOT));
}

// SQLite does not call the busy handler everywhere: reading a new file while another connection switches it
// to WAL, or switching it at the same time, answers "locked" at once. Games opening one fresh backend folder
// together meet exactly that, so these statements wait for the lock as long as calls do.
void Database::WhileLocked(const std::function<void()>& statement) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyWaitMs);
    for (;;) {
        try {
            statement();
            return;
        } catch (const StorageError&) {
            if (!LastFailureWasLock() || std::chrono::steady_clock::now() >= deadline) throw;
        }
        // SQLite's own busy handler waits the same way: there is no notice to wait on when a lock goes.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void Database::Exec(std::string_view sql) {
    char* error = nullptr;
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        NoteFailure();
        throw StorageError("storage statement failed: " + message);
    }
}

std::int64_t Database::Changes() const { return sqlite3_changes(db_); }

int Database::UserVersion() {
    Statement statement(*this, "PRAGMA user_version");
    return statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
}

void Database::SetUserVersion(int version) { Exec("PRAGMA user_version=" + std::to_string(version)); }

Statement::Statement(Database& db, std::string_view sql) : db_(&db) {
    if (sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        db.Fail("cannot prepare a storage statement");
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement::Statement(Statement&& other) noexcept : db_(other.db_), statement_(other.statement_) {
    other.statement_ = nullptr;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) db_->Fail("bind");
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) db_->Fail("bind");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    if (sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        db_->Fail("bind");
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) db_->Fail("bind");
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    db_->Fail("storage step failed");
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }
double Statement::Real(int column) const { return sqlite3_column_double(statement_, column); }
int Statement::ColumnCount() const { return sqlite3_column_count(statement_); }
bool Statement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

Transaction::Transaction(Database& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (!open_) return;
    try {
        db_.Exec("ROLLBACK");
    } catch (...) {
        // A failed rollback leaves SQLite to roll back when the connection closes.
    }
}

void Transaction::Commit() {
    db_.Exec("COMMIT");
    open_ = false;
}

}  // namespace platform::backend::service
