#include "engine/storage/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* connection)
        : std::runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}

    // A full disk or a missing right says nothing against the file itself.
    bool BlamesTheFile() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string ColumnText(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(row.get(), column)};
}

void BindText(const Statement& statement, int index, const std::string& text) {
    sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

// Held for as long as the store is open. The system lets go of it however the process ends.
class Store::FolderLock {
public:
    explicit FolderLock(const std::string& dir) : file_(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (file_ < 0) throw std::runtime_error(fmt::format("cannot use the data folder {}", dir));
        if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
        close(file_);
        throw std::runtime_error(fmt::format("another copy of the game is using the save in {}", dir));
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(file_); }

private:
    int file_;
};

class Store::Database {
public:
    explicit Database(const std::string& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        connection_.reset(opened);
        if (result != SQLITE_OK) throw DatabaseError(opened);
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
        return {statement, sqlite3_finalize};
    }

    // True while there is another row.
    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
        return result == SQLITE_ROW;
    }

    void Run(const char* sql) { Step(Prepare(sql)); }
    void Rollback() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    [[noreturn]] void Fail() { throw DatabaseError(connection_.get()); }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

Store::Store(const std::string& dir) {
    std::error_code reportedByTheLock;
    fs::create_directories(dir, reportedByTheLock);
    lock_ = std::make_unique<FolderLock>(dir);

    const std::string file = fs::path(dir) / "store.sqlite3";
    try {
        Load(file);
    } catch (const DatabaseError& error) {
        if (!error.BlamesTheFile()) throw std::runtime_error(fmt::format("cannot open {}: {}", file, error.what()));
        MoveAside(file);
        Load(file);
    }
}

Store::~Store() = default;

void Store::Load(const std::string& file) {
    database_ = std::make_unique<Database>(file);
    database_->Run("PRAGMA journal_mode=WAL");
    database_->Run("PRAGMA synchronous=FULL");
    database_->Run("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");

    const Statement rows = database_->Prepare("SELECT key, value FROM entries");
    while (database_->Step(rows)) {
        Value& value = entries_[ColumnText(rows, 0)];
        if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER) {
            using Limits = std::numeric_limits<int>;
            value = static_cast<int>(
                std::clamp<sqlite3_int64>(sqlite3_column_int64(rows.get(), 1), Limits::min(), Limits::max()));
        } else {
            value = ColumnText(rows, 1);
        }
    }
}

void Store::MoveAside(const std::string& file) {
    int number = 1;
    do {
        movedAsideTo_ = fmt::format("{}.unreadable-{}", file, number++);
    } while (fs::exists(movedAsideTo_));

    // Before closing, which would fold the journal into the damaged file and delete it.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file + suffix)) fs::rename(file + suffix, movedAsideTo_ + suffix);
    }
    database_.reset();
    entries_.clear();
}

bool Store::HasInt(std::string_view key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && std::holds_alternative<int>(found->second);
}

bool Store::HasString(std::string_view key) const {
    return Has(key) && !HasInt(key);
}

int Store::GetInt(std::string_view key, int fallback) const {
    return HasInt(key) ? std::get<int>(entries_.find(key)->second) : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    return HasString(key) ? std::get<std::string>(entries_.find(key)->second) : std::string(fallback);
}

void Store::Set(std::string_view key, Value value) {
    const auto found = entries_.find(key);
    if (found != entries_.end() && found->second == value) return;
    entries_.insert_or_assign(std::string(key), std::move(value));
    unflushed_.emplace(key);
}

void Store::Delete(std::string_view key) {
    if (entries_.erase(std::string(key)) > 0) unflushed_.emplace(key);
}

bool Store::Flush() {
    if (unflushed_.empty()) return true;
    try {
        database_->Run("BEGIN IMMEDIATE");
        for (const std::string& key : unflushed_) {
            const auto entry = entries_.find(key);
            const bool deleted = entry == entries_.end();
            const Statement write = database_->Prepare(deleted ? "DELETE FROM entries WHERE key = ?1"
                                                               : "REPLACE INTO entries VALUES(?1, ?2)");
            BindText(write, 1, key);
            if (HasInt(key)) sqlite3_bind_int(write.get(), 2, std::get<int>(entry->second));
            if (HasString(key)) BindText(write, 2, std::get<std::string>(entry->second));
            database_->Step(write);
        }
        database_->Run("COMMIT");
    } catch (const DatabaseError& error) {
        Log::Error("saving failed, to be tried again: {}", error.what());
        database_->Rollback();
        return false;
    }
    unflushed_.clear();
    return true;
}

}  // namespace zentrix
