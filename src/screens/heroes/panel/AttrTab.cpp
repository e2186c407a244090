/*
 * Shows a hero's level, experience and attributes, and lets the player raise the level. Below the
 * attributes stands one of two parts: the experience elixirs, or, at a bottleneck, the attempt to
 * advance. Each action changes the hero through Growth() first, passes the outcome to Report, and
 * then has the whole panel redrawn. An advance does so at the end of a routine that plays the
 * tribulation in between.
 */
#include "game/model/LevelConfig.h"
#include "screens/heroes/panel/GrowthResult.h"
#include "screens/heroes/panel/GrowthText.h"
#include "screens/heroes/panel/HeroSections.h"
#include "screens/heroes/panel/HeroStage.h"
#include "screens/shell/widgets/AttrPanel.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {

void AttrTab::Start() {
    Child("DetailBtn").OnClick([this] { OpenPopup<AttrPanel>().attr = Growth().GetActionAttr(); });
    Child("Upgrade").OnClick([this] { HandleUpgrade(&HeroGrowth::DoUpgrade); });
    Child("BatchUpgradeBtn").OnClick([this] { HandleUpgrade(&HeroGrowth::BatchUpgrade); });
    Child("AdvanceBtn").OnClick([this] { HandleAdvanced(); });
}

void AttrTab::Draw() {
    const int level = Hero().level;
    const int exp = Hero().exp;
    const int need = LevelConfig::GetLevelExp(level);
    Child("Level").SetText(fmt::format("{}级 {}", level, LevelConfig::GetSetpFullName(level)));
    Child("Slider").SetProgress(exp, need)["ExpValue"].SetText(fmt::format("{}/{}", exp, need));

    const Attr attr = Growth().GetActionAttr();
    ShowRows(Child("Attrs"), kBaseAttrMembers, [&attr](Widget row, const AttrMember& member) {
        row["Icon"].SetSprite(fmt::format("Icons/Stat/{}", EnumName(member.stateType)));
        row["Key"].SetText(std::string(member.label));
        row["Val"].SetText(AttrText(member.stateType, attr[member]));
    });

    // The two wrappers exclude each other, and just the visible one is filled, so the hidden one
    // may hold old content.
    const bool atBottleneck = Growth().IsAtBottleneck();
    Child("ExpWrapper").Show(!atBottleneck);
    Child("ElixirWrapper").Show(atBottleneck);
    atBottleneck ? InitAdvanceItem() : InitExpItem();
}

void AttrTab::InitExpItem() {
    ShowItems(Child("ExpWrapper/Box"), Growth().GetExpElixirList());
    const int levels = Growth().GetMaxUpgradeLevel();
    // One level is what the plain upgrade button is for, so the batch button appears from two
    // levels on; with 3 it reads "升3级".
    Child("BatchUpgradeBtn").Show(levels > 1).SetText(fmt::format("升{}级", levels));
}

void AttrTab::InitAdvanceItem() const {
    const HeroGrowth growth = Growth();
    Child("MaxLevelTip").Show(growth.IsAtMaxLevel());
    const Widget advance = Child("Advance").Show(!growth.IsAtMaxLevel());
    // At the highest level there is no next stage, so this return keeps the code below from asking
    // for its elixir or for the name at level + 1.
    if (!advance.IsShown()) return;

    const ItemPtr elixir = growth.GetAdvanceElixir();
    advance.As<InventoryItemSlot>().Present(elixir);
    advance["Goal"].SetText(fmt::format("渡过雷劫，晋入{}期", LevelConfig::GetSetpName(Hero().level + 1)));
    advance["Text"].SetText(fmt::format("数量 {}  成功率 {}", StockText(elixir->count, 1),
                                        Util::Colored(Util::FormatNum(growth.GetAdvanceRatio(), true), kGainColor)));
}

// Both upgrade buttons share this path and differ in the member function they pass. The level is
// read before the call because the call changes it: going from 12 to 14 announces "升至14级", while
// staying at 12 with 300 gained announces "修为+300".
void AttrTab::HandleUpgrade(Outcome<LevelUp> (HeroGrowth::*upgrade)()) const {
    const int before = Hero().level;
    const Outcome<LevelUp> result = (Growth().*upgrade)();
    if (!Report(result)) return;

    const int level = Hero().level;
    Panel().UpdateView();
    Panel().Stage().Celebrate(HeroStage::Triumph::Small,
                              level > before ? fmt::format("升至{}级", level) : fmt::format("修为+{}", result->exp));
    if (result->ranOut) ShowToast(HeroGrowth::kShortOfExpText);
}

// The outcome is stored before any of it is shown, so leaving the scene meanwhile loses nothing.
void AttrTab::HandleAdvanced() {
    const Outcome<Breakthrough> result = Growth().Advance();
    if (Report(result)) StartRoutine(PlayHeroAni(*result));
}

void AttrTab::SetAdvanceLoading(bool loading) const {
    Child("AdvanceBtn").SetText(loading ? "突破中..." : "突破");
    Panel().Child("Shield").Show(loading);
}

// The result is taken by value because the routine is suspended during the animation, when the
// local in HandleAdvanced is already gone.
Routine AttrTab::PlayHeroAni(Breakthrough result) {
    SetAdvanceLoading(true);
    // The level read here is the one left by Advance, so a success names the stage just reached.
    co_await Panel().Stage().PlayTribulation(result.success, LevelConfig::GetSetpName(Hero().level) + "期");
    // The loading state ends before the branch, so a failed attempt releases the panel as well.
    SetAdvanceLoading(false);

    Panel().UpdateView();
    if (result.success) {
        GrowthResult::Show("突破成功", Hero(), result.change);
    } else {
        ShowToast("突破失败");
    }
}

}  // namespace kelmora
