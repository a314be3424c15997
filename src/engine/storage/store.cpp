#include "engine/storage/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/journal_check.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;

// As SQLite keeps it, whether written with IF NOT EXISTS or not.
constexpr std::string_view kEntriesTable = "CREATE TABLE entries(key TEXT PRIMARY KEY, value)";
constexpr std::string_view kEntriesIndex = "sqlite_autoindex_entries_1";

// The room that the journal keeps on the disk between flushes: twelve pages, where a won map's flush writes seven to
// nine, and the largest flush of a whole campaign eleven.
constexpr sqlite3_int64 kJournalRoom = 32 + 12 * (24 + 4096);
// How long the opening waits for another program's transaction on the store to end.
constexpr int kWaitMs = 3000;

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* connection)
        : std::runtime_error(sqlite3_errmsg(connection)),
          code(sqlite3_errcode(connection)),
          systemError(sqlite3_system_errno(connection)) {}

    // A full disk or a missing right says nothing against the file itself.
    bool BlamesTheFile() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
    int systemError;  // what the system said when the last of its calls failed
};

// The disk has no room, which may come back. SQLite says so of a write; of the journal's index, which it makes room
// for by writing, and of a sync, it says only that the call failed.
bool NoRoom(const std::exception& error) {
    const auto full = [](int code) { return code == ENOSPC || code == EDQUOT; };
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error))
        return database->code == SQLITE_FULL || (database->code == SQLITE_IOERR && full(database->systemError));
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return system && full(system->code().value());
}

[[noreturn]] void FailWith(std::string_view call, const std::string& file) {
    throw std::system_error(errno, std::generic_category(), fmt::format("{} {}", call, file));
}

// Makes sure that what was written to a file, or to a folder's list, is on the disk.
void Sync(const std::string& path, int flags = 0) {
    const int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (handle < 0) FailWith("open", path);
    const int result = fsync(handle);
    const int error = errno;
    close(handle);
    errno = error;
    if (result != 0) FailWith("fsync", path);
}

// A second name for `from`, or a copy where the file system has no such names. Nothing is left half done at `to`
// that the next attempt would take for whole: it starts again.
void Keep(const std::string& from, const std::string& to) {
    std::error_code ignored;
    if (fs::equivalent(from, to, ignored)) return;
    fs::remove(to, ignored);
    if (link(from.c_str(), to.c_str()) == 0) return;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK) FailWith("link", to);
    fs::copy_file(from, to);
    Sync(to);
}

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
        // Closing would fold the journal into the file and delete it with its index, giving their room back to the
        // disk: the next opening would have to find it again.
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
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
    // How long a statement waits for another program's transaction before it gives up.
    void Wait(int milliseconds) { sqlite3_busy_timeout(connection_.get(), milliseconds); }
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

private:
    [[noreturn]] void Fail() { throw DatabaseError(connection_.get()); }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

Store::Store(const std::string& dir) : file_(fs::path(dir) / "store.sqlite3") {
    std::error_code reportedByTheLock;
    fs::create_directories(dir, reportedByTheLock);
    lock_ = std::make_unique<FolderLock>(dir);
    // What a setting aside cut short left behind.
    fs::remove(file_ + ".fresh", reportedByTheLock);

    try {
        damage_ = Open();
        if (!damage_.empty()) SetAside();
    } catch (const std::exception& error) {
        if (!NoRoom(error)) Refuse(error);
        // The game plays from what it holds, and the flushes try again.
    }
    if (database_) database_->Wait(0);
    if (!begun_ || !roomKept_) failedBefore_ = failureNotice_ = true;
}

// A journal whose every page is in the file says nothing more, but would be read at the next opening in place of the
// file's own pages: it is emptied, and its room taken again.
Store::~Store() {
    if (!database_ || !begun_) return;
    try {
        database_->EmptyJournal();
        KeepRoom();
    } catch (const DatabaseError& error) {
        Log::Warning("the save's journal could not be emptied: {}", error.what());
    }
}

