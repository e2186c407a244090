#include "engine/desktop/PictureCache.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"

namespace kelmora {
namespace {

constexpr std::size_t kLevelCount = 4;

// Up to here bilinear filtering still takes every texel into account.
constexpr float kMostTexelsPerPixel = 2.01F;

constexpr int kLargePixelCount = 512 * 512;
constexpr std::uint64_t kFramesKeptUnused = 3600;  // A minute.

}  // namespace

const Texture* PictureCache::Find(const Sprite& sprite, Vec2 drawnSize) {
    const auto [entry, isNew] = pictures_.try_emplace(&sprite);
    Picture& picture = entry->second;
    if (isNew) picture = Load(sprite);
    picture.lastDrawn = frame_;
    if (picture.levels.empty()) return nullptr;

    // The less squeezed direction decides, so that a squashed sprite stays sharp along the other.
    float texelsPerPixel = std::min(static_cast<float>(picture.size.width) / drawnSize.x,
                                    static_cast<float>(picture.size.height) / drawnSize.y);
    std::size_t level = 0;
    for (; texelsPerPixel > kMostTexelsPerPixel && level + 1 < picture.levels.size(); ++level) texelsPerPixel /= 2;
    return picture.levels[level].get();
}

void PictureCache::EndFrame() {
    ++frame_;
    std::erase_if(pictures_, [this](const auto& entry) {
        const Picture& picture = entry.second;
        return picture.size.width * picture.size.height >= kLargePixelCount &&
               frame_ - picture.lastDrawn > kFramesKeptUnused;
    });
}

PictureCache::Picture PictureCache::Load(const Sprite& sprite) {
    std::optional<Bitmap> bitmap = Bitmap::Load(resources_.FileOf(sprite));
    if (!bitmap) {
        ReportFault(fmt::format("unreadable sprite \"{}\"", sprite.path));
        return {};
    }

    Picture picture{bitmap->Size()};
    picture.levels.push_back(device_.CreateTexture(*bitmap));
    while (picture.levels.size() < kLevelCount) {
        bitmap = bitmap->Halved();
        picture.levels.push_back(device_.CreateTexture(*bitmap));
    }
    return picture;
}

}  // namespace kelmora
