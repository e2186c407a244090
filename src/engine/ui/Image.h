// A picture, or a plain patch of colour when it has no sprite. A sprite with insets is stretched as a nine-slice.
#pragma once

#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Resources.h"

namespace kelmora {

// The packaged sprite at `path`. An empty path gives none; so does a missing sprite, which is a fault.
const Sprite* NeedSprite(std::string_view path);

enum class ImageFit {
    Stretch,
    Contain,  // keeps its proportions, centred
    Cover,    // keeps its proportions and loses what sticks out
};

class Image : public Graphic {
public:
    explicit Image(std::string_view spritePath = {}, Color color = kWhite);
    explicit Image(Color color) : Image({}, color) {}

    const Sprite* GetSprite() const { return sprite_; }
    // Empty without a sprite.
    std::string_view SpritePath() const { return sprite_ ? std::string_view(sprite_->path) : std::string_view(); }
    void SetSprite(std::string_view path) { SetSprite(NeedSprite(path)); }
    void SetSprite(const Sprite* sprite);

    void Draw(Renderer& renderer, const DrawContext& context) const override;
    Vec2 PreferredSize(float width) const override;

    ImageFit fit = ImageFit::Stretch;
    Blend blend = Blend::Normal;
    float fillAmount = 1;  // the share of the width that is shown, from the left
    Vec2 textureOffset;    // shifts the picture by shares of its size; what leaves at one edge comes in at the other

private:
    const Sprite* sprite_;
};

}  // namespace kelmora
