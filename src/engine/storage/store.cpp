#include "engine/storage/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/journal_check.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;

// As SQLite keeps it, whether written with IF NOT EXISTS or not.
constexpr std::string_view kEntriesTable = "CREATE TABLE entries(key TEXT PRIMARY KEY, value)";
constexpr std::string_view kEntriesIndex = "sqlite_autoindex_entries_1";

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

std::int32_t NewStoreNumber() {
    std::random_device random;
    std::uniform_int_distribution<std::int32_t> numbers(1, std::numeric_limits<std::int32_t>::max());
    return numbers(random);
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
    enum class Shape { Empty, Ours, Foreign };

    explicit Database(const std::string& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        connection_.reset(opened);
        if (result != SQLITE_OK) throw DatabaseError(opened);
    }

    // A copy of a file's bytes in memory, read without the file's journal.
    struct Image {
        std::string bytes;
    };
    explicit Database(Image image) : Database(":memory:") {
        if (image.bytes.size() > 19) image.bytes[18] = image.bytes[19] = 1;  // marks it as having no journal
        const auto size = static_cast<sqlite3_int64>(image.bytes.size());
        auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size)));
        if (!copy) throw std::bad_alloc();
        std::memcpy(copy, image.bytes.data(), image.bytes.size());
        constexpr unsigned kFlags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY;
        if (sqlite3_deserialize(connection_.get(), "main", copy, size, size, kFlags) != SQLITE_OK) Fail();
    }

    // The system would not let the player write the file, and SQLite opened it for reading only.
    bool ReadOnly() { return sqlite3_db_readonly(connection_.get(), "main") == 1; }

    Statement Prepare(std::string_view sql) {
        sqlite3_stmt* statement = nullptr;
        const auto size = static_cast<int>(sql.size());
        if (sqlite3_prepare_v2(connection_.get(), sql.data(), size, &statement, nullptr) != SQLITE_OK) Fail();
        return {statement, sqlite3_finalize};
    }

    // True while there is another row.
    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
        return result == SQLITE_ROW;
    }

    void Run(std::string_view sql) { Step(Prepare(sql)); }
    void Rollback() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    int Number() {
        const Statement number = Prepare("PRAGMA user_version");
        Step(number);
        return sqlite3_column_int(number.get(), 0);
    }

    // Whether the tables are those of a store.
    Shape ShapeOf() {
        const Statement schema = Prepare("SELECT type, name, sql FROM sqlite_schema");
        int ours = 0;
        int others = 0;
        while (Step(schema)) {
            const std::string type = ColumnText(schema, 0);
            const std::string name = ColumnText(schema, 1);
            const std::string sql = ColumnText(schema, 2);
            const bool table = type == "table" && name == "entries" && sql == kEntriesTable;
            const bool index = type == "index" && name == kEntriesIndex && sql.empty();
            ++(table || index ? ours : others);
        }
        if (ours + others == 0) return Shape::Empty;
        return ours == 2 && others == 0 ? Shape::Ours : Shape::Foreign;
    }

    // The first fault that SQLite's own check finds; empty if there is none.
    std::string Fault() {
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        Step(check);
        std::string verdict = ColumnText(check, 0);
        if (verdict == "ok") return {};
        // It may begin with a line naming the database, which says nothing here.
        if (const std::size_t end = verdict.rfind('\n'); end != verdict.npos) verdict.erase(0, end + 1);
        return verdict;
    }

    // The file was deleted or renamed while open.
    bool HasMoved() {
        int moved = 0;
        sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
        return moved != 0;
    }

    // Folds the journal into the file. The next transaction writes it again from its start.
    void Checkpoint() { Run("PRAGMA wal_checkpoint(PASSIVE)"); }
    // And empties it, which gives its room on the disk back.
    void EmptyJournal() { Run("PRAGMA wal_checkpoint(TRUNCATE)"); }

    // Closing would fold the journal into the file, and delete it.
    void KeepJournalOnClose() { sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

private:
    [[noreturn]] void Fail() { throw DatabaseError(connection_.get()); }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

Store::Store(const std::string& dir) : file_(fs::path(dir) / "store.sqlite3") {
    std::error_code reportedByTheLock;
    fs::create_directories(dir, reportedByTheLock);
    lock_ = std::make_unique<FolderLock>(dir);

    std::string why;
    try {
        why = Open();
    } catch (const DatabaseError& error) {
        if (error.code == SQLITE_READONLY)
            throw std::runtime_error(fmt::format("the save {} may not be written", Unwritable()));
        if (!error.BlamesTheFile()) throw std::runtime_error(fmt::format("cannot open {}: {}", file_, error.what()));
        why = "could not be read";
        entries_.clear();
    }
    if (why.empty()) return;

    Replace();
    std::string carried = "the game starts fresh";
    if (!entries_.empty())
        carried = fmt::format("its {} entries that still read back go into a fresh one", entries_.size());
    mishap_ = fmt::format("the save {}; it is kept as {}, and {}", why, movedAsideTo_, carried);
    Flush();
}

Store::~Store() = default;

// Returns why the file cannot stay in use, with what of it still reads back in `entries_`; empty if it can.
std::string Store::Open() {
    database_ = std::make_unique<Database>(file_);
    if (database_->ReadOnly()) throw std::runtime_error(fmt::format("the save {} may not be written", file_));
    if (HasForeignJournal(file_)) {
        Database copy(Database::Image{FileBytes(file_)});
        if (copy.ShapeOf() == Database::Shape::Ours) ReadEntries(copy, true);
        return "has another save's journal beside it";
    }

    switch (database_->ShapeOf()) {
        case Database::Shape::Empty: Begin(); return {};
        case Database::Shape::Foreign: return "is another program's database";
        case Database::Shape::Ours: break;
    }
    std::string fault;
    try {
        fault = database_->Fault();
        if (fault.empty()) ReadEntries(*database_, false);
    } catch (const DatabaseError& error) {
        if (!error.BlamesTheFile()) throw;
        fault = error.what();
    }
    if (fault.empty()) {
        Begin();
        return {};
    }
    ReadEntries(*database_, true);
    return fmt::format("is damaged ({})", fault);
}

void Store::ReadEntries(Database& database, bool damaged) {
    entries_.clear();
    const auto read = [this](const Statement& row, int column) {
        Value& value = entries_[ColumnText(row, column)];
        if (sqlite3_column_type(row.get(), column + 1) == SQLITE_INTEGER) {
            using Limits = std::numeric_limits<int>;
            value = static_cast<int>(
                std::clamp<sqlite3_int64>(sqlite3_column_int64(row.get(), column + 1), Limits::min(), Limits::max()));
        } else {
            value = ColumnText(row, column + 1);
        }
    };
    if (!damaged) {
        const Statement rows = database.Prepare("SELECT key, value FROM entries");
        while (database.Step(rows)) read(rows, 0);
        return;
    }

    // Row by row, so that a damaged value costs only itself, and a damaged page of the table only the rows on it.
    // The index plays no part.
    std::set<sqlite3_int64> ids;
    for (const char* order : {"ASC", "DESC"}) {
        try {
            const Statement rows =
                database.Prepare(fmt::format("SELECT rowid FROM entries NOT INDEXED ORDER BY rowid {}", order));
            while (database.Step(rows)) ids.insert(sqlite3_column_int64(rows.get(), 0));
        } catch (const DatabaseError&) {
        }
    }
    for (const sqlite3_int64 id : ids) {
        try {
            const Statement row = database.Prepare("SELECT key, value FROM entries NOT INDEXED WHERE rowid = ?1");
            sqlite3_bind_int64(row.get(), 1, id);
            if (database.Step(row)) read(row, 0);
        } catch (const DatabaseError&) {
        }
    }
}

// Readies a sound or an empty file, and proves that the file and its journal take writes: a journal that may not be
// written would otherwise be found only when the first won map failed to be saved.
void Store::Begin() {
    database_->Run("PRAGMA journal_mode=WAL");
    database_->Run("PRAGMA synchronous=FULL");
    // A journal that a large flush grew is cut back when the next one begins.
    database_->Run("PRAGMA journal_size_limit=0");
    database_->Run("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
    number_ = database_->Number();
    if (number_ == 0) number_ = NewStoreNumber();
    // Into the file itself at once, where the next opening compares the journal with it.
    Commit([] {});
    database_->EmptyJournal();
}

// The first of the store's files that is there and may not be written; the store itself if none is.
std::string Store::Unwritable() const {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = file_ + suffix;
        if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0) return file;
    }
    return file_;
}

