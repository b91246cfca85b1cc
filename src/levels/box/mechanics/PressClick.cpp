/*
 * Turns a held state into one click for each press by remembering whether the last call had the
 * button pushed.
 */
#include "levels/box/mechanics/PressClick.h"

#include "engine/scene/SceneObject.h"
#include "framework/Element.h"
#include "framework/level/ClipSounds.h"

namespace hx {

void PressClick::process(const Element* button, bool pushing) {
    if (pushing && !pushed) {
        if (const AudioTag* tag = button->gameObject ? button->gameObject->get<AudioTag>() : nullptr)
            playSounds(soundsForClip(*tag, 0, false), tag->mixerGroup, true);
    }
    // Kept on every call, so that a release readies the next click.
    pushed = pushing;
}

}  // namespace hx
