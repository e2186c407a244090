/*
 * Runs the arena screen, from loading the ranking to handing a chosen opponent over to the battle.
 * Start draws once from empty lists and a default team, then requests the ranking; SetUp stores
 * the reply and draws again. battleList_ keeps the whole ranking, currentList_ the opponents on
 * offer, and myBattleArray_ the player's own team, which Season() wraps anew on each call. Battle
 * records are loaded separately, when their popup is first opened.
 */
#include "screens/online/Arena.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/ui/RichText.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/UtilStore.h"
#include "game/model/Goods.h"
#include "game/online/AdSystem.h"
#include "screens/online/TeamRows.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/theme/Node.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

constexpr std::string_view kGreen = "#00A400";
constexpr double kTickSeconds = 1;

struct RecordLine {
    std::string text;
    bool won;
};

// One battle as the player reads it, from the player's side. The names are other players'.
RecordLine DescribeRecord(const RecordItem& record, int me) {
    // Escaped because the names are placed among color tags below, where markup inside a name
    // would be read as formatting.
    const std::string source = RichText::Escape(record.sourceNickName);
    const std::string target = RichText::Escape(record.targetNickName);
    // For the challenger a gain is what marks a win: a change of 10 gives the winning line with
    // +10, while 0 or less gives the losing line, which says that the integral is unchanged.
    if (record.sourceUserId == me) {
        if (record.sourceChangeIntegral <= 0) {
            return {fmt::format("你挑战了<color={}>{}</color>，未能取胜，积分不变", kGreen, target), false};
        }
        return {fmt::format("你战胜了<color={0}>{1}</color>，积分<color={0}>+{2}</color>", kGreen, target,
                            record.sourceChangeIntegral),
                true};
    }
    // For the challenged player any change means defeat. The number brings its own sign, so -10 is
    // printed as it is, and 0 falls through to the line for a successful defence.
    if (record.targetChangeIntegral != 0) {
        return {fmt::format("<color={}>{}</color>打败了你，积分<color=red>{}</color>", kGreen, source,
                            record.targetChangeIntegral),
                false};
    }
    return {fmt::format("<color={}>{}</color>挑战了你，被你打败，积分不变", kGreen, source), true};
}

// Keeps the instant and replaces only the offset, so the time is shown in the device's zone
// whatever offset the record carried.
std::string LocalText(const DateTime& moment, const char* pattern) {
    return DateTime{moment.unixSeconds, Engine::Current().GetClock().Local().utcOffsetSeconds}.Format(pattern);
}

// Ranks count from 0 in the code and from 1 on the screen, and a negative one means not ranked: 0
// gives "1" and -1 gives "-".
std::string RankText(int rank) {
    return rank < 0 ? "-" : std::to_string(rank + 1);
}

}  // namespace

void Arena::Start() {
    Child("RefreshBtn").OnClick([this] { Refresh(); });
    Child("RankBtn").OnClick([this] { ShowRank(); });
    Child("AddTimesBtn").OnClick([this] { HandleAddTimes(); });
    Child("RecordBtn").OnClick([this] {
        Child("RecordPopup").Show();
        GetRecordList();
    });
    Child("TipBtn").OnClick([this] { Child("TipPopup").Show(); });
    LinkToScene(Child("BackBtn"), "Trial");
    // These two draw from the initial members, so the screen is filled in while the request is
    // under way and stays usable if no ranking comes.
    UpdateView();
    Init();
    GetBattleList();
}

void Arena::GetBattleList() {
    HttpUtil::Get<std::vector<TeamPtr>>(*this, "/userBattleArray/listTopByIntegral",
                                        [this](std::vector<TeamPtr> reply) { SetUp(std::move(reply)); });
}

void Arena::SetUp(std::vector<TeamPtr> reply) {
    // The first entry is the player's own team. Without it nothing is replaced, and the screen
    // keeps what Start drew.
    if (reply.empty() || !reply.front()) return;
    myBattleArray_ = reply.front();
    // The remaining entries are the ranking in order. Nulls are dropped because the drawing code
    // dereferences each team without a check.
    battleList_.assign(reply.begin() + 1, reply.end());
    std::erase(battleList_, nullptr);

    GameProgress& progress = Player::Current().gameProgress;
    // The stored best is a place counted from 1, where smaller is better: rank 4 is place 5 and is
    // saved only over a stored value of 6 or more. An unranked player leaves it alone.
    if (const int rank = MyRank(); rank >= 0 && rank + 1 < progress.arenaMaxRank) {
        progress.Set(&GameProgress::arenaMaxRank, rank + 1);
    }
    // Both calls work through Season(), which refers to myBattleArray_, so they have to follow its
    // replacement.
    Refresh();
    Init();
}

