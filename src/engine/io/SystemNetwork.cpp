/*
 * Joins the HTTP and WebSocket clients into one network that can be switched off. Calls pass
 * straight to the two clients, and Poll moves both forward. One flag, down_, makes new attempts
 * fail with the same reason as those cut off by SetDown.
 */
#include "engine/io/SystemNetwork.h"

#include <thread>

#include <ifaddrs.h>
#include <net/if.h>

namespace kelmora {
namespace {

constexpr std::string_view kDownReason = "The network is down";
constexpr std::chrono::microseconds kSettleInterval(200);

bool IsLoopback(std::string_view address) {
    const auto url = Url::Parse(address);
    return url && url->IsLoopback();
}

bool LeadsOutside(const ifaddrs& link) {
    // An interface may be listed without an address, so the pointer is tested before its family is
    // read.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) != 0 && (link.ifa_flags & IFF_LOOPBACK) == 0;
}

bool HasOutsideLink() {
    ifaddrs* links = nullptr;
    // Not knowing is no reason to lock the player out; a request will tell.
    if (getifaddrs(&links) != 0) return true;

    bool found = false;
    // One fitting entry is enough. The list belongs to the caller and is freed before returning.
    for (const ifaddrs* link = links; link && !found; link = link->ifa_next) found = LeadsOutside(*link);
    freeifaddrs(links);
    return found;
}

}  // namespace

SystemNetwork::SystemNetwork(std::string_view serverUrl, const NetworkLimits& limits)
    : serverIsLocal_(IsLoopback(serverUrl)), http_(limits), sockets_(limits) {}

bool SystemNetwork::IsReachable() const {
    return !down_ && (serverIsLocal_ || HasOutsideLink());
}

PendingReply SystemNetwork::Send(HttpRequest request) {
    PendingReply reply = http_.Send(std::move(request));
    // The request is started first so that its failure comes through the ordinary reply. Whatever
    // was under way earlier already failed in SetDown.
    if (down_) http_.FailAll(kDownReason);
    return reply;
}

HttpReply SystemNetwork::SendAndWait(HttpRequest request) {
    if (down_) return {.error = std::string(kDownReason)};
    return http_.SendAndWait(std::move(request));
}

std::unique_ptr<WebSocket> SystemNetwork::Connect(const std::string& url) {
    auto socket = sockets_.Connect(url);
    if (down_) sockets_.FailAll(kDownReason);
    return socket;
}

void SystemNetwork::Poll() {
    http_.Poll();
    sockets_.Poll();
}

bool SystemNetwork::IsBusy() const {
    return http_.IsBusy() || sockets_.IsBusy();
}

void SystemNetwork::Settle() {
    // Polls before the first check, so work that is already complete costs no sleep.
    for (Poll(); IsBusy(); Poll()) std::this_thread::sleep_for(kSettleInterval);
}

void SystemNetwork::SetDown(bool down) {
    down_ = down;
    // Coming back up revives nothing: what failed stays failed, and only new attempts go through.
    if (!down) return;
    http_.FailAll(kDownReason);
    sockets_.FailAll(kDownReason);
}

}  // namespace kelmora
