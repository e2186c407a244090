/*
 * Reads rows of the roles table into Role values, found by id or by login token, and derives a
 * role's username from its id. A lookup without a match gives nullopt.
 */
#include "server/Role.h"

#include <fmt/format.h>

#include "server/Database.h"
#include "server/Secret.h"

namespace kelmora::server {

std::optional<Role> Role::Next(Rows&& rows) {
    // The cursor stays with the caller, who may call again until nullopt ends the rows.
    if (!rows.Next()) return std::nullopt;
    return Role{.id = rows.Int("id"),
                .account = rows.Text("account"),
                .area = rows.Int("area"),
                .nickName = rows.Text("nick_name"),
                .avatar = rows.Text("avatar"),
                .vip = rows.Flag("vip"),
                .created = rows.Long("created"),
                .settled = rows.Flag("settled")};
}

std::optional<Role> Role::WithId(Database& database, int id) {
    return Next(database.Query("SELECT * FROM roles WHERE id = ?", {id}));
}

std::optional<Role> Role::WithToken(Database& database, std::string_view token) {
    return Next(database.Query("SELECT * FROM roles WHERE token_hash = ?", {HashOf(token)}));
}

// Role 7 is "player7". The object store matches save names against this, so changing the format
// changes every save's address.
std::string UsernameOf(int roleId) {
    return fmt::format("player{}", roleId);
}

}  // namespace kelmora::server
