// The markup of labels: <color=#rrggbb>, <color=green>, <size=20> and <b>, which nest, and <lt> for a literal "<".
// Whatever is not one of these tags is shown as written, and invalid UTF-8 as the replacement character.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace kelmora {

// A character with what the tags around it say. What they leave open is up to the label.
struct StyledCharacter {
    char32_t character = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

namespace RichText {

std::vector<StyledCharacter> Parse(std::string_view markup);

// Takes every character as it stands.
std::vector<StyledCharacter> ParsePlain(std::string_view text);

// Makes another player's text safe to put inside markup: it shows as typed and no tag in it takes effect.
std::string Escape(std::string_view text);

// The characters that the markup shows.
std::string StripTags(std::string_view markup);

}  // namespace RichText
}  // namespace kelmora
