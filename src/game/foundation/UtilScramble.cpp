#include "game/foundation/UtilScramble.h"

#include <algorithm>

#include "engine/io/Base64.h"
#include "game/foundation/UtilRandom.h"

namespace kelmora::Util {
namespace {

constexpr char kEndMark = '=';
constexpr std::size_t kAddedLength = 2;  // the stray character and the end mark
constexpr std::size_t kShortestBase64 = 4;

// Never 0, so that the character which decides the place stays first.
std::size_t StrayIndex(char first, std::size_t base64Length) {
    return std::clamp<std::size_t>(static_cast<unsigned char>(first) % 10, 1, base64Length - 1);
}

}  // namespace

std::string Encode(std::string_view text) {
    if (text.empty()) return {};
    const std::size_t base64Length = Base64::EncodedSize(text.size());
    std::string scrambled(base64Length + kAddedLength, kEndMark);
    Base64::EncodeInto(text, &scrambled[1]);

    // The stray character starts in front and moves in, so that the long tail is never copied.
    scrambled[0] = RandomID(1).front();
    std::rotate(&scrambled[0], &scrambled[1], &scrambled[1 + StrayIndex(scrambled[1], base64Length)]);
    return scrambled;
}

std::optional<std::string> Decode(std::string_view text) {
    if (!text.ends_with(kEndMark)) return std::string(text);
    if (text.size() < kShortestBase64 + kAddedLength) return std::nullopt;

    std::string base64(text.substr(0, text.size() - 1));
    base64.erase(StrayIndex(text.front(), text.size() - kAddedLength), 1);
    return Base64::Decode(base64);
}

}  // namespace kelmora::Util
