// The textures of the sprites on screen. A picture is read when first drawn and kept at several sizes, because
// bilinear filtering alone makes one that is drawn much smaller than its file shimmer.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/desktop/GraphicsDevice.h"
#include "engine/ui/Resources.h"

namespace kelmora {

class PictureCache {
public:
    PictureCache(GraphicsDevice& device, const Resources& resources) : device_(device), resources_(resources) {}

    // The texture that suits a sprite whose whole would cover `drawnSize` pixels. Null, and a fault the first time,
    // when its file cannot be read.
    const Texture* Find(const Sprite& sprite, Vec2 drawnSize);

    // Lets go of the large pictures that have not been drawn for long.
    void EndFrame();

private:
    struct Picture {
        PixelSize size;
        std::vector<std::unique_ptr<Texture>> levels;  // Each half the size of the one before.
        std::uint64_t lastDrawn = 0;
    };

    Picture Load(const Sprite& sprite);

    GraphicsDevice& device_;
    const Resources& resources_;
    std::unordered_map<const Sprite*, Picture> pictures_;
    std::uint64_t frame_ = 0;
};

}  // namespace kelmora
