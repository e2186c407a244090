/*
 * Lets the player pick heroes, equipment or books, shows what they would yield and resolves them.
 * The Resolver holds the kind, the candidates and the choice; the widgets only mirror it. A change
 * of kind or a finished resolve redraws the rows through UpdateView, while a tap on a row or a
 * quality redraws only the marks and the yield through DrawChoice. A choice that includes red
 * quality takes a detour through a dialog before DoResolve.
 */
#include "screens/economy/ResolvePopup.h"

#include "engine/ui/Animator.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/Choice.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/theme/Theme.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

struct Page {
    Resolver::Kind kind;
    const char* tab;
    const char* title;
    const char* verb;
    const char* emptyText;
};

// SetTitle dereferences its search in this table unchecked, so each kind that a tab can select
// needs a row. The tab names must match those given to "Mesh" in the layout.
constexpr auto kPages = std::to_array<Page>({
    {Resolver::Kind::Hero, "HeroInfo", "遣散弟子", "遣散", "没有可遣散的弟子"},
    {Resolver::Kind::Equipment, "Equipment", "分解装备", "分解", "没有可分解的装备"},
    {Resolver::Kind::Book, "Book", "分解绝学", "分解", "没有可分解的绝学"},
});

constexpr const char* kHelp =
    "1. 紫灵府可进行<color=green>遣散弟子</color>、<color=green>分解装备</color>、<color=green>分解绝学</color>等操作\n"
    "2. 掌门、上阵中、资源区作业中、游历中、锁定的弟子不可遣散\n"
    "3. 锁定的装备、绝学不可分解\n";

}  // namespace

void ResolvePopup::Start() {
    // Must come first: the handlers and both drawing calls below dereference resolver_ without a
    // test.
    resolver_.emplace(Player::Current());
    for (const Page& page : kPages) Child("Mesh")[page.tab].OnClick([this, page] { ChangeType(page.kind); });
    for (int quality = 1; quality <= kMaxQuality; ++quality) {
        Child("QualityBox")[std::to_string(quality)].OnClick([this, quality] {
            resolver_->ToggleQuality(quality);
            DrawChoice();
        });
    }
    Child("SubmitBtn").OnClick([this] { HandleResolve(); });
    Child("HelpBtn").OnClick([] { ShowHelp(kHelp, "紫灵府说明"); });

    SetTitle();
    UpdateView();
}

void ResolvePopup::ChangeType(Resolver::Kind type) {
    // A tap on the open tab ends here, which keeps the current choice and the scroll position.
    if (type == resolver_->GetType()) return;
    resolver_->ChangeType(type);
    SetTitle();
    UpdateView();
    Self().As<ScrollView>().SetNormalizedPosition(0);
}

void ResolvePopup::SetTitle() const {
    const Page& page = *std::ranges::find(kPages, resolver_->GetType(), &Page::kind);
    Child("Title").SetText(page.title);
    Child("Mesh")[page.tab].SelectAlone();
    Child("SubmitBtn").SetText(page.verb);
    Child("Empty").SetText(page.emptyText);
}

void ResolvePopup::UpdateView() {
    const ItemList& candidates = resolver_->Candidates();
    ShowRows(Child("Wrapper"), candidates, [this](Widget row, const ItemPtr& entry) { DrawCandidate(row, entry); });
    Child("Empty").Show(candidates.empty());
    DrawChoice();
}

void ResolvePopup::DrawCandidate(Widget row, const ItemPtr& entry) {
    row.As<InventoryItemSlot>().SetItem(entry);
    row["ResolveName"].SetText(entry->detail->name).SetTextColor(Theme::QualityColor(entry->detail->quality));
    row.OnClick([this, entry] {
        // The handler holds the entry itself, not its row, and leaves the rows standing, so the
        // list doesn't move under the player's finger.
        resolver_->Toggle(entry);
        DrawChoice();
    });
}

void ResolvePopup::DrawChoice() {
    // Selection is worked out anew for each slot from the item it holds now, so one quality button
    // can change many marks at once.
    for (auto* slot : Child("Wrapper")->GetComponentsInChildren<InventoryItemSlot>())
        slot->Self().SetSelected(IsChosen(resolver_->Chosen(), slot->GetItem()));
    for (int quality = 1; quality <= kMaxQuality; ++quality)
        Child("QualityBox")[std::to_string(quality)].SetSelected(resolver_->IsQualityOn(quality));

    const ItemList result = resolver_->GetResolveResult();
    ShowItems(Child("ResultBox"), result);
    Child("ResultHint").Show(result.empty());
}

void ResolvePopup::HandleResolve() {
    if (!resolver_->IncludesRed()) return DoResolve();
    // The dialog may outlast this popup, so its action holds a handle and does nothing once the
    // popup is gone.
    GameManager::gm->ShowDialog("所选包含红色品质，是否继续？", {.submitAction = [self = Handle<ResolvePopup>(*this)] {
                                    if (self) self->DoResolve();
                                }});
}

void ResolvePopup::DoResolve() {
    const auto result = resolver_->DoResolve();
    // A failed resolve is reported and leaves the view as it was; the redraw, flare, sound and
    // award follow only a success.
    if (!Report(result)) return;
    UpdateView();
    Child("Palace").As<Animator>().Play("Flare");
    PlayEffect("SoundEffect/Resolve");
    GameManager::gm->ShowAward(*result);
}

}  // namespace kelmora
