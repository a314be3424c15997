/*
 * Collects changed entries in Modifies and uploads them when the frame timer runs out or
 * UploadSyncArchive is called. TrySync hands a copy of the list to a QorpArchiveSyncWork, which
 * calls back into Save64KWork for each entry and finally reports success or failure. Entries leave
 * Modifies only after a complete upload during which nothing was changed. Initialize must come
 * first, since requests, changes and the timer all depend on IsRunning.
 */
#include "publisher/archive/qorp_cloud_archive.h"

#include <algorithm>

#include "engine/core/time.h"
#include "publisher/kit/persistent_object.h"
#include "publisher/kit/zelbo_sdk.h"
#include "publisher/toast/toast.h"
#include "publisher/web/qorp_api.h"
#include "publisher/web/qorp_setting.h"

namespace zentrix {
namespace {

constexpr float kLaterSyncTime = 20;
constexpr float kRetryTime = 3;
constexpr int kTimeOut = 60;
constexpr const char* kBadReply = "the archive's reply does not parse";

template <class T>
struct QorpArchiveModel {
    std::optional<T> data;

    void Members(auto& visit) { visit("data", data); }
};

struct QorpArchiveReqAllKeyData {
    std::vector<ArchiveKeyInfo> keys;

    void Members(auto& visit) { visit("keys", keys); }
};

using QorpArchiveReq64KData = QorpArchiveKeyData;

// A body that does not parse and a reply without data both give nullopt, so callers need a single
// check.
template <class T>
std::optional<T> DataOf(const std::string& body) {
    return ZelJson::FromJson<QorpArchiveModel<T>>(body).value_or(QorpArchiveModel<T>{}).data;
}

}  // namespace

QorpCloudArchive& QorpCloudArchive::CreateInstance() {
    return CreatePersistent<QorpCloudArchive>("QorpCloudArchive");
}

void QorpCloudArchive::Initialize(std::int64_t userid, std::string userToken, Callback<> onSyncBegin,
                                  Callback<> onSyncEnd) {
    userid_ = userid;
    userToken_ = std::move(userToken);
    onSyncBegin_ = std::move(onSyncBegin);
    onSyncEnd_ = std::move(onSyncEnd);
    IsRunning = true;
}

bool QorpCloudArchive::CheckSignedIn() const {
    if (!IsRunning) SdkToast::Toast("unlogin,retry after login", false, 1);
    return IsRunning;
}

// The action also runs on failure: inside this call when not signed in, or later with the status
// code or the transport error. When the server answers but does not say "ok", the action gets
// false and the whole reply body.
void QorpCloudArchive::Api(const std::string& route, const Json& data, Callback<bool, std::string> cb) {
    if (!CheckSignedIn()) return cb(false, "userUnLogin");
    const auto answered = [cb](const HttpPostSuccessResult& result) {
        const QorpApiResponse response{result};
        if (!response.IsSuccess()) return cb(false, "httpStatusError:" + std::to_string(response.StateCode()));
        cb(response.ReadBodyAs<ZelRsp>().value_or(ZelRsp{}).IsOK(), response.BodyString());
    };
    const auto failed = [cb](const std::string& error) { cb(false, "ajaxError " + error); };
    const Json body{{"user_id", userid_}, {"user_token", userToken_}, {"data", data}};
    // The server's paths do hold two slashes in a row.
    const std::string url = QorpSetting::Address().ServiceBaseAddress + "/qorp_archive/" + route;
    ZelboSdk::Instance().HttpPost(url, ZelJson::ToJson(body), {*this, answered}, {*this, failed}, {}, kTimeOut);
}

void QorpCloudArchive::GetArchiveKeys(Callback<std::vector<ArchiveKeyInfo>> success, Fail fail) {
    const auto answered = [success, fail](bool ok, std::string body) {
        if (!ok) return fail(body);
        // The server writes an empty list as an object.
        constexpr std::string_view kNoKeys = R"("keys":{})";
        // The list would not parse from an object, so {"keys":{}} is rewritten to {"keys":[]}. The
        // match is exact, and a space between the braces would defeat it.
        if (const size_t at = body.find(kNoKeys); at != std::string::npos)
            body.replace(at, kNoKeys.size(), R"("keys":[])");
        const auto data = DataOf<QorpArchiveReqAllKeyData>(body);
        data ? success(data->keys) : fail(kBadReply);
    };
    Api("/user/archive/req_allkey", Json::object(), {*this, answered});
}

void QorpCloudArchive::GetArchiveData(const std::string& key, Callback<CloudArchiveGetDateResult> success, Fail fail) {
    const auto answered = [key, success, fail](bool ok, const std::string& body) {
        if (!ok) return fail(body);
        const auto data = DataOf<QorpArchiveReq64KData>(body);
        if (!data) return fail(kBadReply);
        // A version of 0 or less means that the server has no such entry. That counts as success,
        // answered with the requested key.
        if (data->version <= 0) return success({key, 0, ""});
        success({data->key, data->version, data->content});
    };
    Api("/user/archive/req_64k", Json{{"key", key}}, {*this, answered});
}

void QorpCloudArchive::SetArchiveData(const std::string& key, std::int64_t version, const std::string& content) {
    if (!CheckSignedIn()) return;
    // A running upload carries the old content. Forgetting its id makes OnSyncWorkSuccess ignore
    // it, so this change stays in Modifies for the next upload.
    cacheWorkId_.clear();
    // Each key has one entry here, and a later write replaces the waiting version and content.
    const auto found = std::ranges::find(Modifies, key, &QorpArchiveKeyData::key);
    found == Modifies.end() ? Modifies.push_back({key, version, content}) : found->Set(version, content);
}

void QorpCloudArchive::OnFrame(float /*deltaTime*/) {
    if (!IsRunning) return;
    CurrentSyncTime += Time::kFrame;
    if (CurrentSyncTime > AUTO_SYNC_TIME) TrySync();
}

void QorpCloudArchive::TrySync() {
    if (!CheckSignedIn()) return;
    // The timer restarts even with nothing to send, and from the first attempt on the interval is
    // 20 instead of 5.
    CurrentSyncTime = 0;
    AUTO_SYNC_TIME = kLaterSyncTime;
    if (Modifies.empty()) return;
    // The earlier work ends here, and its replies with it.
    cacheWorkId_ = syncWork_.emplace(Modifies, *this).GetWorkId();
    // The begin action runs before the first request goes out, so it precedes any end action.
    onSyncBegin_();
    syncWork_->StartWork();
}

void QorpCloudArchive::Save64KWork(const std::string& key, std::int64_t version, const std::string& content, bool isEnd,
                                   const std::string& workId, Callback<> success, Callback<> fail) {
    const Json data{
        {"key", key}, {"version", version}, {"content", content}, {"work", isEnd ? "end" : "do"}, {"work_id", workId}};
    const auto answered = [success, fail](bool ok, const std::string& /*body*/) { ok ? success() : fail(); };
    Api("/user/archive/save_64k_work", data, {*this, answered});
}

void QorpCloudArchive::OnSyncWorkSuccess(const QorpArchiveSyncWork& work) {
    if (work.GetWorkId() != cacheWorkId_) return;
    Modifies.clear();
    // This destroys the object that work refers to, so neither this method nor its caller may
    // touch it afterwards.
    syncWork_.reset();
    onSyncEnd_();
}

void QorpCloudArchive::OnSyncWorkFail(const QorpArchiveSyncWork& work) {
    // Modifies is untouched, so the next attempt sends every entry again. With an interval of 20,
    // a failure at 4 moves the timer to 17 and the retry follows about 3 later, while a timer
    // already at 19 stays there.
    if (syncWork_ && &work == &*syncWork_) CurrentSyncTime = std::max(CurrentSyncTime, AUTO_SYNC_TIME - kRetryTime);
}

}  // namespace zentrix
