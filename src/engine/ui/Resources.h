// The engine service that knows the packaged pictures and sounds by path ("UI/panel"). It only reads their index:
// pixels and samples are loaded by the renderer and the sound device, when first needed.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace kelmora {

// The edges of a nine-slice picture that keep their size when it is stretched.
struct SliceInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

// Measured in canvas units, whatever the pixel density of its file.
struct Sprite {
    std::string path;
    Vec2 size;
    SliceInsets insets;
};

struct Sound {
    std::string path;
};

class Resources {
public:
    // Holds nothing but what is added.
    Resources() = default;

    // Holds the sprites listed in the folder's sprites.txt, and its sound files.
    explicit Resources(std::filesystem::path folder);

    // Null when there is none. What is found stays valid as long as the service.
    const Sprite* FindSprite(std::string_view path) const;
    const Sound* FindSound(std::string_view path) const;

    const Sprite& Add(Sprite sprite);
    const Sound& Add(Sound sound);

    std::filesystem::path FileOf(const Sprite& sprite) const { return folder_ / (sprite.path + ".png"); }
    std::filesystem::path FileOf(const Sound& sound) const { return folder_ / (sound.path + ".wav"); }

private:
    void IndexSprites();
    void IndexSounds();

    std::filesystem::path folder_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace kelmora
