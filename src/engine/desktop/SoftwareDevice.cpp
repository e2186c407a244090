/*
 * Draws textured quads on the processor. Draw passes each quad to Fill, which finds the pixel rows
 * it covers, cuts each row with CrossSection, and for every pixel in between samples the texture,
 * applies the tint and blends into frame_. BeginFrame must come first, as it gives the bitmap its
 * size and background. Colours are worked on as four floats from 0 to 255 and rounded when stored.
 */
#include "engine/desktop/SoftwareDevice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelmora {
namespace {

// The four channels of a pixel, from 0 to 255, which the compiler keeps in one vector register.
using Channels = float __attribute__((vector_size(16)));
using WholeChannels = int __attribute__((vector_size(16)));

Channels Unpack(Pixel pixel) {
    return __builtin_convertvector((WholeChannels{pixel.r, pixel.g, pixel.b, pixel.a}), Channels);
}

Pixel Pack(Channels channels) {
    const WholeChannels whole = __builtin_convertvector(channels + 0.5F, WholeChannels);
    // Additive light can add up to more than 255, which would wrap round if it were not clamped.
    const auto byte = [&](int i) { return static_cast<std::uint8_t>(std::clamp(whole[i], 0, 255)); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

Channels Mix(Channels from, Channels to, float t) {
    return from + (to - from) * t;
}

class SoftwareTexture final : public Texture {
public:
    explicit SoftwareTexture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    void Paste(const Bitmap& piece, int x, int y) override { bitmap_.Paste(piece, x, y); }

    Channels Sample(float u, float v) const {
        const Neighbours x = Between(u, bitmap_.Width());
        const Neighbours y = Between(v, bitmap_.Height());
        const auto along = [&](const Pixel* row) { return Mix(Unpack(row[x.first]), Unpack(row[x.second]), x.share); };
        return Mix(along(bitmap_.Row(y.first)), along(bitmap_.Row(y.second)), y.share);
    }

private:
    struct Neighbours {
        int first;
        int second;
        float share;  // Of the second.
    };

    static Neighbours Between(float fraction, int length) {
        const auto last = static_cast<float>(length - 1);
        // Texel centres lie at halves: in a row of 4, a fraction of 0.5 falls at 1.5, midway
        // between texels 1 and 2. Past the outermost centres the edge texel is repeated.
        const float at = std::max(0.0F, std::min(last, fraction * static_cast<float>(length) - 0.5F));
        const int first = static_cast<int>(at);
        return {first, std::min(first + 1, length - 1), at - static_cast<float>(first)};
    }

    Bitmap bitmap_;
};

// Starts out empty, with from above to. PixelsIn then yields a range whose first is not below its
// end, so nothing is drawn.
struct Span {
    float from = std::numeric_limits<float>::max();
    float to = std::numeric_limits<float>::lowest();

    void Include(float value) {
        from = std::min(from, value);
        to = std::max(to, value);
    }
};

struct PixelRange {
    int first;
    int end;
};

// A pixel belongs to the span that holds its centre, so quads that share an edge neither overlap nor leave a seam.
PixelRange PixelsIn(Span span, int clipStart, int clipLength) {
    const auto edge = [&](float at) {
        const auto low = static_cast<float>(clipStart);
        // A span from 2.5 to 5.5 takes pixels 2, 3 and 4, and one that starts at 5.5 goes on with
        // 5. Clamping comes before the cast, since a huge float does not fit an int. The clip is
        // the only bound, so it must lie within the frame.
        return static_cast<int>(std::ceil(std::clamp(at - 0.5F, low, low + static_cast<float>(clipLength))));
    };
    return {edge(span.from), edge(span.to)};
}

Span CrossSection(const DeviceQuad& quad, float y) {
    Span span;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vertex* upper = &quad[i];
        const Vertex* lower = &quad[(i + 1) % quad.size()];
        if (upper->y > lower->y) std::swap(upper, lower);
        // An edge includes its upper end but not its lower one. Level edges are thereby skipped
        // too, which keeps the division below from dividing by zero.
        if (y < upper->y || y >= lower->y) continue;
        span.Include(upper->x + (lower->x - upper->x) * (y - upper->y) / (lower->y - upper->y));
    }
    return span;
}

void Fill(Bitmap& frame, const DeviceQuad& quad, const SoftwareTexture& texture, PixelRect clip) {
    const auto& [origin, right, opposite, down] = quad;
    // Twice the signed area of the triangle at the origin corner. It is negative for a mirrored
    // quad, where the signs cancel out below. Zero, infinite or NaN areas are turned away, as they
    // cannot be divided by.
    const float area = (right.x - origin.x) * (down.y - origin.y) - (right.y - origin.y) * (down.x - origin.x);
    if (!std::isnormal(area)) return;

    constexpr float kToFraction = 1.0F / 255;
    std::array<Channels, 4> tints{};
    Span rows;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        tints[i] = Unpack(quad[i].tint) * kToFraction;
        rows.Include(quad[i].y);
    }

    // s runs from 0 to 1 along the quad's top edge, and t along its left edge.
    const float sPerX = (down.y - origin.y) / area;
    const float sPerY = (origin.x - down.x) / area;
    const float tPerX = (origin.y - right.y) / area;
    const float tPerY = (right.x - origin.x) / area;

    const PixelRange ys = PixelsIn(rows, clip.y, clip.height);
    for (int y = ys.first; y < ys.end; ++y) {
        const float centreY = static_cast<float>(y) + 0.5F;
        const PixelRange xs = PixelsIn(CrossSection(quad, centreY), clip.x, clip.width);
        Pixel* const row = frame.Row(y);
        for (int x = xs.first; x < xs.end; ++x) {
            const float dx = static_cast<float>(x) + 0.5F - origin.x;
            const float s = dx * sPerX + (centreY - origin.y) * sPerY;
            const float t = dx * tPerX + (centreY - origin.y) * tPerY;
            const Channels texel =
                texture.Sample(origin.u + (opposite.u - origin.u) * s, origin.v + (opposite.v - origin.v) * t);
            // Tests the texel and not the tinted colour, because an additive tint has alpha 0 and
            // must still be drawn.
            if (texel[3] == 0) continue;
            const Channels color = texel * Mix(Mix(tints[0], tints[1], s), Mix(tints[3], tints[2], s), t);
            // The colour already carries its alpha, so only the pixel beneath is scaled: 128 with
            // alpha 128 over 100 gives 178, and with alpha 0, the additive case, 228.
            row[x] = Pack(color + Unpack(row[x]) * (1 - color[3] * kToFraction));
        }
    }
}

}  // namespace

std::unique_ptr<Texture> SoftwareDevice::CreateTexture(const Bitmap& bitmap) {
    return std::make_unique<SoftwareTexture>(bitmap);
}

PixelSize SoftwareDevice::BeginFrame(Pixel background) {
    // Resize only changes size_, so the bitmap is replaced here, between frames, and reused while
    // the size stays the same.
    if (frame_.Size() == size_) {
        frame_.Fill(background);
    } else {
        frame_ = Bitmap(size_, background);
    }
    return size_;
}

void SoftwareDevice::Draw(std::span<const DeviceQuad> quads, const Texture& texture, PixelRect clip) {
    // The cast is unchecked: the texture must come from this class's CreateTexture.
    for (const DeviceQuad& quad : quads) Fill(frame_, quad, static_cast<const SoftwareTexture&>(texture), clip);
}

}  // namespace kelmora
