// The game's typeface: the widths of its characters for layout, and their shapes at any pixel size.
#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/desktop/Bitmap.h"

namespace kelmora {

// One way of drawing one character. Lengths are in 64ths of a pixel.
struct GlyphShape {
    static constexpr int kUnitsPerPixel = 64;

    char32_t character = 0;
    int size = 0;
    int outline = 0;
    int shift = 0;  // How far right of a whole pixel the pen stands.
    bool bold = false;

    bool operator==(const GlyphShape&) const = default;
};

// White on transparent, placed from the pen.
struct GlyphImage {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

class Font {
public:
    // Where the package fonts-lxgw-wenkai puts it.
    static constexpr const char* kSystemFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";

    // Throws when the file is not a font.
    explicit Font(const std::filesystem::path& file = kSystemFile);
    ~Font();

    // How far a character moves the pen, as a fraction of the font size.
    float Advance(char32_t character) const;

    // Empty for a character that has no ink.
    GlyphImage Rasterise(const GlyphShape& shape) const;

private:
    struct FreeType;

    std::unique_ptr<FreeType> freeType_;
    mutable std::unordered_map<char32_t, float> advances_;
};

}  // namespace kelmora
