#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "publisher/archive/local_host_cloud_archive.h"

namespace zentrix {

// Emulates the cloud archive in one entry of the settings store.
// On a device every write is stored at once. In the editor writes wait in a working copy for the next upload, as they
// would on their way to a real server.
class LocalHostCloudArchiveServer : public Component {
public:
    static constexpr auto KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY =
        "ZELBO_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY";

    static LocalHostCloudArchiveServer& Instance();

    void StartServer(int autoSyncTime, bool inEditor = false);
    void SetData(const std::string& key, std::int64_t version, const std::string& content);
    // Both answer inside the call.
    void GetData(const std::string& key, const Callback<CloudArchiveGetDateResult>& success,
                 const Callback<std::string>& fail) const;
    void GetKeys(const Callback<CloudArchiveGetKeysResult>& success, const Callback<std::string>& fail) const;
    void UploadSync();
    void TryAutoUploadSync();
    static void CopyData(const LocalHostCloudArchive& from, LocalHostCloudArchive& to) { to.Data = from.Data; }

    LocalHostCloudArchive Cloud, Cache;
    float AutoSyncTime = 30;
    float CurrentTime = 0;
    bool IsRunning = false;
    bool Modify = false;
    bool IsTavikEditor = false;

    void OnFrame(float deltaTime) override;

private:
    const LocalHostCloudArchive& Latest() const { return IsTavikEditor ? Cache : Cloud; }

    static inline Handle<LocalHostCloudArchiveServer> instance_;
};

}  // namespace zentrix
