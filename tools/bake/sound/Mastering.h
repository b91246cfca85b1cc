#pragma once

#include "Recipe.h"
#include "Signal.h"

namespace hx::sound {

/// The level of a track's loudest fifth of a second, weighted as the ear does; linear.
float loudnessOf(const Track& track, float sampleRate);
float peakOf(const Track& track);

/// Rounds the peaks off, so that the track can be louder under the same ceiling.
void saturate(Track& track, float drive);
/// Adds the echo of a room; the track must be long enough to hold its tail.
void addReverb(Track& track, const Room& room, float sampleRate);
/// Takes out what no speaker plays.
void removeRumble(Track& track, float sampleRate);
/// Lays everything beyond `frames` over the start, so that the end runs into the start without a seam.
void wrapAround(Track& track, std::size_t frames);
/// Cuts the track at `frames`, fading into the cut.
void fadeOutAt(Track& track, std::size_t frames);

}  // namespace hx::sound
