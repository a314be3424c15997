#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentrix {

// A small dictionary of shared records that keeps its insertion order, as the stored texts do.
template <class T>
class OrderedMap {
public:
    using Ref = std::shared_ptr<T>;

    // Null when the key is absent.
    Ref Find(std::string_view key) const {
        const auto it = std::ranges::find(entries_, key, &Entry::first);
        return it == entries_.end() ? nullptr : it->second;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // A key that is taken keeps its record.
    void Add(std::string key, Ref record) {
        if (!Contains(key)) entries_.emplace_back(std::move(key), std::move(record));
    }
    void Remove(const std::string& key) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
    }
    void Clear() { entries_.clear(); }

    auto size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    using Entry = std::pair<std::string, Ref>;
    std::vector<Entry> entries_;
};

}  // namespace zentrix
