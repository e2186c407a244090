/*
 * Turns calls into Requests and sends them through a Transport, which either answers from a
 * Backend in this process or goes through a Network. MakePost builds on MakeGet, so both carry the
 * token in `account` once Login or SwitchTo has filled it. DataOf unwraps the replies to those
 * logins and to Publish.
 */
#include "support/server/ApiClient.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/io/SystemNetwork.h"
#include "game/model/ChatItem.h"
#include "server/Router.h"

namespace kelmora::server {

Transport Directly(Backend& backend) {
    // The backend is held by reference and has to outlive the transport.
    return [&backend](const Request& request) { return Answer(backend, request); };
}

SocketEvent NextEvent(SystemNetwork& network, WebSocket& socket) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        network.Poll();
        if (auto event = socket.NextEvent()) return *event;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    throw std::runtime_error("the socket stayed silent");
}

Transport OverHttp(Network& network, std::string serverUrl) {
    return [&network, serverUrl = std::move(serverUrl)](const Request& request) {
        HttpReply reply = network.SendAndWait(AddressedTo(serverUrl, request));
        return Reply{static_cast<Status>(reply.status), std::move(reply.headers), std::move(reply.body)};
    };
}

HttpRequest AddressedTo(const std::string& serverUrl, const Request& request) {
    return {request.method, serverUrl + request.target, request.headers, request.body};
}

UserBattleArray TeamOfPower(std::int64_t power) {
    UserBattleArray team;
    team.power = power;
    team.battleArray = "[null,null,null,null,null]";
    team.addition = "null";
    return team;
}

std::string ChatFrameSaying(const std::string& message) {
    ChatItem line;
    line.msg = message;
    // JSON within JSON: the chat line becomes a string, and that string is the data of the outer
    // record.
    return ToJson(ResData<std::string>{.data = ToJson(line)});
}

ApiClient::ApiClient(Transport transport, const std::string& name)
    : account{.nickName = name, .openId = "open-id-of-" + name}, transport_(std::move(transport)) {}

Request ApiClient::MakeGet(const std::string& path) const {
    Request request{.method = "GET", .target = "/ips" + path};
    if (!account.token.empty()) request.headers.emplace_back("token", account.token);
    return request;
}

Request ApiClient::MakePost(const std::string& path, const std::string& json) const {
    Request request = MakeGet(path);
    request.method = "POST";
    // The body is encoded, but the target, with any query in it, stays plain.
    request.body = Util::Encode(json);
    return request;
}

const UserInfo& ApiClient::Login(const std::string& area) {
    // The old account is sent and then replaced by the one in the reply. DataOf throws before the
    // assignment, so a refused login leaves it unchanged.
    return account = DataOf<UserInfo>(Post("/user/login?code=&area=" + area, account));
}

const UserInfo& ApiClient::SwitchTo(const UserInfo& role) {
    return account = DataOf<UserInfo>(Post("/user/login", role));
}

void ApiClient::Publish(std::int64_t power) const {
    // The data is thrown away; DataOf is called because it throws when the call is refused.
    DataOf<NoData>(Post("/userBattleArray/sync", TeamOfPower(power)));
}

std::string ApiClient::ChatUrl(const std::string& serverUrl) const {
    // Replaces what stands before the first colon, so "http" becomes "ws" while host and port are
    // kept.
    return "ws" + serverUrl.substr(serverUrl.find(':')) + "/ips/chat?token=" + account.token;
}

}  // namespace kelmora::server
