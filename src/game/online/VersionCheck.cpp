/*
 * Asks for the newest version at most once per answered interval, and offers it when its fields
 * compare above the running version's.
 */
#include "game/online/VersionCheck.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Version.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/UtilStore.h"

namespace kelmora::VersionCheck {
namespace {

constexpr std::string_view kCheckTimeKey = "checkVersionTime";
constexpr std::int64_t kIntervalSeconds = 300;

}  // namespace

std::optional<std::vector<int>> GetVersion(std::string_view name) {
    std::vector<int> fields;
    const char* const end = name.data() + name.size();
    for (const char* next = name.data();; ++next) {
        const auto [stop, error] = std::from_chars(next, end, fields.emplace_back());
        // An empty or overflowing field is an error too, so "1." and "1..2" give none, while "1.0"
        // ends as {1}.
        if (error != std::errc() || fields.back() < 0 || (stop != end && *stop != '.')) return std::nullopt;
        if (stop == end) break;
        next = stop;
    }
    while (!fields.empty() && fields.back() == 0) fields.pop_back();
    return fields;
}

void Run(Component& owner, std::function<void(const AppInfo&)> offerUpdate) {
    const std::int64_t askedAt = DeviceNow();
    if (askedAt - kIntervalSeconds < Util::GetStoreOr<std::int64_t>(kCheckTimeKey)) return;

    HttpUtil::Get<std::optional<AppInfo>>(owner, "/appInfo/last", [askedAt, offerUpdate](const auto& newest) {
        // Reached only by an answer, so a failed request leaves the next Run free to ask.
        Util::SetStore(kCheckTimeKey, askedAt);
        // An empty optional sorts below every list, so an unreadable name from the server is never
        // offered.
        if (newest && GetVersion(newest->versionName) > GetVersion(kVersion)) offerUpdate(*newest);
    });
}

}  // namespace kelmora::VersionCheck