int Arena::MyRank() const {
    return ArenaSeason::MyRank(battleList_, Util::GetUserId());
}

void Arena::Refresh() {
    // Picks again from the ranking already held; no new ranking is requested.
    currentList_ = Season().Refresh(battleList_, Util::GetUserId());
    UpdateView();
}

void Arena::UpdateView() {
    ShowRows(Child("UserWrapper"), currentList_, [this](Widget row, const TeamPtr& team) { DrawOpponent(row, team); });
    Child("Opponents")["Empty"].Show(currentList_.empty());
    Child("AddTimesBtn").SetText(ArenaSeason::AdTimesText());
    Child("SpuTimes").SetText(ArenaSeason::TimesLeftText());
}

void Arena::DrawOpponent(Widget row, const TeamPtr& team) {
    DrawTeam(row, *team);
    row["Integral"].SetText(fmt::format("积分 {}", team->integral));
    // The handlers capture the shared pointer by value, so the team outlives a refresh that
    // replaces currentList_.
    row["Btn"].OnClick([this, team] { Challenge(team); });
    row["AvatarRound"].OnClick([this, team] { OpenDetail(team); });
}

void Arena::OpenDetail(const TeamPtr& team) {
    OpenUserDetail(detail_, *this, team);
}

void Arena::Challenge(const TeamPtr& team) {
    if (const Outcome<void> allowed = Season().CanChallenge(); !Report(allowed)) {
        // A missing formation is the one refusal that also leads somewhere: to the scene where it
        // can be set up.
        if (allowed.RefusalText() == ArenaSeason::kNoFormationText) LoadScene("BattleArray");
        return;
    }
    // The team's details are fetched first, and BeginBattle may still refuse once they arrive.
    // GameManager is filled in only after it accepts, and before the scene changes, since it
    // carries both sides over to the battle.
    detail_.GetBattleDetail(*this, team, [this](const TeamPtr& opponent) {
        if (!Report(Season().BeginBattle(*opponent))) return;
        GameManager& manager = *GameManager::gm;
        manager.battleType = BattleType::Arena;
        manager.enemyTeam = opponent->heroList;
        manager.enemyBattleArray = opponent;
        manager.myBattleArray = myBattleArray_;
        LoadScene("Combat");
    });
}

void Arena::HandleAddTimes() {
    // Asked before the ad system is involved, so a player who may not add tries is turned down
    // without an ad.
    if (!Report(ArenaSeason::CanAddTimes())) return;
    Player::Current().System<AdSystem>().Exec(ArenaSeason::AddTimes, *this, [this] { UpdateView(); });
}

void Arena::Init() {
    const Widget places = Child("TopRank");
    for (int place = 0; place < kTopPlaces; ++place) {
        const Widget top = places[std::to_string(place + 1)];
        const bool filled = place < std::ssize(battleList_);
        top["HeroWrapper"].Show(filled);
        // Skipping an empty place also keeps the index below in range: with two teams, place 2
        // stops here.
        if (!filled) continue;
        const TeamPtr& team = battleList_[static_cast<std::size_t>(place)];
        top["HeroWrapper"].As<AvatarController>().SetAvatar(Avatar::Parse(team->avatar));
        top["HeroNameTop"].SetText(RichText::Escape(team->nickName));
        top["Tap"].OnClick([this, team] { OpenDetail(team); });
    }
    Child("MyIntegral").SetText(fmt::format("我的积分 {}", myBattleArray_->integral));
    Child("MyRank").SetText("我的排名 " + RankText(MyRank()));
    Child("TotalTimes").SetText(fmt::format("本赛季挑战次数：{}", Season().GetTotalTimes()));
    UpdateEndTime();
    UpdateTimesAward();
    // Init runs from Start and again from SetUp, so the earlier ticker is stopped before its
    // handle is replaced; otherwise two could run side by side.
    tick_.Stop();
    tick_ = StartRoutine(TickEndTime());
}

void Arena::UpdateEndTime() {
    const std::int64_t now = DeviceNow();
    // Done before the text is made, so EndTimeText sees the changed state.
    if (ArenaSeason::HasEnded(*myBattleArray_, now)) myBattleArray_->state = 0;
    Child("EndTime").SetText("结束时间：" + ArenaSeason::EndTimeText(*myBattleArray_, now));
}

// Waits before the first update because Init has just drawn the time. The loop has no exit of its
// own and is ended through tick_.
Routine Arena::TickEndTime() {
    for (;;) {
        co_await Seconds(kTickSeconds);
        UpdateEndTime();
    }
}