// Returns why the file cannot stay in use, with what of it still reads back in `entries_`; empty if it can.
std::string Store::Open() {
    database_ = std::make_unique<Database>(file_);
    database_->Wait(kWaitMs);
    if (database_->ReadOnly()) throw std::runtime_error("opened for reading only");
    if (HasForeignJournal(file_)) {
        Database copy(Database::Image{FileBytes(file_)});
        if (copy.ShapeOf() == Database::Shape::Ours) ReadEntries(copy, true);
        carried_ = entries_.size();
        return "has another save's journal beside it";
    }

    std::string why;
    try {
        why = Examine(*database_);
    } catch (const DatabaseError& error) {
        if (error.BlamesTheFile()) {
            entries_.clear();
            return "could not be read";
        }
        if (!NoRoom(error)) throw;
        // No room for the journal's index on the disk. A connection that keeps the store to itself keeps the index
        // in memory, and reads the journal all the same.
        database_.reset();
        Database reading(file_);
        reading.Wait(kWaitMs);
        reading.Run("PRAGMA locking_mode=EXCLUSIVE");
        why = Examine(reading);
    }
    carried_ = entries_.size();
    if (why.empty() && database_) Begin();
    return why;
}

// Reads a file into `entries_`; returns why it cannot stay in use, or nothing if it can.
std::string Store::Examine(Database& database) {
    switch (database.ShapeOf()) {
        case Database::Shape::Empty: return {};
        case Database::Shape::Foreign: return "is another program's database";
        case Database::Shape::Ours: break;
    }
    std::string fault;
    try {
        fault = database.Fault();
        if (fault.empty()) ReadEntries(database, false);
    } catch (const DatabaseError& error) {
        if (!error.BlamesTheFile()) throw;
        fault = error.what();
    }
    if (fault.empty()) return {};
    ReadEntries(database, true);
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

// Opens the file in place and readies it, unless that is done; makes the folder again if it is gone.
void Store::Ready() {
    if (const std::string dir = fs::path(file_).parent_path(); !database_ && !fs::exists(dir)) {
        fs::create_directories(dir);
        lock_ = std::make_unique<FolderLock>(dir);
    }
    if (!database_) database_ = std::make_unique<Database>(file_);
    if (!begun_) Begin();
}

// Readies a sound or an empty file, and proves that the file and its journal take writes: a journal that may not be
// written would otherwise be found only when the first won map failed to be saved.
void Store::Begin() {
    database_->Run("PRAGMA journal_mode=WAL");
    database_->Run("PRAGMA synchronous=FULL");
    // A journal that a large flush grew is cut back to the room it keeps when the next one begins.
    database_->Run(fmt::format("PRAGMA journal_size_limit={}", kJournalRoom));
    database_->Run("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
    number_ = database_->Number();
    if (number_ == 0) number_ = NewStoreNumber();
    // What the journal holds from before goes into the file, so that the proof writes it from its start; and the
    // proof goes into the file itself at once, where the next opening compares the journal with it.
    database_->Checkpoint();
    Commit([] {});
    database_->Checkpoint();
    begun_ = true;
    roomKept_ = KeepRoom();
}

// Lays by on the disk the room that the journal needs for the next flush, which SQLite writes into rather than growing
// the file, so that another program that fills the disk meanwhile takes none of it. Its index has its room from the
// opening on. False if the disk has not that much room.
bool Store::KeepRoom() const {
    const std::string journal = file_ + "-wal";
    const int handle = open(journal.c_str(), O_WRONLY | O_CLOEXEC);
    if (handle < 0) return false;
    const int result = fallocate(handle, 0, 0, kJournalRoom);
    const int error = errno;
    close(handle);
    if (result != 0 && error != EOPNOTSUPP) Log::Warning("the save's journal has no room for the next flush");
    return result == 0 || error == EOPNOTSUPP;  // a file system that cannot lay room by grows the journal as needed
}

// Puts a fresh file holding every entry in the place of the one that cannot stay in use, which is kept under another
// name: all of it, or none. The file stays where it is until the fresh one is whole on the disk beside it, and then
// takes its place in one rename; a crash leaves the one or the other, and the next opening sets the first aside again.
void Store::SetAside() {
    database_.reset();  // keeping its journal as it is
    begun_ = false;
    const std::string fresh = file_ + ".fresh";
    const std::string dir = fs::path(file_).parent_path();
    // Its own number tells it from the journal of the file that it replaces, should a crash leave that beside it.
    const int number = NewStoreNumber();
    std::string keptAs;
    try {
        fs::remove(fresh);
        Build(fresh, number);
        for (int i = 1;; ++i) {
            keptAs = fmt::format("{}.unreadable-{}", file_, i);
            // A name kept by an attempt that a crash cut short is the same file.
            std::error_code absent;
            if (!fs::exists(keptAs) || fs::equivalent(keptAs, file_, absent)) break;
        }
        for (const char* suffix : {"", "-wal"}) {
            if (fs::exists(file_ + suffix)) Keep(file_ + suffix, keptAs + suffix);
        }
        Sync(dir, O_DIRECTORY);
        if (rename(fresh.c_str(), file_.c_str()) != 0) FailWith("rename", fresh);
    } catch (const std::exception&) {
        std::error_code ignored;
        fs::remove(fresh, ignored);  // and its room with it
        throw;
    }

    // The fresh file is in place: nothing below may undo that.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        fs::remove(file_ + suffix, ignored);
    }
    number_ = number;
    unflushed_.clear();
    movedAsideTo_ = keptAs;
    std::string carried = "the game starts fresh";
    if (carried_ > 0) carried = fmt::format("its {} entries that still read back go into a fresh one", carried_);
    mishap_ = fmt::format("the save {}; it is kept as {}, and {}", damage_, movedAsideTo_, carried);
    setAsideNotice_ = carried_;
    damage_.clear();
    try {
        Sync(dir, O_DIRECTORY);
        Ready();
    } catch (const std::exception& error) {
        // Everything is in the fresh file; the next flush readies it.
        database_.reset();
        Log::Warning("the fresh save could not be readied, to be tried again: {}", error.what());
    }
}

// Writes every entry into a fresh file, and syncs it. A crash leaves it unfinished, to be thrown away: it needs no
// journal, and so no room for one.
void Store::Build(const std::string& fresh, int number) const {
    {
        Database building(fresh);
        building.Run("PRAGMA journal_mode=OFF");
        building.Run("PRAGMA synchronous=FULL");
        building.Run("BEGIN");
        building.Run(fmt::format("PRAGMA user_version = {}", number));
        building.Run(kEntriesTable);
        for (const auto& [key, value] : entries_) {
            const Statement write = building.Prepare("INSERT INTO entries VALUES(?1, ?2)");
            BindText(write, 1, key);
            if (const int* whole = std::get_if<int>(&value)) sqlite3_bind_int(write.get(), 2, *whole);
            if (const auto* text = std::get_if<std::string>(&value)) BindText(write, 2, *text);
            building.Step(write);
        }
        building.Run("COMMIT");
    }
    Sync(fresh);
}

// Stops the start with what is in the way, in one sentence.
void Store::Refuse(const std::exception& error) {
    // Before looking at the files: closing a handle of its own on them would undo what SQLite holds of them.
    database_.reset();
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error); database && database->code == SQLITE_BUSY)
        throw std::runtime_error(fmt::format("another program holds the save {}", file_));
    if (std::string inTheWay = InTheWay(); !inTheWay.empty()) throw std::runtime_error(inTheWay);
    throw std::runtime_error(fmt::format("cannot open {}: {}", file_, error.what()));
}

