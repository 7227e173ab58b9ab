#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace kelmar {

/// Thrown by following an empty `Ref`. The world catches it around every callback, routine and event handler, logs
/// an error and goes on with the next one, so that one such defect does not cost the player a game.
class MissingReference : public std::logic_error {
public:
    MissingReference() : std::logic_error("followed an empty reference") {}
};

[[noreturn]] void ThrowMissingReference();
void LogMissingReference(const char* where);

/// Runs `call`, and logs instead of passing on a `MissingReference`.
template <class Call>
void RunGuarded(const char* where, Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const MissingReference&) {
        LogMissingReference(where);
    }
}

/// The base of whatever a `Ref` can point to or an `Event` can call. Main thread only.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable();
    ~Referable();

private:
    template <class T>
    friend class Ref;

    /// A counter that outlives its owner and moves on when the owner goes.
    uint32_t* generation;
};

/// A handle that tests false once its target is gone. `T` may be incomplete where a `Ref<T>` is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer) {
        if (pointer) *this = Ref(*pointer, *pointer);
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& referable) : Ref(referable, referable) {}
    /// To a part of `owner`, such as an interface that it implements.
    Ref(T& part, const Referable& owner) : target(&part), counter(owner.generation), generation(*counter) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : target(other.Get()), counter(other.counter), generation(other.generation) {}

    /// Null once the target is gone. Not to be kept beyond the frame.
    T* Get() const { return target && *counter == generation ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* const live = Get();
        if (!live) ThrowMissingReference();
        return live;
    }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.target = dynamic_cast<U*>(Get());
        result.counter = counter;
        result.generation = generation;
        return result;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    const uint32_t* counter = nullptr;
    uint32_t generation = 0;
};

/// A callback that does nothing once `receiver` is gone, for answers that may come late.
/// `call` is a method of the receiver, or anything callable.
template <class Receiver, class Call>
auto WhileAlive(Receiver* receiver, Call call) {
    return [alive = Ref<Receiver>(receiver), call = std::move(call)](auto&&... args) {
        if (!alive) return;
        if constexpr (std::is_member_function_pointer_v<Call>)
            (alive.Get()->*call)(std::forward<decltype(args)>(args)...);
        else
            call(std::forward<decltype(args)>(args)...);
    };
}

} // namespace kelmar
