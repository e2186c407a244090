#include "game/foundation/StopWords.h"

#include <algorithm>

#include "engine/core/AssetFolder.h"

namespace kelmora {

StopWords::StopWords(std::string_view lists) {
    while (!lists.empty()) {
        const size_t length = std::min(lists.find_first_of(",\r\n"), lists.size());
        if (length > 0) words_.emplace_back(lists.substr(0, length));
        lists.remove_prefix(std::min(length + 1, lists.size()));
    }
}

const StopWords& StopWords::Packaged() {
    static const StopWords packaged(AssetFolder::ReadText("Text/StopWords", ".txt").value());
    return packaged;
}

bool StopWords::Forbid(std::string_view text) const {
    return std::ranges::any_of(
        words_, [text](std::string_view word) { return text.find(word) != text.npos || word.find(text) != word.npos; });
}

}  // namespace kelmora
