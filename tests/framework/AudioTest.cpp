/*
 * Plays clips through `Audio` and steps time with `run`, checking volumes, fades, groups and the
 * reuse of sources. The tests share the static state of `Audio`, and most reach a running sound
 * through its id. Times add up over the calls to `run` within a test, so changing one shifts the
 * moment at which each later check looks. The last tests read tags and clips from scene data.
 */
#include "engine/core/Files.h"
#include "framework/Audio.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "support/AudioFixture.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

using AudioTest = AudioFixture;

constexpr const char* TwoSeconds = "gearsLoop";

// The volume falls from 1 to 0 over half a second, so 0.25 s into the fade it stands at a half.
LoadedAudioClip fading() {
    return {.clip = AudioClip::named(TwoSeconds), .fadeOut = {{{0, 1}, {0.5f, 0}}}};
}

// The id must belong to a sound that still exists, since the result of the lookup is used at once.
float volumeOf(SoundId id) {
    return Audio::getSoundWithId(id)->source->volume;
}

TEST_F(AudioTest, TheSameClipIsRefusedWithinThePad) {
    EXPECT_EQ(Audio::playSound(entry("latch")).value, 1u);
    run(0.05f);
    EXPECT_EQ(Audio::playSound(entry("latch")), Audio::INVALID_SOUND_ID);
    EXPECT_NE(Audio::playSound(entry("unlock")), Audio::INVALID_SOUND_ID);
    EXPECT_NE(Audio::playSound(entry("unlock"), {.ignorePad = true}), Audio::INVALID_SOUND_ID);
    // By now 0.05 + 0.07 = 0.12 s have passed since the first "latch", which is beyond the pad.
    // The refused try adds no sound, so four remain in the list.
    run(0.07f);
    EXPECT_NE(Audio::playSound(entry("latch")), Audio::INVALID_SOUND_ID);
    EXPECT_EQ(Audio::sounds.size(), 4u);
}

TEST_F(AudioTest, ASoundWaitsFadesInFadesOutAndGoes) {
    LoadedAudioClip clip = fading();
    // A level of -20 dB is a factor of 10^(-20/20) = 0.1. After the delay of 0.5 s the fade-in
    // takes 1 s, so at 1.0 s the volume is half of 0.1.
    clip.volumeDB = -20;
    clip.delayMS = 500;
    clip.fadeIn = {{{0, 0}, {1, 1}}};
    const SoundId id = Audio::playSound(clip);
    const Ref<Sound> sound = Audio::getSoundWithId(id);
    run(0.45f);
    EXPECT_FALSE(sound->source->isPlaying());
    run(0.55f);
    EXPECT_TRUE(sound->source->isPlaying());
    EXPECT_NEAR(volumeOf(id), 0.05f, 1e-3f);
    run(0.95f);
    EXPECT_NEAR(volumeOf(id), 0.1f, 2e-3f);
    EXPECT_FALSE(Audio::isSoundFadingOut(id));
    // At 2.25 s the clip has played for 1.75 s of its two, halfway through the closing fade, which
    // gives 0.05 again. A further 0.27 s takes it past its end, and the held reference then reads
    // as null.
    run(0.3f);
    EXPECT_NEAR(volumeOf(id), 0.05f, 1e-3f);
    EXPECT_TRUE(Audio::isSoundFadingOut(id));
    run(0.27f);
    EXPECT_FALSE(Audio::isSoundPlaying(id));
    EXPECT_EQ(sound.get(), nullptr);
}

TEST_F(AudioTest, AStopFadesOnlyWithACurveAndTheSourceIsUsedAgain) {
    LoadedAudioClip oneKey = entry("ratchetLoop");
    // A single key spans no time, so this counts as having no fade, and `stopSound` ends the sound
    // at once.
    oneKey.fadeOut = {{{1, 0}}};
    const SoundId faded = Audio::playSound(fading(), {.loop = true}), plain = Audio::playSound(oneKey, {.loop = true});
    AudioSource* source = Audio::getSoundWithId(plain)->source;
    run(5);
    EXPECT_TRUE(source->isPlaying());
    Audio::stopSound(plain);
    Audio::stopSound(faded);
    EXPECT_FALSE(Audio::isSoundPlaying(plain));
    EXPECT_FALSE(source->isPlaying());
    // The source freed by the stop is handed to the next sound instead of a new one being made.
    EXPECT_EQ(Audio::getSoundWithId(Audio::playSound(entry("latch")))->source.get(), source);
    run(0.25f);
    EXPECT_NEAR(volumeOf(faded), 0.5f, 1e-3f);
    run(0.3f);
    EXPECT_FALSE(Audio::isSoundPlaying(faded));
}