// Moves the file aside and starts a fresh one, which every entry in memory is to be written into.
void Store::Replace() {
    MoveAside();
    Reopen();
}

// A fresh file at the store's place, into which every entry in memory is to be written.
void Store::Reopen() {
    if (const std::string dir = fs::path(file_).parent_path(); !fs::exists(dir)) {
        fs::create_directories(dir);
        lock_ = std::make_unique<FolderLock>(dir);
    }
    auto fresh = std::make_unique<Database>(file_);
    database_.swap(fresh);
    try {
        Begin();
    } catch (const DatabaseError&) {
        database_.reset();
        throw;
    }
    for (const auto& [key, value] : entries_) unflushed_.insert(key);
}

void Store::MoveAside() {
    int number = 1;
    do {
        movedAsideTo_ = fmt::format("{}.unreadable-{}", file_, number++);
    } while (fs::exists(movedAsideTo_));

    // Before closing, which would otherwise touch them.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file_ + suffix)) fs::rename(file_ + suffix, movedAsideTo_ + suffix);
    }
    if (database_) database_->KeepJournalOnClose();
    database_.reset();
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
        try {
            Write();
        } catch (const DatabaseError& error) {
            if (error.code == SQLITE_FULL && database_) {
                // The journal may hold the room that the store needs.
                database_->EmptyJournal();
                Write();
                return true;
            }
            if (!error.BlamesTheFile()) throw;
            Replace();
            Log::Error(
                "the save was found damaged when saving ({}); it is kept as {}, and a fresh one holds every entry",
                error.what(), movedAsideTo_);
            Write();
        }
    } catch (const std::exception& error) {
        Log::Error("saving failed, to be tried again: {}", error.what());
        if (!std::exchange(failedBefore_, true)) failureNotice_ = true;
        return false;
    }
    return true;
}

// All unflushed writes in one transaction, or none of them.
void Store::Write() {
    // SQLite would go on writing into a file that is no longer there.
    if (database_ && database_->HasMoved()) {
        Log::Error("the save is gone from {}; it is written anew from memory", file_);
        database_->KeepJournalOnClose();
        database_.reset();
    }
    if (!database_) Reopen();
    Commit([this] {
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
    });
    unflushed_.clear();

    // Left to itself, SQLite lets the journal grow to some megabytes, which a nearly full disk may not have room
    // for; folded in after each flush, it holds one flush at most. What is committed is safe in the journal until
    // the next flush tries again.
    try {
        database_->Checkpoint();
    } catch (const DatabaseError& error) {
        Log::Warning("the save's journal could not be folded into it: {}", error.what());
    }
}

// One transaction, or none of it.
void Store::Commit(const std::function<void()>& writes) {
    try {
        database_->Run("BEGIN IMMEDIATE");
        // Also puts page 1 into every transaction, which tells this store's journal from another's.
        database_->Run(fmt::format("PRAGMA user_version = {}", number_));
        writes();
        database_->Run("COMMIT");
    } catch (const DatabaseError&) {
        database_->Rollback();
        throw;
    }
}

}  // namespace zentrix
