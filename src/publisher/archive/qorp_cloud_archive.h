#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "publisher/archive/archive_records.h"

namespace zentrix {

// One upload: the entries that are still to go, a request for each.
struct QorpArchiveSyncWork {
    std::string workId;
    std::deque<QorpArchiveKeyData> queue;
};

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

    bool IsRunning = false;
    float CurrentSyncTime = 0;
    std::vector<QorpArchiveKeyData> Modifies;  // Changed since the last complete upload.

    void OnFrame(float deltaTime) override;

private:
    bool CheckSignedIn() const;
    // The action gets whether the server said "ok", and the reply or the error text.
    void Api(const std::string& route, const Json& data, Callback<bool, std::string> cb);
    void TrySync();
    void Save64KWork();
    void OnSyncWorkSuccess();
    void OnSyncWorkFail();

    std::int64_t userid_ = 0;
    std::string userToken_;
    std::optional<QorpArchiveSyncWork> syncWork_;
    std::string cacheWorkId_;  // The running upload's id, until an entry changes under it.
    Callback<> onSyncBegin_, onSyncEnd_;
};

}  // namespace zentrix
