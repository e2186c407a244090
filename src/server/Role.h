// A role is one player's game in one area. An account, which is the hash of an open id, has at most one per area.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora::server {

class Database;
class Rows;

inline constexpr const char* kLoginAgainText = "登录已失效，请重新登录";

struct Role {
    int id = 0;
    std::string account;
    int area = 0;
    std::string nickName;
    std::string avatar;
    bool vip = false;
    std::int64_t created = 0;
    // The device that holds the current token is past the role list.
    bool settled = false;

    // The next row of a query on the roles table.
    static std::optional<Role> Next(Rows&& rows);
    static std::optional<Role> WithId(Database& database, int id);
    static std::optional<Role> WithToken(Database& database, std::string_view token);
};

std::string UsernameOf(int roleId);

}  // namespace kelmora::server
