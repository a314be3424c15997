#pragma once

#include <string>
#include <vector>

#include "publisher/archive/archive_records.h"

namespace zentrix {

// The entries of the local archive, in the order in which their keys were first written.
struct LocalHostCloudArchive {
    using DataItem = CloudArchiveGetDateResult;

    DataItem Get(const std::string& key) const;
    void Set(const DataItem& item);

    std::string ToJson() const;
    // A text that is not a stored archive gives an empty one.
    void FromJson(const std::string& content);

    std::vector<DataItem> Data;
};

}  // namespace zentrix
