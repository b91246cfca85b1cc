/*
 * Chooses the one spell that can work from the end at which the part rests, and plays the part to
 * the other end when it is cast. The part's own position is the only state, so a level that moves
 * the part also changes which spell is taken. send does the side effects: particles, hint and
 * spending the target.
 */
#include "levels/cage/frame/SpellToggle.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {

bool SpellToggle::atStart() const {
    return LevelBase::isAtStart(setup.part) && !setup.part->animating;
}

bool SpellToggle::atEnd() const {
    return LevelBase::isAtEnd(setup.part) && !setup.part->animating;
}

SpellToggle::Cast SpellToggle::process() const {
    // The play back to the start ends too; the test for the end keeps that from starting another
    // one.
    if (setup.returns && LevelBase::hasEnded(setup.part) && LevelBase::isAtEnd(setup.part)) {
        LevelBase::play(setup.part, {.speed = setup.speed, .target = 0});
    }
    if (!setup.target->usable) return Cast::None;
    const bool forward = atStart();
    // Between the ends the spell is None, and the cast is then not even asked for.
    const GestureType spell = forward ? setup.forward : atEnd() ? setup.back : GestureType::None;
    if (spell == GestureType::None || !castSpell(setup.wand, setup.target, spell)) return Cast::None;
    send(forward);
    return forward ? Cast::Forward : Cast::Back;
}

void SpellToggle::send(bool forward) const {
    // Target -1 plays to the end, 0 back to the start.
    LevelBase::play(setup.part, {.speed = setup.speed, .target = forward ? -1 : 0});
    if (setup.effect) {
        if (setup.showsEffect) LevelBase::setVisible(setup.effect, forward);
        if (forward) {
            if (auto* particles = setup.effect->gameObject->getInChildren<ParticleSystem>()) particles->play();
        }
    }
    if (setup.hint && setup.hint->visible) LevelBase::setVisible(setup.hint, false);
    if (setup.once) setup.target->usable = false;
}

}  // namespace hx
