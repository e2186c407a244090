/*
 * Lists the elixirs a hero has refined, one row per grade, and lets the player inspect, reset or
 * add to each grade. Adding opens InventoryPopup as a chooser, which hands its selection back to
 * Refine. Resets and refinements are checked once before the dialog or chooser opens and reported
 * again when carried out, since the player acts on them later. After a success the whole panel is
 * redrawn, because attributes outside this tab may change.
 */
#include "screens/heroes/InventoryPopup.h"
#include "screens/heroes/panel/GrowthText.h"
#include "screens/heroes/panel/HeroSections.h"
#include "screens/shell/GameManager.h"

namespace kelmora {
namespace {

// "一品丹药".
std::string GradeName(int grade) {
    return Util::GetChineseNum(grade) + "品丹药";
}

// "攻击力+150".
std::string GainText(StateType type, float value) {
    return fmt::format("{}+{}", EnumUtil::GetName(type), AttrText(type, value));
}

void ShowPreview(const InventoryPopup& chooser) {
    if (chooser.selectedList.empty()) return chooser.SetTip({});
    // The chooser keeps its default limit of one choice, so the front entry is the whole
    // selection.
    const auto elixir = chooser.selectedList.front()->GetDetail<Elixir>();
    chooser.SetTip("炼化后 " + GainText(elixir->stateType, elixir->GetValue()));
}

}  // namespace

void ElixirTab::Draw() {
    const Widget rows = Child("Attrs");
    RemoveAllObj(rows);
    for (int grade = 1; grade <= Elixir::kMaxLevel; ++grade) {
        const int used = Growth().CountElixirUses(grade);
        const int cap = Hero().CanUseElixirNum(grade);
        const Widget row = GetObj(rows);
        // A temporary elixir is made just to read the quality that belongs to the grade.
        row["Frame"].SetSprite(fmt::format("UI/bg_bag_icon_{}", Elixir(ElixirType::Attack, grade).quality));
        row["Key"].SetText(GradeName(grade));
        // A cap of 0 would make the bar a fraction of nothing, so the bar uses at least 1 while
        // the text still shows the true cap, as in "0/0".
        row["Val"].SetProgress(used, std::max(cap, 1)).SetText(fmt::format("{}/{}", used, cap));
        row["Detail"].OnClick([this, grade] { ShowDetail(grade); });
        row["Reset"].OnClick([this, grade] { HandleReset(grade); });
        row["UseElixirBtn"].OnClick([this, grade] { OpenChooser(grade); });
    }
}

void ElixirTab::ShowDetail(int grade) const {
    std::string lines;
    for (const ElixirUse& use : Hero().elixirUses) {
        if (use.level != grade) continue;
        lines += fmt::format("{}品{} {}\n", Util::GetChineseNum(grade), EnumUtil::GetName(use.type),
                             Util::Colored(GainText(use.stateType, use.GetValue()), "green"));
    }
    ShowHelp(lines.empty() ? "暂未炼化该品阶丹药" : lines, "已炼化" + GradeName(grade));
}

void ElixirTab::HandleReset(int grade) const {
    if (!Report(Growth().ValidReset(grade))) return;
    const auto reset = [this, grade] {
        if (!Report(Growth().ResetElixirs(grade))) return;
        ShowToast("重置成功！");
        Panel().UpdateView();
    };
    GameManager::gm->ShowDialog(fmt::format("确定要重置炼化的{}吗？\n丹药不回退", GradeName(grade)),
                                {.submitAction = reset});
}

void ElixirTab::OpenChooser(int grade) const {
    if (!Report(Growth().ValidRefine(grade))) return;
    auto& chooser = OpenPopup<InventoryPopup>();
    chooser.SetTitle("炼化丹药");
    chooser.type = &Elixir::kClass;
    chooser.filter = [grade](const ItemPtr& entry) {
        // The cast relies on the type set above, since the chooser narrows the list to elixirs
        // before it calls the filter. Experience elixirs are left out because they raise the level
        // instead.
        const auto elixir = entry->GetDetail<Elixir>();
        return elixir->type != ElixirType::Exp && elixir->level == grade;
    };
    // The chooser updates its selection before this call, so the preview also clears when a click
    // takes the choice back.
    chooser.clickAction = [&chooser](const ItemPtr&) { ShowPreview(chooser); };
    chooser.submitAction = [this, &chooser](const ItemList&) { Refine(chooser); };
}

// The chooser stays open, for the next elixir.
void ElixirTab::Refine(InventoryPopup& chooser) const {
    if (chooser.selectedList.empty()) return ShowToast("请先选择一颗丹药");
    const auto elixir = chooser.selectedList.front()->GetDetail<Elixir>();
    if (!Report(Growth().Refine(*elixir))) return;

    GameManager::gm->ShowText("炼化成功");
    PlayEffect("SoundEffect/LevelUp");
    // While the bag still has the elixir it stays selected, so another press refines the next one.
    // Once it is gone the selection must be emptied before the preview and the list are drawn, as
    // both read it.
    if (!Player::Current().myInventory.Has(elixir->id)) chooser.selectedList.clear();
    ShowPreview(chooser);
    chooser.UpdateInventory();
    Panel().UpdateView();
}

}  // namespace kelmora
