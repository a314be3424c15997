/*
 * Loads the host addresses once and keeps them until Reset; a missing key makes at() throw,
 * leaving address_ empty.
 */
#include "publisher/web/qorp_setting.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"

namespace zentrix {

QorpAddress& QorpSetting::Address() {
    if (!address_) {
        const Json hosts = *Assets::ReadJson("ZelboTavikTool/Hosts.json");
        address_ = QorpAddress{hosts.at("publisherApi"), hosts.at("areaLookup"), hosts.at("timeSites")};
    }
    return *address_;
}

}  // namespace zentrix
