#pragma once

#include "widgets/widgets.h"

namespace zentrix {

// A goal with its progress and its reward, and the button that claims it.
class GoalRow : public Component {
public:
    static constexpr Vec2 kSize{940, 88};

    // After the reward has been paid.
    Signal<> claimed;

    // A goal that waits to be claimed moves to the top of its list, a finished one to the end.
    void DisplayMe();
    void Claim();

protected:
    struct Goal {
        const char* icon;
        std::string name, description;
        int current, target;
        int rewardKind, reward, exp;
        bool isPass, isDone;
        bool hasBar = true;
    };

    void LayOut(int index, std::string claimName);
    virtual Goal Read() const = 0;
    virtual void MarkClaimed() = 0;

    int index_ = 0;

private:
    // What the goal is, as against how far it has come.
    void DisplayStart(const Goal& goal) const;

    Image* icon_ = nullptr;
    Text* desText_ = nullptr;
    Bar processBar_;
    Text* expText_ = nullptr;
    SceneObject* rewardObj_ = nullptr;
    Amount reward_;
    Button* btnClaim_ = nullptr;
    SceneObject* doneObj_ = nullptr;
};

// The quest in one slot of today's list.
class DailyQuestBouder : public GoalRow {
public:
    static DailyQuestBouder& Build(SceneObject& list, int slot);

private:
    Goal Read() const override;
    void MarkClaimed() override;
};

class AchievementBouder : public GoalRow {
public:
    static AchievementBouder& Build(SceneObject& list, int index);

private:
    Goal Read() const override;
    void MarkClaimed() override;
};

}  // namespace zentrix
