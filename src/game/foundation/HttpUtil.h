// Calls to the game server. A call belongs to a component and ends with it; otherwise exactly one of its two callbacks
// runs, in a later frame.
//
//     HttpUtil::Get<std::optional<std::int64_t>>(*this, "/public/now", [this](auto time) { Judge(time); });
//     HttpUtil::Post<NoData>(*this, "/user/updateById", account, onSaved, [](const HttpFailure& failure) { … });
//
// Any envelope under a status below 400 is a success, whatever its code, and its data may be missing: the callback then
// gets an empty T, so ask for an optional or a pointer where that matters. A failure with the code 401 logs the player
// out and returns to the scene "Login".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/foundation/ResData.h"

namespace kelmora {

struct HttpFailure {
    std::string text;  // for the player; empty when the reply was no envelope
    int status = 0;    // 0 when no reply came
};

enum class FailureToast { Show, Suppress };

namespace HttpUtil {

template <class T>
using Success = std::function<void(T)>;
using Fail = std::function<void(const HttpFailure&)>;

// Raised with the text of each failure that has one, after the call's own callback. The manager shows it as a toast.
Event<const std::string&>& ToastEvent();

namespace detail {

// Reads a body and gives what hands its data on, so that the callback runs outside the reading. Throws JsonError.
using Reader = std::function<std::function<void()>(JsonValue envelope)>;

struct Callbacks {
    Reader read;
    Fail fail;
    FailureToast toast;
};

template <class T>
Reader ReaderFor(Success<T> success) {
    return [success = std::move(success)](JsonValue json) -> std::function<void()> {
        ResData<T> envelope;
        ReadJson(json, envelope);
        return [success, data = std::move(envelope.data)]() mutable {
            if (success) success(std::move(data));
        };
    };
}

RoutineHandle Get(Component& owner, std::string_view url, Callbacks callbacks);
RoutineHandle Post(Component& owner, std::string_view path, std::string_view json, Callbacks callbacks);

}  // namespace detail

// `url` is a path of the game server, or a full address, which is used as it is and is never sent the token.
template <class T>
RoutineHandle Get(Component& owner, std::string_view url, Success<T> success = {}, Fail fail = {},
                  FailureToast toast = FailureToast::Show) {
    return detail::Get(owner, url, {detail::ReaderFor<T>(std::move(success)), std::move(fail), toast});
}

// Sends the scrambled JSON of `data`; NoData{} sends an empty body.
template <class T, class Data>
RoutineHandle Post(Component& owner, std::string_view path, const Data& data, Success<T> success = {}, Fail fail = {},
                   FailureToast toast = FailureToast::Show) {
    const std::string json = std::same_as<Data, NoData> ? std::string() : ToJson(data);
    return detail::Post(owner, path, json, {detail::ReaderFor<T>(std::move(success)), std::move(fail), toast});
}

}  // namespace HttpUtil
}  // namespace kelmora
