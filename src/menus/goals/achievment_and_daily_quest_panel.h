#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "widgets/widgets.h"

namespace zentrix {

class GoalRow;

// Today's quests on one tab, the achievements on the other.
class AchievmentAndDailyQuestPanel : public Component {
public:
    static AchievmentAndDailyQuestPanel& Build(SceneObject& parent);

    void DisPlayMe(int tab);
    void ChangeTab(int tab);
    void CloseMe();
    SceneObject& TabButton(int tab) const { return btnChangeTabs_.buttons.at(tab)->Object(); }

    void OnFrame(float deltaTime) override;

private:
    struct Page {
        SceneObject* root = nullptr;
        ScrollView* list = nullptr;
        std::vector<GoalRow*> rows;
    };

    void Display();

    Tabs btnChangeTabs_;
    std::array<Page, 2> pages_;
    SceneObject* memberNote_ = nullptr;  // in the room of the two quests that only members get
    Text* timeText_ = nullptr;
    std::int64_t timeCount_ = -1;  // the seconds that timeText_ shows
};

}  // namespace zentrix
