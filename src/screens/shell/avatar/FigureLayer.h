// One picture in the stack that makes a figure. It swaps its sprite and colour to suit a look, so a figure is the same
// few objects whatever it wears.
#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "game/model/Avatar.h"

namespace kelmora {

// Which part of the look picks the sprite's folder: "Avatar", "Avatar/MaleHair3" or "Avatar/MaleClothes3".
enum class LayerSet { Body, Hair, Clothes };
enum class LayerDye { None, Skin, Hair, Clothes, Pants };

struct LayerStyle {
    LayerSet set;
    std::string_view sprite;  // a literal
    LayerDye dye = LayerDye::None;
    bool optional = false;  // some variants have no such sprite
};

class FigureLayer : public Image {
public:
    explicit FigureLayer(const LayerStyle& style) : style_(style) {}

    void Wear(const Avatar& avatar);

private:
    LayerStyle style_;
};

// Without a sprite the image shrinks to nothing.
void ShowAtOwnSize(Image& image, const Sprite* sprite);

}  // namespace kelmora
