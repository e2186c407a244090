/*
 * Picks the route for a request by path and method, runs its handler and turns whatever is thrown
 * into a reply. The questions asked of a header alone, such as its body limit or whether it needs
 * the database, go through the same FindRoute as Answer, so they agree on the route. A screen can
 * refuse a request before its body comes, but the handler still makes its own checks afterwards.
 */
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

// Equal to the first allowance, so a route with this limit never accepts a body larger than that
// allowance.
constexpr std::size_t kRecordLimit = kFirstBodyAllowance;
constexpr std::size_t kTeamLimit = 2 * 1024 * 1024;
constexpr std::size_t kSaveLimit = 32 * 1024 * 1024;

Reply GetNow(Backend& backend, const Request&) {
    return Success(backend.clock.Now());
}

Reply GetNewestVersion(Backend& backend, const Request&) {
    AppInfo newest;
    // With no version configured, the server reports its own.
    newest.versionName = backend.options.newestVersion.empty() ? kVersion : backend.options.newestVersion;
    newest.versionDesc = fmt::format("发现新版本 {}，请更新后继续修行", newest.versionName);
    newest.forceFlag = backend.options.forceUpdate;
    return Success(std::move(newest));
}

struct Route {
    std::string_view method;
    std::string_view path;
    Reply (*handler)(Backend&, const Request&);
    std::size_t bodyLimit = kRecordLimit;
    // What the header alone must show of the sender before the body may come, when there is more of it than the
    // first allowance or the sender asks to be told to go on.
    std::optional<Reply> (*screen)(Backend&, const Request&) = nullptr;
    // A handler that touches backend.database must leave this true, since the listener's own
    // thread serves the others.
    bool usesDatabase = true;
};

constexpr Route WithoutDatabase(std::string_view method, std::string_view path,
                                Reply (*handler)(Backend&, const Request&)) {
    return {.method = method, .path = path, .handler = handler, .usesDatabase = false};
}

// The role is discarded here. A refusal can only come as an exception out of Authenticate, which
// Guarded turns into a reply.
std::optional<Reply> RequireToken(Backend& backend, const Request& header) {
    Authenticate(backend, header);
    return std::nullopt;
}

// Handler is a template argument so that the lambda captures nothing and converts to the plain
// function pointer a Route holds.
template <Reply (*Handler)(Backend&, const Request&, const Role&)>
constexpr Route WithToken(std::string_view method, std::string_view path, std::size_t bodyLimit = kRecordLimit,
                          std::optional<Reply> (*screen)(Backend&, const Request&) = RequireToken) {
    return {method, path,
            [](Backend& backend, const Request& request) {
                // Authenticates even if a screen has done so, because not every request is
                // screened and the screen's role is not kept.
                return Handler(backend, request, Authenticate(backend, request));
            },
            bodyLimit, screen};
}

// Each path may stand here once. FindRoute stops at the first row with the path, so a second row
// for another method would never be reached.
constexpr auto kRoutes = std::to_array<Route>({
    WithoutDatabase("GET", "/ips/public/now", GetNow),
    WithoutDatabase("GET", "/ips/appInfo/last", GetNewestVersion),
    {"POST", "/ips/user/login", Login},
    WithToken<UpdateProfile>("POST", "/ips/user/updateById"),
    WithToken<ListLinkedRoles>("GET", "/ips/user/getLinkUserList"),
    WithToken<PushUserData>("POST", "/ips/user/pushUserData", kSaveLimit, RefuseManualUpload),
    WithToken<IssueStorageKey>("GET", "/ips/oss/sts"),
    WithToken<RedeemGiftCode>("POST", "/ips/giftCode/convert"),
    WithToken<DeliverMail>("GET", "/ips/email/list"),
    WithToken<PublishTeam>("POST", "/ips/userBattleArray/sync", kTeamLimit),
    WithToken<ListTopByPower>("GET", "/ips/userBattleArray/listTopByPower"),
    WithToken<GetTeamDetail>("GET", "/ips/userBattleArray/getDetail"),
    WithToken<ListTopByIntegral>("GET", "/ips/userBattleArray/listTopByIntegral"),
    WithToken<ReportBattle>("POST", "/ips/userBattleArray/battle"),
    WithToken<ListBattles>("GET", "/ips/userBattleArray/record"),
});

