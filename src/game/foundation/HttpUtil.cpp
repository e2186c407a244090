/*
 * Sends requests and brings their replies back to the game's callbacks. Get and Post build a
 * request, Start hands it to the network service, and a routine on the owning component polls for
 * the reply once a frame. HandleResult then either delivers the data or reports a failure, through
 * the fail callback and, if there is text and the caller wants it, a toast.
 */
#include "game/foundation/HttpUtil.h"

#include "engine/core/Engine.h"
#include "engine/io/Network.h"
#include "game/foundation/Common.h"
#include "game/foundation/UtilScramble.h"
#include "game/foundation/UtilStore.h"

namespace kelmora::HttpUtil {
namespace {

constexpr int kMustLogInAgain = 401;
constexpr std::string_view kLoginScene = "Login";

// The wrapper gives the event a type of its own, under which the engine can hold it as a service.
struct ToastChannel {
    Event<const std::string&> event;
};

void SetToken(HttpRequest& request) {
    if (std::string token = Util::GetUserInfo().token; !token.empty()) {
        request.headers.emplace_back("token", std::move(token));
    }
}

// Only a path of the game server is sent the account's token.
HttpRequest ServerRequest(std::string method, std::string_view path, NamedValues headers = {}) {
    HttpRequest request{
        .method = std::move(method), .url = Common::Current().BaseUrl().append(path), .headers = std::move(headers)};
    SetToken(request);
    return request;
}

// Gives nothing for a body that is no envelope.
std::function<void()> ReadSuccess(const HttpReply& reply, const detail::Reader& read) {
    try {
        const JsonDocument body(reply.body);
        // The reader only prepares the delivery; HandleResult runs it outside this try. A
        // JsonError thrown by the receiving code is therefore not mistaken for a bad body.
        return body.Root().IsNull() ? nullptr : read(body.Root());
    } catch (const JsonError&) {
        return nullptr;
    }
}

void LogOut() {
    // The flag is stored even if the login scene is already open; only the loading is skipped.
    Util::SetStore(StoreKey::kLogoutFlag, true);
    Engine& engine = Engine::Current();
    if (engine.SceneName() != kLoginScene) engine.LoadScene(kLoginScene);
}

void HandleResult(const HttpReply& reply, const detail::Callbacks& callbacks) {
    HttpFailure failure{.status = reply.status};
    if (reply.Succeeded()) {
        // A successful status with an unreadable body falls through to the failure path. Its text
        // stays empty, so the fail callback runs but no toast appears.
        if (const auto deliver = ReadSuccess(reply, callbacks.read)) return deliver();
    } else if (const auto envelope = TryFromJson<ResData<>>(reply.body)) {
        failure.text = envelope->msg.value_or(reply.FailureText());
        // The code inside the envelope decides this, not the HTTP status.
        if (envelope->code == kMustLogInAgain) LogOut();
    }

    if (callbacks.fail) callbacks.fail(failure);
    if (!failure.text.empty() && callbacks.toast == FailureToast::Show) ToastEvent().Raise(failure.text);
}

Routine AwaitReply(PendingReply reply, detail::Callbacks callbacks) {
    do {
        // Waiting before the first look means that callbacks never run inside the Get or Post call
        // that started them.
        co_await NextFrame();
    } while (!reply->has_value());
    HandleResult(**reply, callbacks);
}

RoutineHandle Start(Component& owner, HttpRequest request, detail::Callbacks callbacks) {
    PendingReply reply = Engine::Current().Service<Network>().Send(std::move(request));
    return owner.StartRoutine(AwaitReply(std::move(reply), std::move(callbacks)));
}

}  // namespace

Event<const std::string&>& ToastEvent() {
    Engine& engine = Engine::Current();
    auto* channel = engine.FindService<ToastChannel>();
    // The channel is installed on first use, so listeners and HandleResult share one event
    // whichever comes first.
    return (channel ? *channel : engine.Install<ToastChannel>()).event;
}

RoutineHandle detail::Get(Component& owner, std::string_view url, Callbacks callbacks) {
    // A full address is requested as it stands, without a token; anything else is taken as a path
    // of the game server.
    HttpRequest request = url.starts_with("http") ? HttpRequest{.url = std::string(url)} : ServerRequest("GET", url);
    return Start(owner, std::move(request), std::move(callbacks));
}

RoutineHandle detail::Post(Component& owner, std::string_view path, std::string_view json, Callbacks callbacks) {
    HttpRequest request = ServerRequest("POST", path, {{"Content-Type", "text/plain"}});
    // The body is the encoded text rather than plain JSON, which fits the content type set above.
    request.body = Util::Encode(json);
    return Start(owner, std::move(request), std::move(callbacks));
}

}  // namespace kelmora::HttpUtil
