/*
 * Runs two layers of one scene at once: a story that types itself out on top, and beneath it an
 * editor for a drafted leader. Start wires the editor and lets the story run beside it as a
 * routine. Edits are written to the shared leader_ and the figure is redrawn from it; the draft is
 * handed on only at submit. leader_ has to be set before anything else in Start, since the
 * handlers and InitOutline use it without a null check.
 */
#include "screens/goals/GuideView.h"

#include <utf8.h>

#include "engine/ui/TextField.h"
#include "game/goals/LeaderCreation.h"
#include "game/model/HeroBuilder.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/kit/BusyButton.h"

namespace kelmora {
namespace {

constexpr std::string_view kArrival = "叮~\n恭喜宿主\n签到玄枢大陆\n获得至尊圣体";
constexpr std::string_view kOmen = "随着一声低沉的龙吟\n一道紫芒环绕周身直破云霄\n虚空中出现数道圣人残影\n";
constexpr std::string_view kOnlookers = "路人甲：末法时代，竟能肉体成圣！\n路人乙：去看看究竟是何为神圣！";

constexpr double kSecondsPerCharacter = 0.1;
constexpr double kSecondsPerTag = 0.5;

template <class Name>
std::vector<std::string> Numbered(int count, Name name) {
    std::vector<std::string> names(count);
    for (int i = 0; i < count; ++i) names[i] = name(i);
    return names;
}

}  // namespace

void GuideView::Start() {
    leader_ = LeaderCreation::Draft(Player::Current());
    StartRoutine(ShowText());

    Input().onValueChanged.Subscribe(*this, [this](const std::string& name) { UpdateHeroName(name); });
    // The copy keeps the argument apart from leader_->name, which the change handler assigns.
    Input().SetText(std::string(leader_->name));
    Child("RandomBtn").OnClick([this] { RollName(); });
    Child("SubmitBtn").OnClick([this] { HandleSubmit(); });
    Child("MaleBtn").OnClick([this] { ChangeGender(Gender::Male); });
    Child("FemaleBtn").OnClick([this] { ChangeGender(Gender::Female); });
    for (const Widget tab : Child("Types")->Children()) tab.OnClick([this, tab] { OpenTab(tab); });

    InitOutline();
    OpenTab(Child("Types/SkinColor"));
}

Routine GuideView::ShowText() {
    co_await TypeOut(Child("Tip1"), kArrival);
    for (const char* tag : {"Tag1", "Tag2"}) {
        Child(tag).Show();
        co_await Seconds(kSecondsPerTag);
    }
    co_await TypeOut(Child("Tip2"), kOmen);
    co_await TypeOut(Child("Tip3"), kOnlookers);

    Child("Tip4").Show();
    // The press is wired only here, so the story cannot be dismissed from this class until all of
    // it has been shown.
    Child("TextWrapper").OnClick([this] { Child("TextWrapper").Hide(); });
}

// The passage is only a view and is read again after each wait, so it must outlive the routine.
// The callers pass constants, which do.
Routine GuideView::TypeOut(Widget label, std::string_view passage) {
    // Steps by code point, so a multi-byte character is never cut in half. The first pass shows
    // empty text and the last the whole passage: kArrival has 21 code points, so 22 steps, about
    // 2.2 seconds. The end is tested before the step, because utf8::next throws when it is called
    // at the end.
    for (auto typed = passage.begin();; utf8::next(typed, passage.end())) {
        label.SetText(std::string(passage.begin(), typed));
        co_await Seconds(kSecondsPerCharacter);
        if (typed == passage.end()) break;
    }
}

void GuideView::OpenTab(Widget tab) const {
    tab.SelectAlone();
    for (const Widget each : Child("Types")->Children()) Child(each->name + "Box").Show(each == tab);
    // Hair colour has no tab of its own; its box comes and goes with the "Hair" tab.
    Child("HairColorBox").Show(tab->name == "Hair");
}

// Hair, face and clothes options depend on the gender, so the avatar starts anew and only the name
// is carried over. The gender is set first because InitOutline and RollName both read it.
void GuideView::ChangeGender(Gender gender) {
    leader_->gender = gender;
    leader_->avatar = Avatar(gender);
    leader_->avatar.heroName = leader_->name;
    InitOutline();
    RollName();
}

void GuideView::InitOutline() {
    using namespace AvatarBuilder;
    const Gender gender = leader_->gender;
    const PartCounts counts = GetPartCounts(gender);

    Child("Leader").As<AvatarController>().SetAvatar(leader_->avatar);
    Child(gender == Gender::Male ? "MaleBtn" : "FemaleBtn").SelectAlone();
    ListOptions("SkinColorWrapper", &Avatar::skinColor, {skinColors.begin(), skinColors.end()});
    ListOptions("HairColorWrapper", &Avatar::hairColor, {hairColors.begin(), hairColors.end()});
    ListOptions("HairWrapper", &Avatar::hair, Numbered(counts.hairs, [](int i) { return std::to_string(i); }));
    ListOptions("FaceWrapper", &Avatar::face, Numbered(counts.faces, [gender](int i) { return FacePath(gender, i); }));
    ListOptions("ClothesWrapper", &Avatar::clothes,
                Numbered(counts.clothes, [gender](int i) { return ClothesName(gender, i); }));
}

void GuideView::ListOptions(std::string_view wrapper, std::string Avatar::*part,
                            const std::vector<std::string>& options) {
    ShowRows(Child(wrapper), options, [this, part](Widget row, const std::string& option) {
        // The option's text decides how it is drawn: a parsable colour tints a swatch, and
        // anything else is tried on a copy of the leader's avatar, which leaves leader_ untouched.
        if (const auto color = Color::Parse(option)) {
            row["Image"].SetImageColor(*color);
        } else {
            Avatar preview = leader_->avatar;
            preview.*part = option;
            row["Image"].As<AvatarController>().SetAvatar(preview);
        }
        row.SetSelected(leader_->avatar.*part == option).OnClick([this, part, option] {
            leader_->avatar.*part = option;
            // All lists are redrawn, not just this one, since each preview carries the whole
            // avatar: a new hair colour has to show on the faces too.
            InitOutline();
        });
    });
}

// Sets only the field; leader_ gets the name through UpdateHeroName, the same way as a typed one.
void GuideView::RollName() const {
    Input().SetText(HeroBuilder::BuildHeroName(leader_->gender));
}

void GuideView::UpdateHeroName(const std::string& name) {
    leader_->name = leader_->avatar.heroName = name;
    Child("Leader").As<AvatarController>().SetAvatar(leader_->avatar);
}

void GuideView::HandleSubmit() {
    if (!Report(LeaderCreation::CheckNickname(Input().GetText()))) return Input().SetText("");

    auto& button = Child("SubmitBtn").As<BusyButton>();
    // Nothing is sent unless Begin agrees. End is called only on failure, as success leaves the
    // scene.
    if (!button.Begin()) return;
    const auto failed = [&button](const HttpFailure& failure) {
        button.End();
        // The manager shows any message that the server gave.
        if (failure.text.empty()) ShowToast(kNoAnswerText);
    };
    LeaderCreation::Submit(
        *this, Player::Current(), leader_, [] { LoadScene("Home"); }, failed);
}

TextField& GuideView::Input() const {
    return Child("Input").As<TextField>();
}

}  // namespace kelmora