TEST_F(AudioTest, StoppingAllSparesTwoGroupsAndRestartsFades) {
    const auto start = [](MixerGroup group) {
        return Audio::playSound(fading(), {.loop = true, .ignorePad = true, .group = group});
    };
    const SoundId ambient = start(MixerGroup::HX_MUSIC_AMBIENT), whine = start(MixerGroup::HX_SFX_HORROR_WHINE);
    const SoundId music = start(MixerGroup::HX_MUSIC_MENU);
    Audio::stopSound(music);
    run(0.4f);
    // The music is already 0.4 s into its fade of 0.5 s. The fade starts over here, so the sound
    // is still there 0.4 s later and gone after 0.6 s.
    Audio::stopAllSounds();
    run(0.4f);
    EXPECT_TRUE(Audio::isSoundPlaying(music));
    run(0.2f);
    EXPECT_FALSE(Audio::isSoundPlaying(music));
    EXPECT_TRUE(Audio::isSoundPlaying(ambient) && Audio::isSoundPlaying(whine));
}

TEST_F(AudioTest, ASceneSourcePlaysIn3DAndTakesItsSoundWithIt) {
    SceneObject* object = Scenes::create("Gear");
    LoadedAudioClip clip = fading();
    // A clip that brings its own source plays from that object. Destroying the object ends the
    // sound, and the source must not join the free list, or a later sound would be given a
    // destroyed one.
    clip.audioSource = object->add<AudioSource>();
    const SoundId id = Audio::playSound(clip, {.loop = true, .group = MixerGroup::HX_SFX_BOX});
    run(0.1f);
    EXPECT_EQ(clip.audioSource->spatialBlend, 1);
    EXPECT_EQ(clip.audioSource->output->name, "Box");
    object->destroy();
    run(0.1f);
    EXPECT_FALSE(Audio::isSoundPlaying(id));
    EXPECT_TRUE(Audio::freeAudioSources.empty());
}

TEST_F(AudioTest, TheSwitchesAreSavedAndHoldAfterARestart) {
    const ScratchFolder folder;
    PlayerSave::setDataFolder(folder.path);
    Audio::toggleSoundtrack();
    // Setting up again stands in for a restart, so the switch has to come back from the saved
    // record. The data folder must still be the scratch one at this point.
    SetUp();
    PlayerSave::setDataFolder({});
    EXPECT_FALSE(Audio::soundtrackOn);
    EXPECT_EQ(Audio::mixer->getFloat("SoundtrackVolume"), -144);
    EXPECT_EQ(Audio::mixer->getFloat("SfxVolume"), 0);
    Audio::toggleSoundtrack();
    EXPECT_EQ(Audio::mixer->getFloat("SoundtrackVolume"), 0);
}

TEST_F(AudioTest, EveryGroupIsInTheMixerUnderTheRightSwitch) {
    // The range reaches one past the named groups at both ends. Values 4 to 6 belong under the
    // soundtrack switch and the rest under the effects switch, "Oneshot" included.
    for (int value = -1; value <= 37; ++value) {
        const AudioMixerGroup* group = Audio::mixer->findGroup(mixerGroupName(MixerGroup{value}));
        ASSERT_NE(group, nullptr) << value;
        EXPECT_EQ(group->name == "Oneshot", value < 4 || value == 16 || value > 36);
        EXPECT_EQ(group->parent->name, value >= 4 && value <= 6 ? "Soundtrack" : "Sfx");
    }
}

TEST_F(AudioTest, ATagIsReadFromASceneFile) {
    Data all = Data::map(), quiet = Data::map(), settings = Data::map();
    all.set("all", Data::list({"latch", "woodDoorClose"}));
    quiet.set("clip", "brassClick1..3");
    quiet.set("volumeDB", -6);
    settings.set("activate", "woodKnock1..3");
    settings.set("activateRev1", all);
    settings.set("hotspot", quiet);
    settings.set("mixerGroup", "Open");
    auto object = std::make_unique<SceneObject>("Door");
    // The tag belongs to the object, so the pointer stays good when ownership of the object moves
    // to the scene below.
    const auto* tag = static_cast<AudioTag*>(ComponentRegistry::create("AudioTag", *object, settings));
    Scenes::adopt(std::move(object));

    EXPECT_EQ(tag->mixerGroup, MixerGroup::HX_SFX_OPEN);
    // "brassClick1..3" expands to three clips, so index 2 is the third, and each takes the volume
    // given beside the range.
    EXPECT_EQ(tag->hotspot.at(2).clip->name(), "brassClick3");
    EXPECT_EQ(tag->hotspot.at(2).volumeDB, -6);
    // Nothing was set for `visible`, so it adds no sound. The setting "activate" also serves
    // `activate2` and plays one clip of its range, while the "all" list plays both of its clips,
    // giving 1 + 2 = 3.
    tag->visible.play(tag->mixerGroup);
    tag->activate2.play(tag->mixerGroup);
    EXPECT_EQ(Audio::sounds.size(), 1u);
    tag->activateRev1.play(tag->mixerGroup);
    EXPECT_EQ(Audio::sounds.size(), 3u);
}

TEST_F(AudioTest, AClipWithoutAFileIsSilentAndLoggedWhenItIsNamed) {
    LogCapture log;
    const LoadedAudioClip silent = LoadedAudioClip::from(Data("noSuchClip"));
    // A missing file still gives a usable clip of length 0, so callers need no null check; the
    // path that was tried goes into the log.
    EXPECT_EQ(silent.clip->length(), 0);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(Assets::path("sounds/noSuchClip.wav").string()));
}

}  // namespace
}  // namespace hx
