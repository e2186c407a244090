/*
 * Runs the watchtower popup, which is either quiet, with two guards and text typed out letter by
 * letter, or under threat, with the invaders, awards and a countdown. Init picks the view from
 * invadeInfo, at the start and again after a successful search. Timed work runs in routines: the
 * handle of the typing is kept so that an invasion can stop it, and that of the countdown so that
 * it is not started twice. Fight hands the next wave to GameManager and then loads the combat
 * scene.
 */
#include "screens/economy/invasion/InvadePopup.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/ui/Unicode.h"
#include "game/economy/Watchtower.h"
#include "game/foundation/UtilText.h"
#include "screens/heroes/HeroDetailPopup.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

constexpr int kMinute = 60;
constexpr double kTickSeconds = 1;
constexpr double kSearchSeconds = 1;
constexpr double kLetterSeconds = 0.08;
constexpr std::string_view kCombatScene = "Combat";

constexpr std::string_view kEmptyText = "风平浪静，没有发现敌人踪迹。";

constexpr auto kDialogue = std::to_array<std::string_view>({
    "哨兵甲：最近在修炼一门神奇的功法，感觉自己的实力又提升了不少。\n哨兵乙：哦，听起来不错啊。你修炼的是哪门功法？\n"
    "哨兵甲：是一门叫做“洛神诀”的功法，据说修炼到极致可以掌握天地之力。\n"
    "哨兵乙：这么厉害？我也要去修炼一下。说不定能够一飞冲天。",
    "哨兵甲：我最近听到一个传说，说是掌门能够操纵全部五行之力，真是太神奇了。\n"
    "哨兵乙：是啊，我也听过这个传说。据说掌门能够随心所欲地控制自然之力，真是太厉害了。\n"
    "哨兵甲：不知道我们什么时候也能掌握这种力量，那该有多好啊。",
    "哨兵乙：你听说了吗？最近有一些修仙者突破了人类的极限，成为了真正的神仙。\n"
    "哨兵甲：是吗？那真是太好了。我也想有一天能够成为神仙，那我的生命就真的有意义了。\n"
    "哨兵乙：只要我们不断努力，总有一天会实现自己的梦想的。",
    "哨兵甲：最近在寻找一些仙草灵药，听说可以增加修炼的速度。\n哨兵乙：你打算去哪里找这些仙草灵药呢？\n"
    "哨兵甲：听说在昆嵛山的深处有一些，我准备去那里探探险。\n"
    "哨兵乙：要注意安全啊，昆嵛山可是凶险之地。不过如果你找到了，也别忘了我一份啊。",
    "哨兵甲：你听说过“道心”这个东西吗？\n"
    "哨兵乙：当然听说过，“道心”是修仙之人最重要的东西之一。据说只有坚定了道心，才能在这条路上走得更远。\n"
    "哨兵甲：没错，我最近就在努力锤炼自己的道心，希望能在这条路上更进一步。\n哨兵乙：祝你早日成功，我们共同努力。",
    "哨兵甲：你觉得修仙最重要的是什么？\n"
    "哨兵乙：我觉得最重要的是要有一颗坚定的道心，同时还要有坚定的信念和毅力。只有这样，才能在修炼的道路上不断前行。\n"
    "哨兵甲：确实如此，我也要努力锤炼自己的道心，不断坚定自己的信念和毅力。",
    "哨兵乙：你听说过“灵魂出窍”这种现象吗？\n"
    "哨兵甲：当然听说过。据说只有修炼到一定程度才能灵魂出窍，真是太神奇了。\n"
    "哨兵乙：是啊，也不知道我们什么时候能够灵魂出窍，去体验一下那种感觉。",
});

constexpr const char* kHelp =
    "1. 敌人会不定期向门派发动进攻（掌门90级后开启）\n"
    "2. 进攻后可进行<color=green>应战</color>操作\n"
    "3. 进攻人数20至25人，击败所有敌人将获得胜利\n"
    "4. 胜利会获得<color=green>门派贡献、灵石</color>等奖励，失败则会有失去灵石惩罚\n"
    "5. 进攻时有30分钟准备时间\n";

InvadeSystem& Invasions() {
    return Player::Current().System<InvadeSystem>();
}

std::string PreparationText(std::int64_t seconds) {
    // Minutes appear only above 60 seconds: 61 reads "1分1秒", while exactly 60 reads "60秒".
    if (seconds > kMinute) return fmt::format("备战时间：{}分{}秒", seconds / kMinute, seconds % kMinute);
    return fmt::format("备战时间：{}秒", seconds);
}

// Shows one more character every so often, until the whole text shows.
Routine TypeOut(Widget label, std::string_view text) {
    // Decoded first, since a Chinese character takes several bytes in UTF-8 and cutting between
    // them would give broken text.
    const std::u32string characters = DecodeUtf8(text);
    // Runs from zero characters, which clears the label, up to and including the full length. The
    // 14 characters of kEmptyText thus take 15 steps of 0.08 seconds, about 1.2 seconds.
    for (std::size_t shown = 0; shown <= characters.size(); ++shown) {
        label.SetText(EncodeUtf8(std::u32string_view(characters).substr(0, shown)));
        co_await Seconds(kLetterSeconds);
    }
}

}  // namespace

