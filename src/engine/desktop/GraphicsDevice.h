// The little that the painter needs of whatever makes pixels: textures, and parallelograms filled from them.
// The graphics card and the software rasteriser both offer it, which is why a screenshot looks as the window does.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/desktop/Bitmap.h"

namespace kelmora {

struct Vertex {
    float x = 0;  // In pixels.
    float y = 0;
    Pixel tint;   // Premultiplied, so a colour without alpha adds light.
    float u = 0;  // In fractions of the texture.
    float v = 0;
};

// Top left, top right, bottom right and bottom left, as they were before any turn or mirroring.
using DeviceQuad = std::array<Vertex, 4>;

// Belongs to the device that made it, and must not outlive it.
class Texture {
public:
    virtual ~Texture() = default;
    virtual void Paste(const Bitmap& piece, int x, int y) = 0;
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) = 0;

    // Starts a frame filled with one colour, and says how large it is.
    virtual PixelSize BeginFrame(Pixel background) = 0;
    virtual void Draw(std::span<const DeviceQuad> quads, const Texture& texture, PixelRect clip) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace kelmora
