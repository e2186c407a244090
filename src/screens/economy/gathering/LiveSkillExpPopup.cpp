/*
 * Lists the live skills and spends a book on the chosen one. Both a tap and a successful use go
 * through UpdateView, which redraws the rows and the number of books.
 */
#include "screens/economy/gathering/LiveSkillExpPopup.h"

#include "game/economy/Gathering.h"
#include "game/model/Goods.h"
#include "screens/economy/gathering/LiveSkillLevel.h"

namespace kelmora {

void LiveSkillExpPopup::Start() {
    Child("UseBtn").OnClick([this] { Use(); });
    UpdateView();
}

void LiveSkillExpPopup::UpdateView() {
    ShowRows(Child("SkillList"), kEnumValues<LiveSkillType>,
             [this](Widget row, LiveSkillType type) { UpdateItem(row, type); });
    Child("Books").SetText(fmt::format("拥有 {}", Player::Current().myInventory.Count<SkillExpBook>()));
}

void LiveSkillExpPopup::UpdateItem(Widget row, LiveSkillType type) {
    row->name = EnumName(type);
    row["Icon"].SetSprite(LiveSkillLevel::IconOf(type));
    row["Tag"].SetText(std::string(EnumUtil::GetName(type)));
    row["Level"].SetText(fmt::format("{}级", LiveSkillUtil::GetLiveSkill(type).level));
    // An empty current_ equals no type, so nothing is ticked until the first tap.
    row["Box/Selected"].Show(type == current_);
    LiveSkillLevel::DrawExp(row["Exp"], type);
    // The whole list is redrawn, since the row that was lit before must go dark too.
    row.SetSprite(type == current_ ? "UI/row_lit" : "UI/row").OnClick([this, type] {
        current_ = type;
        UpdateView();
    });
}

void LiveSkillExpPopup::Use() {
    if (!current_) return ShowToast("请选择要升级的技能");
    // The choice survives a use, so further taps on the button keep feeding the same skill.
    if (!Report(StudySkillExpBook(Player::Current(), *current_))) return;
    PlayEffect("SoundEffect/Reward");
    UpdateView();
}

}  // namespace kelmora
