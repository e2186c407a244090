/*
 * Splits a number into a random key and its offset from that key, and moves such numbers to and
 * from JSON text. Arithmetic on a wrapper assigns a newly built one, so each change also draws a
 * new key.
 */
#include "game/foundation/Encrypt.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/foundation/UtilRandom.h"
#include "game/foundation/UtilText.h"

namespace kelmora {
namespace {

// Small enough that a float still has three decimals left after the key is taken from it.
constexpr int kLowestFloatKey = 1000;
constexpr int kFloatKeyLimit = 9999;

}  // namespace

template <class Plain>
Encrypted<Plain>::Encrypted(Plain value) {
    if constexpr (std::is_floating_point_v<Plain>) {
        key_ = IdRandom().Range(kLowestFloatKey, kFloatKeyLimit);
        // One NaN would make the whole stored record unreadable.
        realVal_ = (std::isfinite(value) ? value : 0) - static_cast<Plain>(key_);
    } else {
        using Wrapping = std::make_unsigned_t<Plain>;
        key_ = Util::RandomKey();
        // Unsigned arithmetic wraps, so values near the limits cannot cause signed overflow. With
        // key 10, 3 is held as -7.
        realVal_ = static_cast<Plain>(static_cast<Wrapping>(value) - static_cast<Wrapping>(key_));
    }
}

template <class Plain>
std::string Encrypted<Plain>::ToString() const {
    if constexpr (std::is_floating_point_v<Plain>) {
        return Util::NumberText(GetValue());
    } else {
        return fmt::format_int(GetValue()).str();
    }
}

template <class Plain>
void JsonCodec<Encrypted<Plain>>::Write(JsonWriter& writer, Encrypted<Plain> value) {
    writer.Symbol(value.ToString());
}

template <class Plain>
void JsonCodec<Encrypted<Plain>>::Read(JsonValue json, Encrypted<Plain>& value) {
    Plain plain = 0;
    // An empty string skips the parser and leaves 0.
    if (!json.IsString() || !json.AsString().empty()) ReadJson(json, plain);
    value = plain;
}

// The template bodies are in this source, so a wrapper for a further type must be added to this
// list to link.
template class Encrypted<std::int32_t>;
template class Encrypted<std::int64_t>;
template class Encrypted<float>;
template struct JsonCodec<EncryptInt>;
template struct JsonCodec<EncryptLong>;
template struct JsonCodec<EncryptFloat>;

}  // namespace kelmora
