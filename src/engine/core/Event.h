// Something that happens, and those who listen. A subscription ends with its owner, so nothing calls a dead view.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Handle.h"

namespace kelmora {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // The copy of a component starts with nobody listening.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    void Subscribe(Tracked& owner, Listener listener) {
        DropEnded();
        subscriptions_.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(listener)}));
    }

    // Ends every subscription of `owner`.
    void Unsubscribe(const Tracked& owner) {
        for (const auto& subscription : subscriptions_) {
            if (subscription->owner.Get() == &owner) subscription->owner = nullptr;
        }
        DropEnded();
    }

    // Calls the listeners in the order they subscribed. One that subscribes meanwhile hears the next raising.
    void Raise(Args... args) const {
        const auto listening = subscriptions_;
        for (const auto& subscription : listening) {
            if (subscription->owner) Guarded("an event handler", [&] { subscription->listener(args...); });
        }
    }

private:
    struct Subscription {
        Handle<Tracked> owner;
        Listener listener;
    };

    void DropEnded() {
        std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->owner; });
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace kelmora
