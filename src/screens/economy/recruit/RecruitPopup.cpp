/*
 * Runs the recruiting terrace: it spends tickets on heroes and lays them out as cards in a result
 * modal. The draws meet in Show, which builds the modal if none is open, replaces its cards and
 * refreshes the ticket counts. The modal's buttons call back into this popup, so a player can go
 * on drawing without closing it.
 */
#include "screens/economy/recruit/RecruitPopup.h"

#include "engine/core/Engine.h"
#include "game/online/AdSystem.h"
#include "screens/economy/recruit/RecruitResult.h"

namespace kelmora {
namespace {

// Cards turn over one after another, this far apart; a single card takes as long as the first.
constexpr float kFlipSpacing = 0.2f;
// Draws and tabs wait until the cards are down.
constexpr double kCardDelay = 0.1;

constexpr auto kDialogue = std::to_array<std::string_view>({
    "又一位天骄即将现世",
    "风云再起啦",
    "哇！升仙啦",
    "青云直上，高人出山。",
    "是强者的气息",
    "天神下凡啦",
    "有点意思",
    "天命所归啊",
    "还有高手？",
    "经验+3",
    "何方神圣？",
    "没有灵根真的不能修仙吗？",
    "满灵根才是众望所归！",
});

ItemPtr TicketOf(int quality) {
    return BuildItem(RecruitTicket(quality), 0);
}

}  // namespace

const DrawPopup::Terms RecruitPopup::kTerms{
    .verb = "招募",
    .one = "Recruit",
    .ten = "BatchRecruit",
    .qualities = "Types",
    .guarantee = "普通十连必出红色弟子",
    .ticket = TicketOf,
    .dialogue = kDialogue,
    .helpTitle = "聚仙台说明",
    .helpIntro = "通过聚仙台可以招募到不同品质的弟子",
    .helpNoun = "弟子",
    .helpPromise = "普通十连抽必出",
};

RecruitPopup::RecruitPopup() : DrawPopup(kTerms) {}

// The Recruiting is made first, because the base's Start binds the buttons that draw through it.
void RecruitPopup::Start() {
    recruiting_.emplace(Player::Current());
    DrawPopup::Start();
}

void RecruitPopup::HandleRecruit() {
    // Tested here as well as in the base, since the modal's buttons come straight to this method.
    if (loading) return;
    const auto heroes = recruiting_->Recruit(quality, 1);
    if (!Report(heroes)) return;
    Show(*heroes, false);
}

void RecruitPopup::HandleBatchRecruit() {
    if (loading) return;
    const auto heroes = recruiting_->Recruit(quality, kBatchNum);
    if (!Report(heroes)) return;
    Show(*heroes, true);
}

// Only the modal offers it, and only once for each ten-draw: a second ad, or one whose reward comes after the modal
// has closed, buys nothing.
void RecruitPopup::HandleRefresh() {
    if (!modal_ || loading) return;
    // Noted before the ad begins, so the reward is tied to this ten-draw even if another is made
    // before it comes.
    const int batch = recruiting_->LastBatch();
    // An empty result means there was nothing to draw again, and the cards stay. Show comes before
    // the button is hidden because it makes sure that there is a modal to hide it on.
    Player::Current().System<AdSystem>().Exec(*modal_, [self = Handle<RecruitPopup>(*this), batch] {
        if (!self) return;
        const Recruiting::Heroes heroes = self->recruiting_->Reroll(batch);
        if (heroes.empty()) return;
        self->Show(heroes, true);
        self->modal_->Self()["Refresh"].Hide();
    });
}

RecruitResult& RecruitPopup::BuildModal(bool batchFlag) {
    // The buttons are bound once, when the modal is made; a modal still open is used again and
    // only has its card layout set.
    if (!modal_) {
        RecruitResult& modal =
            Engine::Current().Instantiate(RecruitResult::kTemplate, *Canvas()).Require<RecruitResult>();
        modal_ = Handle<RecruitResult>(modal);
        modal.ShowButtons(batchFlag);
        // The modal hangs on the canvas and not on this popup, so its buttons hold a handle that
        // they test before use.
        const auto self = Handle<RecruitPopup>(*this);
        modal.Self()["Recruit"].OnClick([self] {
            if (self) self->HandleRecruit();
        });
        modal.Self()["BatchRecruit"].OnClick([self] {
            if (!self || self->loading) return;
            self->HandleBatchRecruit();
            if (self->modal_) self->modal_->Self()["Refresh"].Show();
        });
        modal.Self()["Refresh"].OnClick([self] {
            if (self) self->HandleRefresh();
        });
    }
    modal_->SetWrapperLayout(batchFlag);
    return *modal_;
}

void RecruitPopup::Show(const Recruiting::Heroes& heroes, bool batchFlag) {
    loading = true;
    After(kCardDelay, [this] { loading = false; });
    RecruitResult& modal = BuildModal(batchFlag);
    // The modal may still hold the last draw's cards.
    modal.RemoveCards();
    // In a ten-draw the first card waits 0.2 seconds and the tenth 2.0; a single card waits 0.2.
    for (size_t i = 0; i < heroes.size(); ++i)
        modal.ShowHeroCard(heroes[i], kFlipSpacing * static_cast<float>(batchFlag ? i + 1 : 1));
    UpdateView();
}

}  // namespace kelmora
