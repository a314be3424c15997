/*
 * Builds a window that leafs through the weapons and fills it for the page in index_. Build
 * creates the widgets once and keeps pointers to them; Turn changes the index, and InitWeaponInfo,
 * run also on switching on, writes picture, name, text and values. The index survives closing, so
 * the book reopens at its last page.
 */
#include "menus/book/panel_book.h"

#include <fmt/core.h>

#include "data/data_utils.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

// The order must follow the weapon numbers: entry 0 describes weapon 1. The count also sets the
// number of pages.
constexpr std::array kDescriptions{
    "一款火力猛烈的武器。你可以尽情按下扳机，欢快地放飞子弹。它射速非常快，你可以像切菜一样轻松地消灭敌人",
    "来自爱美丽肯的顶级枪械，五连发的设计使其在特殊任务中深受特工的喜爱",
    "这种强大的武器以其分散的弹丸喷射而闻名。当你按下扳机时，会发射一蓬弹丸，覆盖范围广且杀伤力巨大",
    "传统枪械和电的完美结合，释放高速的球状闪电，对成群的敌人能造成连锁伤害",
    "在霰弹枪设计的基础上减少了分散弹丸数量，以此获得更远的攻击范围，同时也拥有不俗的火力",
    "枪膛中有着惊人的科技组件，足以发射出威力巨大的火箭，枪口指向之处必无人生还！",
    "在设计特斯拉步枪之前用来测试的初级版本，同样可以释放闪电，但由于结构固化无法升级",
};
constexpr int kPages = kDescriptions.size();

}  // namespace

PanelBook& PanelBook::Build(SceneObject& parent) {
    const Modal modal = AddModal(parent, "Book", "武器图鉴", {1000, 600}, PanelLook::paper);
    auto& book = modal.root.Add<PanelBook>();
    modal.close.onClick.Connect(book, [&book] { book.SetActive(false); });

    SceneObject& sheet = AddImage(modal.body, "Blueprint", {-228, -4, 440, 480}, "menu/workshop/blueprint").Object();
    AddSunburst(sheet, {0, -14, 400, 400}, palette::kWhite.WithAlpha(0.35f));
    book.wImage_ = &AddIcon(sheet, "Weapon", {0, -14, 350, 350});
    book.wImage_->Object().Add<PopIn>();
    book.wImage_->Object().Add<Sway>(Swing{.seconds = 2.6f, .move = {0, 7}, .tilt = 2});
    book.wName_ = &AddLabel(AddImage(sheet, "Banner", {0, 186, 330, 60}, "banner_navy").Object(), "Name",
                            {0, 1, 280, 48}, "", 38);
    book.page_ = &AddLabel(sheet, "Page", {0, -200, 120, 34}, "", 26);

    SceneObject& note = AddImage(modal.body, "Note", {232, 158, 430, 156}, "well_paper").Object();
    book.des_ = &AddText(note, "Description", {0, 0, 394, 136}, "", 25, palette::kBrown, Align::Left);
    book.stats_ = ShowItemInfo(modal.body, {232, -88, 430, 312});

    OnClick(AddIconButton(modal.body, "MoveLeft", {-516, 0, 84, 96}, "back", Hue::gold), book, &PanelBook::MoveLeft);
    Button& right = AddIconButton(modal.body, "MoveRight", {516, 0, 84, 96}, "back", Hue::gold);
    // Both buttons use the same arrow, so this one is mirrored; only the icon flips, not the
    // button.
    right.Object().Find("Icon")->localScale.x = -1;
    OnClick(right, book, &PanelBook::MoveRight);
    return book;
}

void PanelBook::Turn(int pages) {
    // Adding kPages keeps the remainder from going negative: with 7 pages, -1 from index 0 gives
    // 6, and +1 from 6 gives 0.
    index_ = (index_ + pages + kPages) % kPages;
    InitWeaponInfo();
    wImage_->Object().Get<PopIn>()->Restart();
}

void PanelBook::InitWeaponInfo() {
    const ItemData weapon = ItemData::Crafted(ItemId(eType::WEAPON, index_ + 1), eLevel::Normal);
    des_->SetText(kDescriptions[index_]);
    wImage_->SetSprite(DataUtils::GetSpriteByName(weapon.id));
    wName_->SetText("<color=#5DADE2>" + weapon.itemName + "</color>");
    page_->SetText(fmt::format("{} / {}", index_ + 1, kPages));
    stats_.ShowInfo(weapon, StatStyle::plain);
}

}  // namespace zentrix