void Arena::UpdateTimesAward() {
    const Widget wrapper = Child("TimesAward");
    const float width = wrapper->Size().x;
    const std::vector<TimesAward> awards = Season().GetTimesAwards();
    ShowRows(wrapper, awards, [this, width](Widget row, const TimesAward& award) { DrawMilestone(row, award, width); });
    // The bar is full at the last milestone's count, the same scale that DrawMilestone uses, so
    // the fill reaches a marker just when its count is reached.
    Child("TimesSlider").SetProgress(Season().GetTotalTimes(), ArenaSeason::kTimesAwardJadeNums.back().times);
}

void Arena::DrawMilestone(Widget row, const TimesAward& award, float width) {
    const int total = Season().GetTotalTimes();
    const float last = static_cast<float>(ArenaSeason::kTimesAwardJadeNums.back().times);
    // The last milestone sits at the right end.
    const float x = width * static_cast<float>(award.times) / last;
    // x is the marker's centre, while the pin sets its left edge, hence the half width. On a strip
    // 340 wide, a marker 44 wide at half the last count has x = 170 and its edge at 148.
    Node(row).Pin(Gravity::kLeft, {x - row->Size().x / 2, 0});
    row["Times"].SetText(std::to_string(award.times));
    row["Close"].Show(!award.receiveFlag);
    row["Open"].Show(award.receiveFlag);
    row["CanReceive"].Show(ArenaSeason::CanReceive(award, total));
    row["Preview"].Hide();
    row["Preview/InventoryItem"].As<InventoryItemSlot>().Present(BuildItem(Jade(), award.jadeNum));
    // The award is captured by value because the list it comes from is local to UpdateTimesAward
    // and is gone by the time of a tap.
    row.OnClick([this, row, award] { ClickMilestone(row, award); });
}

void Arena::ClickMilestone(Widget row, const TimesAward& award) {
    if (!ArenaSeason::CanReceive(award, Season().GetTotalTimes())) {
        // A tap on a milestone that cannot be claimed toggles its preview and closes the others.
        // The state is read before they are all hidden, or a second tap would open the preview
        // again instead of closing it.
        const bool shown = row["Preview"].IsShown();
        for (Object& other : Child("TimesAward")->Children()) Widget(other)["Preview"].Hide();
        row["Preview"].Show(!shown);
        return;
    }
    const Outcome<ItemList> paid = Season().ReceiveTimesAwards(award);
    if (!paid) return;
    Player::Current().notices.ShowAward(*paid);
    // Draws from a newly fetched list, so the claimed milestone changes its chest.
    UpdateTimesAward();
}

void Arena::ShowRank() {
    const Widget popup = Child("ArenaRankPopup").Show();
    popup["MyRank"].SetText("我的排名 " + RankText(MyRank()));
    // Numbers the rows from 1 in ranking order. The callback holds it by reference, so this relies
    // on ShowRows drawing the rows before it returns.
    int place = 0;
    ShowRows(popup["RankWrapper"], battleList_, [this, &place](Widget row, const TeamPtr& team) {
        DrawTeam(row, *team);
        row["Rank"].SetText(std::to_string(++place));
        row["Integral"].SetText(fmt::format("积分 {}", team->integral));
        row["AvatarRound"].OnClick([this, team] { OpenDetail(team); });
    });
    popup["Empty"].Show(battleList_.empty());
}

void Arena::GetRecordList() {
    // Records once loaded are shown again without a request for as long as this view lives. An
    // empty reply is not remembered as loaded, so the next press asks again.
    if (!recordList_.empty()) return ShowRecord();
    if (recordLoading_) return;
    // Keeps repeated presses from sending a second request. Both callbacks clear it, so a failed
    // load can be tried again.
    recordLoading_ = true;
    HttpUtil::Get<std::vector<RecordItem>>(
        *this, "/userBattleArray/record",
        [this](std::vector<RecordItem> records) {
            recordLoading_ = false;
            recordList_ = std::move(records);
            ShowRecord();
        },
        [this](const HttpFailure&) { recordLoading_ = false; });
}

void Arena::ShowRecord() {
    const int me = Util::GetUserId();
    ShowRows(Child("RecordWrapper"), recordList_, [me](Widget row, const RecordItem& record) {
        const RecordLine line = DescribeRecord(record, me);
        row["Win"].Show(line.won);
        row["Lose"].Show(!line.won);
        row["Desc"].SetText(line.text);
        row["Date"].SetText(LocalText(record.createTime, "[%m-%d] %H:%M:%S"));
    });
    Child("RecordPopup")["Empty"].Show(recordList_.empty());
}

}  // namespace kelmora
