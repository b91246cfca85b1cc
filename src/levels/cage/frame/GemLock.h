#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "levels/cage/frame/SpellToggle.h"

namespace hx {

/// What frees a gem: a lever, wheel or door that finishes its travel by itself once it is let go beyond its limit; a
/// button that opens a door; a box turned half round; or ice that Fire melts.
struct GemLock {
    /// It is its own set-up, so that a scene's `mechanisms:` make it as they make the others.
    using Setup = GemLock;

    Ref<Element> control;
    Ref<Element> gem;
    Ref<Element> door = {};  ///< Follows the control, when that is not the door itself; a button opens it.
    float limit = 0.5f;
    /// How far the control frees the gem, before or after it finishes by itself; by default once it finishes.
    float freesFrom = -1;
    /// For ice: where the wand is let go, the spell's hint, and the fire that melts it.
    Ref<Element> wand = {};
    Ref<Element> spellArea = {};
    Ref<Element> hint = {};
    Ref<Element> effect = {};

    /// For a control that the level has dragged in its own way. True in the event in which the control finishes; the
    /// gem is freed once, so that one taken early is not offered again when the control finishes.
    bool process() const {
        if (door) door->current = control->current;
        const bool finished = LevelBase::animateToEnd(control, limit);
        if (!freed && (freesFrom < 0 ? finished : control->current >= freesFrom)) {
            gem->usable = true;
            freed = true;
        }
        return finished;
    }

    bool processLever() const {
        LevelBase::dragLinear(control);
        return process();
    }

    /// For a wheel or a hinged door that is seen edge-on; the axis is a world direction.
    bool processWheel(Vec3 axis, const RotateFacingOptions& options = {.radius = 0.05f}) const {
        LevelBase::rotateFacing(control, axis, options);
        return process();
    }

    /// For a knob circled from above.
    bool processAbove(const RotateAboveOptions& options = {.speed = -1}) const {
        LevelBase::rotateAbove(control, options);
        return process();
    }

    /// For a door swung about its hinge, an axis in the world, at the speed of the options.
    bool processHinge(Vec3 axis, const RotateOptions& options) const {
        LevelBase::rotate(control, axis, options);
        return process();
    }

    /// A tap presses the button to its end; once it has arrived the door opens and the gem is free.
    bool processButton() const {
        if (LevelBase::pressed(control) && LevelBase::isAtStart(control)) LevelBase::play(control);
        if (!LevelBase::hasEnded(control) || !LevelBase::isAtEnd(control) || gem->usable) return false;
        if (door) LevelBase::play(door);
        gem->usable = true;
        return true;
    }

    /// A box with two stops, turned about its own forward axis: resting on the second, it stays there and the gem is
    /// free. Its stops come from the scene.
    bool processHalfTurn(const RotateFacingOptions& options = {.radius = 0.05f}) const {
        LevelBase::rotateFacing(control, control->gameObject->forward(), options);
        if (gem->usable || !control->usable || !LevelBase::isAtHotspot(control, 1)) return false;
        control->usable = false;
        gem->usable = true;
        return true;
    }

    /// The control is ice, solid at its start: Fire cast at the spell area melts it, once, and frees the gem.
    bool processIce() const {
        if (!LevelBase::isAtStart(control)) return false;
        const SpellToggle ice({.wand = wand,
                               .target = spellArea,
                               .part = control,
                               .back = GestureType::None,
                               .effect = effect,
                               .hint = hint,
                               .once = true});
        if (ice.process() != SpellToggle::Cast::Forward) return false;
        gem->usable = true;
        return true;
    }

    mutable bool freed = false;
};

}  // namespace hx
