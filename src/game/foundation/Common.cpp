/*
 * Loads a deployment's settings and derives the server addresses from them. BaseUrl and ChatUrl
 * both build on remoteUrl, so it must be set, by the file or by UseServer, before they are called.
 */
#include "game/foundation/Common.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Url.h"

namespace kelmora {
namespace {

constexpr std::string_view kHttp = "http";

}  // namespace

Common Common::Load(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "settings.json";
    try {
        const auto text = ReadWholeFile(file);
        return text ? FromJson<Common>(*text) : Common();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("无法读取设置文件 {}（{}）", file.string(), error.what()));
    }
}

const Common& Common::Current() {
    return Engine::Current().Service<Common>();
}

void Common::UseServer(std::string_view url) {
    const auto parsed = Url::Parse(url);
    // The prefix test lets "https" through as well.
    if (!parsed || !parsed->scheme.starts_with(kHttp) || !parsed->query.empty()) {
        throw std::runtime_error(fmt::format("服务器地址无效：{}", url));
    }
    // Trailing slashes go because BaseUrl appends a path that starts with one.
    remoteUrl = std::string(url.substr(0, url.find_last_not_of('/') + 1));
    if (endPoint.empty()) endPoint = remoteUrl;
}

std::string Common::BaseUrl() const {
    return remoteUrl + "/ips";
}

// Only the scheme changes ("https" becomes "wss"): the host's name may hold "http" too.
std::string Common::ChatUrl(std::string_view token) const {
    // Cutting four letters off "https" leaves the "s" that turns "ws" into "wss"; from "http"
    // nothing is left over.
    return fmt::format("ws{}/chat?token={}", BaseUrl().substr(kHttp.size()), Url::Encode(token));
}

}  // namespace kelmora
