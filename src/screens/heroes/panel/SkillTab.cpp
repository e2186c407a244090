/*
 * Redraws the hero's skill list from nothing on each Draw: the old rows are removed, then skills
 * and talents go through the same row builder, skills first. The record's runtime type, not the
 * list it came from, decides which buttons a row shows.
 */
#include "screens/heroes/ImprovePopup.h"
#include "screens/heroes/panel/HeroSections.h"
#include "screens/shell/theme/Theme.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {

void SkillTab::Draw() {
    const Widget content = Child("Content");
    RemoveAllObj(content);
    for (const auto& skill : Hero().skills) BuildSkillItem(GetObj(content), skill);
    for (const auto& talent : Hero().talents) BuildSkillItem(GetObj(content), talent);
}

void SkillTab::BuildSkillItem(Widget row, const std::shared_ptr<Book>& book) const {
    row["Icon"].SetSprite(KnownSprite(book->cover));
    row["Name"].SetText(book->name).SetTextColor(Theme::QualityColor(book->quality));
    row["Type"].SetText(book->GetCategory());
    row["Desc"].SetText(book->GetDesc());

    // A book that is not a Skill gives null here, which hides both buttons. Sort also needs a
    // second skill to swap with.
    const auto skill = RecordCast<Skill>(book);
    row["Upgrade"].Show(skill != nullptr).OnClick([skill] { OpenPopup<BookUpgradePopup>().skill = skill; });
    row["Sort"].Show(skill && Hero().skills.size() > 1).OnClick([this] {
        Outfit().SwapSkills();
        Panel().UpdateView();
    });
}

}  // namespace kelmora
