/*
 * Checks when the picture cache loads textures and lets go of them, by standing in for the
 * graphics device and counting bytes. A frame asks for its pictures with Find, which returns
 * tickets, then calls Settle, after which TextureOf turns the tickets into textures until EndFrame
 * closes the frame. The number of textures made tells a picture still held from one read again.
 * The peak in bytes tells whether old textures went before new ones came.
 */
#include <gtest/gtest.h>

#include "engine/desktop/PictureCache.h"
#include "support/engine/EngineFixture.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {
namespace {

// Counts the bytes of the textures alive, and the most there ever were.
class CountingDevice final : public GraphicsDevice {
public:
    std::size_t liveBytes = 0;
    std::size_t mostBytes = 0;
    int made = 0;

private:
    struct CountedTexture final : Texture {
        CountedTexture(CountingDevice& device, std::size_t bytes) : device(device), bytes(bytes) {
            device.liveBytes += bytes;
            // The peak is taken at the moment of creation, so it also catches a texture that
            // briefly exists beside those it is about to replace.
            device.mostBytes = std::max(device.mostBytes, device.liveBytes);
            ++device.made;
        }
        // The texture writes to the device as it dies, so the device must outlive it. The fixture
        // declares the device before the cache for that reason, as members are destroyed in
        // reverse order.
        ~CountedTexture() override { device.liveBytes -= bytes; }
        void Paste(const Bitmap& /*piece*/, int /*x*/, int /*y*/) override {}

        CountingDevice& device;
        std::size_t bytes;
    };

    std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) override {
        return std::make_unique<CountedTexture>(*this,
                                                static_cast<std::size_t>(bitmap.BytesPerRow()) * bitmap.Height());
    }
    PixelSize BeginFrame(Pixel /*background*/) override { return {}; }
    void Draw(std::span<const DeviceQuad> /*quads*/, const Texture& /*texture*/, PixelRect /*clip*/) override {}
    void EndFrame() override {}
};

class PictureCacheTest : public EngineFixture {
protected:
    // Backdrops of 4 MB each, of which six are kept.
    static constexpr PixelSize kBackdrop{1024, 1024};
    static constexpr std::size_t kBackdropBytes = 4 << 20U;
    static constexpr std::size_t kBackdropsKept = 6;

    const Sprite& AddPicture(const std::string& path, PixelSize size) {
        const Sprite& sprite = resources.Add(Sprite{path});
        Bitmap(size, {10, 20, 30, 255}).SavePng(resources.FileOf(sprite));
        return sprite;
    }

    // One frame that draws these sprites whole at their files' size.
    void Frame(std::initializer_list<const Sprite*> sprites, Vec2 drawnSize = {1024, 1024}) {
        std::vector<PictureCache::Ticket> tickets;
        // All pictures of the frame are asked for before any texture is used, so the cache knows
        // the whole need when it settles.
        for (const Sprite* sprite : sprites) tickets.push_back(pictures.Find(*sprite, drawnSize));
        pictures.Settle(true);
        for (const PictureCache::Ticket ticket : tickets) EXPECT_NE(pictures.TextureOf(ticket), nullptr);
        pictures.EndFrame();
    }

    TemporaryFolder folder;
    Resources resources{folder.Path()};
    CountingDevice device;
    PictureCache pictures{device, resources};
};

TEST_F(PictureCacheTest, BackdropsNoLongerDrawnMakeRoomForNewOnesBeforeTheyAreRead) {
    std::vector<const Sprite*> scenes;
    for (int i = 0; i < 12; ++i) scenes.push_back(&AddPicture(fmt::format("scene{}", i), kBackdrop));

    // Two backdrops a scene; then back to the first scene, whose backdrops have been let go of.
    for (std::size_t i = 0; i < scenes.size(); i += 2) Frame({scenes[i], scenes[i + 1]});
    // Twelve backdrops pass through in pairs, yet the peak is exactly six. Creating a new pair
    // before releasing the old would have reached eight.
    EXPECT_EQ(device.mostBytes, kBackdropsKept * kBackdropBytes);
    const int made = device.made;
    Frame({scenes[0], scenes[1]});
    // Both were released long ago, so each is made again.
    EXPECT_EQ(device.made, made + 2);

    // The scene just before is still at hand.
    Frame({scenes[10], scenes[11]});
    // Making room for the first scene cost the two backdrops undrawn for longest, and these two
    // were the latest before it.
    EXPECT_EQ(device.made, made + 2);
}

TEST_F(PictureCacheTest, APartOfAFrameLetsGoOfNothingThatTheRestMayDraw) {
    std::vector<const Sprite*> kept;
    for (std::size_t i = 0; i < kBackdropsKept; ++i) {
        kept.push_back(&AddPicture(fmt::format("kept{}", i), kBackdrop));
        // A frame for each backdrop fills the cache and orders it by age, so kept[0] is the first
        // that would have to go.
        Frame({kept.back()});
    }
    const Sprite& added = AddPicture("added", kBackdrop);
    const int made = device.made;

    // As when the glyphs fill their atlas halfway through drawing.
    const auto first = pictures.Find(added, {1024, 1024});
    // False says that the frame will ask for more. The cache now exceeds its six backdrops but
    // must hold on to kept[0], which is still to be drawn.
    pictures.Settle(false);
    const auto second = pictures.Find(*kept[0], {1024, 1024});
    pictures.Settle(true);
    EXPECT_NE(pictures.TextureOf(first), nullptr);
    EXPECT_NE(pictures.TextureOf(second), nullptr);
    pictures.EndFrame();
    // One texture was made, for the added backdrop. A second would mean that kept[0] had been
    // dropped and read again.
    EXPECT_EQ(device.made, made + 1);
}

TEST_F(PictureCacheTest, APictureKeepsOnlyTheSizesItIsDrawnAt) {
    const Sprite& avatar = AddPicture("avatar", {400, 400});
    Frame({&avatar}, {50, 50});
    // Drawn at 50, the picture of 400 is held at 100 by 100, which is 40,000 bytes instead of the
    // 640,000 of its full size.
    EXPECT_EQ(device.liveBytes, 100U * 100 * sizeof(Pixel));

    Frame({&avatar}, {400, 400});
    Frame({&avatar}, {50, 50});
    // The third frame made nothing new: the small size was kept while the large one was drawn, so
    // both are alive in the total below.
    EXPECT_EQ(device.made, 2);
    EXPECT_EQ(device.liveBytes, (100U * 100 + 400 * 400) * sizeof(Pixel));
}

}  // namespace
}  // namespace kelmora
