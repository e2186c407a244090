/*
 * Paints a window with one of two devices, chosen once. CreateWindowDevice tries an accelerated
 * SDL renderer and keeps it if it can blend premultiplied colours; otherwise frames are rasterised
 * in memory and copied to the window's surface. Either way BeginFrame clears and tells the size in
 * pixels, Draw adds quads, and EndFrame brings the picture to the screen. A texture must be drawn
 * by the kind of device that made it, since CardDevice casts what it is handed to its own type.
 */
#include "engine/desktop/WindowDevice.h"

#include "engine/core/Log.h"
#include "engine/desktop/Sdl.h"
#include "engine/desktop/SoftwareDevice.h"

namespace kelmora {
namespace {

// The result is source + target * (1 - source alpha), as the colours come already multiplied by
// their alpha. Half-transparent white, stored as 128 in all four channels, gives 128 over black;
// multiplying by alpha again would give 64.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class CardTexture final : public Texture {
public:
    CardTexture(SDL_Renderer& renderer, const Bitmap& bitmap)
        : texture_(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.Width(),
                                     bitmap.Height())) {
        SDL_SetTextureBlendMode(Get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
        Paste(bitmap, 0, 0);
    }

    SDL_Texture* Get() const { return texture_.get(); }

    void Paste(const Bitmap& piece, int x, int y) override {
        const SDL_Rect place{x, y, piece.Width(), piece.Height()};
        SDL_UpdateTexture(Get(), &place, piece.Row(0), piece.BytesPerRow());
    }

private:
    SdlPtr<SDL_Texture> texture_;
};

class CardDevice final : public GraphicsDevice {
public:
    explicit CardDevice(SdlPtr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

    std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) override {
        return std::make_unique<CardTexture>(*renderer_, bitmap);
    }

    PixelSize BeginFrame(Pixel background) override {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer_.get());
        PixelSize size;
        SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
        return size;
    }

    // `quads` must hold at least one, as its first vertex gives the address from which SDL strides
    // over the rest.
    void Draw(std::span<const DeviceQuad> quads, const Texture& texture, PixelRect clip) override {
        const SDL_Rect scissors{clip.x, clip.y, clip.width, clip.height};
        SDL_RenderSetClipRect(renderer_.get(), &scissors);

        ExtendIndices(quads.size());
        constexpr int kStride = sizeof(Vertex);
        const Vertex& first = quads.front().front();
        const int count = static_cast<int>(quads.size());
        SDL_RenderGeometryRaw(renderer_.get(), static_cast<const CardTexture&>(texture).Get(), &first.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.tint), kStride, &first.u, kStride,
                              count * kCorners, indices_.data(), count * kIndicesPerQuad, sizeof(int));
    }

    void EndFrame() override { SDL_RenderPresent(renderer_.get()); }

private:
    static constexpr int kCorners = 4;
    static constexpr int kIndicesPerQuad = 6;

    // The list only grows and serves every draw, because the pattern depends on nothing but a
    // quad's place. Quad 2 adds 8, 9, 10, 8, 10, 11: two triangles that share a diagonal.
    void ExtendIndices(std::size_t quadCount) {
        for (std::size_t quad = indices_.size() / kIndicesPerQuad; quad < quadCount; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<int>(quad) * kCorners + corner);
        }
    }

    SdlPtr<SDL_Renderer> renderer_;
    std::vector<int> indices_;
};

class SoftwareWindowDevice final : public SoftwareDevice {
public:
    explicit SoftwareWindowDevice(SDL_Window& window) : window_(window) {}

    PixelSize BeginFrame(Pixel background) override {
        // Asked for anew each frame, since SDL drops the old surface when the window changes size.
        const SDL_Surface* const surface = SDL_GetWindowSurface(&window_);
        if (!surface) throw SdlError("无法绘制窗口");
        Resize({surface->w, surface->h});
        return SoftwareDevice::BeginFrame(background);
    }

    void EndFrame() override {
        SDL_BlitSurface(ViewAsSurface(Frame()).get(), nullptr, SDL_GetWindowSurface(&window_), nullptr);
        SDL_UpdateWindowSurface(&window_);
    }

private:
    SDL_Window& window_;
};

}  // namespace

std::unique_ptr<GraphicsDevice> CreateWindowDevice(SDL_Window& window) {
    SdlPtr<SDL_Renderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Setting the blend mode doubles as a test: SDL refuses a custom mode that the renderer cannot
    // do.
    if (renderer && SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) == 0) {
        return std::make_unique<CardDevice>(std::move(renderer));
    }
    Log::Warn("Drawing in software: {}", SDL_GetError());
    // A refused renderer is destroyed when this returns, before the first BeginFrame asks for the
    // surface; SDL does not let a window use both.
    return std::make_unique<SoftwareWindowDevice>(window);
}

}  // namespace kelmora
