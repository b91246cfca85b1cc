/*
 * Builds the sounds of the box game from the "box" audio table, with each key spelled like the
 * field it fills. `shared` runs the loader on its first call and then hands out the same object,
 * so callers may keep the pointer.
 */
#include "framework/AudioLibHexcrate.h"

#include "engine/audio/AudioTable.h"

namespace hx {
namespace {

// A new sound needs a field in the struct, a key in the table and an entry here in the struct's
// order: `.tension` placed before `.dirtRemove` does not compile. A list forgotten here stays
// empty, and `Audio::playRandomSound` then gives `INVALID_SOUND_ID`.
AudioLibHexcrate load(const Data& table) {
    const auto one = [&](const char* key) { return LoadedAudioClip::from(table.require(key)); };
    const auto many = [&](const char* key) { return LoadedAudioClip::listFrom(table.require(key)); };
    return {
        .button = many("button"),
        .lever_loop_mid = many("lever_loop_mid"),
        .wheel_loop_small = many("wheel_loop_small"),
        .tile_press_oneshot = many("tile_press_oneshot"),
        .tile_slide_loop = many("tile_slide_loop"),
        .main_handle_activate_loop_huge = many("main_handle_activate_loop_huge"),
        .main_handle_drag_loop_low = many("main_handle_drag_loop_low"),
        .boxSpawn = many("boxSpawn"),
        .boxSuccess = many("boxSuccess"),
        .boxFail = many("boxFail"),
        .boxShake = many("boxShake"),
        .lightFlicker = many("lightFlicker"),
        .horrorWhine = many("horrorWhine"),
        .failed = many("failed"),
        .clownLaughing = many("clownLaughing"),
        .boxAppearHit = many("boxAppearHit"),
        .boxLevitation = many("boxLevitation"),
        .crystalFlying = many("crystalFlying"),
        .teethOpen = many("teethOpen"),
        .crystalTing = many("crystalTing"),
        .smallMetalDoor = many("smallMetalDoor"),
        .itemThrow = many("itemThrow"),
        .sanityClown = many("sanityClown"),
        .horrorStab = many("horrorStab"),
        .dirtRemove = many("dirtRemove"),
        .tension = many("tension"),
        .sadApplause = many("sadApplause"),
        .balloonPop = many("balloonPop"),
        .endingLoopGood = many("endingLoopGood"),
        .endingLoopBad = many("endingLoopBad"),
        .endingLoopWorst = many("endingLoopWorst"),
        .endingSfxBad = many("endingSfxBad"),
        .endingSfxWorst = many("endingSfxWorst"),
        .drunkCamLowCpu = many("drunkCamLowCpu"),
        .menuButtonClick = one("menuButtonClick"),
        .menuTableRotation = one("menuTableRotation"),
        .menuBalloonHandling = one("menuBalloonHandling"),
        .soundtrackSnippets = many("soundtrackSnippets"),
        .ambientLoop = one("ambientLoop"),
        .soundtrackMenu = one("soundtrackMenu"),
    };
}

}  // namespace

const AudioLibHexcrate* AudioLibHexcrate::shared() {
    // A local static is built once even if two threads make the first call together. If building
    // it throws, the next call tries again.
    static const AudioLibHexcrate library = buildFromAudioTable<AudioLibHexcrate>("box", load);
    return &library;
}

}  // namespace hx
