/*
 * Lets the player choose among heroes that pass the filter, in the order that sort gives. Rows are
 * built in batches by a routine, and selectedHeroList is the one record of the choice: a press
 * re-marks the rows that exist, and later rows read the list as they are built. Submit passes that
 * list to submitAction.
 */
#include "screens/heroes/HeroPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/Choice.h"
#include "game/foundation/UtilText.h"
#include "screens/shell/theme/Theme.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

constexpr size_t kRowsEachSecond = 20;

}  // namespace

void HeroPopup::Start() {
    Child("SubmitBtn").OnClick([this] { HandleSubmit(); });
    UpdateView();
}

void HeroPopup::UpdateView() {
    std::vector<Hero> heroes = Player::Current().myHero.list;
    // Works on a copy, so the roster keeps its heroes and order. The filter names the heroes to
    // keep, hence the negation.
    if (filter) std::erase_if(heroes, std::not_fn(filter));
    if (sort) std::ranges::stable_sort(heroes, sort);

    RemoveAllObj(Child("Wrapper"));
    Child("Empty").Show(heroes.empty());
    // The routine takes the list by value, since it goes on after this method has returned.
    StartRoutine(BuildHeroItems(std::move(heroes)));
    UpdateNum();
}

void HeroPopup::UpdateNum() const {
    const int chosen = static_cast<int>(selectedHeroList.size());
    // Red until the limit is reached: with maxNum 3, two chosen show red and three green.
    const std::string count = Util::Colored(std::to_string(chosen), chosen < maxNum ? "red" : "green");
    Child("Num").SetText(fmt::format("{}/{}", count, maxNum));
}

Routine HeroPopup::BuildHeroItems(std::vector<Hero> heroes) {
    for (size_t index = 0; index < heroes.size(); ++index) {
        // With 45 heroes, 20 rows come at once, 20 after a second and the last 5 after another.
        if (index > 0 && index % kRowsEachSecond == 0) co_await Seconds(1);
        BuildHeroItem(heroes[index]);
    }
}

void HeroPopup::BuildHeroItem(const Hero& hero) {
    const Widget row = GetObj(Child("Wrapper"));
    // HandleClick matches rows to chosen heroes by this id.
    row->name = hero->id;
    row.As<InventoryItemSlot>().SetItem(BuildItem(hero));
    // The name below the card takes a press as the card does.
    const auto choose = [this, hero] { HandleClick(hero); };
    row["Name"].SetText(hero->name).SetTextColor(Theme::QualityColor(hero->quality)).OnClick(choose);
    row["Slot"].SetSelected(IsChosen(selectedHeroList, hero)).OnClick(choose);
}

void HeroPopup::HandleClick(const Hero& hero) {
    ToggleChoice(selectedHeroList, hero, maxNum);
    // Every row is marked afresh from the list, so whatever ToggleChoice changed there shows, not
    // just the pressed hero.
    for (Object& row : Child("Wrapper")->Children()) {
        const bool chosen = std::ranges::find(selectedHeroList, row.name, &HeroInfo::id) != selectedHeroList.end();
        Widget(row)["Slot"].SetSelected(chosen);
    }
    UpdateNum();
}

void HeroPopup::HandleSubmit() const {
    if (submitAction) submitAction(selectedHeroList);
}

}  // namespace kelmora
