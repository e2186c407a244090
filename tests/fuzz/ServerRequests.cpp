// The server's requests: whatever any program on the network sends to the server's port.
//
// The input is a request in the shape of HTTP's text: "METHOD target", header lines "name: value", an empty line and
// the body. "{token}" anywhere stands for the token of a logged-in player, and "{id}" for another player's id, so that
// the handlers behind the login are reached. The server answers every request with an envelope, refuses bad input
// rather than failing on it, and afterwards goes on serving.
#include <algorithm>

#include "engine/core/Log.h"
#include "fuzz/Fuzz.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "support/server/ApiClient.h"

namespace kelmora::fuzz {
namespace {

using server::Request;
using server::Status;

constexpr std::int64_t kStartTime = 1'767'784'000;
constexpr std::string_view kApiRoot = "/ips/";
constexpr std::string_view kHeaderGap = ": ";

std::string Replace(std::string_view text, std::string_view mark, const std::string& by) {
    std::string result;
    for (std::size_t at; (at = text.find(mark)) != std::string_view::npos; text.remove_prefix(at + mark.size())) {
        result.append(text.substr(0, at)).append(by);
    }
    return result.append(text);
}

Request ReadRequest(std::string_view input, const std::string& token, const std::string& otherId) {
    auto fill = [&](std::string_view text) { return Replace(Replace(text, "{token}", token), "{id}", otherId); };
    Request request;
    auto [line, rest] = CutAt(input, '\n');
    const auto [method, target] = CutAt(line, ' ');
    request.method = method;
    request.target = fill(target);
    while (!rest.empty()) {
        std::tie(line, rest) = CutAt(rest, '\n');
        if (line.empty()) break;
        const std::size_t gap = line.find(kHeaderGap);
        std::string name(line.substr(0, gap));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        request.headers.emplace_back(name, gap == std::string_view::npos ? "" : fill(line.substr(gap + 2)));
    }
    request.body = fill(rest);
    return request;
}

}  // namespace
}  // namespace kelmora::fuzz

KELMORA_FUZZ_TARGET(input) {
    using namespace kelmora;
    using namespace kelmora::fuzz;

    const LogCapture quiet;
    ManualClock clock(kStartTime);
    server::Backend backend({}, clock);
    server::ApiClient ann(server::Directly(backend), "ann");
    server::ApiClient bob(server::Directly(backend), "bob");
    ann.Login();
    bob.Login();
    bob.Publish(1000);

    const Request request = ReadRequest(input, ann.account.token, std::to_string(bob.account.id));
    (void)server::BodyLimit(request);
    (void)server::ChatTokenOf(request);
    const server::Reply reply = server::Answer(backend, request);

    Promise(reply.status != Status::InternalError, "bad input is refused, never a fault of the server");
    if (request.Path().starts_with(kApiRoot)) {
        const auto envelope = TryFromJson<ResData<>>(reply.body);
        Promise(envelope.has_value(), "every reply of the game's API is an envelope");
        Promise((reply.status == Status::Ok) == (envelope->code == 0), "the envelope's code tells a refusal");
    }

    // Whatever it was, a newcomer can still log in and look at the rankings.
    server::ApiClient cat(server::Directly(backend), "cat");
    cat.Login();
    Promise(cat.Get("/userBattleArray/listTopByPower").status == Status::Ok, "the server goes on serving");
}
