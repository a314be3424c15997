/*
 * Holds the reward ladder as a constant array and declares the panel that shows and pays it. The
 * array and the panel's cards share one index, so rung i is described by freeReward[i] and drawn
 * by rungs_[i].
 */
#pragma once

#include <array>

#include "widgets/widgets.h"

namespace zentrix {

// The enum's values also pick the icon in the panel's Build, so a new type needs an icon there.
struct FreeReward {
    enum Type { kGems, kCoins, kHealthPacks } type;
    int numberReward;
};

// A daily ladder of rewards: each watched video pays the next rung.
class FreeRewardVideoPanel : public Component {
public:
    static constexpr std::array<FreeReward, 5> freeReward{{{FreeReward::kCoins, 300},
                                                           {FreeReward::kHealthPacks, 2},
                                                           {FreeReward::kGems, 10},
                                                           {FreeReward::kCoins, 1000},
                                                           {FreeReward::kGems, 30}}};

    static FreeRewardVideoPanel& Build(SceneObject& parent);
    static bool HasRungsLeft();

    void Click();
    void Close() { SetActive(false); }

    void OnSwitchedOn() override { Display(); }

private:
    struct Rung {
        Image* card;
        SceneObject* next;
        SceneObject* taken;
    };

    void Reward(int index);
    void Display();

    std::vector<Rung> rungs_;
    Button* btnvideo_ = nullptr;
};

}  // namespace zentrix
