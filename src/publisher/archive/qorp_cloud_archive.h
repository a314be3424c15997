#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "publisher/archive/archive_records.h"
#include "publisher/archive/qorp_archive_sync_work.h"

namespace zentrix {

// The client of the publisher's web archive. Changes collect here and go up in the background.
class QorpCloudArchive : public Component {
public:
    using Fail = Callback<std::string>;

    static constexpr float kFirstSyncTime = 5;
    static inline float AUTO_SYNC_TIME = kFirstSyncTime;

    static QorpCloudArchive& CreateInstance();

    void Initialize(std::int64_t userid, std::string userToken, Callback<> onSyncBegin, Callback<> onSyncEnd);
    void GetArchiveKeys(Callback<std::vector<ArchiveKeyInfo>> success, Fail fail);
    void GetArchiveData(const std::string& key, Callback<CloudArchiveGetDateResult> success, Fail fail);
    void SetArchiveData(const std::string& key, std::int64_t version, const std::string& content);
    void UploadSyncArchive() { TrySync(); }

    // The action gets whether the server said "ok", and the reply or the error text.
    void Api(const std::string& route, const Json& data, Callback<bool, std::string> cb);

    // For the running upload.
    void Save64KWork(const std::string& key, std::int64_t version, const std::string& content, bool isEnd,
                     const std::string& workId, Callback<> success, Callback<> fail);
    void OnSyncWorkSuccess(const QorpArchiveSyncWork& work);
    void OnSyncWorkFail(const QorpArchiveSyncWork& work);

    bool IsRunning = false;
    float CurrentSyncTime = 0;
    std::vector<QorpArchiveKeyData> Modifies;  // Changed since the last complete upload.

    void OnFrame(float deltaTime) override;

private:
    bool CheckSignedIn() const;
    void TrySync();

    std::int64_t userid_ = 0;
    std::string userToken_;
    std::optional<QorpArchiveSyncWork> syncWork_;
    std::string cacheWorkId_;  // The running upload's id, until an entry changes under it.
    Callback<> onSyncBegin_, onSyncEnd_;
};

}  // namespace zentrix
