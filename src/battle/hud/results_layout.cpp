/*
 * Builds the panels that end a battle: defeat, victory and the offer of new equipment. Each
 * builder stores pointers to its parts in the UIPanel, whose methods later write the texts and
 * switch the parts on and off. The victory panel also gets a GameOverPanel, which hears its
 * animation and handles the buttons of the equipment offer, so it has to exist before that offer
 * is built.
 */
#include <fmt/core.h>

#include "battle/hud/hud_events.h"
#include "battle/hud/hud_layout.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

// A result is left by one of its own buttons, never closed.
Modal AddResult(UIPanel& panel, std::string name, std::string_view title, Vec2 size, PanelLook look) {
    const Modal modal = AddModal(panel.Object(), std::move(name), title, size, look);
    modal.close.SetActive(false);
    return modal;
}

void AddDefeat(UIPanel& panel) {
    const Modal modal = AddResult(panel, "Defeat", "任务失败", {640, 540}, PanelLook::dark);
    panel.defeatPanel = &modal.root;
    AddImage(modal.body, "Glow", {0, 132, 300, 200}, "glow").color = Color::Hex(0xff3f6a, 0.45f);
    AddHudImage(modal.body, "broken_heart", {0, 134})
        .Object()
        .Add<Sway>(Swing{.seconds = 2, .move = {0, 3}, .tilt = 3});
    OnClick(AddButton(modal.body, "BackToWorld", {0, -196, 240, 72}, "返回地图", Hue::blue), panel,
            &UIPanel::BtnBackToWorld);

    // The offer and the final tally share this box: ShowDefeat switches one on and the other off.
    constexpr Box kMiddle{0, -46, 560, 204};
    SceneObject& offer = AddImage(modal.body, "Offer", kMiddle, "well").Object();
    panel.reviveOffer = &offer;
    AddLabel(offer, "Question", {0, 68, 520, 40}, "满血复活，继续战斗？", 30);
    // The caption is empty here because ShowDefeat writes the price, the gems owned and the
    // greying of both buttons each time it makes the offer.
    panel.btnReviveByGem = &AddButton(offer, "ReviveByGem", {-134, -4, 244, 84}, "", Hue::green, "gem");
    OnClick(*panel.btnReviveByGem, panel, &UIPanel::BtnReviveByGem);
    panel.pricegemText = &LabelOf(*panel.btnReviveByGem);
    panel.myGemText = &AddLabel(offer, "MyGems", {-134, -70, 244, 30}, "", 23);
    panel.btnReviveByAds = &AddButton(offer, "ReviveByVideo", {134, -4, 244, 84}, "免费复活", Hue::violet, "video");
    OnClick(*panel.btnReviveByAds, panel, &UIPanel::BtnRevive);
    AddText(offer, "Note", {134, -70, 244, 30}, "每关只能复活一次", 21, palette::kMist);

    SceneObject& end = AddImage(modal.body, "Final", kMiddle, "well").Object();
    panel.finalDefeat = &end;
    AddLabel(end, "Title", {0, 68, 520, 40}, "本次收获", 30);
    panel.keptCoinsText = AddAmount(end, "Coins", {0, 2, 400, 64}, "coin").text;
    AddText(end, "Advice", {0, -66, 520, 32}, "升级英雄和装备，再来挑战吧！", 23, palette::kMist);
}

// The animation shows the star in the socket "<name>" as "<name>/star".
void AddStarSocket(SceneObject& parent, std::string name, Box box, float tilt = 0) {
    SceneObject& socket = AddImage(parent, std::move(name), box, "battle/hud/star_socket").Object();
    socket.localRotation = tilt;
    // The burst starts fully transparent and the star switched off, so a socket looks empty until
    // the animation reaches it.
    AddImage(socket, "burst", {0, 0, box.w, box.h}, "ring").color = palette::kGold.WithAlpha(0);
    AddHudImage(socket, "star", {0, 0, box.w, box.h}).SetActive(false);
}

ItemFrame AddRewardCell(SceneObject& row, std::string name, float side) {
    const ItemFrame cell = AddItemFrame(row, std::move(name), {0, 0, side, side});
    // Hidden until earned: DisplayReward switches on the item cells it fills, DisplayFinish the
    // gem cell when there are gems.
    cell.root->SetActive(false);
    return cell;
}

