#include "server/Router.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Version.h"
#include "game/model/AppInfo.h"
#include "server/Accounts.h"
#include "server/Arena.h"
#include "server/Gifts.h"
#include "server/ObjectStore.h"
#include "server/Teams.h"
#include "server/Wire.h"

namespace kelmora::server {
namespace {

constexpr std::string_view kApiRoot = "/ips/";
constexpr std::string_view kChatPath = "/ips/chat";

constexpr std::size_t kRecordLimit = 64 * 1024;
constexpr std::size_t kTeamLimit = 2 * 1024 * 1024;
constexpr std::size_t kSaveLimit = 32 * 1024 * 1024;

Reply GetNow(Backend& backend, const Request&) {
    return Success(backend.clock.Now());
}

Reply GetNewestVersion(Backend& backend, const Request&) {
    AppInfo newest;
    newest.versionName = backend.options.newestVersion.empty() ? kVersion : backend.options.newestVersion;
    newest.versionDesc = fmt::format("发现新版本 {}，请更新后继续修行", newest.versionName);
    newest.forceFlag = backend.options.forceUpdate;
    return Success(std::move(newest));
}

template <Reply (*Handler)(Backend&, const Request&, const Role&)>
Reply WithToken(Backend& backend, const Request& request) {
    return Handler(backend, request, Authenticate(backend, request));
}

struct Route {
    std::string_view method;
    std::string_view path;
    Reply (*handler)(Backend&, const Request&);
    std::size_t bodyLimit = kRecordLimit;
};

constexpr auto kRoutes = std::to_array<Route>({
    {"GET", "/ips/public/now", GetNow},
    {"GET", "/ips/appInfo/last", GetNewestVersion},
    {"POST", "/ips/user/login", Login},
    {"POST", "/ips/user/updateById", WithToken<UpdateProfile>},
    {"GET", "/ips/user/getLinkUserList", WithToken<ListLinkedRoles>},
    {"POST", "/ips/user/pushUserData", WithToken<PushUserData>, kSaveLimit},
    {"GET", "/ips/oss/sts", WithToken<IssueStorageKey>},
    {"POST", "/ips/giftCode/convert", WithToken<RedeemGiftCode>},
    {"GET", "/ips/email/list", WithToken<DeliverMail>},
    {"POST", "/ips/userBattleArray/sync", WithToken<PublishTeam>, kTeamLimit},
    {"GET", "/ips/userBattleArray/listTopByPower", WithToken<ListTopByPower>},
    {"GET", "/ips/userBattleArray/getDetail", WithToken<GetTeamDetail>},
    {"GET", "/ips/userBattleArray/listTopByIntegral", WithToken<ListTopByIntegral>},
    {"POST", "/ips/userBattleArray/battle", WithToken<ReportBattle>},
    {"GET", "/ips/userBattleArray/record", WithToken<ListBattles>},
});

// Whatever lies outside the game's API is an object's address.
constexpr Route kObjectRoute{.path = "object store", .handler = ServeObject, .bodyLimit = kSaveLimit};

const Route* FindRoute(const Request& request) {
    const std::string_view path = request.Path();
    if (!path.starts_with(kApiRoot)) return &kObjectRoute;
    const auto route = std::ranges::find(kRoutes, path, &Route::path);
    return route != kRoutes.end() && route->method == request.method ? &*route : nullptr;
}

}  // namespace

Reply Answer(Backend& backend, const Request& request) {
    const Route* route = FindRoute(request);
    if (!route) return Failure({Status::NotFound, "接口不存在"});
    try {
        return route->handler(backend, request);
    } catch (const Rejection& rejection) {
        return Failure(rejection);
    } catch (const std::exception& fault) {
        // The route, never the target: a query may hold a secret.
        Log::Error("server: {}: {}", route->path, fault.what());
        return Failure({Status::InternalError, "服务器繁忙，请稍后再试"});
    }
}

Reply Failure(const Rejection& rejection) {
    const ResData<> envelope{.code = static_cast<int>(rejection.status), .msg = rejection.what()};
    return JsonReply(rejection.status, ToJson(envelope));
}

std::size_t BodyLimit(const Request& header) {
    const Route* route = FindRoute(header);
    return route ? route->bodyLimit : kRecordLimit;
}

std::optional<std::string> ChatTokenOf(const Request& header) {
    if (header.Path() != kChatPath) return std::nullopt;
    try {
        return ValueOf(header.Query(), "token");
    } catch (const Rejection&) {
        return std::string();
    }
}

}  // namespace kelmora::server
