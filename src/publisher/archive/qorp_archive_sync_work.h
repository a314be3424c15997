#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "publisher/archive/archive_records.h"

namespace zentrix {

class QorpCloudArchive;

// One upload to the web archive: a request for each entry, one after the other. The client sends the requests and
// is told of the result. A reply that comes after Dispose, or after the work has ended, is ignored.
class QorpArchiveSyncWork : public Tracked {
public:
    QorpArchiveSyncWork(const std::vector<QorpArchiveKeyData>& items, QorpCloudArchive& client);

    const std::string& GetWorkId() const { return workId_; }
    void StartWork();
    void StopWork() { Dispose(); }
    void OnWorkSuccess();
    void OnWorkFail();
    void Dispose();

private:
    std::string workId_;
    std::deque<QorpArchiveKeyData> queue_;
    QorpCloudArchive* client_;  // Null once disposed.
};

}  // namespace zentrix
