// What a rule answers: the thing it made, or the text with which it refuses. A rule returns either as it is
// (`return Refusal{"灵石不足"};`, `return hero;`, or `return {};` for an Outcome<void>), and the screen shows it.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>

namespace kelmora {

// An empty text refuses without a word to the player.
struct Refusal {
    std::string text;
};

template <class T = void>
class Outcome;

template <>
class [[nodiscard]] Outcome<void> {
public:
    Outcome() = default;
    Outcome(Refusal refusal) : refusal_(std::move(refusal)) {}

    explicit operator bool() const { return !refusal_; }

    // To pass on from a rule with another result. Throws when there was no refusal.
    const Refusal& GetRefusal() const { return refusal_.value(); }
    // Empty when there was no refusal.
    std::string RefusalText() const { return refusal_ ? refusal_->text : std::string(); }

private:
    std::optional<Refusal> refusal_;
};

template <class T>
class [[nodiscard]] Outcome : public Outcome<void> {
public:
    template <std::convertible_to<T> From = T>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): it takes only what converts to T, and no Outcome does
    Outcome(From&& value) : value_(std::forward<From>(value)) {}
    Outcome(Refusal refusal) : Outcome<void>(std::move(refusal)) {}

    // These throw after a refusal.
    T& operator*() { return value_.value(); }
    const T& operator*() const { return value_.value(); }
    T* operator->() { return &value_.value(); }
    const T* operator->() const { return &value_.value(); }

private:
    std::optional<T> value_;
};

}  // namespace kelmora
