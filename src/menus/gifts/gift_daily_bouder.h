#pragma once

#include "widgets/widgets.h"

namespace zentrix {

// One day of the gift calendar.
class GiftDailyBouder : public Component {
public:
    static GiftDailyBouder& Build(SceneObject& parent, int day, Box box);

    void Display(bool firstCycle);
    // A missed day pays its plain amount.
    void Reclaim() { Grant(1); }
    // Pays the day's gift `times` over, unless it has been claimed.
    void Grant(int times);

private:
    int index_ = 0;
    ItemFrame frame_;
    Text* rewardText_ = nullptr;
    SceneObject* doneObj_ = nullptr;
    SceneObject* selectBouder_ = nullptr;
    SceneObject* todayCard_ = nullptr;
    Button* reclaimbtn_ = nullptr;
};

}  // namespace zentrix