void AddRewards(UIPanel& panel, SceneObject& body) {
    constexpr float kSide = 100;
    SceneObject& row = AddGrid(body, "Rewards", {0, -110}, {kSide, kSide}, {18, 0}).Object();
    // Coins are shown on every victory, even when the amount is 0, so this cell is not hidden as
    // the others are.
    panel.bouderCoin = AddItemFrame(row, "Coins", {0, 0, kSide, kSide});
    panel.bouderCoin.Show("frame_legendary", "coin");
    panel.bouderDiamond = AddRewardCell(row, "Gems", kSide);
    panel.bouderDiamond.Show("frame_epic", "gem");
    for (Image* icon : {panel.bouderCoin.icon, panel.bouderDiamond.icon}) icon->SetSize({62, 62});
    for (ItemFrame& cell : panel.bouders) cell = AddRewardCell(row, "Item", kSide);
    // The delay grows before it is used: coins get 0.45, gems 0.6, the items 0.75 and 0.9. A
    // hidden cell keeps its turn.
    for (float delay = 0.3f; const auto& cell : row.Children()) cell->Add<PopIn>(delay += 0.15f);
}

GameOverPanel& AddVictory(UIPanel& panel) {
    const Modal modal = AddResult(panel, "Victory", "任务完成", {680, 590}, PanelLook::paper);
    SceneObject& body = modal.body;
    panel.winPanel = &modal.root;
    Image& rays = AddSunburst(modal.root, {0, 60, 1500, 1500}, palette::kGold.WithAlpha(0.4f));
    rays.additive = true;
    rays.Object().SetSiblingIndex(0);

    AddStarSocket(body, "Star0", {-132, 172, 112, 112}, 12);
    AddStarSocket(body, "Star1", {0, 184, 138, 138});
    AddStarSocket(body, "Star2", {132, 172, 112, 112}, -12);
    for (int i = 0; i < std::ssize(panel.missionTexts); ++i) {
        // The lines sit at 86, 34 and -18: a step of 52 for a height of 46 leaves gaps of 6.
        SceneObject& line =
            AddImage(body, fmt::format("Mission{}", i), {0, 86 - 52.0f * i, 580, 46}, "well_paper").Object();
        AddStarSocket(line, "Mark", {-260, 1, 40, 40});
        panel.missionTexts[i] = &AddText(line, "Text", {24, 0, 504, 36}, "", 25, palette::kBrown, Align::Left);
    }
    AddRewards(panel, body);
    OnClick(AddButton(body, "BackToWorld", {-142, -216, 250, 76}, "返回地图", Hue::blue), panel,
            &UIPanel::BtnBackToWorldWin);
    OnClick(AddButton(body, "Next", {142, -216, 250, 76}, "下一关"), panel, &UIPanel::BtnNext);

    // Animated switches the finished panel off and adds the Animator, which GameOverPanel looks up
    // in its OnCreate, so it comes first.
    panel.animGamOver = Animated(modal.root, "victory").Get<Animator>();
    return modal.root.Add<GameOverPanel>();
}

void AddEquipOffer(UIPanel& panel, GameOverPanel& events) {
    constexpr float kSide = 136;
    const Modal modal = AddModal(panel.Object(), "NewItem", "获得新装备", {540, 430});
    panel.rewardItemEquip = &modal.root;
    AddSunburst(modal.body, {0, 50, 290, 290}).Object().SetSiblingIndex(0);
    SceneObject& row = AddGrid(modal.body, "Items", {0, 60}, {kSide, kSide}, {24, 0}).Object();
    // The twin of panel.bouders: DisplayReward fills both at the same index, but shows this one
    // only for a reward that can be equipped.
    for (ItemFrame& cell : panel.bouderRewardEquip) cell = AddRewardCell(row, "Item", kSide);
    panel.nameRewardItemEquipText = &AddLabel(modal.body, "Name", {0, -52, 480, 42}, "", 30);
    OnClick(AddButton(modal.body, "Equip", {0, -136, 260, 78}, "立即装备", Hue::green), events, &GameOverPanel::Equip);
    OnClick(modal.close, events, &GameOverPanel::Exit);
}

}  // namespace

void LayOutResults(UIPanel& panel) {
    AddDefeat(panel);
    // The argument is built first, so the victory panel is complete before the offer, which is
    // added to the same parent after it and lies on top.
    AddEquipOffer(panel, AddVictory(panel));
}

}  // namespace zentrix
