#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/service.h"

namespace zentrix {

// The persistent key-value store. Writes stay in memory until a flush, which stores all of them or none.
class Store : public Service<Store> {
public:
    // Opens `dir`/store.sqlite3, making both if need be. A file that cannot be used as it is (unreadable, damaged,
    // another program's, or beside a journal of another store) is set aside, and the store starts with what of it
    // still reads back. A disk without room does not stop it: the flushes try again until room comes back. Throws,
    // naming what is in the way, if the folder or one of the store's files may not be written, or if another process
    // has the store open.
    explicit Store(const std::string& dir);
    ~Store();

    bool Has(std::string_view key) const { return entries_.contains(key); }
    bool HasInt(std::string_view key) const;
    bool HasString(std::string_view key) const;
    // An absent value, or one of the other type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Delete(std::string_view key);

    // A failure is logged, and the writes wait for the next flush. A file found damaged is set aside and replaced
    // by one that holds every entry.
    bool Flush();

    // True once, after the first failed flush of this store, or at once if the opening found no room for the next
    // one: the player is to hear of it once.
    bool TakeFailureNotice() { return std::exchange(failureNotice_, false); }
    // Once a file that could not be used has been set aside: how many of its entries read back.
    std::optional<std::size_t> TakeSetAsideNotice() { return std::exchange(setAsideNotice_, std::nullopt); }

    // Where a file that could not be used was kept; empty if there was none, or until it is set aside.
    const std::string& MovedAsideTo() const { return movedAsideTo_; }
    // What was done about it, in one sentence; empty if nothing was.
    const std::string& Mishap() const { return mishap_; }
    // How many entries it holds, flushed or not.
    std::size_t Size() const { return entries_.size(); }

private:
    using Value = std::variant<int, std::string>;
    class Database;
    class FolderLock;

    void Set(std::string_view key, Value value);
    std::string Open();
    std::string Examine(Database& database);
    void ReadEntries(Database& database, bool damaged);
    void Ready();
    void Begin();
    bool KeepRoom() const;
    void SetAside();
    void Build(const std::string& fresh, int number) const;
    void Write();
    void Commit(const std::function<void()>& writes);
    [[noreturn]] void Refuse(const std::exception& error);
    std::string InTheWay() const;

    std::string file_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Database> database_;  // none while the file waits to be opened, or to be set aside
    bool begun_ = false;                  // the open file is readied, and has proved that it takes writes
    bool roomKept_ = false;               // the journal holds the room of the next flush
    std::map<std::string, Value, std::less<>> entries_;
    std::set<std::string, std::less<>> unflushed_;
    int number_ = 0;           // the store's own, in every transaction, which tells its journal from another's
    std::string damage_;       // why the file in its place is to be set aside, at the first flush with room for it
    std::size_t carried_ = 0;  // the entries of that file that read back
    std::string movedAsideTo_;
    std::string mishap_;
    std::optional<std::size_t> setAsideNotice_;
    bool failedBefore_ = false;
    bool failureNotice_ = false;
};

}  // namespace zentrix