void InvadePopup::Start() {
    Child("CombatBtn").OnClick([this] { Fight(); });
    Child("SearchBtn").OnClick([this] {
        // A search waits a second before it acts, so clicks during that time are ignored instead
        // of starting a second one.
        if (!loading_) StartRoutine(HandleSearch());
    });
    Child("HelpBtn").OnClick([] { ShowHelp(kHelp, "哨塔说明"); });
    Init();
}

void InvadePopup::Init() {
    InvadeSystem& invasions = Invasions();
    Child("None").Show(!invasions.invadeInfo);
    Child("Active").Show(invasions.invadeInfo.has_value());
    if (invasions.invadeInfo) {
        ShowInvasion(invasions);
    } else {
        ShowQuiet();
    }
}

void InvadePopup::ShowQuiet() {
    for (const std::string_view guard : {"HeroLeft", "HeroRight"}) {
        auto& figure = Child(guard).As<AvatarController>();
        figure.SetAvatar(AvatarBuilder::GetAvatar(Gender::Male, {}));
        figure.HoldWeapon(HeroType::Tank);
        figure.Play("OnGuard");
    }
    Child("HeroRight").As<AvatarController>().SetFacing(Facing::Left);
    // The handle is kept because ShowInvasion must be able to stop the typing halfway.
    typewriter_ = StartRoutine(ShowText());
}

// Expects invadeInfo to be set, which Init has checked. Safe to run again for the same popup, as
// it fills each label anew and leaves a running countdown alone.
void InvadePopup::ShowInvasion(InvadeSystem& invasions) {
    typewriter_.Stop();
    invasions.Reset();  // a fight that was left unfinished starts again with the whole queue
    const InvadeInfo& invasion = *invasions.invadeInfo;

    Child("TipInfo").SetText(fmt::format("敌人来袭\n总人数{}人", invasion.memberNum.GetValue()));
    Child("Power").SetText("总战力 " + Util::FormatNum(static_cast<float>(Watchtower::TotalPower(invasion))));
    BuildAwardList(Child("SuccessAward"), invasion.awardList);
    BuildAwardList(Child("FailAward"), invasion.punishmentList);
    ItemList vanguard;
    const auto& invaders = invasion.heroList;
    // The vanguard is at most one team. The minimum is needed because taking more elements from a
    // span than it holds is undefined behaviour.
    for (const auto& invader : std::span(invaders).first(std::min<std::size_t>(invaders.size(), kTeamSize))) {
        vanguard.push_back(BuildItem(invader));
    }
    BuildAwardList(Child("Team"), vanguard);

    // Written at once, as the countdown waits a full tick before its first update.
    Child("Time").SetText(PreparationText(Watchtower::PreparationSecondsLeft(invasion)));
    if (!countdown_.IsRunning()) countdown_ = StartRoutine(CountDown());
}

// An invader's slot opens its detail view, any other its tooltip.
void InvadePopup::BuildAwardList(Widget wrapper, const ItemList& list) {
    ShowRows(wrapper, list, [](Widget row, const ItemPtr& entry) {
        auto& slot = row.As<InventoryItemSlot>();
        const auto invader = entry->GetDetail<HeroInfo>();
        // An entry without hero details is an ordinary item and ends here, so the click handler
        // below is bound for invaders alone.
        if (!invader) return slot.Present(entry);
        slot.SetItem(entry);
        // The handler holds the invader itself, not the list entry, so it does not depend on the
        // local list that ShowInvasion built.
        row.OnClick([invader] { OpenPopup<HeroDetailPopup>().heroInfo = invader; });
    });
}

// Without a wave the popup simply stays open. Otherwise the enemy team and the battle type are
// stored first, because the scene change comes last and the combat needs both.
void InvadePopup::Fight() const {
    const Outcome<HeroTeam> wave = Watchtower::BeginFight(Player::Current());
    if (!wave) return;
    GameManager::gm->enemyTeam = *wave;
    GameManager::gm->battleType = BattleType::Invade;
    LoadScene(kCombatScene);
}

Routine InvadePopup::CountDown() {
    while (true) {
        co_await Seconds(kTickSeconds);
        // Looked up again at each tick, since the invasion may have ended during the wait; the
        // label then keeps its last text and the loop goes on.
        if (const auto& invasion = Invasions().invadeInfo)
            Child("Time").SetText(PreparationText(Watchtower::PreparationSecondsLeft(*invasion)));
    }
}

Routine InvadePopup::HandleSearch() {
    loading_ = true;
    const Widget label = Child("SearchBtn").SetText("搜索中...");
    co_await Seconds(kSearchSeconds);
    label.SetText("搜索敌人");
    // Init runs only after a successful search, to switch to whichever view now applies. The flag
    // is cleared in either case, so the button works again after a failure.
    if (Report(Watchtower::Search(Player::Current()))) Init();
    loading_ = false;
}

Routine InvadePopup::ShowText() {
    // Cleared first, because the guards' talk starts only when the line above it is fully typed,
    // and old talk would stand there until then.
    Child("Tip").SetText({});
    co_await TypeOut(Child("Empty"), kEmptyText);
    co_await TypeOut(Child("Tip"), GameRandom().Pick(kDialogue));
}

}  // namespace kelmora
