/*
 * Runs the library, where the chosen kind of book decides what a ticket is realized into. It adds
 * the two kind buttons to the shared ticket popup and sends both draw buttons through
 * HandleRealize, which differs only in the number drawn. A successful draw goes to the award list,
 * and then the ticket counts are drawn again.
 */
#include "screens/economy/recruit/LibraryPopup.h"

#include "screens/shell/GameManager.h"

namespace kelmora {
namespace {

// Draws and tabs wait this long after a realizing, while its books are shown.
constexpr double kLoadingSeconds = 0.5;

constexpr auto kDialogue = std::to_array<std::string_view>({
    "哇！金色传说！",
    "天下武功，唯快不破！",
    "经验+3",
    "一卷在手，天下我有！",
    "此功一出，谁与争锋！",
    "太强了！",
    "逆天绝学，恐怖如斯！",
    "此功只应天上有，人间难得几回闻！",
    "此等功法，世所罕见，震撼人心！",
    "妙啊！",
    "想学啊你",
    "这是什么功法，让人如此着迷",
});

struct Kind {
    BookKind kind;
    const char* button;
    const char* icon;
    const char* idleIcon;
};

// One row for each kind serves both Start, which binds its button, and Redraw, which picks its
// icons.
constexpr auto kKinds = std::to_array<Kind>({
    {BookKind::Skill, "SkillBtn", "Icons/Common/Skill", "Icons/Common/SkillBg"},
    {BookKind::Talent, "TalentBtn", "Icons/Common/Talent", "Icons/Common/TalentBg"},
});

// The count of 0 marks it as a ticket not held, to be shown when the bag has none.
ItemPtr TicketOf(int quality) {
    return BuildItem(LibraryTicket(quality), 0);
}

}  // namespace

// DrawPopup keeps a reference to these terms, not a copy, so they must outlive the popup, as a
// static does.
const DrawPopup::Terms LibraryPopup::kTerms{
    .verb = "领悟",
    .one = "AttrBtn",  // the tutorial points at it
    .ten = "BatchRealize",
    .qualities = "Quality",
    .guarantee = "十连领悟必出红色绝学",
    .ticket = TicketOf,
    .dialogue = kDialogue,
    .helpTitle = "藏书阁说明",
    .helpIntro = "藏书阁可以领悟到<color=green>武学</color>（主动技能）和<color=green>心法</color>（被动技能）两种绝学",
    .helpNoun = "绝学",
    .helpPromise = "十连领悟必出",
};

LibraryPopup::LibraryPopup() : DrawPopup(kTerms) {}

void LibraryPopup::Start() {
    for (const Kind& each : kKinds) Child(each.button).OnClick([this, kind = each.kind] { ChangeType(kind); });
    DrawPopup::Start();
}

void LibraryPopup::ChangeType(BookKind kind) {
    if (loading) return;
    type = kind;
    // The ticket does not depend on the kind, so the full UpdateView is not needed.
    Redraw();
}

// Also called at the end of each UpdateView, so the first drawing in Start marks the starting
// kind.
void LibraryPopup::Redraw() {
    for (const Kind& each : kKinds) {
        const bool chosen = each.kind == type;
        Child(each.button)["Img"].SetSprite(chosen ? each.icon : each.idleIcon);
        Child(each.button).SetSelected(chosen);
        if (chosen) Child("Book").SetSprite(each.icon);
    }
}

void LibraryPopup::HandleRealize(int num) {
    if (loading) return;
    const auto books = Realize(Player::Current(), type, quality, num);
    if (!Report(books)) return;

    // Raised only after a successful draw, so a refused one can be tried again at once.
    loading = true;
    After(kLoadingSeconds, [this] { loading = false; });
    GameManager::gm->ShowAward(*books, kAwardTitle, 0);
    // The bag has changed, so the count on the buttons must be read again.
    UpdateView();
}

}  // namespace kelmora
