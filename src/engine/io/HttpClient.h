// HTTP and HTTPS transfers that advance only when polled. Certificates are checked, and redirects are not followed,
// as they would carry a token to a host that the caller never named.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/io/Network.h"
#include "engine/io/NetworkLimits.h"

namespace kelmora {

class HttpClient {
public:
    explicit HttpClient(const NetworkLimits& limits);
    ~HttpClient();

    PendingReply Send(HttpRequest request);
    HttpReply SendAndWait(HttpRequest request) const;

    void Poll();
    bool IsBusy() const { return !transfers_.empty(); }
    void FailAll(std::string_view reason);

private:
    class Transfer;

    NetworkLimits limits_;
    std::unique_ptr<void, void (*)(void*)> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace kelmora
