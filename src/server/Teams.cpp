/*
 * Stores the formation that a player uploads and reads it back in two depths: a summary from the
 * role's row alone, for lists, and the detail, which adds the two formation texts. An upload is
 * read and checked before the transaction opens, then marks the role as published and replaces its
 * formation. The power ranking takes published roles only, so an upload makes a role eligible for
 * it.
 */
#include "server/Teams.h"

#include "server/Wire.h"

namespace kelmora::server {
namespace {

// The members of an upload that are the player's to say. The heroes stay text: the server never runs their rules.
struct UploadedTeam {
    EncryptLong power;
    EncryptInt level = 1;
    std::string battleArray;
    std::string addition;

    KELMORA_FIELDS(power, level, battleArray, addition)
};

}  // namespace

// Leaves battleArray and addition as a new object has them; GetTeamDetail fills them in from its
// join.
UserBattleArray TeamSummary(const Rows& row) {
    UserBattleArray team;
    team.userId = row.Int("id");
    team.username = UsernameOf(team.userId);
    team.nickName = row.Text("nick_name");
    team.avatar = row.Text("avatar");
    team.power = row.Long("power");
    team.integral = row.Int("integral");
    team.level = row.Int("level");
    team.area = row.Int("area");
    return team;
}

std::vector<UserBattleArray> TeamSummaries(Rows&& rows) {
    std::vector<UserBattleArray> teams;
    while (rows.Next()) teams.push_back(TeamSummary(rows));
    return teams;
}

Reply PublishTeam(Backend& backend, const Request& request, const Role& caller) {
    const auto team = ReadBody<UploadedTeam>(request);
    if (team.battleArray.empty()) throw Malformed();

    Transaction transaction(backend.database);
    // A game that waits at the role list never publishes, so this token's device has left it behind.
    backend.database.Run("UPDATE roles SET published = 1, settled = 1, power = ?, level = ? WHERE id = ?",
                         {team.power.GetValue(), team.level.GetValue(), caller.id});
    // The values go by position, so they must keep the order of the table's columns. The role is
    // the key, so a second upload replaces the first.
    backend.database.Run("REPLACE INTO formations VALUES (?, ?, ?)", {caller.id, team.battleArray, team.addition});
    transaction.Commit();
    return Success();
}

Reply GetTeamDetail(Backend& backend, const Request& request, const Role&) {
    const auto roleId = ParseNumber(ValueOf(request.Query(), "userId"));
    if (!roleId) throw Malformed();
    Rows row = backend.database.Query("SELECT * FROM roles JOIN formations ON role = id WHERE id = ?", {*roleId});
    // The join yields a row only for a role with a formation, so an unknown id and a role without
    // one get the same reply.
    if (!row.Next()) throw Rejection(Status::NotFound, "该玩家还没有阵容");

    UserBattleArray team = TeamSummary(row);
    team.battleArray = row.Text("battle_array");
    team.addition = row.Text("addition");
    return Success(std::move(team));
}

Reply ListTopByPower(Backend& backend, const Request&, const Role& caller) {
    // Roles of equal power rank by id, lower first, so that ties have a fixed order.
    return Success(TeamSummaries(
        backend.database.Query("SELECT * FROM roles WHERE area = ? AND published ORDER BY power DESC, id LIMIT ?",
                               {caller.area, kRankingLength})));
}

Reply ListLinkedRoles(Backend& backend, const Request&, const Role& caller) {
    return Success(
        TeamSummaries(backend.database.Query("SELECT * FROM roles WHERE account = ? ORDER BY area", {caller.account})));
}

}  // namespace kelmora::server
