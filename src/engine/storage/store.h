#pragma once

#include <functional>
#include <map>
#include <memory>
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
    // another program's, or beside a journal of another store) is moved aside, and the store starts with what of it
    // still reads back. Throws if the folder or the file cannot be used or another process has the store open.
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

    // A failure is logged, and the writes wait for the next flush. A file found damaged is moved aside and replaced
    // by one that holds every entry.
    bool Flush();

    // True once, after the first failed flush of this store: the player is to hear of it once.
    bool TakeFailureNotice() { return std::exchange(failureNotice_, false); }

    // Where a file that could not be used was moved at opening; empty if there was none.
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
    void ReadEntries(Database& database, bool damaged);
    void Begin();
    void Replace();
    void Reopen();
    void MoveAside();
    void Write();
    void Commit(const std::function<void()>& writes);
    std::string Unwritable() const;

    std::string file_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Database> database_;
    std::map<std::string, Value, std::less<>> entries_;
    std::set<std::string, std::less<>> unflushed_;
    int number_ = 0;  // the store's own, in every transaction, which tells its journal from another's
    std::string movedAsideTo_;
    std::string mishap_;
    bool failedBefore_ = false;
    bool failureNotice_ = false;
};

}  // namespace zentrix
