// The value wrappers EncryptInt, EncryptLong and EncryptFloat. A number that matters never lies in memory as itself,
// where a memory scanner would find it, but as a random key and its distance from that key. A wrapper converts to and
// from its plain number, so it is compared and computed with as one. In JSON it is the number's text in a string.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/JsonCodec.h"
#include "game/foundation/UtilNumber.h"

namespace kelmora {

template <class Plain>
class Encrypted {
public:
    constexpr Encrypted() = default;
    Encrypted(Plain value);

    // Whole numbers come back exactly; a float comes back rounded to three decimals.
    Plain GetValue() const {
        if constexpr (std::is_floating_point_v<Plain>) {
            return Util::Round(realVal_ + static_cast<Plain>(key_));
        } else {
            using Wrapping = std::make_unsigned_t<Plain>;
            return static_cast<Plain>(static_cast<Wrapping>(realVal_) + static_cast<Wrapping>(key_));
        }
    }
    operator Plain() const { return GetValue(); }

    Encrypted& operator+=(Plain amount) { return *this = GetValue() + amount; }
    Encrypted& operator-=(Plain amount) { return *this = GetValue() - amount; }

    std::string ToString() const;

private:
    std::int32_t key_ = 0;
    Plain realVal_ = 0;
};

using EncryptInt = Encrypted<std::int32_t>;
using EncryptLong = Encrypted<std::int64_t>;
using EncryptFloat = Encrypted<float>;

// Also reads a bare number, and null or an empty text as 0.
template <class Plain>
struct JsonCodec<Encrypted<Plain>> {
    static void Write(JsonWriter& writer, Encrypted<Plain> value);
    static void Read(JsonValue json, Encrypted<Plain>& value);
};

}  // namespace kelmora

template <class Plain>
struct fmt::formatter<kelmora::Encrypted<Plain>> : formatter<std::string> {
    auto format(kelmora::Encrypted<Plain> value, format_context& context) const {
        return formatter<std::string>::format(value.ToString(), context);
    }
};
