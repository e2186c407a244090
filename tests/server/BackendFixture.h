// A server without sockets, on a clock that the test moves.
#pragma once

#include <gmock/gmock.h>

#include "server/Backend.h"
#include "support/engine/TemporaryFolder.h"
#include "support/server/ApiClient.h"

namespace kelmora::server {

using Teams = std::vector<UserBattleArray>;

inline std::vector<std::string> NamesOf(const Teams& teams) {
    std::vector<std::string> names;
    for (const UserBattleArray& team : teams) names.push_back(team.nickName);
    return names;
}

class BackendFixture : public testing::Test {
protected:
    // A Wednesday, in every time zone.
    static constexpr std::int64_t kStart = 1'767'784'000;

    ApiClient Device(const std::string& name) { return {Directly(backend), name}; }

    // The client keeps the account and token of its login. A later login to the same role by
    // another client ends that token.
    ApiClient LoggedIn(const std::string& name, const std::string& area = "") {
        ApiClient client = Device(name);
        client.Login(area);
        return client;
    }

    // Publishing the team is what enters the role in the arena's ranking; a login alone does not.
    ApiClient Ranked(const std::string& name, std::int64_t power, const std::string& area = "") {
        ApiClient client = LoggedIn(name, area);
        client.Publish(power);
        return client;
    }

    // The order matters: the backend is built on the folder and the clock, so it comes after both
    // and is destroyed before them.
    TemporaryFolder folder;
    ManualClock clock{kStart};
    Backend backend{{.dataFolder = folder.Path()}, clock};
};

}  // namespace kelmora::server
