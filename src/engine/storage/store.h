#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/service.h"

namespace zentrix {

// The persistent key-value store. Writes stay in memory until a flush, which stores all of them or none.
class Store : public Service<Store> {
public:
    // Opens `dir`/store.sqlite3, making both if need be. An unreadable file is moved aside and the store starts empty.
    // Throws if the folder cannot be used or another process has the store open.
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

    // A failure is logged, and the writes wait for the next flush.
    bool Flush();

    // Where an unreadable file was moved at opening; empty if there was none.
    const std::string& MovedAsideTo() const { return movedAsideTo_; }

private:
    using Value = std::variant<int, std::string>;
    class Database;
    class FolderLock;

    void Set(std::string_view key, Value value);
    void Load(const std::string& file);
    void MoveAside(const std::string& file);

    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Database> database_;
    std::map<std::string, Value, std::less<>> entries_;
    std::set<std::string, std::less<>> unflushed_;
    std::string movedAsideTo_;
};

}  // namespace zentrix
