// Enumerations that know their members. One declaration, at namespace scope, gives an `enum class` numbered from 0
// (64 members at most) with its member names and, if wanted, a row of attributes for each member:
//
//     KELMORA_ENUM(Gender, Male, Female);
//     KELMORA_ENUM_WITH(Coin, CoinTerms, (Copper, "铜", 1), (Gold, "金", 100));  // the rest of a row makes a CoinTerms
//
//     for (Coin coin : kEnumValues<Coin>) Log::Info("{} is worth {}", EnumName(coin), EnumAttribute(coin).worth);
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

// Expands macro(_, _, entry) for each entry.
#define KELMORA_FOR_EACH(macro, ...) __VA_OPT__(BOOST_PP_SEQ_FOR_EACH(macro, _, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))

#define KELMORA_ENUM(Name, ...)                                               \
    enum class Name : int { __VA_ARGS__ };                                    \
    constexpr auto ListEnumNames(Name) {                                      \
        return std::array{KELMORA_FOR_EACH(KELMORA_ENUM_TEXT_, __VA_ARGS__)}; \
    }                                                                         \
    static_assert(true)

#define KELMORA_ENUM_WITH(Name, Attribute, ...)                                   \
    enum class Name : int { KELMORA_FOR_EACH(KELMORA_ROW_MEMBER_, __VA_ARGS__) }; \
    constexpr auto ListEnumNames(Name) {                                          \
        return std::array{KELMORA_FOR_EACH(KELMORA_ROW_TEXT_, __VA_ARGS__)};      \
    }                                                                             \
    constexpr auto ListEnumAttributes(Name) {                                     \
        using Row = Attribute;                                                    \
        return std::array{KELMORA_FOR_EACH(KELMORA_ROW_ATTRIBUTE_, __VA_ARGS__)}; \
    }                                                                             \
    static_assert(true)

#define KELMORA_ENUM_TEXT_(r, _, member) KELMORA_HEAD_TEXT_(member),
#define KELMORA_ROW_MEMBER_(r, _, row) KELMORA_HEAD_ row,
#define KELMORA_ROW_TEXT_(r, _, row) KELMORA_HEAD_TEXT_ row,
#define KELMORA_ROW_ATTRIBUTE_(r, _, row) KELMORA_TAIL_ROW_ row,
#define KELMORA_HEAD_(head, ...) head
#define KELMORA_HEAD_TEXT_(head, ...) std::string_view(#head)
#define KELMORA_TAIL_ROW_(head, ...) (Row{__VA_ARGS__})

namespace kelmora {

template <class E>
concept ListedEnum = requires(E value) {
    ListEnumNames(value);
};

template <ListedEnum E>
inline constexpr auto kEnumNames = ListEnumNames(E{});

template <ListedEnum E>
inline constexpr auto kEnumAttributes = ListEnumAttributes(E{});

template <ListedEnum E>
inline constexpr std::size_t kEnumCount = kEnumNames<E>.size();

template <ListedEnum E>
inline constexpr auto kEnumValues = [] {
    std::array<E, kEnumCount<E>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
    return values;
}();

// The member's place in a table that has one row for each member.
template <ListedEnum E>
constexpr std::size_t EnumIndex(E value) {
    return static_cast<std::size_t>(value);
}

template <ListedEnum E>
constexpr bool IsEnumMember(E value) {
    return EnumIndex(value) < kEnumCount<E>;
}

// The member's name in the code; empty for a number that no member has.
template <ListedEnum E>
constexpr std::string_view EnumName(E value) {
    return IsEnumMember(value) ? kEnumNames<E>[EnumIndex(value)] : std::string_view();
}

// Throws std::out_of_range for a number that no member has.
template <ListedEnum E>
constexpr const auto& EnumAttribute(E value) {
    return kEnumAttributes<E>.at(EnumIndex(value));
}

template <ListedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (E value : kEnumValues<E>) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace kelmora
