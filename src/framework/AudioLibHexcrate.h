#pragma once

#include "framework/LoadedAudioClip.h"

namespace hx {

/// The sounds of the box game. Of each list a level plays its pack's variant or a random entry; none is empty.
struct AudioLibHexcrate {
    AudioClips button;
    AudioClips lever_loop_mid;
    AudioClips wheel_loop_small;
    AudioClips tile_press_oneshot;
    AudioClips tile_slide_loop;
    AudioClips main_handle_activate_loop_huge;
    AudioClips main_handle_drag_loop_low;
    AudioClips boxSpawn;
    AudioClips boxSuccess;
    AudioClips boxFail;
    AudioClips boxShake;
    AudioClips lightFlicker;
    AudioClips horrorWhine;
    AudioClips failed;
    AudioClips clownLaughing;
    AudioClips boxAppearHit;
    AudioClips boxLevitation;
    AudioClips crystalFlying;
    AudioClips teethOpen;
    AudioClips crystalTing;
    AudioClips smallMetalDoor;
    AudioClips itemThrow;
    AudioClips sanityClown;
    AudioClips horrorStab;
    AudioClips dirtRemove;
    AudioClips tension;
    AudioClips sadApplause;
    AudioClips balloonPop;
    AudioClips endingLoopGood;
    AudioClips endingLoopBad;
    AudioClips endingLoopWorst;
    AudioClips endingSfxBad;
    AudioClips endingSfxWorst;
    AudioClips drunkCamLowCpu;
    LoadedAudioClip menuButtonClick;
    LoadedAudioClip menuTableRotation;
    LoadedAudioClip menuBalloonHandling;
    AudioClips soundtrackSnippets;
    LoadedAudioClip ambientLoop;
    LoadedAudioClip soundtrackMenu;

    /// The library of assets/audio/box.yaml, kept for the whole process.
    static const AudioLibHexcrate* shared();
};

}  // namespace hx
