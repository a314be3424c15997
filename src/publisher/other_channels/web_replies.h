/*
 * Defines the JSON shapes that a web build and its page exchange for audio, cloud archive, HTTP
 * and push content. Each record lists its JSON keys and fields in Members, which hands references
 * to a visitor, so a visitor can fill the fields as well as read them. Replies with a plain
 * success flag and error text build on WebRsp and add their own payload. The key strings form the
 * contract with the page, so a changed key breaks the exchange even if the C++ compiles.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_transfer.h"
#include "publisher/archive/archive_records.h"

namespace zentrix {

// The records that a web build exchanges with its page.

struct H5AudioPrepareData {
    std::string url;
    bool isLong = false;

    void Members(auto& visit) {
        visit("url", url);
        visit("isLong", isLong);
    }
};

// An envelope: ActionType names the action and Param carries its data, as in {"ActionType":
// "PLAY", "Param": ...}. T must be a type that the visitor can handle.
template <class T>
struct H5AudioActionData {
    std::string ActionType;
    T Param{};

    void Members(auto& visit) {
        visit("ActionType", ActionType);
        visit("Param", Param);
    }
};

namespace H5AudioStrings {
// These are field names, while the upper-case group below holds action names.
inline constexpr std::string_view kUrls = "urls", kCallBackId = "call_back_id", kSuccess = "success", kError = "error",
                                  kOptions = "options", kUrl = "url", kPosition = "position", kLoop = "loop",
                                  kVolume = "volume", kIgnores = "ignores", kSize = "size";
inline constexpr std::string_view kInit = "INIT", kPreDownloadAudioFiles = "PRE_DOWNLOAD_AUDIO_FILES",
                                  kPrepareAudioInstance = "PREPARE_AUDIO_INSTANCE", kSetVolume = "SET_VOLUME",
                                  kSetLoop = "SET_LOOP", kPlay = "PLAY", kStop = "STOP", kPause = "PAUSE",
                                  kSeek = "SEEK", kDestroy = "DESTROY", kPlayBgm = "PLAY_BGM", kStopBgm = "STOP_BGM",
                                  kGetCacheSize = "GET_CACHE_SIZE", kClearCacheAudio = "CLEAR_CACHE_AUDIO";
}  // namespace H5AudioStrings

// The defaults describe a failure without a text, so a default-made reply does not pass for a
// success.
struct WebRsp {
    bool success = false;
    std::string err;

    void Members(auto& visit) {
        visit("success", success);
        visit("err", err);
    }
};

using GetCloudArchiveDataRspData = QorpArchiveKeyData;

struct GetCloudArchiveDataRsp : WebRsp {
    GetCloudArchiveDataRspData data;

    // Hides the base's Members, so the base has to be visited by hand; without that call success
    // and err would be left out.
    void Members(auto& visit) {
        WebRsp::Members(visit);
        visit("data", data);
    }
};

struct GetCloudArchiveKeysRsp : WebRsp {
    std::vector<ArchiveKeyInfo> keys;

    void Members(auto& visit) {
        WebRsp::Members(visit);
        visit("keys", keys);
    }
};

// Serves POST replies too, through the alias further down, so a change here alters both.
struct HttpGetRspSuccessResult {
    std::string data;
    HttpHeaders header;
    std::int64_t statusCode = 0;

    void Members(auto& visit) {
        visit("data", data);
        visit("header", header);
        visit("statusCode", statusCode);
    }
};

struct HttpGetRspErrResult {
    std::string errMsg;
    std::int64_t errorNumber = 0;  // "errno" is a macro.

    void Members(auto& visit) {
        visit("errMsg", errMsg);
        // The JSON key stays "errno" although the field can't have that name.
        visit("errno", errorNumber);
    }
};

// Both results are always present as members. The success flag tells which one to read; the other
// may just hold its defaults.
struct HttpGetRsp {
    bool success = false;
    HttpGetRspSuccessResult successResult;
    HttpGetRspErrResult errResult;

    void Members(auto& visit) {
        visit("success", success);
        visit("successResult", successResult);
        visit("errResult", errResult);
    }
};

using HttpPostRspSuccessData = HttpGetRspSuccessResult;
using HttpPostRspErrData = HttpGetRspErrResult;

struct HttpPostRsp {
    bool success = false;
    HttpPostRspSuccessData succesResult;  // Spelt as the page sends it.
    HttpPostRspErrData errResult;

    void Members(auto& visit) {
        visit("success", success);
        // HttpGetRsp uses "successResult" with a double s, so the two reply types can't stand in
        // for each other.
        visit("succesResult", succesResult);
        visit("errResult", errResult);
    }
};

struct MPushContent {
    std::string name;
    std::string icon;
    std::int64_t content_id = 0;

    void Members(auto& visit) {
        visit("name", name);
        visit("icon", icon);
        visit("content_id", content_id);
    }
};

struct MPushReqItemsData {
    std::vector<MPushContent> contents;

    void Members(auto& visit) { visit("contents", contents); }
};

// The payload sits under "result" here, not under "data" as in the archive reply.
struct MPushReqItemsRsp : WebRsp {
    MPushReqItemsData result;

    void Members(auto& visit) {
        WebRsp::Members(visit);
        visit("result", result);
    }
};

using MPushClickItemRsp = WebRsp;

}  // namespace zentrix
