#include "publisher/kit/kit_reset.h"

#include "publisher/archive/qorp_cloud_archive.h"
#include "publisher/channel/channel_sdk_callback.h"
#include "publisher/channel/channel_sdk_interface.h"
#include "publisher/kit/global_object.h"
#include "publisher/kit/zelbo_sdk.h"
#include "publisher/other_channels/web_callbacks.h"
#include "publisher/web/qorp_setting.h"

namespace zentrix {

// The kit's singleton components are held by handles, which have emptied by themselves.
void ResetPublisherKit() {
    AppConfig::SDK_ON = true;
    ZelboSdk::LOG_MODE = true;
    ZelboSdk::UserPropertyIsEnable = true;
    QorpCloudArchive::AUTO_SYNC_TIME = QorpCloudArchive::kFirstSyncTime;
    ChannelSDKInterface::Reset();
    QorpSetting::Reset();
    CallBackHandler::Reset();
    GlobalObjectManager::Release();
}

}  // namespace zentrix