// Whatever lies outside the game's API is an object's address. Only an upload has a body.
constexpr Route kObjectUpload{
    .path = "object store", .handler = ServeObject, .bodyLimit = kSaveLimit, .screen = RefuseUnsignedUpload};
// The path of both object routes is a label for the log and is never compared with a request.
// ServeObject checks the signature itself, so this route needs no screen.
constexpr Route kObjectRoute{.path = "object store", .handler = ServeObject, .bodyLimit = 0};

const Route* FindRoute(const Request& request) {
    const std::string_view path = request.Path();
    // The slash at the end of the root counts: "/ips/x" is looked up in the table, while "/ips"
    // goes to the object store.
    if (!path.starts_with(kApiRoot)) return request.method == "PUT" ? &kObjectUpload : &kObjectRoute;
    const auto route = std::ranges::find(kRoutes, path, &Route::path);
    // A known path with the wrong method gives nullptr just as an unknown path does, so Answer
    // replies NotFound to both.
    return route != kRoutes.end() && route->method == request.method ? &*route : nullptr;
}

// A route's handler or screen, with what it throws turned into a reply.
template <class Call>
auto Guarded(const Route& route, Call call) -> decltype(call()) {
    // The type is Reply for a handler and an optional Reply for a screen; a failure's Reply
    // converts to either. A screen that throws therefore refuses the request.
    decltype(call()) result{};
    if (auto failure = RunGuarded(route.path, [&] { result = call(); })) return *std::move(failure);
    return result;
}

}  // namespace

std::optional<Reply> RunGuarded(std::string_view where, const std::function<void()>& work) {
    // Rejection derives from std::runtime_error, so its handler must come before the one for
    // std::exception, or ordinary refusals would be logged as errors and answered with 500.
    try {
        work();
        return std::nullopt;
    } catch (const Rejection& rejection) {
        return Failure(rejection);
    } catch (const DatabaseBusy&) {
        Log::Warn("server: {}: the database is held by another program", where);
        return Failure({Status::Unavailable, kBusyText});
    } catch (const std::exception& fault) {
        // The route, never the target: a query may hold a secret.
        Log::Error("server: {}: {}", where, fault.what());
        // The client gets only the general text; the fault's own words stay in the log.
        return Failure({Status::InternalError, kBusyText});
    }
}

Reply Answer(Backend& backend, const Request& request) {
    const Route* route = FindRoute(request);
    if (!route) return Failure({Status::NotFound, "接口不存在"});
    return Guarded(*route, [&] { return route->handler(backend, request); });
}

bool IsScreened(const Request& header) {
    const Route* route = FindRoute(header);
    return route && route->screen;
}

std::optional<Reply> RefusalBeforeBody(Backend& backend, const Request& header) {
    const Route* route = FindRoute(header);
    // An unknown route is let through here and gets its NotFound from Answer.
    if (!route || !route->screen) return std::nullopt;
    return Guarded(*route, [&] { return route->screen(backend, header); });
}

Reply Failure(const Rejection& rejection) {
    // The status goes out twice, as the reply's status and as the envelope's code.
    const ResData<> envelope{.code = static_cast<int>(rejection.status), .msg = rejection.what()};
    return JsonReply(rejection.status, ToJson(envelope));
}

std::size_t BodyLimit(const Request& header) {
    const Route* route = FindRoute(header);
    return route ? route->bodyLimit : kRecordLimit;
}

bool UsesDatabase(const Request& header) {
    const Route* route = FindRoute(header);
    // An unknown route counts as not using the database, as Answer refuses it before any handler
    // runs.
    return route && route->usesDatabase;
}

// nullopt means the request is not for the chat. An empty text means it is, but with a missing or
// empty token or a malformed query, so callers must keep the two apart.
std::optional<std::string> ChatTokenOf(const Request& header) {
    if (header.Path() != kChatPath) return std::nullopt;
    try {
        return ValueOf(header.Query(), "token");
    } catch (const Rejection&) {
        return std::string();
    }
}

}  // namespace kelmora::server
