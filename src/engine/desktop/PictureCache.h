// The textures of the sprites on screen. A picture is read when first drawn, and kept at the sizes it is drawn at: each
// is half the one before, because bilinear filtering alone makes one that is drawn much smaller than its file shimmer.
// A frame first asks for all it draws and then settles, so that the files it lacks are read side by side.
#pragma once

#include <array>
#include <bitset>
#include <unordered_map>
#include <vector>

#include "engine/desktop/GraphicsDevice.h"
#include "engine/desktop/PictureReader.h"
#include "engine/ui/Resources.h"

namespace kelmora {

class PictureCache {
    struct Picture;

public:
    // One size of one picture, perhaps still on its way from the disk.
    class Ticket {
    public:
        bool operator==(const Ticket&) const = default;

    private:
        friend class PictureCache;
        Ticket(Picture* picture, std::size_t level) : picture_(picture), level_(level) {}

        Picture* picture_ = nullptr;
        std::size_t level_ = 0;
    };

    PictureCache(GraphicsDevice& device, const Resources& resources) : device_(device), resources_(resources) {}

    // The size that suits a sprite whose whole would cover `drawnSize` pixels. Valid until EndFrame.
    Ticket Find(const Sprite& sprite, Vec2 drawnSize);

    // Waits for the files that the tickets since the last call need, and makes their textures. Once the frame has
    // asked for all it draws, the large pictures not among them first make room for the new ones while they all take
    // more than their share, those drawn longest ago first.
    void Settle(bool wholeFrameAsked);

    // After Settle: the texture, or null, and a fault the first time, when its file cannot be read.
    const Texture* TextureOf(Ticket ticket) const;

    void EndFrame();

private:
    static constexpr std::size_t kLevelCount = 4;

    static bool IsLarge(const Picture& picture);
    // Lets go of large pictures not drawn in this frame until `room` more bytes fit in their share.
    void LetGoOfUnseen(std::size_t room);

    struct Picture {
        const Sprite* sprite = nullptr;
        std::optional<PixelSize> size;                             // None when the file cannot be read.
        std::array<std::unique_ptr<Texture>, kLevelCount> levels;  // Each half the size of the one before.
        std::bitset<kLevelCount> reading;
        std::bitset<kLevelCount> lacking;  // Sizes that could not be read again, when the file went away.
        std::uint64_t lastDrawn = 0;
        std::size_t bytes = 0;  // Of its textures.
    };

    // A size of a picture being read, by the reader's tag.
    struct Reading {
        Picture* picture = nullptr;
        std::size_t level = 0;
    };

    GraphicsDevice& device_;
    const Resources& resources_;
    std::unordered_map<const Sprite*, Picture> pictures_;
    std::vector<Reading> readings_;
    std::size_t largeBytes_ = 0;
    std::size_t largeBytesComing_ = 0;  // Of the large pictures being read.
    std::uint64_t frame_ = 0;
    PictureReader reader_;
};

}  // namespace kelmora
