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

// The less squeezed direction decides, so that a squashed sprite stays sharp along the other.
std::size_t LevelFor(PixelSize size, Vec2 drawnSize) {
    float texelsPerPixel =
        std::min(static_cast<float>(size.width) / drawnSize.x, static_cast<float>(size.height) / drawnSize.y);
    std::size_t level = 0;
    for (; texelsPerPixel > kMostTexelsPerPixel && level + 1 < kLevelCount; ++level) texelsPerPixel /= 2;
    return level;
}

}  // namespace

const Texture* PictureCache::Find(const Sprite& sprite, Vec2 drawnSize) {
    const auto [entry, isNew] = pictures_.try_emplace(&sprite);
    Picture& picture = entry->second;
    picture.lastDrawn = frame_;
    if (isNew) {
        std::optional<Bitmap> bitmap = Read(sprite);
        if (!bitmap) return nullptr;
        picture.size = bitmap->Size();
        AddLevels(picture, LevelFor(picture.size, drawnSize), *std::move(bitmap));
    }
    if (picture.levels.empty()) return nullptr;

    std::size_t level = LevelFor(picture.size, drawnSize);
    if (level >= picture.levels.size()) {
        std::optional<Bitmap> bitmap = Bitmap::Load(resources_.FileOf(sprite));
        // Should the file have changed since, the smallest size there is will do.
        if (bitmap && bitmap->Size() == picture.size) {
            AddLevels(picture, level, *std::move(bitmap));
        } else {
            level = picture.levels.size() - 1;
        }
    }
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

std::optional<Bitmap> PictureCache::Read(const Sprite& sprite) const {
    std::optional<Bitmap> bitmap = Bitmap::Load(resources_.FileOf(sprite));
    if (!bitmap) ReportFault(fmt::format("unreadable sprite \"{}\"", sprite.path));
    return bitmap;
}

void PictureCache::AddLevels(Picture& picture, std::size_t level, Bitmap bitmap) {
    for (std::size_t made = 0; made <= level; ++made) {
        if (made > 0) bitmap = bitmap.Halved();
        if (made == picture.levels.size()) picture.levels.push_back(device_.CreateTexture(bitmap));
    }
}

}  // namespace kelmora
