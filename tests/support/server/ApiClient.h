// A player as the server sees one, without a game behind it: it logs in, keeps its account record and makes calls,
// either straight into a Backend or over real HTTP.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/io/Network.h"
#include "game/foundation/ResData.h"
#include "game/foundation/UserInfo.h"
#include "game/foundation/UtilScramble.h"
#include "game/model/UserBattleArray.h"
#include "server/Message.h"

namespace kelmora {
class SystemNetwork;
}

namespace kelmora::server {

struct Backend;

using Transport = std::function<Reply(const Request&)>;
Transport Directly(Backend& backend);
Transport OverHttp(Network& network, std::string serverUrl);

// The socket's next event, polling `network` until it comes; throws when it takes longer than any real wait.
SocketEvent NextEvent(SystemNetwork& network, WebSocket& socket);
HttpRequest AddressedTo(const std::string& serverUrl, const Request& request);

// The payload of a reply; throws unless it is a success.
template <class T>
T DataOf(const Reply& reply) {
    if (reply.status != Status::Ok) throw std::runtime_error("the call failed: " + reply.body);
    return FromJson<ResData<T>>(reply.body).data;
}

UserBattleArray TeamOfPower(std::int64_t power);
// What a game sends to say something.
std::string ChatFrameSaying(const std::string& message);

class ApiClient {
public:
    // A new device, not logged in yet. Two with the same name are one person's.
    ApiClient(Transport transport, const std::string& name);

    // Paths are those under "/ips".
    Request MakeGet(const std::string& path) const;
    Request MakePost(const std::string& path, const std::string& json) const;

    Reply Get(const std::string& path) const { return transport_(MakeGet(path)); }
    Reply Post(const std::string& path, const auto& record) const { return transport_(MakePost(path, ToJson(record))); }

    // These throw when they are refused.
    const UserInfo& Login(const std::string& area = "");
    const UserInfo& SwitchTo(const UserInfo& role);
    void Publish(std::int64_t power) const;

    std::string ChatUrl(const std::string& serverUrl) const;

    UserInfo account;

private:
    Transport transport_;
};

}  // namespace kelmora::server
