#pragma once

#include "framework/LoadedAudioClip.h"

namespace hx {

/// The sounds that every kind of level shares.
struct AudioLib {
    LoadedAudioClip zoomIn;
    LoadedAudioClip zoomOut;
    LoadedAudioClip move;
    AudioClips itemPickup;
    AudioClips diamondPickup;
    LoadedAudioClip diamondLand;
    LoadedAudioClip secretNoteOpen;
    LoadedAudioClip notePickup;
    LoadedAudioClip notePickup2;
    LoadedAudioClip keyInsert;
    LoadedAudioClip buttonClick;
    LoadedAudioClip noteOpen;
    LoadedAudioClip noteClose;
    LoadedAudioClip levelLocked;
    LoadedAudioClip noteShowingSound;
    LoadedAudioClip arCageDrag;
    LoadedAudioClip correctFace;

    /// The library of assets/audio/library.yaml, kept for the whole process.
    static const AudioLib* shared();
};

}  // namespace hx
