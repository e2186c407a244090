// Pixels in memory. Their colours are premultiplied by alpha, so filtering never pulls a dark fringe out of the
// transparent parts of a picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace kelmora {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// Memory for pixels. A large block comes straight from the system and goes back to it when freed, so that pictures
// read on several threads leave no megabytes behind in the allocator's pools.
template <typename T>
struct PixelMemory {
    using value_type = T;

    PixelMemory() = default;
    template <typename U>
    explicit PixelMemory(const PixelMemory<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { Free(block, count * sizeof(T)); }

    bool operator==(const PixelMemory&) const = default;

private:
    static void* Allocate(std::size_t bytes);
    static void Free(void* block, std::size_t bytes);
};

class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Pixel fill = {});

    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    // A PNG file's size, read from its header alone; none when it is no PNG.
    static std::optional<PixelSize> SizeOfPng(const std::filesystem::path& file);

    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    PixelSize Size() const { return size_; }
    int Width() const { return size_.width; }
    int Height() const { return size_.height; }
    int BytesPerRow() const { return size_.width * static_cast<int>(sizeof(Pixel)); }

    Pixel* Row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * size_.width; }
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * size_.width; }

    void Fill(Pixel color);

    // The same picture at half the size, rounded up.
    Bitmap Halved() const;

    // The piece must lie inside this bitmap.
    void Paste(const Bitmap& piece, int x, int y);

private:
    PixelSize size_;
    std::vector<Pixel, PixelMemory<Pixel>> pixels_;
};

}  // namespace kelmora
