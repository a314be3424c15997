/*
 * Sends the kit's web requests through one shared client and builds on them the lookups of config,
 * time, address and area. Results come by callback. The time and address lookups can read the same
 * "/info" reply, whose address stays in ip_, so an earlier time lookup may spare the address
 * lookup its request. The area lookup needs the address and therefore runs after it. When
 * IsSeaApp() holds, the time comes from Date headers and the area is a fixed record.
 */
#include <charconv>
#include <cmath>

#include "engine/core/clock.h"
#include "publisher/kit/persistent_object.h"
#include "publisher/kit/zel_json.h"
#include "publisher/kit/zelbo_sdk.h"
#include "publisher/web/qorp_setting.h"
#include "publisher/web/zel_http_client.h"

namespace zentrix {
namespace {

constexpr int kLookupTimeOut = 60;
constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kBadInfo = "the reply is not an address and a time";

std::string InfoUrl() {
    return QorpSetting::Address().ServiceBaseAddress + "/info";
}

std::optional<std::int64_t> ParseSeconds(std::string_view text) {
    // For blank text the search gives npos, and npos + 1 wraps to 0, which leaves an empty view
    // that the parse below rejects.
    text = text.substr(0, text.find_last_not_of(" \r\n") + 1);
    const char* end = text.data() + text.size();
    double seconds = 0;
    const auto parsed = std::from_chars(text.data(), end, seconds);
    // The whole text must be one number. The negated comparison also turns away NaN, and the bound
    // keeps the cast defined, as a double of 2^63 or more does not fit. "1700000000.9" gives
    // 1700000000.
    if (parsed.ec != std::errc{} || parsed.ptr != end || !(std::abs(seconds) < 0x1p63)) return std::nullopt;
    return static_cast<std::int64_t>(seconds);
}

}  // namespace

ZelHttpClient& ZelboSdk::ZelHttpClient() {
    // Inside the class the plain name means this method, so the type needs its namespace.
    if (!httpClient_) httpClient_ = &zentrix::ZelHttpClient::CreateInstance();
    return *httpClient_;
}

void ZelboSdk::HttpPost(Text url, Text data, Callback<HttpPostSuccessResult> success, Fail fail,
                        const HttpHeaders& header, int timeOut) {
    ZelHttpClient().Post(url, data, std::move(success), std::move(fail), header, timeOut);
}

void ZelboSdk::HttpGet(Text url, Callback<HttpGetSuccessResult> success, Fail fail, const HttpHeaders& header,
                       int timeOut) {
    ZelHttpClient().Get(url, std::move(success), std::move(fail), header, timeOut);
}

std::int64_t ZelboSdk::TimeStampNow() const {
    return Clock::UnixMilliseconds() / 1000;
}

// The seconds make the address differ from one second to the next, so a cache keyed on the full
// address does not answer with an old copy.
std::string ZelboSdk::GetUrl(Text url) const {
    return url + "?=" + std::to_string(TimeStampNow());
}

// Runs complete on failure too, with an empty object, so the caller needs no error path but can't
// tell a failed load from an empty config.
void ZelboSdk::LoadCdnConfig(Text url, Callback<const Json&> complete, int timeOut) {
    const auto failed = [complete](Text /*error*/) {
        Log("load config error");
        complete(Json::object());
    };
    const auto loaded = [complete, failed](const HttpGetSuccessResult& reply) {
        const auto config = ZelJsonObject::FromJson(reply.Data);
        if (!config) return failed("not a JSON object");
        Log("load config done");
        complete(config->Tree());
    };
    HttpGet(GetUrl(url), {*this, loaded}, {*this, failed}, {}, timeOut);
}

// The reply of "/info" is "address|seconds". Caches the address and gives the seconds.
std::optional<std::int64_t> ZelboSdk::ReadInfo(Text body) {
    const size_t bar = body.find('|');
    if (bar == std::string::npos) return std::nullopt;
    // Stored before the seconds are parsed, so a reply with a good address and a bad time still
    // fills the cache. "a|1700000000|b" caches "a" and gives 1700000000; what follows a second bar
    // is ignored.
    ip_ = body.substr(0, bar);
    const std::string rest = body.substr(bar + 1);
    return ParseSeconds(rest.substr(0, rest.find('|')));
}

void ZelboSdk::GetNTP(Callback<std::int64_t> success, Fail fail) {
    const bool isSea = IsSeaApp();
    TryTimeQueue(isSea, std::move(success), std::move(fail),
                 isSea ? QorpSetting::Address().TimeSites : std::vector{InfoUrl()}, "");
}

// Asks the first site and, on failure, calls itself with the rest of the queue and the latest
// error. With two sites that both fail, the third call finds the queue empty and hands fail the
// second site's error.
void ZelboSdk::TryTimeQueue(bool isSea, Callback<std::int64_t> success, Fail fail, std::vector<std::string> queue,
                            Text error) {
    if (queue.empty()) return fail(error);
    const std::string url = queue.front();
    queue.erase(queue.begin());
    // Copies the queue, so the front must already be gone or the same site would be asked again.
    const auto tryNext = [=, this](Text why) { TryTimeQueue(isSea, success, fail, queue, why); };
    const auto answered = [=, this](const HttpGetSuccessResult& reply) {
        // The header has to be present before at() reads it below.
        if (isSea && !reply.Header.contains("Date")) return tryNext("header no  key:Date");
        const auto seconds = isSea ? ParseHttpDate(reply.Header.at("Date")) : ReadInfo(reply.Data);
        if (!seconds) return tryNext(isSea ? "the Date header is not a date" : kBadInfo);
        success(*seconds);
    };
    HttpGet(url, {*this, answered}, {*this, tryNext}, {}, kLookupTimeOut);
}

void ZelboSdk::GetIp(Callback<std::string> success, Fail fail) {
    const bool isSea = IsSeaApp();
    // A cached address is given before this method returns, so callers must be ready for success
    // to run at once.
    if (ip_) return success(*ip_);
    if (isSea) return success(kLoopback);
    const auto answered = [=, this](const HttpGetSuccessResult& reply) {
        // The time is dropped here. What counts is whether ip_ holds an address afterwards, so a
        // reply with an unreadable time can still succeed.
        ReadInfo(reply.Data);
        ip_ ? success(*ip_) : fail(kBadInfo);
    };
    HttpGet(InfoUrl(), {*this, answered}, fail, {}, kLookupTimeOut);
}

void ZelboSdk::GetArea(Callback<AreaData> success, Fail fail) {
    if (IsSeaApp()) {
        AreaData overseas;
        overseas.country = "海外";
        overseas.ip = kLoopback;
        overseas.code = 200;
        overseas.desc = "success";
        return success(overseas);
    }
    const auto answered = [=](const HttpGetSuccessResult& reply) {
        const auto area = ZelJson::FromJson<AreaData>(reply.Data);
        area ? success(*area) : fail("the reply is not an area");
    };
    // Runs once the address is known. A failure of either step ends in the same fail.
    const auto lookUp = [=, this](Text ip) {
        HttpGet(QorpSetting::Address().AreaLookup + "/json?ip=" + PercentEncode(ip), {*this, answered}, fail, {},
                kLookupTimeOut);
    };
    GetIp({*this, lookUp}, fail);
}

}  // namespace zentrix
