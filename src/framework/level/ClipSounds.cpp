/*
 * Maps a clip number and direction to one of four sound sets in a tag, and plays such a set.
 */
#include "framework/level/ClipSounds.h"

#include "framework/Audio.h"

namespace hx {

const ActivateClips* soundsForClip(const AudioTag& tag, int clip, bool reversed) {
    if (clip == 0) return reversed ? &tag.activateRev1 : &tag.activate1;
    if (clip == 1) return reversed ? &tag.activateRev2 : &tag.activate2;
    return nullptr;
}

void playSounds(const ActivateClips* sounds, MixerGroup group, bool ignorePadForOne) {
    // Null is accepted, so the answer of `soundsForClip` can be passed on unchecked: clip 2 gives
    // null and stays silent.
    if (!sounds || sounds->elements.empty()) return;
    if (sounds->activateAll) {
        for (const LoadedAudioClip& clip : sounds->elements)
            Audio::playSound(clip, {.ignorePad = true, .group = group});
    } else {
        Audio::playRandomSound(sounds->elements, {.ignorePad = ignorePadForOne, .group = group});
    }
}

}  // namespace hx
