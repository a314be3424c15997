/*
 * Keeps archive entries in a plain list searched by key and converts the list to and from one JSON
 * object. Set replaces an entry in place or appends it, so a key occurs once and keeps its
 * position.
 */
#include "publisher/archive/local_host_cloud_archive.h"

#include <algorithm>

#include "publisher/kit/zel_json.h"

namespace zentrix {

LocalHostCloudArchive::DataItem LocalHostCloudArchive::Get(const std::string& key) const {
    const auto found = std::ranges::find(Data, key, &DataItem::Key);
    return found == Data.end() ? DataItem{key, 0, ""} : *found;
}

void LocalHostCloudArchive::Set(const DataItem& item) {
    const auto found = std::ranges::find(Data, item.Key, &DataItem::Key);
    (found == Data.end() ? Data.emplace_back() : *found) = item;
}

std::string LocalHostCloudArchive::ToJson() const {
    ZelJsonObject entries;
    for (const DataItem& item : Data) entries[item.Key] = ZelJson::Write(item);
    return entries.ToJson();
}

void LocalHostCloudArchive::FromJson(const std::string& content) {
    Data.clear();
    for (const auto& [key, stored] : ZelJsonObject::FromJson(content).value_or(ZelJsonObject{})) {
        const auto item = ZelJson::FromJson<DataItem>(stored.dump());
        // One unreadable entry empties the whole archive, including the entries already read.
        if (!item) return Data.clear();
        // The key comes from the outer object, not from the entry's own Key.
        Data.push_back({key, item->Version, item->Content});
    }
}

}  // namespace zentrix
