/*
 * Keeps the weekly ranking and the battle records. No timer here ends a season: the first
 * ListTopByIntegral or ReportBattle after the turn of the week resets the points through
 * EnterSeason. ReportBattle books a battle and moves the points in one transaction, so that the
 * two agree. ListBattles only reads and leaves the season alone.
 */
#include "server/Arena.h"

#include <ctime>

#include "game/model/BattleInfo.h"
#include "server/Teams.h"
#include "server/Wire.h"

namespace kelmora::server {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kRecordLength = 50;
constexpr std::size_t kBattleNoLimit = 64;

// Starts everyone afresh when the week has turned, and returns the running season's end.
std::int64_t EnterSeason(Backend& backend) {
    const std::int64_t ends = SeasonEnd(backend.clock.Now());
    // The table must already hold its row, since the UPDATE below adds none.
    if (backend.database.HasRow("SELECT 1 FROM season WHERE ends = ?", {ends})) return ends;

    // One transaction for both updates: a new end saved without the reset would make the check
    // above skip the reset for the whole week.
    Transaction transaction(backend.database);
    backend.database.Run("UPDATE season SET ends = ?", {ends});
    backend.database.Run("UPDATE roles SET integral = ?1 WHERE integral != ?1", {UserBattleArray::kStartingIntegral});
    transaction.Commit();
    return ends;
}

std::string OpponentName(Database& database, const BattleInfo& report, const Role& caller) {
    // For id 0 the reported name is taken once its length is checked; for any other id the stored
    // name is used and the reported one ignored.
    if (report.targetUserId == 0) {
        RequireAtMost(kNameLimit, report.targetNickName);
        return report.targetNickName;
    }
    const auto opponent = Role::Next(database.Query("SELECT * FROM roles WHERE id = ? AND area = ? AND published",
                                                    {report.targetUserId, caller.area}));
    if (!opponent || opponent->id == caller.id) throw Rejection(Status::NotFound, "对手不存在");
    return opponent->nickName;
}

void AddIntegral(Database& database, int roleId, int change) {
    database.Run("UPDATE roles SET integral = integral + ? WHERE id = ?", {change, roleId});
}

RecordItem BattleRecord(const Rows& row) {
    RecordItem battle;
    battle.battleNo = row.Text("battle_no");
    battle.sourceUserId = row.Int("source");
    battle.sourceNickName = row.Text("source_name");
    battle.sourceChangeIntegral = row.Int("source_change");
    battle.targetUserId = row.Int("target");
    battle.targetNickName = row.Text("target_name");
    battle.targetChangeIntegral = row.Int("target_change");
    battle.createTime = DateOf(row.Long("created"));
    return battle;
}

}  // namespace

std::int64_t SeasonEnd(std::int64_t now) {
    const std::time_t moment = now;
    std::tm today{};
    localtime_r(&moment, &today);
    // Counts the week from Monday: Monday (1) gives 0, Wednesday (3) gives 2 and Sunday (0) gives
    // 6.
    const int daysSinceMonday = (today.tm_wday + kDaysPerWeek - 1) % kDaysPerWeek;

    // Wednesday the 30th gives 30 + 7 - 2 = 35, which mktime carries into the next month. The
    // hours stay zero, for local midnight, and -1 lets mktime work out daylight saving for that
    // day.
    std::tm monday{.tm_mday = today.tm_mday + kDaysPerWeek - daysSinceMonday,
                   .tm_mon = today.tm_mon,
                   .tm_year = today.tm_year,
                   .tm_isdst = -1};
    return std::mktime(&monday);
}

Reply ListTopByIntegral(Backend& backend, const Request&, const Role& caller) {
    const std::int64_t seasonEnd = EnterSeason(backend);
    // The caller comes first and may appear again in the ranking. The row is read after
    // EnterSeason, which may just have reset its points.
    auto teams = TeamSummaries(backend.database.Query("SELECT * FROM roles WHERE id = ?", {caller.id}));
    teams.front().state = UserBattleArray::kSeasonRunning;
    teams.front().endTime = DateOf(seasonEnd);

    Rows ranking = backend.database.Query(
        "SELECT * FROM roles WHERE area = ? AND published ORDER BY integral DESC, power DESC, id LIMIT ?",
        {caller.area, kRankingLength});
    while (ranking.Next()) teams.push_back(TeamSummary(ranking));
    return Success(std::move(teams));
}

Reply ReportBattle(Backend& backend, const Request& request, const Role& caller) {
    const auto report = ReadBody<BattleInfo>(request);
    if (report.battleNo.empty()) throw Malformed();
    RequireAtMost(kBattleNoLimit, report.battleNo);
    const std::string opponentName = OpponentName(backend.database, report, caller);
    // Comes before the transaction, as EnterSeason may open its own, and before the points move,
    // or a later reset would wipe them.
    EnterSeason(backend);

    Transaction transaction(backend.database);
    const int booked = backend.database.Run(
        "INSERT INTO battles (battle_no, source, source_name, source_change, target, target_name, target_change, "
        "created)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
        {report.battleNo, caller.id, caller.nickName, report.SourceChange(), report.targetUserId, opponentName,
         report.TargetChange(), backend.clock.Now()});
    // An insert that conflicts with a booked row leaves this at 0, so a repeated report moves no
    // points and still gets Success. For a target of 0 the second update matches no role, since
    // UnusedRoleId draws ids from 1 up.
    if (booked != 0) {
        AddIntegral(backend.database, caller.id, report.SourceChange());
        AddIntegral(backend.database, report.targetUserId, report.TargetChange());
    }
    transaction.Commit();
    return Success();
}

Reply ListBattles(Backend& backend, const Request&, const Role& caller) {
    std::vector<RecordItem> battles;
    Rows rows = backend.database.Query(
        "SELECT * FROM battles WHERE source = ?1 OR target = ?1 ORDER BY id DESC LIMIT ?2", {caller.id, kRecordLength});
    while (rows.Next()) battles.push_back(BattleRecord(rows));
    return Success(std::move(battles));
}

}  // namespace kelmora::server
