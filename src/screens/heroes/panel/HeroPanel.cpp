/*
 * Drives the hero screen: it picks one hero from the sorted roster and keeps header, power, slots
 * and the open tab in step with it. Start fills heroList_ and sets hero_ before anything draws,
 * since the drawing methods dereference hero_ and Position searches the list by id. Handlers
 * change the model first and then call UpdateView; the lock button redraws only the header.
 * Rebirth and inheritance are checked against the renewal rules before their dialog or popup
 * opens.
 */
#include "screens/heroes/panel/HeroPanel.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/foundation/UtilText.h"
#include "game/heroes/HeroRenewal.h"
#include "game/heroes/RosterOrder.h"
#include "game/model/FiveElementReact.h"
#include "screens/heroes/Follower.h"
#include "screens/heroes/panel/ExtendPopup.h"
#include "screens/heroes/panel/HeroSections.h"
#include "screens/heroes/panel/HeroStage.h"
#include "screens/shell/GameManager.h"

namespace kelmora {
namespace {

// By HeroType.
constexpr std::array<std::string_view, kEnumCount<HeroType>> kRoles = {"肉盾、抗伤害", "前排输出", "后排输出",
                                                                       "辅助、回血、复活"};

// The suffix lies inside the coloured run, so it takes the element's colour along with the name.
std::string ElementText(FiveElement element, std::string_view suffix = {}) {
    return Util::Colored(fmt::format("{}{}", EnumUtil::GetName(element), suffix), Util::GetFiveElementColor(element));
}

std::string ReactionText(FiveElement target, std::string_view effect) {
    return fmt::format("对{}灵根{}加成{}", target == FiveElement::All ? "任意" : EnumUtil::GetName(target), effect,
                       Util::FormatNum(FiveElementReact::addition, true));
}

// The enum name is part of the asset path, so a renamed HeroType value needs its picture renamed
// too.
std::string ClassIcon(HeroType type) {
    return fmt::format("Icons/Panel/{}", EnumName(type));
}

}  // namespace

HeroStage& HeroPanel::Stage() const {
    return Child("Stage").As<HeroStage>();
}

void HeroPanel::Start() {
    Player& player = Player::Current();
    // Leaves before list.front() and before any button is bound, so no handler can run while hero_
    // is still null.
    if (player.myHero.list.empty()) return LoadScene(Follower::kScene);

    heroList_ = SortHeroList(player.myHero, GameManager::gm->heroType);
    BindControls();
    // Without a hero chosen beforehand, the first entry comes from the roster itself and not from
    // heroList_.
    const auto& picked = GameManager::gm->currentHero;
    SetCurrentHero(picked ? picked : player.myHero.list.front());

    // Subscribed last because the handler reaches UpdateView, which needs hero_ to be set.
    player.refreshEvent.Subscribe(*this, [this] {
        Player::Current().myHero.Store();
        UpdateView();
    });
}

void HeroPanel::BindControls() {
    LinkToScene(Child("BackBtn"), std::string(Follower::kScene));
    Child("PrevBtn").OnClick([this] { HandleChangeHero(false); });
    Child("NextBtn").OnClick([this] { HandleChangeHero(true); });
    Child("RebirthBtn").OnClick([this] { HandleRebirth(); });
    Child("ExtendBtn").OnClick([this] { HandleExtend(); });
    for (const char* name : {"Top", "FiveElementBtn"}) Child(name).OnClick([this] { ShowFiveElementPopup(); });

    Child("LockBtn").OnClick([this] {
        hero_->lockFlag = !hero_->lockFlag;
        Player::Current().myHero.Store();
        DrawHeader();
    });
    // The tab's object name becomes showType_, so pressing Skill makes DrawTab open SkillBox.
    for (Object& tab : Child("Types")->Children()) {
        Widget(tab).OnClick([this, name = tab.name] {
            showType_ = name;
            UpdateView();
        });
    }
}

void HeroPanel::SetCurrentHero(std::shared_ptr<HeroInfo> hero) {
    hero_ = std::move(hero);
    // Set before UpdateView, so that DrawPower sees no difference and does not show the gap
    // between two heroes as a gain or loss.
    power_ = hero_->GetPower();
    Stage().SetHeroInfo(*hero_);
    UpdateView();
}

std::ptrdiff_t HeroPanel::Position() const {
    const auto found = std::ranges::find(heroList_, hero_->id, &HeroInfo::id);
    return found == heroList_.end() ? -1 : found - heroList_.begin();
}

void HeroPanel::HandleChangeHero(bool nextFlag) {
    // The ends do not wrap: with three heroes, next from index 2 gives 3 and is refused. A hero
    // outside the list counts as -1, so next leads to index 0 and previous does nothing.
    const std::ptrdiff_t index = Position() + (nextFlag ? 1 : -1);
    if (index >= 0 && index < std::ssize(heroList_)) SetCurrentHero(heroList_[index]);
}

void HeroPanel::UpdateView() {
    DrawTab();
    Child("Slots").As<HeroSection>().Draw();
    DrawPower();
    DrawHeader();
    Child("PrevBtn").Show(Position() > 0);
    Child("NextBtn").Show(Position() + 1 < std::ssize(heroList_));
    Player::Current().myAssetEvent.Raise();
}

void HeroPanel::DrawTab() const {
    const std::string boxName = showType_ + "Box";
    const Widget boxes = Child("Boxes");
    // Only the open box is drawn. The others keep their old content until their tab is pressed,
    // which comes through here again.
    for (Object& box : boxes->Children()) box.SetActive(box.name == boxName);
    boxes[boxName].As<HeroSection>().Draw();
    Child("Types")[showType_].SelectAlone();
}

void HeroPanel::DrawHeader() const {
    const Widget top = Child("Top");
    top["Element"].SetSprite(fmt::format("UI/element_base_{}", EnumName(hero_->fiveElement)));
    top["FiveElement"].SetText(ElementText(hero_->fiveElement));
    top["HeroType"].SetSprite(ClassIcon(hero_->type));
    top["HeroName"].SetText(hero_->GetHeroName());

    // At top quality the row appears even with no star lit; below it, only once the hero has a
    // star.
    const Widget stars = Child("Stars").Show(hero_->quality >= kMaxQuality || hero_->star > 0);
    for (int i = 0; i < stars->ChildCount(); ++i) {
        Widget(stars->ChildAt(i)).SetSprite(i < hero_->star ? "UI/star_on" : "UI/star_off");
    }
    Child("LockBtn/Lock").Show(hero_->lockFlag);
    Child("LockBtn/Unlock").Show(!hero_->lockFlag);
}

void HeroPanel::DrawPower() {
    // exchange stores the new power and returns the old one: going from 1200 to 1350 shows +150,
    // and an equal value plays nothing.
    const std::int64_t before = std::exchange(power_, hero_->GetPower());
    Child("Power").SetText("战力 " + Util::FormatNum(static_cast<float>(power_)));
    if (power_ != before) Stage().ShowPowerChange(power_ - before);
}

void HeroPanel::ShowFiveElementPopup() const {
    const FiveElement element = hero_->fiveElement;
    const Widget popup = Child("FiveElementPopup").Show();
    popup["Element"].SetSprite(fmt::format("UI/element_{}", EnumName(element)));
    popup["FiveElement"].SetText(ElementText(element, "灵根"));
    popup["Class"].SetSprite(ClassIcon(hero_->type));
    popup["HeroType"].SetText(fmt::format("{} {}", EnumUtil::GetName(hero_->type), kRoles[EnumIndex(hero_->type)]));
    popup["Generation"].SetText(ReactionText(FiveElementReact::GetGeneration(element), "回血"));
    popup["Controlling"].SetText(ReactionText(FiveElementReact::GetControlling(element), "伤害"));
}

void HeroPanel::HandleRebirth() {
    if (!Report(HeroRenewal::ValidRebirth(*hero_))) return;
    const auto rebirth = [this] {
        // The rules are asked again on confirming, and the refund is read only after Report has
        // let the outcome pass.
        const Outcome<ItemList> refund = HeroRenewal::Rebirth(Player::Current(), *hero_);
        if (!Report(refund)) return;
        UpdateView();
        GameManager::gm->ShowAward(*refund, "重生成功");
    };
    GameManager::gm->ShowDialog("重生后将变成1级，并返回全部修为，是否继续？", {.submitAction = rebirth});
}

void HeroPanel::HandleExtend() {
    if (!Report(HeroRenewal::ValidSource(*hero_))) return;
    auto& popup = OpenPopup<ExtendPopup>();
    popup.origial = hero_;
    popup.success = [this, &popup] {
        UpdateView();
        Stage().Celebrate(HeroStage::Triumph::Great, "继承成功");
        popup.Dismiss();
    };
}

}  // namespace kelmora
