#pragma once

#include "engine/scene/Component.h"
#include "framework/LoadedAudioClip.h"
#include "framework/MixerGroup.h"

namespace hx {

/// The sounds of one occasion: all of them, or one picked at random.
struct ActivateClips {
    bool activateAll = false;
    AudioClips elements;

    /// Does nothing for an empty set.
    void play(MixerGroup group) const;
};

/// The sounds of a scene object; docs/sound.md shows how scene files set them.
class AudioTag : public Component {
public:
    /// The first or second animation clip starts forwards.
    ActivateClips activate1;
    ActivateClips activate2;
    /// The first or second animation clip starts backwards.
    ActivateClips activateRev1;
    ActivateClips activateRev2;
    ActivateClips visible;
    /// Looped while the object is dragged.
    AudioClips drag;
    AudioClips dragFast;
    /// The object snaps over to another hotspot.
    AudioClips hotspot;
    /// Looped from the start of the level.
    AudioClips loop;
    MixerGroup mixerGroup = MixerGroup::SFX;

    void read(const Data& settings) override;
};

}  // namespace hx
