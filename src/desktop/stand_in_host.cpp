/*
 * Answers the calls that the game would make to its Android host. A query returns its value at
 * once, while a command returns nothing and replies, if at all, with a message posted to the
 * receiver object. Game archives are kept in memory by version and last as long as the host
 * object.
 */
#include "desktop/stand_in_host.h"

#include <stdexcept>

#include "desktop/video_card.h"
#include "engine/core/log.h"
#include "publisher/kit/channel_name.h"
#include "publisher/kit/zel_json.h"

namespace zentrix {
namespace {

void Answer(FromAndroid type, std::string_view msg = "") {
    Host::Post(kReceiverObject, kReceiverMethod, ZelJson::ToJson(Json{{"type", static_cast<int>(type)}, {"msg", msg}}));
}

void AnswerVideo(bool watched) {
    Answer(FromAndroid::onResult, watched ? kVideoWatched : "0");
}

}  // namespace

HostValue StandInHost::Call(std::string_view method, const std::vector<HostValue>& arguments) {
    if (method == kCommandMethod) {
        // The code comes first and the payload second. A missing argument or one of another type
        // throws here.
        Command(SendAndroid{std::get<std::int32_t>(arguments.at(0))}, std::get<std::string>(arguments.at(1)));
    } else if (method != kReportMethod) {
        if (logQueries) Log::Info("Host query {}", method);
        return Query(method);
    }
    // Reports end here without effect, and commands give the same empty value, since their answers
    // travel by message.
    return {};
}

HostValue StandInHost::Query(std::string_view method) const {
    if (method == "requestChannelValue") return static_cast<std::int32_t>(ChannelName::Kesmoor);
    if (method == "getVideoFlag" || method == "getHiddenVideoFlag") return video != VideoPolicy::None;
    if (method == "getIntersFlag" || method == "getBigNativeFlag" || method == "isSupportExit") return false;
    throw std::invalid_argument("no such method");
}

void StandInHost::Command(SendAndroid code, const std::string& payload) {
    Log::Info("Host command {} {}", static_cast<int>(code), payload);
    switch (code) {
        case SendAndroid::Login: return Answer(FromAndroid::LoginSuccess, "desktop");
        case SendAndroid::onLogout: return Answer(FromAndroid::LogOut);
        case SendAndroid::switchAccount: return Answer(FromAndroid::onSwitchAccount);
        case SendAndroid::ShowRewardedVideo:
        case SendAndroid::showHiddenVideo: return PlayVideo();
        case SendAndroid::queryGameData:
            return Answer(FromAndroid::onResourceResult, "https://data.invalid/" + payload);
        case SendAndroid::getBlockedWords: return Answer(FromAndroid::OnSelectResult, "true_false");
        case SendAndroid::getGameArchive: return AnswerArchive(payload);
        case SendAndroid::setGameArchive: {
            // The first underscore ends the version, so "3_a_b" stores "a_b" under "3" and later
            // underscores stay in the data.
            const std::string version = payload.substr(0, payload.find('_'));
            archives_[version] = payload.substr(version.size() + 1);
            return AnswerArchive(version);
        }
        // The answer after erasing carries an empty archive, which tells the game that the
        // deletion took place.
        case SendAndroid::ClearGameArchive: archives_.erase(payload); return AnswerArchive(payload);
        default: return;
    }
}

// The card answers later, when it ends. The other policies answer before this call returns, and
// None reports an unwatched video.
void StandInHost::PlayVideo() const {
    if (video == VideoPolicy::Card) return ShowVideoCard(AnswerVideo);
    AnswerVideo(video == VideoPolicy::Watched);
}

void StandInHost::AnswerArchive(const std::string& version) {
    // Indexing creates an empty entry for an unknown version, so a request for one is still
    // answered.
    Answer(FromAndroid::GameArchive, ZelJson::ToJson(Json{{"gameArchive", archives_[version]}}));
}

}  // namespace zentrix
