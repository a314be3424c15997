/*
 * Guards and forwards the kit's cloud archive calls to the local archive server. Only writes are
 * checked here: a bad version or too large a content throws before the server is reached, while
 * reads, key lists and uploads pass straight through.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "publisher/archive/local_host_cloud_archive_server.h"
#include "publisher/kit/zelbo_sdk.h"

namespace zentrix {
namespace {

constexpr size_t kMaxContentBytes = 64512;

// Two bytes for each character, and four for those that need four in UTF-8 as well.
size_t Utf16Bytes(std::string_view utf8) {
    size_t bytes = 0;
    for (const unsigned char byte : utf8) {
        const bool continuation = (byte & 0xC0) == 0x80;
        // Continuation bytes add nothing, so each character counts once, at its lead byte: "a"
        // gives 2, a three-byte Chinese character 2, a four-byte emoji 4.
        if (!continuation) bytes += byte >= 0xF0 ? 4 : 2;
    }
    return bytes;
}

}  // namespace

void ZelboSdk::CloudArchive_SetData(Text key, std::int64_t version, Text content) {
    if (version < 1) throw std::invalid_argument(fmt::format("version 需要大于0，当前为：{}", version));
    // The limit itself still fits: 32256 ASCII letters make exactly 64512 bytes and pass, one more
    // throws.
    if (const size_t size = Utf16Bytes(content); size > kMaxContentBytes) {
        throw std::invalid_argument(
            fmt::format("超出存储大小64k（size:{}>64512），请拆分成多个key，key:{} version:{}   content:{}", size, key,
                        version, content));
    }
    localHostCloudArchiveServer_->SetData(key, version, content);
}

void ZelboSdk::CloudArchive_GetData(Text key, const Callback<CloudArchiveGetDateResult>& success, const Fail& fail) {
    localHostCloudArchiveServer_->GetData(key, success, fail);
}

void ZelboSdk::CloudArchive_GetKeys(const Callback<CloudArchiveGetKeysResult>& success, const Fail& fail) {
    localHostCloudArchiveServer_->GetKeys(success, fail);
}

void ZelboSdk::CloudArchive_UploadSync() {
    localHostCloudArchiveServer_->UploadSync();
}

}  // namespace zentrix
