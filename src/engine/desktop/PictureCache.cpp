#include "engine/desktop/PictureCache.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Fault.h"

namespace kelmora {
namespace {

// Up to here bilinear filtering still takes every texel into account.
constexpr float kMostTexelsPerPixel = 2.01F;

// Backdrops and other large pictures are kept up to the size of about five backdrops, so that going back and forth
// between two scenes reads nothing again.
constexpr int kLargePixelCount = 512 * 512;
constexpr std::size_t kLargeBytesKept = 24 << 20U;

}  // namespace

PictureCache::Ticket PictureCache::Find(const Sprite& sprite, Vec2 drawnSize) {
    const auto [entry, isNew] = pictures_.try_emplace(&sprite);
    Picture& picture = entry->second;
    picture.lastDrawn = frame_;
    if (isNew) {
        picture.sprite = &sprite;
        picture.size = Bitmap::SizeOfPng(resources_.FileOf(sprite));
        if (!picture.size) ReportFault(fmt::format("unreadable sprite \"{}\"", sprite.path));
    }
    if (!picture.size) return {&picture, 0};

    // The less squeezed direction decides, so that a squashed sprite stays sharp along the other.
    float texelsPerPixel = std::min(static_cast<float>(picture.size->width) / drawnSize.x,
                                    static_cast<float>(picture.size->height) / drawnSize.y);
    std::size_t level = 0;
    for (; texelsPerPixel > kMostTexelsPerPixel && level + 1 < kLevelCount; ++level) texelsPerPixel /= 2;

    if (!picture.levels[level] && !picture.reading[level] && !picture.lacking[level]) {
        picture.reading.set(level);
        reader_.Start(readings_.size(), resources_.FileOf(sprite), level);
        readings_.push_back({&picture, level});
        if (IsLarge(picture)) {
            const auto side = [level](int length) {
                return static_cast<std::size_t>((length + (1 << level) - 1) >> level);
            };
            largeBytesComing_ += side(picture.size->width) * side(picture.size->height) * sizeof(Pixel);
        }
    }
    return {&picture, level};
}

void PictureCache::Settle(bool wholeFrameAsked) {
    // What is no longer drawn makes room first, so that the old scene's pictures and the new one's are never held both.
    const std::size_t coming = std::exchange(largeBytesComing_, 0);
    if (wholeFrameAsked) LetGoOfUnseen(coming);
    while (std::optional<PictureReader::Read> read = reader_.Next()) {
        const Reading& reading = readings_.at(read->tag);
        Picture& picture = *reading.picture;
        picture.reading.reset(reading.level);
        if (const std::optional<Bitmap>& bitmap = read->bitmap) {
            picture.levels[reading.level] = device_.CreateTexture(*bitmap);
            const auto bytes = static_cast<std::size_t>(bitmap->BytesPerRow()) * bitmap->Height();
            picture.bytes += bytes;
            if (IsLarge(picture)) largeBytes_ += bytes;
        } else if (std::ranges::any_of(picture.levels, [](const auto& texture) { return texture != nullptr; })) {
            // The file went away or was damaged since; the sizes there are will do.
            picture.lacking.set(reading.level);
        } else if (picture.size) {
            picture.size.reset();
            ReportFault(fmt::format("unreadable sprite \"{}\"", picture.sprite->path));
        }
    }
    readings_.clear();
}

const Texture* PictureCache::TextureOf(Ticket ticket) const {
    const Picture& picture = *ticket.picture_;
    if (!picture.size) return nullptr;
    // Nearest first, and of two as near the larger, which stays sharp.
    for (std::size_t distance = 0; distance < kLevelCount; ++distance) {
        if (ticket.level_ >= distance && picture.levels[ticket.level_ - distance]) {
            return picture.levels[ticket.level_ - distance].get();
        }
        if (ticket.level_ + distance < kLevelCount && picture.levels[ticket.level_ + distance]) {
            return picture.levels[ticket.level_ + distance].get();
        }
    }
    return nullptr;
}

void PictureCache::EndFrame() {
    Settle(true);
    ++frame_;
}

void PictureCache::LetGoOfUnseen(std::size_t room) {
    if (largeBytes_ + room <= kLargeBytesKept) return;
    std::vector<decltype(pictures_)::iterator> unseen;
    for (auto entry = pictures_.begin(); entry != pictures_.end(); ++entry) {
        const Picture& picture = entry->second;
        if (IsLarge(picture) && picture.lastDrawn != frame_ && picture.reading.none()) unseen.push_back(entry);
    }
    std::ranges::sort(unseen, {}, [](const auto& entry) { return entry->second.lastDrawn; });
    for (const auto& entry : unseen) {
        if (largeBytes_ + room <= kLargeBytesKept) break;
        largeBytes_ -= entry->second.bytes;
        pictures_.erase(entry);
    }
}

bool PictureCache::IsLarge(const Picture& picture) {
    return picture.size && picture.size->width * picture.size->height >= kLargePixelCount;
}

}  // namespace kelmora
