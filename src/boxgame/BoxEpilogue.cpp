// The ending of the campaign's last box: the clown comes out for good.

#include "boxgame/BoxClown.h"
#include "boxgame/BoxCommon.h"
#include "boxgame/BoxEnding.h"
#include "boxgame/BoxJigsaw.h"
#include "boxgame/BoxStage.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx {
namespace {

// The order counts: EpilogueUpdate compares with >=, and Quiet must stay 0, the value that
// CheckLoadNextLevelInit sets.
enum Phase { Quiet, Rattling, ClownOut, Finished };

// Seconds into the epilogue.
constexpr float rattleStart = 1;
constexpr float lidOpens = 4;
constexpr float growthStart = 4.5f;
constexpr float growthEnd = 5.5f;
constexpr float lungeStart = 6;
// Earlier than lungeEnd, so the level is finished while the clown is still coming.
constexpr float levelEnd = 7.5f;
constexpr float lungeEnd = 8;

/// The child of a clown that ties him to the box.
constexpr int springChild = 2;

void releaseClown(Element* top) {
    BoxClown::ClownLightingToggle(true);
    LevelBase::setAnimationClip(top, box::clipCount(top) - 1);
    LevelBase::play(top);

    // The epilogue uses the first clown whatever the pack. His place and size are stored below,
    // before moveClown changes them, because each later step is worked out from these starting
    // values and not from the last frame.
    SceneObject* clown = BoxEnding::lastLevelEndingClown = BoxStage::spawnAtBox(BoxClown::clownPrefabs[0]);
    BoxStage::show(clown->child(springChild), false);
    BoxEnding::lastLevelEndingClownStartPos = clown->position();
    BoxEnding::lastLevelEndingClownStartScale = clown->localScale();
}

void moveClown(SceneObject& clown, float elapsed) {
    if (auto* animator = clown.get<Animator>()) animator->setTrigger("Epilogue");

    const float size = Game::isArMode() ? Game::cageArScale : 1;
    const Vec3 eye = box::camera().position();
    const Vec3 gaze = box::camera().forward();
    const Vec3 start = BoxEnding::lastLevelEndingClownStartPos;
    const Vec3 rise = axis::up * 0.5f * size;
    clown.lookAt(eye + axis::down * size - gaze * 5.0f);

    if (elapsed < growthEnd) {
        // Growth takes exactly one second, so the difference needs no scaling. At 5 seconds
        // smoothStep(0.5) is 0.5: he is 1.5 times his size and halfway up the rise.
        const float grown = smoothStep(elapsed - growthStart);
        clown.setLocalScale(BoxEnding::lastLevelEndingClownStartScale * (1 + grown));
        clown.setPosition(start + rise * grown);
    } else if (elapsed >= lungeStart && elapsed < lungeEnd) {
        // The target lies below and a little behind the camera, so he comes right past the viewer.
        // It is taken from the camera's present place, so he follows if that moves. The lunge
        // lasts two seconds, hence the factor 0.5.
        const Vec3 target = eye + axis::down * 2.0f * size - gaze * 0.5f * size;
        clown.setPosition(lerp(start + rise, target, smoothStep((elapsed - lungeStart) * 0.5f)));
    }
}

}  // namespace

// Moves on by at most one phase a call. After a long frame that skips past several times, the
// rattling and the release still happen, one update after the other.
void BoxEnding::EpilogueUpdate(Element* top) {
    const float elapsed = Time::now() - lastLevelEndingTime;
    int& phase = lastLevelEndingPhase;

    if (phase == Quiet && elapsed > rattleStart) {
        phase = Rattling;
        box::playAnyOf(box::sounds().endingSfxWorst, MixerGroup::HX_SFX_BOX);
        Audio::playRandomSound(box::sounds().endingLoopWorst, {.loop = true, .group = MixerGroup::HX_SFX_ENDING_LOOPS});
    } else if (phase == Rattling && elapsed > lidOpens) {
        phase = ClownOut;
        releaseClown(top);
    } else if (phase >= ClownOut && elapsed > growthStart) {
        if (phase == ClownOut && elapsed > levelEnd) {
            phase = Finished;
            // The end panel shows the pack's count after this ending too.
            BoxJigsaw::ShowJigsawCountOnEndPanel();
            LevelBase::finishLevel();
        }
        // Runs in the Finished phase too, which lets the lunge go on after the level is finished.
        if (lastLevelEndingClown) moveClown(*lastLevelEndingClown, elapsed);
    }
}

}  // namespace hx
