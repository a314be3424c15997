/*
 * Simulates a cloud archive with two lists and one text in Store. In the editor, SetData changes
 * Cache, and the frame timer later has UploadSync copy it to Cloud and store it. On a device,
 * SetData changes Cloud and stores it in the same call. StartServer must come first, because it
 * replaces both lists with the stored text.
 */
#include "publisher/archive/local_host_cloud_archive_server.h"

#include "engine/storage/store.h"
#include "publisher/kit/persistent_object.h"
#include "publisher/kit/zelbo_sdk.h"

namespace zentrix {
namespace {
constexpr int kFallbackSyncTime = 5;
}  // namespace

LocalHostCloudArchiveServer& LocalHostCloudArchiveServer::Instance() {
    if (!instance_) instance_ = &CreatePersistent<LocalHostCloudArchiveServer>("本地云存档模拟");
    return *instance_;
}

void LocalHostCloudArchiveServer::StartServer(int autoSyncTime, bool inEditor) {
    IsTavikEditor = inEditor;
    Cloud.FromJson(Store::Get().GetString(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY));
    CopyData(Cloud, Cache);
    CurrentTime = 0;
    // An interval below 1 becomes 5, so 0 does not cause an upload check on nearly every frame.
    AutoSyncTime = autoSyncTime < 1 ? kFallbackSyncTime : autoSyncTime;
    IsRunning = true;
    Modify = false;
}

void LocalHostCloudArchiveServer::OnFrame(float deltaTime) {
    if (!IsTavikEditor || !IsRunning) return;
    CurrentTime += deltaTime;
    if (CurrentTime <= AutoSyncTime) return;
    TryAutoUploadSync();
    // The timer restarts even when nothing had changed and no upload took place.
    CurrentTime = 0;
}

void LocalHostCloudArchiveServer::SetData(const std::string& key, std::int64_t version, const std::string& content) {
    (IsTavikEditor ? Cache : Cloud).Set({key, version, content});
    Modify = true;
    if (!IsTavikEditor) UploadSync();
}

void LocalHostCloudArchiveServer::GetData(const std::string& key, const Callback<CloudArchiveGetDateResult>& success,
                                          const Callback<std::string>& fail) const {
    // Only the editor can refuse for want of a started server. On a device the answer comes from
    // whatever Cloud holds.
    if (IsTavikEditor && !IsRunning) return fail("连接服务器失败！");
    success(Latest().Get(key));
}

void LocalHostCloudArchiveServer::GetKeys(const Callback<CloudArchiveGetKeysResult>& success,
                                          const Callback<std::string>& fail) const {
    if (IsTavikEditor && !IsRunning) return fail("访问服务器失败！");
    CloudArchiveGetKeysResult result;
    for (const auto& item : Latest().Data) result.KeyVersion.push_back({item.Key, item.Version});
    success(result);
}

void LocalHostCloudArchiveServer::TryAutoUploadSync() {
    if (Modify) UploadSync();
}

void LocalHostCloudArchiveServer::UploadSync() {
    if (IsTavikEditor) {
        ZelboSdk::InvokeOnCloudArchiveSyncBegin();
        // This copy must come before the store is written, since Cloud is what gets serialised.
        CopyData(Cache, Cloud);
    }
    Store& store = Store::Get();
    store.SetString(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY, Cloud.ToJson());
    store.Flush();
    Modify = false;
    if (IsTavikEditor) ZelboSdk::InvokeOnCloudArchiveSyncEnd();
}

}  // namespace zentrix
