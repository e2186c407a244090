// The account. The device keeps one, under the global key "userInfo": its id scopes every other key of the save, and
// its token authorises the calls to the server. It is posted whole at login, and the server's reply replaces it.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Record.h"

namespace kelmora {

struct UserInfo {
    int id = 0;
    std::string username;
    std::string password;
    std::string token;
    std::string nickName;
    std::string avatar;  // the leader's Avatar, as JSON
    std::string openId;
    std::string platform;
    int area = 0;
    std::string deviceId;  // made on this device; another one in a cloud save means the role was played elsewhere
    DateTime createTime;
    int vip = 0;             // not 0: may upload the save by hand
    bool existFlag = false;  // in a login reply: the platform account has a role already

    KELMORA_FIELDS(id, username, password, token, nickName, avatar, openId, platform, area, deviceId, createTime, vip,
                   existFlag)
};

}  // namespace kelmora
