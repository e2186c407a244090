/*
 * Sends HTTP requests through libcurl, in the background or while the caller waits. Send starts a
 * Transfer on the shared multi handle and returns a PendingReply at once; Poll, which must be
 * called regularly, moves the transfers on, fills in the replies of those that ended and drops
 * them. SendAndWait runs a Transfer of its own outside that list. A request that fails comes back
 * as a reply with an error text. A background request lasts only while somebody holds its
 * PendingReply: let go of it, and the next Poll ends the transfer.
 */
#include "engine/io/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <new>

#include <curl/curl.h>
#include <fmt/format.h>

namespace kelmora {
namespace {

// A frame reads a fixed number of buffers, so their size decides how many frames a cloud save takes to arrive.
constexpr long kReceiveBufferBytes = 256 << 10;

bool HasLineBreak(const NamedValues& headers) {
    return std::ranges::any_of(headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

NamedValues ReceivedHeaders(CURL* easy) {
    NamedValues headers;
    curl_header* header = nullptr;
    // -1 picks the last request, should there have been several. A header received twice gets two
    // entries.
    while ((header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header))) {
        std::string& name = headers.emplace_back(header->name, header->value).first;
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    return headers;
}

}  // namespace

// One request with its curl handle. Curl keeps the addresses of this object and of the request's
// body, so a Transfer must stay where it is until the handle is cleaned up.
class HttpClient::Transfer {
public:
    Transfer(HttpRequest request, const NetworkLimits& limits, std::chrono::milliseconds timeLimit)
        : request_(std::move(request)), replyLimit_(limits.replyBytes), easy_(curl_easy_init()) {
        if (!easy_) throw std::bad_alloc();
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or ending a transfer would wait for its name look-up
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetRequest();
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The order counts: the transfer leaves the multi handle before its own is cleaned up, and
        // the header list goes once nothing uses it. The multi handle must therefore outlive its
        // transfers.
        if (multi_) curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    HttpReply Run() { return ReplyFor(curl_easy_perform(easy_)); }

    void Start(CURLM* multi, const PendingReply& reply) {
        reply_ = reply;
        multi_ = multi;
        if (curl_multi_add_handle(multi, easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    void Finish(CURLcode result) { Deliver(ReplyFor(result)); }

    // Answers at most once, as the exchange empties `reply_`, which also makes IsOver true. If the
    // caller has let go, lock gives null and the reply is dropped.
    void Deliver(HttpReply reply) {
        if (const PendingReply pending = std::exchange(reply_, {}).lock()) *pending = std::move(reply);
    }

    // Answered, or no longer wanted.
    bool IsOver() const { return reply_.expired(); }
    const CURL* Easy() const { return easy_; }

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    // A request that is unfit to send gets no address, and so fails like any other.
    void SetRequest() {
        const auto url = Url::Parse(request_.url);
        if (!url || HasLineBreak(request_.headers)) return;

        Set(CURLOPT_URL, request_.url.c_str());
        if (url->IsLoopback()) Set(CURLOPT_PROXY, "");
        if (request_.method != "GET") {
            // Setting a body makes curl send a POST; this replaces just the method's name, so a
            // PUT gets its body too.
            Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            Set(CURLOPT_POSTFIELDS, request_.body.c_str());
        }
        headers_ = curl_slist_append(headers_, "Expect:");  // saves a large body a round trip
        for (const auto& [name, value] : request_.headers) {
            headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers_);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Checked before the bytes are kept: with a limit of 100 and 90 received, a further 20 are
        // refused. Curl then ends the transfer with CURLE_WRITE_ERROR, which ReplyFor reports as
        // too large.
        if (transfer.received_.size() + count > transfer.replyLimit_) return CURL_WRITEFUNC_ERROR;
        transfer.received_.append(bytes, count);
        return count;
    }

    HttpReply ReplyFor(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too large"};
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

        // A status such as 404 still makes a full reply; only a failed exchange sets the error.
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .headers = ReceivedHeaders(easy_), .body = std::move(received_)};
    }

    HttpRequest request_;
    std::size_t replyLimit_;
    CURL* easy_;
    CURLM* multi_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string received_;
    PendingReply::weak_type reply_;
};

HttpClient::HttpClient(const NetworkLimits& limits)
    : limits_(limits), multi_(nullptr, [](CURLM* multi) { curl_multi_cleanup(multi); }) {
    // Static, so that the library is set up once however many clients are made.
    static const CURLcode kLibraryState = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (kLibraryState != CURLE_OK) throw std::runtime_error(curl_easy_strerror(kLibraryState));
    multi_.reset(curl_multi_init());
}

HttpClient::~HttpClient() = default;

PendingReply HttpClient::Send(HttpRequest request) {
    auto reply = std::make_shared<PendingReply::element_type>();
    transfers_.push_back(std::make_unique<Transfer>(std::move(request), limits_, limits_.transfer));
    transfers_.back()->Start(multi_.get(), reply);
    return reply;
}

HttpReply HttpClient::SendAndWait(HttpRequest request) const {
    return Transfer(std::move(request), limits_, limits_.blockingTransfer).Run();
}

void HttpClient::Poll() {
    if (transfers_.empty()) return;

    int unused = 0;
    // Does what can be done now, without waiting for the network.
    curl_multi_perform(multi_.get(), &unused);
    while (const CURLMsg* done = curl_multi_info_read(multi_.get(), &unused)) {
        (*std::ranges::find(transfers_, done->easy_handle, &Transfer::Easy))->Finish(done->data.result);
    }
    // Left until after the loop, since removing a handle invalidates the messages curl holds about
    // it.
    std::erase_if(transfers_, std::mem_fn(&Transfer::IsOver));
}

void HttpClient::FailAll(std::string_view reason) {
    // Delivered before the transfers go, so whoever holds a reply sees the reason instead of
    // waiting on.
    for (const auto& transfer : transfers_) transfer->Deliver({.error = std::string(reason)});
    transfers_.clear();
}

}  // namespace kelmora
