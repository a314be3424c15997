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

    void OnFrame(float deltaTime) override;

private:
    struct Page {
        SceneObject* root = nullptr;
        ScrollView* list = nullptr;
        SceneObject* redDot = nullptr;
        std::vector<GoalRow*> rows;
    };

    void Display();

    Tabs tabs_;
    std::array<Page, 2> pages_;
    Text* timeText_ = nullptr;
    std::int64_t timeCount_ = -1;  // the seconds that timeText_ shows
};

}  // namespace zentrix
