/*
 * Measures characters and turns them into white glyph images with FreeType. Rasterise loads an
 * outline, thickened for bold, and renders it as the body; where a rim is asked for, it also
 * renders a stroke along the same outline and merges the two. A glyph that fails to load or
 * convert becomes null, and the later steps pass that on. Loading changes the size and glyph slot
 * of the one shared face.
 */
#include "engine/desktop/Font.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

namespace kelmora {
namespace {

// At this resolution a point is a pixel.
constexpr FT_UInt kDotsPerInch = 72;

// Bold thickens each stroke by this part of the font size.
constexpr int kBoldDivisor = 32;

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

using GlyphPtr = std::unique_ptr<FT_GlyphRec, Releaser<FT_Done_Glyph>>;

// Applies one of FreeType's conversions, which put a new glyph in place of the one they are given.
template <typename... Arguments>
GlyphPtr Converted(const GlyphPtr& source, auto convert, Arguments... arguments) {
    // FreeType writes the new glyph into this variable and leaves the source to its owner. A glyph
    // that is already a bitmap comes back unchanged, and returning it would give it two owners.
    FT_Glyph glyph = source.get();
    const bool made = glyph && convert(&glyph, arguments..., /*destroy=*/false) == 0 && glyph != source.get();
    return GlyphPtr(made ? glyph : nullptr);
}

GlyphPtr Rendered(const GlyphPtr& outline) {
    return Converted(outline, FT_Glyph_To_Bitmap, FT_RENDER_MODE_NORMAL, nullptr);
}

const FT_BitmapGlyphRec& AsBitmap(const GlyphPtr& rendered) {
    return *reinterpret_cast<FT_BitmapGlyph>(rendered.get());
}

// FreeType counts top upwards from the baseline, the image downwards from the pen, hence the
// minus.
GlyphImage BlankImageFor(const FT_BitmapGlyphRec& glyph) {
    return {Bitmap({static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows)}), glyph.left,
            -glyph.top};
}

// Both glyphs are placed from the pen, so their difference is the offset within the image. With a
// rim at left -2 and a body at left 1, the body starts in column 3. Ink outside the image is cut
// off.
void AddInk(GlyphImage& image, const FT_BitmapGlyphRec& glyph) {
    const int left = glyph.left - image.left;
    const int top = -glyph.top - image.top;
    const int right = std::min(left + static_cast<int>(glyph.bitmap.width), image.bitmap.Width());
    const int bottom = std::min(top + static_cast<int>(glyph.bitmap.rows), image.bitmap.Height());
    for (int y = std::max(top, 0); y < bottom; ++y) {
        const unsigned char* const coverage = glyph.bitmap.buffer + std::ptrdiff_t{y - top} * glyph.bitmap.pitch;
        for (int x = std::max(left, 0); x < right; ++x) {
            Pixel& pixel = image.bitmap.Row(y)[x];
            // The greater coverage wins, since a sum could pass 255 where rim and body overlap.
            const std::uint8_t ink = std::max(pixel.a, coverage[x - left]);
            pixel = {ink, ink, ink, ink};
        }
    }
}

}  // namespace

// Members are destroyed in reverse order, so the stroker and the face go before the library that
// they need.
struct Font::FreeType {
    std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>> library;
    std::unique_ptr<FT_FaceRec, Releaser<FT_Done_Face>> face;
    std::unique_ptr<FT_StrokerRec_, Releaser<FT_Stroker_Done>> stroker;

    GlyphPtr LoadOutline(const GlyphShape& shape) const {
        if (FT_Set_Char_Size(face.get(), 0, shape.size, kDotsPerInch, kDotsPerInch) != 0) return nullptr;
        if (FT_Load_Char(face.get(), shape.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;

        const int weight = shape.bold ? shape.size / kBoldDivisor : 0;
        FT_Outline_Embolden(&face->glyph->outline, weight);
        // Emboldening grows the outline right and up, so half the weight is taken back on each
        // axis. At 32 pixels the size is 2048, the weight 64 and the step back 32, half a pixel.
        FT_Outline_Translate(&face->glyph->outline, shape.shift - weight / 2, -weight / 2);
        FT_Glyph glyph = nullptr;
        FT_Get_Glyph(face->glyph, &glyph);
        return GlyphPtr(glyph);
    }

    GlyphPtr Stroked(const GlyphPtr& outline, int radius) const {
        FT_Stroker_Set(stroker.get(), radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        return Converted(outline, FT_Glyph_Stroke, stroker.get());
    }
};

Font::Font(const std::filesystem::path& file) : freeType_(std::make_unique<FreeType>()) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    const bool loaded = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0 &&
                        FT_Stroker_New(library, &stroker) == 0;
    // Handed over before the throw, so that whatever was made is freed when a later step fails.
    freeType_->library.reset(library);
    freeType_->face.reset(face);
    freeType_->stroker.reset(stroker);
    if (!loaded) throw std::runtime_error(fmt::format("无法载入字体 {}，请安装 fonts-lxgw-wenkai", file.string()));
}

Font::~Font() = default;

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Face face = freeType_->face.get();
        FT_Fixed advance = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 500 with 1000 to the em gives 0.5.
        entry->second = static_cast<float>(advance) / face->units_per_EM;
    }
    return entry->second;
}

GlyphImage Font::Rasterise(const GlyphShape& shape) const {
    const GlyphPtr outline = freeType_->LoadOutline(shape);
    const GlyphPtr body = Rendered(outline);
    if (!body) return {};
    const GlyphPtr rim = shape.outline > 0 ? Rendered(freeType_->Stroked(outline, shape.outline)) : nullptr;

    // The stroke reaches past the body's edge, so its bounds hold both.
    GlyphImage image = BlankImageFor(AsBitmap(rim ? rim : body));
    AddInk(image, AsBitmap(body));
    if (rim) AddInk(image, AsBitmap(rim));
    return image;
}

}  // namespace kelmora
