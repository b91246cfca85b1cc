/*
 * Runs the beads while the player drags the catcher under them, and judges each one by its
 * distance from the catcher. `process` reads the state first and moves things afterwards, so a
 * finished run shows in the state of the next event. A miss rewinds the beads through
 * `sendAllBack`, and holding the catcher again restarts them.
 */
#include "levels/box/mechanics/BeadCatcher.h"

#include "boxgame/BoxAudio.h"
#include "engine/scene/SceneObject.h"
#include "framework/PlayerSave.h"

namespace hx {
namespace {

constexpr int steps = 13;
constexpr int total = 18;
constexpr float buttonSpeed = 20;
/// A box on the table of the room is this much smaller than one seen at full size.
constexpr float arScale = 4;

}  // namespace

BeadCatcher::BeadCatcher(Setup given) : setup(std::move(given)) {
    glow(setup.button);
    setup.button.button->usable = false;
}

PuzzleState BeadCatcher::process() {
    Element* first = setup.beads.front();
    int progress = static_cast<int>(first->current * steps);
    // At 0.5 the run gives 6 of 18, and just before its end 12; only the full 13 becomes 18, so
    // nothing short of the end counts as solved.
    if (progress == steps) progress = total;
    const PuzzleState state{progress, total};

    Element* catcher = setup.catcher;
    Element* button = setup.button.button;
    if (catcher->focused && isAtStart(first)) {
        for (Element* bead : setup.beads) play(bead, {.speed = runSpeed});
    }
    judgeBeads();
    if (catcher->focused && isAtStart(button) && !state.solved) play(button, {.speed = buttonSpeed});
    if (!catcher->focused && isAtEnd(button)) play(button, {.speed = buttonSpeed, .target = 0});
    follow(setup.button);
    if (!catcher->usable && isAtStart(button)) catcher->usable = true;
    if (!state.solved) dragLinear(catcher);
    return state;
}

void BeadCatcher::judgeBeads() {
    const GameMode mode = PlayerSave::current->gameMode;
    if (mode != GameMode::Normal && mode != GameMode::AR) return;
    // Distances in AR are scaled up to full size: a bead 0.02 to the side counts as 0.08, beyond
    // `reach`, while 0.01 counts as 0.04 and is caught.
    const float scale = mode == GameMode::AR ? arScale : 1;
    const Vec3 catcher = setup.catcher->gameObject->position();
    for (Element* bead : setup.beads) {
        if (!bead->visible) continue;
        const Vec3 offset = (bead->gameObject->position() - catcher) * scale;
        if (std::abs(offset.y) >= band) continue;
        // Level with the catcher: only this bead is judged in this event.
        if (std::abs(offset.x) < reach) {
            bead->visible = false;
        } else {
            sendAllBack();
        }
        return;
    }
}

void BeadCatcher::sendAllBack() {
    for (Element* bead : setup.beads) {
        setToHotspot(bead, 0);
        bead->animating = false;
        bead->visible = true;
        BoxAudio::PlayErrorSound();
    }
    // The beads are back at their start, so a catcher still held would set them off again at once.
    lock(setup.catcher);
}

}  // namespace hx
