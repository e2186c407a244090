// Rasterises into a bitmap, with the bilinear filtering and blending of a graphics card. It takes the screenshots,
// and paints the window of a machine that has no such card.
#pragma once

#include "engine/desktop/GraphicsDevice.h"

namespace kelmora {

class SoftwareDevice : public GraphicsDevice {
public:
    explicit SoftwareDevice(PixelSize size = {}) : size_(size) {}

    const Bitmap& Frame() const { return frame_; }

    std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) override;
    PixelSize BeginFrame(Pixel background) override;
    void Draw(std::span<const DeviceQuad> quads, const Texture& texture, PixelRect clip) override;
    void EndFrame() override {}

protected:
    // Takes effect with the next frame.
    void Resize(PixelSize size) { size_ = size; }

private:
    PixelSize size_;
    Bitmap frame_;
};

}  // namespace kelmora
