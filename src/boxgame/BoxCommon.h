#pragma once

#include "framework/AudioLibHexcrate.h"
#include "framework/MixerGroup.h"

namespace hx {

class SceneObject;
struct Element;

/// The questions and small acts that the box rules share among themselves.
namespace box {

/// AR mode, in a level: the menu's box stays in its room.
bool standsOnRealTable();
bool isTwoPlayerLevel();
/// The tutorial, the menu and two-player levels, which the clown leaves alone.
bool isPeacefulScene();
/// A hint is playing or a menu is open.
bool isPlayPaused();
/// A jump, a horror event or the ending is running.
bool isBusy();

SceneObject& camera();
/// No orbiting, no zooming and no way back.
void lockCamera();
void freeCamera();

/// The number of clips in the element's timeline.
int clipCount(const Element* element);

const AudioLibHexcrate& sounds();
/// The entry that belongs to the running level's pack.
const LoadedAudioClip& packVariant(const AudioClips& clips);
void playAnyOf(const AudioClips& clips, MixerGroup group);
void stopSoundtrack();

}  // namespace box
}  // namespace hx
