#pragma once

#include <map>
#include <string>

#include "engine/platform/host.h"
#include "publisher/channel/wire.h"

namespace zentrix {

// How the stand-in treats rewarded videos.
enum class VideoPolicy {
    Card,  // The player decides, by waiting a card out or closing it.
    Watched,
    Skipped,
    None,  // No video is ever ready.
};

// Plays the publisher's native kit on a desktop, over the same wire. It shows no banner or interstitial, and ignores
// the exit command so that Escape stays the menus' back key.
class StandInHost final : public HostActivity {
public:
    explicit StandInHost(VideoPolicy policy) : video(policy) {}

    HostValue Call(std::string_view method, const std::vector<HostValue>& arguments) override;

    VideoPolicy video;
    bool logQueries = false;  // For the demonstration: the game itself asks some of them in every frame.

private:
    HostValue Query(std::string_view method) const;
    void Command(SendAndroid code, const std::string& payload);
    void PlayVideo() const;
    void AnswerArchive(const std::string& version);

    std::map<std::string, std::string> archives_;  // By version.
};

}  // namespace zentrix
