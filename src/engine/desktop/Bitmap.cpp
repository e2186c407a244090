#include "engine/desktop/Bitmap.h"

#include <algorithm>

#include <SDL_image.h>
#include <png.h>
#include <sys/mman.h>

#include "engine/desktop/Sdl.h"

namespace kelmora {
namespace {

Pixel Premultiplied(Pixel pixel) {
    // Most pixels of a picture are opaque or clear, and stay as they are.
    if (pixel.a == 255) return pixel;
    if (pixel.a == 0) return {};
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Average(Pixel p, Pixel q, Pixel r, Pixel s) {
    const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
    return {mean(p.r + q.r + r.r + s.r), mean(p.g + q.g + r.g + s.g), mean(p.b + q.b + r.b + s.b),
            mean(p.a + q.a + r.a + s.a)};
}

// The first of the two rows or columns that one of a halved picture covers. An odd length makes the pairs overlap
// once, in the middle, so that both edges stay where they were.
int FirstOfPair(int index, int length) {
    return std::max(0, 2 * index - (length % 2 == 1 && 4 * index + 2 > length ? 1 : 0));
}

// A PNG file whose header has been read.
struct PngImage {
    // A larger picture is taken for damage: a few bytes of header must not cost gigabytes.
    static constexpr png_uint_32 kLargestSide = 8192;
    static constexpr png_uint_32 kMostPixels = 4096 * 4096;

    png_image header{.version = PNG_IMAGE_VERSION};

    PngImage() = default;
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(&header); }

    bool Open(const std::filesystem::path& file) {
        return png_image_begin_read_from_file(&header, file.c_str()) != 0 && header.width > 0 && header.height > 0 &&
               header.width <= kLargestSide && header.height <= kLargestSide &&
               header.width * header.height <= kMostPixels;
    }
};

// From here on a block is mapped on its own.
constexpr std::size_t kMappedFrom = 256 * 1024;

}  // namespace

template <typename T>
void* PixelMemory<T>::Allocate(std::size_t bytes) {
    if (bytes < kMappedFrom) return ::operator new(bytes);
    void* const block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return block;
}

template <typename T>
void PixelMemory<T>::Free(void* block, std::size_t bytes) {
    if (bytes < kMappedFrom) return ::operator delete(block);
    munmap(block, bytes);
}

template struct PixelMemory<Pixel>;

Bitmap::Bitmap(PixelSize size, Pixel fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), fill) {}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    // Decoded straight into the bitmap, whatever the file's kind of colour.
    PngImage image;
    if (!image.Open(file)) return std::nullopt;
    const bool hasAlpha = (image.header.format & PNG_FORMAT_FLAG_ALPHA) != 0U;
    image.header.format = PNG_FORMAT_RGBA;
    Bitmap bitmap({static_cast<int>(image.header.width), static_cast<int>(image.header.height)});
    if (png_image_finish_read(&image.header, nullptr, bitmap.pixels_.data(), bitmap.BytesPerRow(), nullptr) == 0) {
        return std::nullopt;
    }
    // Without alpha, such as a backdrop's, there is nothing to premultiply.
    if (hasAlpha) std::ranges::transform(bitmap.pixels_, bitmap.pixels_.begin(), Premultiplied);
    return bitmap;
}

std::optional<PixelSize> Bitmap::SizeOfPng(const std::filesystem::path& file) {
    PngImage image;
    if (!image.Open(file)) return std::nullopt;
    return PixelSize{static_cast<int>(image.header.width), static_cast<int>(image.header.height)};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(ViewAsSurface(*this).get(), file.c_str()) != 0) throw SdlError("cannot write " + file.string());
}

Bitmap Bitmap::Halved() const {
    Bitmap half({(Width() + 1) / 2, (Height() + 1) / 2});
    for (int y = 0; y < half.Height(); ++y) {
        const int top = FirstOfPair(y, Height());
        const Pixel* const upper = Row(top);
        const Pixel* const lower = Row(std::min(top + 1, Height() - 1));
        Pixel* const out = half.Row(y);
        for (int x = 0; x < half.Width(); ++x) {
            const int left = FirstOfPair(x, Width());
            const int right = std::min(left + 1, Width() - 1);
            out[x] = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

void Bitmap::Fill(Pixel color) {
    std::ranges::fill(pixels_, color);
}

void Bitmap::Paste(const Bitmap& piece, int x, int y) {
    for (int row = 0; row < piece.Height(); ++row) std::copy_n(piece.Row(row), piece.Width(), Row(y + row) + x);
}

}  // namespace kelmora
