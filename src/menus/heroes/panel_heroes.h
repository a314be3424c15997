#pragma once

#include <array>

#include "data/data_utils.h"
#include "menus/items/item_views.h"

namespace zentrix {

class EquipmentItem;
class ParticleView;
class SkeletonAnimation;

// One hero's tile, and its figure on the platform.
struct HeroChoose {
    int heroIndex = 0;  // From 1, as in the hero's id.
    SceneObject* imgLock = nullptr;
    SceneObject* imgSelected = nullptr;
    SkeletonAnimation* preview = nullptr;
};

struct HeroSkill {
    const char* sprSkill;
    const char* skillTitle;
    const char* skillContent;
};

// The heroes screen: choosing, unlocking and upgrading the two heroes.
class PanelHeroes : public Component {
public:
    static inline Handle<PanelHeroes> Instance;

    static constexpr HeroSkill hSkillDefault{"menu/icons/skill_grenade", "高爆手雷",
                                             "投出一枚手雷，\n对爆炸范围内的所有敌人造成大量伤害。"};
    static constexpr HeroSkill hSkillP1{"menu/icons/skill_drone", "战斗无人机",
                                        "召唤一架无人机跟随作战，\n自动射击最近的敌人。"};
    static constexpr HeroSkill hSkillP2{"menu/icons/skill_plane", "空中轰炸",
                                        "呼叫轰炸机飞越战场，\n沿途投下一连串炸弹。"};

    int _indexChoose = 0;  // The hero that is shown.

    // The skill pop-up goes into `overlay`, which lies above the counters.
    static PanelHeroes& Build(SceneObject& parent, SceneObject& overlay);

    void HeroOnClick(int index);
    void ChooseTab(int index) const;
    void UnlockHero();
    void EvolveHero();
    // 0 is the shared skill, 1 the hero's own.
    void ShowSkillInfo(int skillIndex) const;
    void HideSkillInfo() const { gSkillPopup_->SetActive(false); }
    // Shows the hero's record as it is now.
    void FillHeroData(int heroIndex) const;

    void OnCreate() override { Instance = this; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    void BuildStage();
    void BuildInfo();
    void BuildSkillPopup(SceneObject& overlay);

    HeroDataInfo& Shown() const { return *DataUtils::Hero(_indexChoose); }
    const HeroSkill& OwnSkill() const { return _indexChoose == 0 ? hSkillP1 : hSkillP2; }
    const PlayerData& RowOfLevel(int level) const;
    int PriceUpdate() const;
    void InitEquippedItem() const;
    void FillData(const HeroChoose& tile) const;
    void ChangeAnim(int index) const;
    void FillDataPlayer() const;
    void FillTextInfo() const;
    void Celebrate();
    Task Cheer(SkeletonAnimation* hero);

    std::array<HeroChoose, 2> allHeroes_;
    Text* txtPlayerName_ = nullptr;
    Stars imgAllStars_;
    ParticleView* pEvolve_ = nullptr;

    Tabs btnTabs_;
    SceneObject* gHeroInfo_ = nullptr;
    Text* txtHealth_ = nullptr;
    Text* txtMoveSpeed_ = nullptr;
    ShowItemInfo weaponStats_;
    Image* imgHeroSkin_ = nullptr;
    SceneObject* imgLock_ = nullptr;  // Of the hero's own skill.
    Bar imgProgress_;
    SceneObject* gPartHero_ = nullptr;
    SceneObject* gMaxText_ = nullptr;
    SceneObject* gButtonUnlock_ = nullptr;
    Button* gButtonLevelUp_ = nullptr;
    SceneObject* gUpgradeText_ = nullptr;
    Text* txtPriceUpdate_ = nullptr;

    SceneObject* gAllEquippedItem_ = nullptr;
    std::array<EquipmentItem*, kKindCount> lstEquip_{};  // By eType.
    Text* txtHealthDis_ = nullptr;
    Text* txtDamageDis_ = nullptr;
    Text* txtTotalPower_ = nullptr;

    SceneObject* gSkillPopup_ = nullptr;
    Image* imgSkillImage_ = nullptr;
    Text* txtSkillTitle_ = nullptr;
    Text* txtSkillContent_ = nullptr;
    Text* txtTitleUnlock_ = nullptr;
};

}  // namespace zentrix
