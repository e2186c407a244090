// A graphics card that does nothing, so that a benchmark measures a frame up to the point where the card takes over.
#pragma once

#include "engine/desktop/Painter.h"

namespace kelmora {

class IdleDevice final : public GraphicsDevice {
    struct IdleTexture final : Texture {
        void Paste(const Bitmap& /*piece*/, int /*x*/, int /*y*/) override {}
    };

    std::unique_ptr<Texture> CreateTexture(const Bitmap& /*bitmap*/) override {
        return std::make_unique<IdleTexture>();
    }
    PixelSize BeginFrame(Pixel /*background*/) override { return {810, 1440}; }
    void Draw(std::span<const DeviceQuad> /*quads*/, const Texture& /*texture*/, PixelRect /*clip*/) override {}
    void EndFrame() override {}
};

}  // namespace kelmora
