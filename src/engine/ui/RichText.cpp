/*
 * Turns markup into a flat list of characters that each carry their own style. The parser walks
 * the text once, and tags only change its stacks of open colours, sizes and bolds, whose innermost
 * values are stamped on each character appended. Whatever is not a valid tag stays in the text as
 * written.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/Unicode.h"

namespace kelmora::RichText {
namespace {

// Counts both angle brackets, and bounds the search for the closing one after each stray '<'.
constexpr std::size_t kLongestTag = 24;
constexpr int kLargestSize = 120;

std::optional<float> ParseSize(std::string_view digits) {
    int size = 0;
    const char* const end = digits.data() + digits.size();
    // The whole value must be a number, so "12px" is refused. A number too large for an int leaves
    // size at 0 and is refused too, while 300 is cut to 120.
    if (std::from_chars(digits.data(), end, size).ptr != end || size <= 0) return std::nullopt;
    return static_cast<float>(std::min(size, kLargestSize));
}

// The tags of one kind that are open, innermost last.
template <typename Value>
class OpenTags {
public:
    bool Open(const std::optional<Value>& value) {
        if (value) values_.push_back(*value);
        return value.has_value();
    }

    // A closing tag too many is swallowed.
    bool Close() {
        if (!values_.empty()) values_.pop_back();
        return true;
    }

    std::optional<Value> Innermost() const { return values_.empty() ? std::nullopt : std::optional(values_.back()); }

private:
    // Each kind has its own stack, so tags may overlap: in <b><size=20>x</b>y the y is no longer
    // bold but keeps its size.
    std::vector<Value> values_;
};

class Parser {
public:
    std::vector<StyledCharacter> Parse(std::string_view markup) && {
        while (!markup.empty()) {
            if (TakeTag(markup)) continue;
            // Searches from 1 because a '<' at the front was just refused as a tag and must pass
            // as text. Each round so takes at least one byte, and the loop ends.
            const std::string_view run = markup.substr(0, markup.find('<', 1));
            Append(run);
            markup.remove_prefix(run.size());
        }
        return std::move(characters_);
    }

private:
    bool TakeTag(std::string_view& markup) {
        if (!markup.starts_with('<')) return false;
        const std::size_t close = markup.substr(0, kLongestTag).find('>');
        if (close == std::string_view::npos || !Apply(markup.substr(1, close - 1))) return false;
        markup.remove_prefix(close + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        // Without a '=' find gives npos, and adding 1 wraps to 0, so value is the whole tag and
        // goes unused.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return colors_.Open(Color::Parse(value));
        if (tag.starts_with("size=")) return sizes_.Open(ParseSize(value));
        if (tag == "b") return bolds_.Open(true);
        if (tag == "/color") return colors_.Close();
        if (tag == "/size") return sizes_.Close();
        if (tag == "/b") return bolds_.Close();
        if (tag != "lt") return false;
        // The character goes straight to the output and is never read as the start of a tag.
        Append("<");
        return true;
    }

    void Append(std::string_view text) {
        for (const char32_t character : DecodeUtf8(text)) {
            characters_.push_back({character, colors_.Innermost(), sizes_.Innermost(), bolds_.Innermost().has_value()});
        }
    }

    std::vector<StyledCharacter> characters_;
    OpenTags<Color> colors_;
    OpenTags<float> sizes_;
    OpenTags<bool> bolds_;
};

}  // namespace

std::vector<StyledCharacter> Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

std::vector<StyledCharacter> ParsePlain(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (const char32_t character : DecodeUtf8(text)) characters.push_back({character});
    return characters;
}

// "a<b" becomes "a<lt>b", which Parse turns back into "a<b". A lone '>' is plain text already, and
// no byte of a longer UTF-8 sequence equals '<', so going byte by byte is enough.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped += byte;
        if (byte == '<') escaped += "lt>";
    }
    return escaped;
}

// The result is plain text, with <lt> already turned into '<', so it needs Escape before it is
// used as markup again.
std::string StripTags(std::string_view markup) {
    std::u32string characters;
    for (const StyledCharacter& styled : Parse(markup)) characters += styled.character;
    return EncodeUtf8(characters);
}

}  // namespace kelmora::RichText
