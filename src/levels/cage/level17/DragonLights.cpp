/*
 * Steps an index through the sequence as each light reaches its end; an index outside the sequence
 * means idle.
 */
#include "levels/cage/level17/DragonLights.h"

namespace hx {

void DragonLights::show() {
    step = 0;
    LevelBase::play(lights.at(sequence.front()));
}

void DragonLights::process() {
    if (!showing()) return;
    Element* light = lights.at(sequence[step]);
    if (!LevelBase::hasEnded(light) || !LevelBase::isAtEnd(light)) return;
    LevelBase::play(light, {.target = 0});
    // With three entries the last increment makes step 3, so nothing more plays and showing()
    // turns false.
    if (++step < sequence.size()) LevelBase::play(lights.at(sequence[step]));
}

void DragonLights::stop() {
    step = SIZE_MAX;
    for (Element* light : lights) LevelBase::play(light, {.target = 0});
}

}  // namespace hx
