// The horror events that happen in the room: failing lights, the clown in the box's place, and levitation.

#include "boxgame/BoxCommon.h"
#include "boxgame/BoxStage.h"
#include "boxgame/HexcrateUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx {
namespace {

/// Seconds between the switches of a light that is about to fail: off, on, off, on, off.
constexpr std::array stutter{0.05f, 0.1f, 0.1f, 0.1f};
// How long the room stays dark between the stutter and the next flash of the lamps.
constexpr float blackoutSeconds = 1;
/// Far enough down to be out of sight. Switching the mist off would empty it.
constexpr float mistHidingDepth = 100;

// showApparition multiplies by this and hideApparition divides by it, so the clown gets his own
// size back.
constexpr float apparitionScale = 1.5f;

/// Takes away, and gives back, the light that comes from no lamp.
class RoomGlow {
public:
    void putOut() const {
        RenderSettings::lighting.ambientIntensity = 0;
        RenderSettings::lighting.reflectionIntensity = 0;
        RenderSettings::lighting.fog = false;
    }
    void restore() const {
        RenderSettings::lighting.ambientIntensity = ambient;
        RenderSettings::lighting.reflectionIntensity = reflection;
        RenderSettings::lighting.fog = true;
    }

private:
    // Read when the object is made, so a RoomGlow has to be created before the first putOut. Later
    // calls of putOut do not change what restore gives back.
    float ambient = RenderSettings::lighting.ambientIntensity;
    float reflection = RenderSettings::lighting.reflectionIntensity;
};

void lights(bool on) {
    BoxStage::switchSanityLights(on);
}

void buzz() {
    box::playAnyOf(box::sounds().lightFlicker, MixerGroup::HX_SFX_LIGHT_FLICKER);
}

void moveMist(Vec3 direction) {
    // The move is relative, so each move down needs one move up, or the mist stays 100 units too
    // low. A stage without mist is left alone.
    if (BoxStage::BoxMistParent) BoxStage::BoxMistParent->translate(direction * mistHidingDepth);
}

/// The clown stands lower than when he is on the box.
Vec3 apparitionOffset() {
    return axis::down * 0.5f * (Game::isArMode() ? Game::cageArScale : 1);
}

void leanClown(SceneObject& clown, float roll) {
    // Keeps only the turn around the vertical axis. After lookAt this drops the tilt towards a
    // camera that is higher or lower, so the clown stands upright.
    clown.setLocalRotation(euler(0, eulerAngles(clown.localRotation()).y, roll));
}

// Scales and moves the clown relative to his present state, so each call has to be followed by one
// hideApparition before the next.
void showApparition(SceneObject& clown) {
    clown.setActive(true);
    clown.lookAt(box::camera().position());
    leanClown(clown, 0);
    clown.setLocalScale(clown.localScale() * apparitionScale);
    clown.translate(apparitionOffset());
    if (BoxClown::clownAnimator) BoxClown::clownAnimator->setTrigger("Sanity");
}

// Takes back the scale and the offset of showApparition and sets the rotation to none.
void hideApparition(SceneObject& clown) {
    clown.setActive(false);
    clown.setLocalRotation(Quat());
    clown.setLocalScale(clown.localScale() / apparitionScale);
    clown.translate(-apparitionOffset());
}

}  // namespace

// Lets the lamps stutter and fail, keeps the room dark for a second, then brings them back with
// one false start. The glow stays out until the lamps are on for good, so the dark moments in
// between are really dark.
Routine BoxSanity::SanityEventLight() {
    buzz();
    const RoomGlow glow;
    glow.putOut();
    lights(false);
    for (size_t step = 0; step < stutter.size(); ++step) {
        co_await waitSeconds(stutter[step]);
        // Even steps switch on and odd ones off. The number of steps has to be even for the
        // stutter to end in the dark.
        lights(step % 2 == 0);
    }
    // The mist sinks only now, when the dark hides the move.
    moveMist(axis::down);

    co_await waitSeconds(blackoutSeconds);
    moveMist(axis::up);
    buzz();
    lights(true);
    co_await waitSeconds(0.3f);
    lights(false);
    co_await waitSeconds(0.1f);
    lights(true);
    glow.restore();
    sanityEventPlaying = false;
}

// Fails the lights as SanityEventLight does, but uses the dark to swap the box for the clown. He
// is shown for about a second, and a second failure of the lights covers the swap back.
Routine BoxSanity::SanityEventClown() {
    const Ref<SceneObject> clown = BoxClown::clown;
    buzz();
    box::playAnyOf(box::sounds().sanityClown, MixerGroup::HX_SFX_SANITY_CLOWN);
    const RoomGlow glow;
    glow.putOut();
    lights(false);
    for (size_t step = 0; step < stutter.size(); ++step) {
        co_await waitSeconds(stutter[step]);
        lights(step % 2 == 0);
    }
    moveMist(axis::down);
    // Only the visibility changes, and it has to come back below before the event ends.
    BoxFrame::boxElement->visible = false;
    box::lockCamera();

    co_await waitSeconds(blackoutSeconds);
    buzz();
    lights(true);
    glow.restore();
    showApparition(*clown);
    LevelBase::vibrate();
    // Mirrors the lean at random, so that he does not tip the same way each time.
    const float side = Random::effects.index(2) == 0 ? 1 : -1;
    for (float t = 0; t < 1; t += Time::deltaTime) {
        // He goes from 10 degrees on one side to 5 on the other, passing upright after two thirds
        // of the second.
        leanClown(*clown, side * lerp(10.0f, -5.0f, t));
        co_await nextFrame();
    }

    buzz();
    glow.putOut();
    lights(false);
    co_await waitSeconds(0.3f);
    // One short flash in which the clown is still there; he is taken away only after the lamps go
    // off again.
    lights(true);
    co_await waitSeconds(0.1f);
    lights(false);
    hideApparition(*clown);
    moveMist(axis::up);
    BoxFrame::boxElement->visible = true;
    // The glow returns 0.3 seconds before the lamps, so the box is first seen in dim light.
    glow.restore();
    co_await waitSeconds(0.3f);
    lights(true);
    box::freeCamera();
    sanityEventPlaying = false;
}

// Plays the box's levitation clip with the camera locked and zoomed out, and shakes for the same
// time as it waits.
Routine BoxSanity::SanityEventLevitation() {
    box::lockCamera();
    box::playAnyOf(box::sounds().boxLevitation, MixerGroup::HX_SFX_BOX_LEVITATION);
    Game::UnzoomCamera();
    // The clip is taken by position, so it has to remain the last one of the box: with five clips
    // this is index 4.
    LevelBase::setAnimationClip(BoxFrame::boxElement, box::clipCount(BoxFrame::boxElement) - 1);
    LevelBase::play(BoxFrame::boxElement, {.speed = 0.7f});
    BoxFrame::VibrateBetween(0, BoxShakes::BOX_SHAKE_ANIMATION_DURATION);

    // Waits for the length of the shake and not of the clip, so a change of the clip or its speed
    // does not move the end of the event.
    co_await waitSeconds(BoxShakes::BOX_SHAKE_ANIMATION_DURATION);
    box::freeCamera();
    sanityEventPlaying = false;
}

}  // namespace hx
