#pragma once

#include "framework/Audio.h"

namespace hx {

struct AudioLibHexcrate;

/// The controller's sound libraries, the ambient loop and the chain of music snippets.
struct GameMusic {
    /// Started once, it runs on from scene to scene.
    static inline SoundId soundtrackSoundId;

    const AudioLib* audioLib = nullptr;
    const AudioLibHexcrate* audioLibHX = nullptr;
    AudioMixer* masterMixer = nullptr;
    int soundtrackSoundIndex = 0;

    void buttonClick();
    static void ToggleMusic() { Audio::toggleSoundtrack(); }
    static void ToggleSound() { Audio::toggleSfxs(); }

protected:
    void findSoundLibraries();
    void startMusic(bool inMenu);
    void chainSoundtrack();
};

}  // namespace hx
