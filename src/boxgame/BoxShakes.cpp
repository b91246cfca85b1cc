/*
 * Makes the box move as if something were inside, in two separate ways. During play,
 * `BoxShakeUpdate` runs down a timer and `RandomShakePlay` then plays random clips on box and lid,
 * with sound and vibration. For the epilogue, a routine moves the box object itself from side to
 * side, without clips or the timer. `lastBoxShakePlayTime` keeps clip shakes apart, and
 * `BoxSanity` reads it too.
 */
#include "boxgame/BoxShakes.h"

#include "boxgame/BoxCommon.h"
#include "boxgame/BoxFrame.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx {
namespace {

// In seconds.
constexpr float firstShake = 10;
constexpr float shortestRest = 15;
constexpr float longestRest = 20;
constexpr float extraRestOnRealTable = 10;

constexpr float rattleWidth = 0.03f;
constexpr float rattleSeconds = 3;
constexpr float rattleRampSpeed = 10;

// Moves the box along local x and keeps its y and z. Offsets are counted from 0 and the last ramp
// returns there, so the box should rest at x = 0.
Routine rattle(Ref<SceneObject> box) {
    co_await waitSeconds(1);

    const Vec3 rest = box->localPosition();
    const auto moveTo = [&](float x) { box->setLocalPosition({x, rest.y, rest.z}); };

    // At speed 10, `t` reaches 1 in a tenth of a second, which eases the box to the middle of its
    // swing, 0.015.
    for (float t = 0; t < 1; t += rattleRampSpeed * Time::deltaTime) {
        moveTo(lerp(0.0f, rattleWidth / 2, t));
        co_await nextFrame();
    }

    // Each pass swings from the present position to a low stop (0 to 0.0075), then to a high one
    // (0.0225 to 0.03). At speed 40 a swing lasts about 0.025 s. The time is checked between
    // passes, so the last pass is finished even if it runs slightly over.
    for (float elapsed = 0; elapsed < rattleSeconds;) {
        const float speed = Random::rules.range(35.0f, 45.0f);
        const float low = Random::rules.range(0.0f, rattleWidth * 0.25f);
        const float high = Random::rules.range(rattleWidth * 0.75f, rattleWidth);
        const std::array stops{box->localPosition().x, low, high};
        for (int swing = 0; swing < 2; ++swing) {
            for (float t = 0; t < 1; t += speed * Time::deltaTime) {
                moveTo(lerp(stops[swing], stops[swing + 1], t));
                elapsed += Time::deltaTime;
                co_await nextFrame();
            }
        }
    }

    const float last = box->localPosition().x;
    for (float t = 0; t < 1; t += rattleRampSpeed * Time::deltaTime) {
        moveTo(lerp(last, 0.0f, t));
        co_await nextFrame();
    }
}

}  // namespace

void BoxShakes::BoxShakeInit() {
    // Counts as a shake just played, so `RandomShakePlay` refuses for the first two seconds.
    lastBoxShakePlayTime = Time::now();
    boxShakeTimer = firstShake;
}

void BoxShakes::BoxShakeUpdate(Element* top, Element* box) {
    // The timer stands still in pauses, peaceful scenes and stopped time, but not while the box is
    // busy. A shake that falls due then waits and plays as soon as the box is free.
    if (!Game::stopTimeFlag && !box::isPlayPaused() && !box::isPeacefulScene()) boxShakeTimer -= Time::deltaTime;
    if (boxShakeTimer >= 0 || box::isBusy()) return;

    // Gives 17 to 22 s, or 27 to 32 s in AR mode. It is set before the call, so a shake that is
    // refused also waits a full rest.
    boxShakeTimer = Random::rules.range(shortestRest, longestRest) + BOX_SHAKE_ANIMATION_DURATION;
    if (Game::isArMode()) boxShakeTimer += extraRestOnRealTable;
    // The two functions take box and lid in opposite order, and as both are `Element*` the
    // compiler would not notice a swap.
    RandomShakePlay(box, top);
}

void BoxShakes::RandomShakePlay(Element* box, Element* top) {
    if (Time::now() - lastBoxShakePlayTime < BOX_SHAKE_ANIMATION_DURATION) return;

    // Not shakes: the box's first clip (its arrival) and last (levitation), and the lid's last two (jump, opening).
    LevelBase::setAnimationClip(box, Random::rules.range(1, box::clipCount(box) - 1));
    LevelBase::setAnimationClip(top, Random::rules.range(0, box::clipCount(top) - 2));
    LevelBase::play(box);
    box::playAnyOf(box::sounds().boxShake, MixerGroup::HX_SFX_BOX);
    LevelBase::play(top);
    // Also holds back horror events, which do not start within two seconds of this time.
    lastBoxShakePlayTime = Time::now();
    BoxFrame::VibrateBetween(0, 1);
}

void BoxShakes::EpilogueBoxShake() {
    Game::instance->startRoutine(rattle(BoxFrame::boxElement->gameObject));
}

}  // namespace hx
