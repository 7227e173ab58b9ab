#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"

namespace kelmar {

using Action = std::function<void()>;

/// Calls its subscribers in the order in which they subscribed. A subscription ends with its subscriber.
/// One made while the event is raised waits for the next raising; one removed then is not called any more.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// `handler` is a method of the subscriber or anything callable, and takes all the arguments or none.
    template <class Subscriber, class Handler>
    void Subscribe(Subscriber* subscriber, Handler handler) {
        auto call = [subscriber, handler = std::move(handler)]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler, Subscriber*, Args...>)
                    (subscriber->*handler)(args...);
                else
                    (subscriber->*handler)();
            } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
                handler(args...);
            } else {
                handler();
            }
        };
        Add(*subscriber, std::move(call));
    }

    /// Ends every subscription of this subscriber.
    void Unsubscribe(const Referable* subscriber) {
        if (!subscriptions) return;
        for (const auto& subscription : *subscriptions)
            if (subscription->subscriber.Get() == subscriber) subscription->subscriber = nullptr;
    }

    bool IsSubscribed(const Referable* subscriber) const {
        return subscriptions && std::any_of(subscriptions->begin(), subscriptions->end(),
                                            [&](const auto& each) { return each->subscriber.Get() == subscriber; });
    }

    void Clear() {
        if (!subscriptions) return;
        for (const auto& subscription : *subscriptions) subscription->subscriber = nullptr;
        subscriptions.reset();
    }

    void Raise(Args... args) const {
        // The list is replaced, never changed, so this copy survives whatever the handlers do to the event.
        const auto current = subscriptions;
        if (!current) return;
        for (const auto& subscription : *current)
            if (subscription->subscriber) RunGuarded("an event handler", [&] { subscription->call(args...); });
    }

private:
    struct Subscription {
        Ref<const Referable> subscriber;
        std::function<void(Args...)> call;
    };
    using List = std::vector<std::shared_ptr<Subscription>>;

    void Add(const Referable& subscriber, std::function<void(Args...)> call) {
        auto next = subscriptions ? std::make_shared<List>(*subscriptions) : std::make_shared<List>();
        std::erase_if(*next, [](const auto& each) { return !each->subscriber; });
        next->push_back(std::make_shared<Subscription>(Subscription{subscriber, std::move(call)}));
        subscriptions = std::move(next);
    }

    std::shared_ptr<const List> subscriptions;
};

} // namespace kelmar
