/*
 * Gives a box its sounds and keeps one loop, the tension, in step with the clown's countdown.
 * AudioInit starts that loop silent and holds on to it; AudioUpdate then reads BoxClown's timer
 * and steers the loop's volume, so AudioInit has to run first. A gem shard's sounds run in a
 * routine of their own instead, which waits on the shard's movement.
 */
#include "boxgame/BoxAudio.h"

#include "boxgame/BoxClown.h"
#include "boxgame/BoxCommon.h"
#include "boxgame/PartSounds.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx {
namespace {

/// For how long before the clown's jump the tension swells.
constexpr float tensionSeconds = 30;

void addReverb() {
    auto* zone = Scenes::create("Audio Reverb Zone")->add<AudioReverbZone>();
    zone->minDistance = 10;
    zone->maxDistance = 15;
    zone->settings = {.room = -800, .roomHF = -1200, .roomLF = -1500, .decayTime = 1.4f, .reflectionsDelay = 0.028f};
}

AudioSource* addShardSource(SceneObject& shard, const AudioClips& clips, std::string_view groupName) {
    auto* source = shard.add<AudioSource>();
    source->clip = box::packVariant(clips).clip;
    source->output = Game::instance->masterMixer->findGroup(groupName);
    source->spatialBlend = 1;
    source->minDistance = 0.2f;
    source->maxDistance = 1.5f;
    return source;
}

// The arrival is looked for only after the one-second fade-in, so a shard that lands sooner still
// gets its second ting, with the third straight after.
Routine followShard(Ref<Element> shard) {
    const Ref<AudioSource> flight = addShardSource(*shard->gameObject, box::sounds().crystalFlying, "crystalFlying");
    const Ref<AudioSource> ting = addShardSource(*shard->gameObject, box::sounds().crystalTing, "crystalTing");
    flight->loop = true;
    flight->play();
    ting->play();

    for (float t = 0; t < 1; t += Time::deltaTime) {
        flight->volume = t;
        co_await nextFrame();
    }
    flight->volume = 1;
    ting->playOneShot(ting->clip);

    while (!LevelBase::isAtEnd(shard)) co_await nextFrame();
    ting->playOneShot(ting->clip);

    for (float t = 0; t < 1; t += Time::deltaTime * 0.5f) {
        flight->volume = 1 - t;
        co_await nextFrame();
    }
    flight->volume = 0;
}

}  // namespace

void BoxAudio::AudioInit() {
    PartSoundsInit();

    tensionSoundId =
        Audio::playSound(box::packVariant(box::sounds().tension), {.loop = true, .group = MixerGroup::HX_SFX_TENSION});
    tensionSound = Audio::getSoundWithId(tensionSoundId);
    if (tensionSound) tensionSound->source->volume = 0;
}

void BoxAudio::PartSoundsInit() {
    for (Element* element : LevelBase::elements) addPartSounds(*element);
    addReverb();
}

void BoxAudio::AudioUpdate() {
    if (!tensionSound || !tensionSound->source) return;
    const float left = BoxClown::clownPlayTimer;
    // With 7.5 seconds left the target is 1 - 7.5 / 30 = 0.75. The timer can fall below 0 while
    // another event holds the jump back; the clamp then keeps the target at 1.
    const float target = !Game::stopTimeFlag && left < tensionSeconds ? clamp01(1 - left / tensionSeconds) : 0;
    float& volume = tensionSound->source->volume;
    // The volume changes by at most 1 a second, so the loop fades out when a jump sets the timer
    // back, rather than breaking off.
    volume = moveTowards(volume, target, Time::deltaTime);
}

void BoxAudio::PlayGemShardAudio(Element* gemShard) {
    Game::instance->startRoutine(followShard(gemShard));
}

void BoxAudio::PlayErrorSound() {
    Audio::playSound(box::packVariant(box::sounds().failed), {.group = MixerGroup::HX_SFX_FAILED});
}

void BoxAudio::CheckForSadApplause(int sideIndex) {
    // Level and puzzle must match as a pair: {8, 2} is listed, so puzzle 0 of position 8 stays
    // silent.
    if (std::ranges::count(sadApplauseLevelSideMapping, std::array{Game::currentSelectedLevel, sideIndex}) == 0) return;
    box::playAnyOf(box::sounds().sadApplause, MixerGroup::HX_SFX_SAD_APPLAUSE);
}

}  // namespace hx
