/*
 * Sends copied entries through the client one at a time: each success starts the next request, and
 * the first failure drops the rest. Dispose clears client_, which is what turns late replies into
 * no-ops.
 */
#include "publisher/archive/qorp_archive_sync_work.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "publisher/archive/qorp_cloud_archive.h"

namespace zentrix {

QorpArchiveSyncWork::QorpArchiveSyncWork(const std::vector<QorpArchiveKeyData>& items, QorpCloudArchive& client)
    : workId_(std::to_string(Clock::UnixMilliseconds()) + "_" + std::to_string(Random::Int(1, 49999))),
      client_(&client) {
    // The work owns copies, so the client can change its own list during the upload.
    for (const QorpArchiveKeyData& item : items) queue_.push_back(item.Clone());
}

void QorpArchiveSyncWork::StartWork() {
    if (queue_.empty()) return;
    const QorpArchiveKeyData item = std::move(queue_.front());
    queue_.pop_front();
    // The entry is already off the queue, so an empty queue marks the last one: three entries send
    // false, false, true.
    client_->Save64KWork(item.key, item.version, item.content, queue_.empty(), workId_,
                         {*this, [this] { OnWorkSuccess(); }}, {*this, [this] { OnWorkFail(); }});
}

// Both tell the client last of all, since it may then destroy this work.
void QorpArchiveSyncWork::OnWorkSuccess() {
    if (!queue_.empty()) return StartWork();
    // Dispose sets client_ to null, so the pointer is saved first.
    QorpCloudArchive* client = client_;
    Dispose();
    if (client) client->OnSyncWorkSuccess(*this);
}

void QorpArchiveSyncWork::OnWorkFail() {
    QorpCloudArchive* client = client_;
    Dispose();
    if (client) client->OnSyncWorkFail(*this);
}

void QorpArchiveSyncWork::Dispose() {
    queue_.clear();
    client_ = nullptr;
}

}  // namespace zentrix
