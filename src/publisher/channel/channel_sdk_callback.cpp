/*
 * Turns a text message from the native side into a call on ChannelSDKInterface. OnMessage filters
 * by method name, recieveMessageFromAndroid reads the type and msg members, and Dowork picks the
 * handler for the type. InitCallback finds or creates the one component that receives these
 * messages.
 */
#include "publisher/channel/channel_sdk_callback.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/log.h"
#include "publisher/channel/sdk_manager.h"
#include "publisher/kit/persistent_object.h"
#include "publisher/kit/zel_json.h"

namespace zentrix {
namespace {

// Accepts any kind of value: a string comes back without quotes, a number as its digits and an
// object as JSON text. A missing or null member gives nullopt.
std::optional<std::string> TextOf(const Json& answer, const char* member) {
    const auto found = answer.find(member);
    if (found == answer.end() || found->is_null()) return std::nullopt;
    if (found->is_boolean()) return TextForm(found->get<bool>());
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::optional<FromAndroid> TypeOf(const Json& answer) {
    const std::string text = TextOf(answer, "type").value_or("");
    const char* end = text.data() + text.size();
    int type = 0;
    const auto parsed = std::from_chars(text.data(), end, type);
    // The whole text must be a number in the range of int: 7 and "7" both pass, while "7x" and an
    // empty text do not.
    if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
    return FromAndroid{type};
}

std::optional<bool> ParseBool(std::string text) {
    // The letter case is ignored, so "True" passes. The unsigned char parameter matters, since
    // tolower is undefined for negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
}

}  // namespace

ChannelSDKCallback& ChannelSDKCallback::InitCallback() {
    // The lock covers both the check and the creation, so two threads cannot each make a receiver.
    const std::scoped_lock lock(lock_);
    if (instance_) return *instance_;
    // An object of this name that is already in the world is reused, and gets the component only
    // if it lacks one.
    if (SceneObject* placed = World::Find(kReceiverObject)) {
        instance_ = placed->Get<ChannelSDKCallback>();
        if (!instance_) instance_ = &placed->Add<ChannelSDKCallback>();
    } else {
        instance_ = &CreatePersistent<ChannelSDKCallback>(std::string(kReceiverObject));
    }
    return *instance_;
}

void ChannelSDKCallback::OnMessage(std::string_view method, std::string_view text) {
    if (method == kReceiverMethod) recieveMessageFromAndroid(text);
}

void ChannelSDKCallback::recieveMessageFromAndroid(std::string_view data) {
    // Text that does not parse becomes a null value, in which TextOf finds no members, so it is
    // dropped below like any incomplete answer.
    const Json answer = ZelJson::FromJson<Json>(data).value_or(Json());
    const auto type = TypeOf(answer);
    const auto msg = TextOf(answer, "msg");
    if (!type || !msg) return Log::Error("Dropped a malformed answer of the native side ({} bytes)", data.size());
    Dowork(*type, *msg);
}

void ChannelSDKCallback::Dowork(FromAndroid type, const std::string& msg) {
    switch (type) {
        case FromAndroid::InitSDKSuccessful: Log::Info("The native kit has started"); return OnInitSDKSuccessful();
        case FromAndroid::InitSDKFail: Log::Info("The native kit failed to start"); return OnInitSDKFail();
        case FromAndroid::LoginSuccess:
            Log::Info("The sign-in succeeded");
            // The installed action runs inside this call, before uid takes the new value.
            OnLoginSuccess();
            SDKManager::Instance().uid = msg;
            return Log::Info("uid为{}", msg);
        case FromAndroid::LoginFail: Log::Info("The sign-in failed"); return OnLoginFail();
        case FromAndroid::onResult: return OnRewardVideo(msg);
        case FromAndroid::onResourceResult: return OnResourceResult(msg);
        case FromAndroid::LogOut: return OnLoginOut();
        case FromAndroid::onSwitchAccount: return OnSwitchAccount();
        case FromAndroid::GameArchive: return OnGameArchiveResult(msg);
        case FromAndroid::OnSelectResult: return OnSelectResult(msg);
        // A number without a case here passes TypeOf and is ignored without a log entry.
        default: return;
    }
}

void ChannelSDKCallback::OnLoginSuccess() {
    Channel().OnLoginSuccess();
    IsLogin = true;
}

// The payload is two booleans joined by "_".
void ChannelSDKCallback::OnSelectResult(const std::string& msg) {
    const size_t first = msg.find('_');
    // "true_false" gives true and false. Without a "_" the rest is empty and the answer is
    // dropped, and anything after a second "_" is ignored.
    const std::string rest = first == std::string::npos ? "" : msg.substr(first + 1);
    const auto reqSuccess = ParseBool(msg.substr(0, first));
    const auto isContain = ParseBool(rest.substr(0, rest.find('_')));
    if (!reqSuccess || !isContain) return Log::Error("Dropped a malformed answer about blocked words: {}", msg);
    OnBlockedWordsResult(*reqSuccess, *isContain);
}

}  // namespace zentrix
