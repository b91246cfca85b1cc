#pragma once

#include "framework/AudioTag.h"

namespace hx {

/// The sounds with which an animation clip starts; null for the clips after the second, which are silent.
const ActivateClips* soundsForClip(const AudioTag& tag, int clip, bool reversed);

/// Plays a whole set regardless of the pad rule, or else one of its clips at random.
void playSounds(const ActivateClips* sounds, MixerGroup group, bool ignorePadForOne);

}  // namespace hx
