/*
 * Builds two maps from path to entry, sprites from a text index and sounds from a walk through the
 * folder. Both go through Add, so entries added later replace indexed ones of the same path.
 */
#include "engine/ui/Resources.h"

#include <fstream>

namespace kelmora {
namespace {

template <typename Map>
const typename Map::mapped_type* FindIn(const Map& map, std::string_view path) {
    // The maps compare with std::less<>, so a string_view is looked up without building a string.
    const auto found = map.find(path);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

Resources::Resources(std::filesystem::path folder) : folder_(std::move(folder)) {
    IndexSprites();
    IndexSounds();
}

const Sprite* Resources::FindSprite(std::string_view path) const {
    return FindIn(sprites_, path);
}

const Sound* Resources::FindSound(std::string_view path) const {
    return FindIn(sounds_, path);
}

const Sprite& Resources::Add(Sprite sprite) {
    // An existing entry is overwritten in place, so pointers handed out earlier see the new
    // values.
    Sprite& slot = sprites_[sprite.path];
    return slot = std::move(sprite);
}

const Sound& Resources::Add(Sound sound) {
    Sound& slot = sounds_[sound.path];
    return slot = std::move(sound);
}

void Resources::IndexSprites() {
    std::ifstream index(folder_ / "sprites.txt");
    Sprite sprite;
    auto& [left, top, right, bottom] = sprite.insets;
    while (index >> sprite.path >> sprite.size.x >> sprite.size.y >> left >> top >> right >> bottom) Add(sprite);
}

void Resources::IndexSounds() {
    // With an error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, missingFolder)) {
        if (entry.path().extension() != ".wav") continue;
        // A file ui/click.wav below the folder becomes "ui/click", with forward slashes on every
        // platform.
        Add(Sound{entry.path().lexically_relative(folder_).replace_extension().generic_string()});
    }
}

}  // namespace kelmora
