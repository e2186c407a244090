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
    const std::string base64 = Base64::Encode(text);
    const std::size_t stray = StrayIndex(base64.front(), base64.size());

    std::string scrambled;
    scrambled.reserve(base64.size() + kAddedLength);
    scrambled.append(base64, 0, stray).append(RandomID(1)).append(base64, stray).push_back(kEndMark);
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
