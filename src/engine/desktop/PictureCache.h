// The textures of the sprites on screen. A picture is read when first drawn and kept at several sizes, because
// bilinear filtering alone makes one that is drawn much smaller than its file shimmer. It gets the sizes down to the
// one it is drawn at; should it later be drawn smaller still, the file is read again for the rest. Most pictures are
// drawn at one size, and so keep no more than they use.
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

    // Null, and a fault, when the file cannot be read.
    std::optional<Bitmap> Read(const Sprite& sprite) const;
    // Makes the sizes that `picture` lacks down to `level`, from the file's picture.
    void AddLevels(Picture& picture, std::size_t level, Bitmap bitmap);

    GraphicsDevice& device_;
    const Resources& resources_;
    std::unordered_map<const Sprite*, Picture> pictures_;
    std::uint64_t frame_ = 0;
};

}  // namespace kelmora