// The first of the store's files that is there and may not be written, or else the folder if it may not be written;
// empty if none is found.
std::string Store::InTheWay() const {
    const std::pair<const char*, const char*> files[] = {
        {"", "the save"}, {"-wal", "the save's journal"}, {"-shm", "the save's journal index"}};
    for (const auto& [suffix, what] : files) {
        const std::string file = file_ + suffix;
        struct stat status {};
        if (stat(file.c_str(), &status) != 0) continue;
        if (S_ISDIR(status.st_mode)) return fmt::format("{} {} is a folder, where a file should be", what, file);
        // Opened as SQLite opens it: neither the mode nor access() tell of an append-only file, nor, to root, of the
        // mode.
        const int handle = open(file.c_str(), O_RDWR | O_CLOEXEC);
        if (handle < 0) return fmt::format("{} {} may not be written", what, file);
        close(handle);
    }
    const std::string dir = fs::path(file_).parent_path();
    if (access(dir.c_str(), W_OK) != 0) return fmt::format("the folder {} of the save may not be written", dir);
    return {};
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
    if (unflushed_.empty() && damage_.empty()) return true;
    try {
        if (!damage_.empty()) {
            // Every entry goes into the fresh file.
            SetAside();
            Log::Warning("{}", mishap_);
            return true;
        }
        try {
            Write();
        } catch (const DatabaseError& error) {
            if (NoRoom(error) && database_) {
                // The journal may hold the room that the store needs.
                roomKept_ = false;
                database_->EmptyJournal();
                Write();
                return true;
            }
            if (!error.BlamesTheFile()) throw;
            damage_ = fmt::format("was found damaged when saving ({})", error.what());
            carried_ = entries_.size();
            SetAside();
            Log::Warning("{}", mishap_);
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
        database_.reset();
        begun_ = false;
        for (const auto& [key, value] : entries_) unflushed_.insert(key);
    }
    Ready();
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
    if (!roomKept_) roomKept_ = KeepRoom();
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
