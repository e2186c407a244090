/*
 * Turns a look into a sprite path and a tint for one layer. Wear runs again for each new look and
 * sets sprite, size and colour afresh, so nothing of the old look stays behind.
 */
#include "screens/shell/avatar/FigureLayer.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace kelmora {
namespace {

constexpr Color kUndyedPants = Color::Hex(0x55678F);
constexpr float kGreyShare = 0.25f;
constexpr float kHairPallor = 0.1f;
constexpr float kClothPallor = 0.22f;

// Text that cannot be parsed gives `otherwise`. The alpha is forced to 1, so no look can make a
// figure see-through.
Color Read(std::string_view text, Color otherwise = kWhite) {
    return Color::Parse(text).value_or(otherwise).WithAlpha(1);
}

// Looks come in any colour. Toned down, none glares, and none is so dark that it swallows its outline.
Color Softened(Color color, float pallor) {
    // Pure red hair has a grey of 0.33, becomes (0.83, 0.08, 0.08) and then, with a pallor of 0.1,
    // (0.85, 0.18, 0.18). Black ends at 0.1.
    const float grey = (color.r + color.g + color.b) / 3;
    return Lerp(Lerp(color, Color{grey, grey, grey}, kGreyShare), kWhite, pallor);
}

Color ColorOf(LayerDye dye, const Avatar& avatar) {
    switch (dye) {
        case LayerDye::Skin: return Read(avatar.skinColor);
        case LayerDye::Hair: return Softened(Read(avatar.hairColor), kHairPallor);
        case LayerDye::Clothes: return Softened(Read(avatar.clothesColor), kClothPallor);
        case LayerDye::Pants: return Softened(Read(avatar.pantsColor, kUndyedPants), kClothPallor);
        case LayerDye::None: break;
    }
    return kWhite;
}

std::string PathOf(const LayerStyle& style, const Avatar& avatar) {
    switch (style.set) {
        case LayerSet::Hair:
            // Hair is a number joined to the gender, whereas `clothes` already holds the folder's
            // whole name.
            return fmt::format("Avatar/{}Hair{}/{}", EnumName(avatar.gender), avatar.hair, style.sprite);
        case LayerSet::Clothes: return fmt::format("Avatar/{}/{}", avatar.clothes, style.sprite);
        case LayerSet::Body: break;
    }
    return fmt::format("Avatar/{}", style.sprite);
}

}  // namespace

void FigureLayer::Wear(const Avatar& avatar) {
    const std::string path = PathOf(style_, avatar);
    ShowAtOwnSize(*this, style_.optional ? Engine::Current().Service<Resources>().FindSprite(path) : NeedSprite(path));
    SetColor(ColorOf(style_.dye, avatar));
}

void ShowAtOwnSize(Image& image, const Sprite* sprite) {
    image.SetSprite(sprite);
    // Reset even without a sprite, or a missing cape would keep the size of the last one.
    image.GetObject().transform.size = sprite ? sprite->size : Vec2{};
}

}  // namespace kelmora
