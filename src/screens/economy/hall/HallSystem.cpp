/*
 * Fills the hall's three tabs and carries out what their buttons ask. A click on a tab sets type_,
 * and UpdateView then shows that tab's box and fills it from the player's state. Donations,
 * entrusts and the final award go back through UpdateView once they succeed, and also recheck the
 * hall's red point; learning an art redraws just its own row and the total. The entrust tab reads
 * board_, which OnEnable replaces at each showing, so a board must exist before that tab is drawn.
 */
#include "screens/economy/hall/HallSystem.h"

#include <fmt/format.h>

#include "game/economy/SectHall.h"
#include "game/foundation/UtilText.h"
#include "game/model/SectArts.h"
#include "screens/shell/RedPointSystem.h"
#include "screens/shell/theme/Skins.h"

namespace kelmora {
namespace {

// Links a tab to the names of its button and its box; both names must match the layout.
struct TabDoor {
    HallSystem::Tab tab;
    std::string_view button;
    std::string_view box;
};

constexpr auto kTabs = std::to_array<TabDoor>({
    {HallSystem::Tab::Contribute, "ContributeType", "ContributeBox"},
    {HallSystem::Tab::Attr, "AttrType", "AttrBox"},
    {HallSystem::Tab::Quest, "QuestType", "QuestBox"},
});

// Pointers to SectHall's own constants, so a click handler may keep a reference to a donation
// after the row is drawn.
constexpr auto kDonations = std::to_array<const SectHall::Donation*>({
    &SectHall::kFairyStoneDonation,
    &SectHall::kJadeDonation,
});

constexpr std::string_view kGreen = "#00A400";

constexpr const char* kHelp =
    "1. 议事厅可进行<color=green>捐赠、委托、门派秘法</color>升级等操作\n"
    "2. 灵石和仙玉捐赠每天上限3次\n"
    "3. 门派秘法上限为100级，加成对所有弟子生效\n"
    "4. 学习门派秘法需要消耗一定的贡献值，贡献值可通过<color=green>捐赠、哨塔玩法</color>获得\n";

std::string_view CurrencyIcon(Currency currency) {
    return currency == Currency::Jade ? "Icons/Common/Jade" : "Icons/Common/FairyStone";
}

// A base attribute's bonus is a plain amount, the others a percentage.
std::string BonusText(const AttrMember& art, float bonus) {
    // The cast drops the fraction: a base bonus of 12.9 reads 12.
    return art.IsBase() ? std::to_string(static_cast<std::int64_t>(bonus)) : Util::FormatNum(bonus, true);
}

// Gold for a button that would do something now.
Widget ShowLit(Widget button, bool lit) {
    button->Require<ButtonSkin>().SetLook(lit ? Theme::kGoldButton : Theme::kJadeButton);
    return button;
}

void RedrawBadge() {
    Player::Current().System<RedPointSystem>().Check(RedPointType::Hall);
}

}  // namespace

// The flag is set before the closing call to OnEnable, which would otherwise return without
// drawing the first view.
void HallSystem::Start() {
    started_ = true;
    Child("HelpBtn").OnClick([] { ShowHelp(kHelp, "议事厅说明"); });
    for (const TabDoor& door : kTabs) {
        // The tab is copied into the handler, as it is the one part of the entry that the click
        // needs.
        Child(door.button).OnClick([this, tab = door.tab] {
            type_ = tab;
            UpdateView();
        });
    }
    Child("QuestCompleteBtn").OnClick([this] {
        // Without a board, or when the award is refused, the view and the badge stay as they are.
        if (!board_ || !board_->TakeFinalAward()) return;
        RedrawBadge();
        UpdateView();
    });
    OnEnable();
}

void HallSystem::OnEnable() {
    if (!started_) return;  // the panel is made hidden; Start draws it when it is first shown
    board_.emplace(Player::Current());
    UpdateView();
}

void HallSystem::UpdateView() {
    for (const TabDoor& door : kTabs) Child(door.box).Show(door.tab == type_);
    // The search relies on kTabs having an entry for each Tab value; a new tab without one would
    // dereference the end iterator.
    Child(std::ranges::find(kTabs, type_, &TabDoor::tab)->button).SelectAlone();
    switch (type_) {
        case Tab::Contribute: InitContribute(); break;
        case Tab::Attr: InitAttr(); break;
        case Tab::Quest: InitQuest(); break;
    }
    // The dot on the entrust tab is updated whichever tab is open, and stays until the board
    // reports that the entrusts are complete.
    Child("QuestType/RedPoint").Show(board_ && !board_->IsAllComplete());
}

void HallSystem::ShowContribution(Widget total) const {
    total.SetText("我的贡献值 " + Util::Colored(std::to_string(Player::Current().myAsset.GetContributeVal()), kGreen));
}

void HallSystem::InitContribute() {
    ShowContribution(Child("ContributeBox/Total"));
    ShowRows(Child("Opt"), kDonations,
             [this](Widget row, const SectHall::Donation* donation) { SetOptItem(row, *donation); });
}

void HallSystem::SetOptItem(Widget row, const SectHall::Donation& donation) {
    const RefreshData today = SectHall::TodaysDonations(donation);
    row["Icon"].SetSprite(CurrencyIcon(donation.currency));
    row["Award"].SetText(fmt::format("贡献值+{}", donation.contribution));
    row["Times"].SetText(fmt::format("捐赠次数({}/{})", today.currentTimes, today.maxTimes));
    row["ContributeBtn"]
        .SetText(fmt::format("捐赠{}{}", Util::FormatNum(static_cast<float>(donation.price)), donation.currencyName))
        .OnClick([this, &donation] {
            // Report receives the outcome, and a failed donation ends here with nothing redrawn.
            // After a successful one the total and the day's count have both moved, hence the full
            // redraw.
            if (!Report(SectHall::Donate(Player::Current(), donation))) return;
            UpdateView();
            RedrawBadge();
        });
}

// Rebuilds the rows from the pool in the order of kAttrMembers. That position also picks each
// art's icon, so reordering the table changes the icons.
void HallSystem::InitAttr() {
    ShowContribution(Child("AttrBox/Tip/Total"));
    const Widget wrapper = Child("AttrWrapper");
    RemoveAllObj(wrapper);
    for (std::size_t index = 0; index < kAttrMembers.size(); ++index) {
        const AttrMember& art = kAttrMembers[index];
        const Widget row = GetObj(wrapper);
        SetAttrVal(row, art, static_cast<int>(index));
        // The handler keeps its row and redraws that alone, so the list is not torn down under the
        // button being clicked.
        row["Btn"].OnClick([this, row, &art, index] {
            if (!SectHall::LearnArt(Player::Current(), art)) return;
            SetAttrVal(row, art, static_cast<int>(index));
            ShowContribution(Child("AttrBox/Tip/Total"));
        });
    }
}

void HallSystem::SetAttrVal(Widget row, const AttrMember& art, int index) const {
    // The levels are loaded on every call, so a row redrawn right after a lesson shows the new
    // level and the bonus that follows from it.
    const Attr levels = SectArts::LoadLevels();
    const int level = static_cast<int>(levels[art]);
    const float bonus = SectArts::GetAddition(levels)[art];
    // At the top level the button is disabled and the cost left blank; below it, the cost shown is
    // that of the step up from the current level.
    const bool full = level >= SectArts::kMaxLevel;
    row["Icon"].SetSprite(fmt::format("Icons/Skill/{}", index));
    row["Val"].SetText(fmt::format("{}+{}", art.label, BonusText(art, bonus)));
    row["Level"].SetText(fmt::format("{}级", level));
    row["Btn"].SetEnabled(!full).SetText(full ? "已满级" : "升级");
    row["Btn/Consume"].SetText(full ? "" : fmt::format("消耗贡献{}", SectHall::ArtCost(level)));
}

// Needs board_ to hold a value, since it is dereferenced unchecked; OnEnable fills it before it
// calls UpdateView.
void HallSystem::InitQuest() {
    const Widget list = Child("QuestList");
    RemoveAllObj(list);
    const std::vector<EntrustInfo>& entrusts = board_->GetEntrustList();
    for (std::size_t index = 0; index < entrusts.size(); ++index) SetEntrust(GetObj(list), entrusts[index], index);
    DrawFinalAward();
}

void HallSystem::SetEntrust(Widget row, const EntrustInfo& entrust, std::size_t index) {
    // Ready covers an entrust already completed as well as one whose goal is reached but not
    // handed in. At 3 of 3 and not yet completed, the button is gold and reads "上交"; at 2 of 3 it
    // is jade and reads "未完成".
    const bool ready = entrust.completeFlag || entrust.currentValue >= entrust.targetValue;
    row["Icon"].SetSprite(entrust.Icon());
    row["Desc"].SetText(entrust.desc);
    row["Success"].Show(entrust.completeFlag && entrust.receiveFlag);
    ShowLit(row["Btn"], ready)
        .Show(!entrust.receiveFlag)
        .SetText(entrust.completeFlag ? "完成" : (ready ? "上交" : "未完成"))
        .OnClick([this, index] {
            if (!board_->Complete(index)) return;
            RedrawBadge();
            UpdateView();
        });
}

void HallSystem::DrawFinalAward() {
    ShowItems(Child("ResultBox"), EntrustBoard::GetQuestCompleteAwards());
    const bool taken = EntrustBoard::IsFinalAwardTaken();
    // A completed board counts only while it is today's; one left over from an earlier day leaves
    // the button unlit.
    const bool all = board_->IsAllComplete() && board_->IsTodays();
    // The taken check comes first, so a claimed award reads "已完成" whatever the state of the board.
    ShowLit(Child("QuestCompleteBtn"), all && !taken).SetText(taken ? "已完成" : (all ? "领取" : "未完成"));
}

}  // namespace kelmora
