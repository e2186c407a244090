// Words that a nickname or a chat line must not hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

class StopWords {
public:
    // `lists` separates its words by line breaks or commas.
    explicit StopWords(std::string_view lists);

    // Those that ship with the game.
    static const StopWords& Packaged();

    // True when the text holds a stop word, or is a part of one.
    bool Forbid(std::string_view text) const;

private:
    std::vector<std::string> words_;
};

}  // namespace kelmora
