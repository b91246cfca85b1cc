/*
 * Decides when a horror event interrupts play and which one it is. `SanityUpdate` compares the
 * clock with `nextSanityEventTime`, books the following event and hands over to `OnSanityEvent`,
 * which starts the current routine and moves the index on. An event that falls due while
 * `mayStartEvent` refuses is not dropped: the time stays in the past, and the event starts on the
 * first update that allows it.
 */
#include "boxgame/BoxCommon.h"
#include "boxgame/HexcrateUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"

namespace hx {
namespace {

using enum BoxSanity::SanityEvent;

// In seconds.
constexpr float firstEvent = 10;
constexpr float extraRestOnRealTable = 10;
constexpr float textComesSooner = 10;
constexpr float wipingSoundTail = 0.3f;

constexpr std::array events{BoxSanity::SanityEventLight, BoxSanity::SanityEventText,
                            BoxSanity::SanityEventClown, BoxSanity::SanityEventLevitation,
                            BoxSanity::SanityEventDirt,  BoxSanity::SanityEventDrunkCam};

/// A real room cannot go dark, so there the rotation does without the lights and the clown.
int nextEventOnRealTable(int event, int pack) {
    // Pack 0 has text alone, while pack 3 goes text, levitation, dirt and back to text. Any event
    // without a matching line leads to text.
    if (event == SanityText && pack >= 1) return SanityLevitation;
    if (event == SanityLevitation && pack >= 3) return SanityDirt;
    if (event == SanityDirt && pack >= 5) return SanityDrunkCam;
    return SanityText;
}

bool mayStartEvent() {
    const bool shaking = Time::now() - BoxShakes::lastBoxShakePlayTime < BoxShakes::BOX_SHAKE_ANIMATION_DURATION;
    return !box::isPlayPaused() && !box::isPeacefulScene() && !box::isBusy() && !shaking && !Game::stopTimeFlag &&
           !BoxSides::FirstThreePuzzlesFinished();
}

/// Wiping sounds like dragging the table top.
void keepWipingSound() {
    Element* cloth = BoxFrame::sanityDirtSoundElement;
    // Wraps the clock into 0 to 1, so 12.3 s gives 0.3 and the reported position keeps moving as a
    // drag would.
    cloth->current = repeat(Time::now(), 1);
    Game::syncToDraggedSoundElements(cloth, cloth->current, 0);
}

}  // namespace

void BoxSanity::SanityInit() {
    sanity = 0;
    nextSanityEventTime = Time::now() + firstEvent;
    nextSanityEventIndex = Game::isNormalMode() ? SanityLight : SanityText;
    sanityEventPlaying = false;
    // Makes the time since the last wipe infinite, so no wiping sound plays until a wipe is
    // recorded.
    lastDirtRemovalPlaySoundTime = -infinity;
}

void BoxSanity::SanityUpdate() {
    // Stands before the checks so that the sound carries on while no event may start.
    if (Time::now() - lastDirtRemovalPlaySoundTime < wipingSoundTail) keepWipingSound();
    if (!mayStartEvent() || Time::now() <= nextSanityEventTime) return;

    // Maps -10..10 to 0..1. Sanity 0 gives 0.5 and a rest of 47.5 s, which the random factor
    // spreads over about 43 to 52 s.
    const float calm = static_cast<float>(sanity + maxSanity) / (2 * maxSanity);
    const float rest = lerp<float>(MIN_SANITY_TIME, MAX_SANITY_TIME, calm) * Random::rules.range(0.9f, 1.1f);
    // Must be set before `OnSanityEvent`, which may take ten seconds off it again.
    nextSanityEventTime = Time::now() + rest + (Game::isArMode() ? extraRestOnRealTable : 0);
    OnSanityEvent();
}

void BoxSanity::OnSanityEvent() {
    sanityEventPlaying = true;
    Game::instance->startRoutine(events.at(nextSanityEventIndex)());

    if (Game::isArMode()) {
        nextSanityEventIndex = nextEventOnRealTable(nextSanityEventIndex, Game::packIndex);
        return;
    }
    // The pack index bounds the rotation: pack 0 repeats the lights, and pack 2 cycles through 0,
    // 1 and 2.
    nextSanityEventIndex = (nextSanityEventIndex + 1) % (Game::packIndex + 1);
    if (nextSanityEventIndex == SanityText) nextSanityEventTime -= textComesSooner;
}

// Starts nothing itself. `SanityUpdate` does so once the clock has passed this moment, and still
// subject to `mayStartEvent`.
void BoxSanity::TriggerSanityEvent(int eventIndex) {
    nextSanityEventIndex = eventIndex;
    nextSanityEventTime = Time::now();
}

void BoxSanity::SanityIncrease() {
    SanitySave();
}

void BoxSanity::SanityDecrease() {
    SanitySave();
}

void BoxSanity::SanityIncreaseOne() {
    SanitySave();
}

void BoxSanity::SanityDecreaseOne() {
    SanitySave();
}

void BoxSanity::SanitySave() {
    sanity = 0;
    PlayerSave::current->sanityCount = sanity;
    PlayerSave::flush();
}

}  // namespace hx
