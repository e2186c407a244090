// Ownership and error handling for SDL's C interface. Only this folder's .cpp files include it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/desktop/Bitmap.h"

namespace kelmora {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(char* text) const { SDL_free(text); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

class SdlError : public std::runtime_error {
public:
    explicit SdlError(std::string_view what) : std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())) {}
};

// Keeps a part of SDL running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (started_) SDL_QuitSubSystem(flag_);
    }

    bool Started() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

// Shows SDL a bitmap's pixels, to be read only, without copying them.
inline SdlPtr<SDL_Surface> ViewAsSurface(const Bitmap& bitmap) {
    constexpr int kBitsPerPixel = 32;
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Row(0)), bitmap.Width(),
                                                                   bitmap.Height(), kBitsPerPixel, bitmap.BytesPerRow(),
                                                                   SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    return surface;
}

}  // namespace kelmora
