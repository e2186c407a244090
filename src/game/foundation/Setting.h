// The player's two volumes, each from 0 to 1.
#pragma once

#include "engine/core/Record.h"

namespace kelmora {

struct Setting {
    float musicVolume = 0.5f;
    float soundEffectVolume = 0.5f;

    KELMORA_FIELDS(musicVolume, soundEffectVolume)

    // The current account's settings, or the defaults.
    static Setting Load();
    void Store() const;

    void AfterRead();
};

}  // namespace kelmora
