#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zentrix {

struct ArchiveKeyInfo {
    std::string key;
    std::int64_t version = 0;

    void Members(auto& visit) {
        visit("key", key);
        visit("version", version);
    }
};

struct CloudArchiveGetKeysResult {
    std::vector<ArchiveKeyInfo> KeyVersion;
};

// An entry that does not exist has version 0 and no content.
struct CloudArchiveGetDateResult {
    std::string Key;
    std::int64_t Version = 0;
    std::string Content;

    void Members(auto& visit) {
        visit("Key", Key);
        visit("Version", Version);
        visit("Content", Content);
    }
};

// One entry as the web archive sends and takes it.
struct QorpArchiveKeyData {
    std::string key;
    std::int64_t version = 0;
    std::string content;

    void Set(std::int64_t newVersion, const std::string& newContent) {
        version = newVersion;
        content = newContent;
    }
    QorpArchiveKeyData Clone() const { return *this; }

    void Members(auto& visit) {
        visit("key", key);
        visit("version", version);
        visit("content", content);
    }
};

}  // namespace zentrix
