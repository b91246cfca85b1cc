#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioReverbZone.h"
#include "engine/scene/Scenes.h"
#include "framework/AudioLibHexcrate.h"
#include "support/AudioFixture.h"

namespace hx {
namespace {

constexpr float Silent = -100;

struct AudioDeviceTest : AudioFixture {
    void SetUp() override {
        AudioFixture::SetUp();
        device = AudioDevice::openLoopback();
        ASSERT_NE(device, nullptr);
    }

    /// The source alone, for a moment.
    Recording hear(AudioSource* source, float seconds = 0.5f) {
        source->play();
        const Recording recording = run(seconds);
        source->stop();
        run(0.2f);
        return recording;
    }

    static AudioSource* sourceOf(std::string_view clip) {
        auto* source = Scenes::create("Source")->add<AudioSource>();
        source->clip = AudioClip::named(clip);
        return source;
    }
};

TEST_F(AudioDeviceTest, MonoAndStereoClipsAreHeardAtTheirBakedLevel) {
    for (const char* name : {"magicLoop", "tension1"}) {
        AudioSource* source = sourceOf(name);
        const Bytes bytes = source->clip->readSamples();
        ByteReader reader(bytes);
        Recording baked;
        while (reader.remaining() > 0) baked.samples.push_back(reader.read<int16_t>() / 32768.0f);
        EXPECT_NEAR(hear(source, source->clip->length()).level(), baked.level(), 0.5f) << name;
    }
}

TEST_F(AudioDeviceTest, EachSwitchSilencesItsOwnSoundsWhileTheyPlayOn) {
    Audio::playSound(entry("magicLoop"), {.loop = true});
    run(4);
    Audio::toggleSoundtrack();
    EXPECT_GT(run(0.5f).level(), -45);
    Audio::toggleSfxs();
    Audio::playSound(entry("soundtrackMenu"), {.group = MixerGroup::HX_MUSIC_MENU});
    run(0.1f);
    EXPECT_LT(run(0.5f).level(), Silent);
    Audio::toggleSoundtrack();
    EXPECT_GT(run(0.5f).level(), -45);
}

TEST_F(AudioDeviceTest, ASpatialSourceComesFromItsSideAndFadesUpToItsRange) {
    AudioSource* source = sourceOf("magicLoop");
    source->spatialBlend = 1;
    source->minDistance = 0.2f;
    source->maxDistance = 2;
    const auto hearAt = [&](Vec3 position) {
        source->object().setPosition(position);
        return hear(source);
    };
    const float near = hearAt({0, 0, 0.1f}).level();
    EXPECT_NEAR(hearAt({0, 0, 2}).level(), near - 20, 0.5f);
    EXPECT_NEAR(hearAt({0, 0, 9}).level(), near - 20, 0.5f);
    const Recording right = hearAt({1, 0, 0});
    EXPECT_GT(right.level(1), right.level(0) + 6);
    listenerRotation = euler(0, 90, 0);
    const Recording left = hearAt({0, 0, 1});
    EXPECT_GT(left.level(0), left.level(1) + 6);
}

TEST_F(AudioDeviceTest, TheMasterPitchSpeedsUpBothTheClockAndTheSound) {
    AudioSource* source = sourceOf("magicLoop");
    source->output = Audio::mixer->findGroup("Oneshot");
    const auto crossings = [&](float pitch) {
        Audio::mixer->setFloat("MasterPitch", pitch);
        const std::vector<float> samples = hear(source, 1 / pitch).samples;
        int count = 0;
        for (size_t i = 2; i < samples.size(); i += 2) count += samples[i - 2] * samples[i] < 0;
        return count;
    };
    const int normal = crossings(1);
    EXPECT_NEAR(crossings(2), normal, normal / 20);
    source->play();
    run(source->clip->length() / 2 + 0.05f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioDeviceTest, AReverbZoneLeavesATailOnlyWithinItsReach) {
    const auto tail = [&] {
        Audio::playSound(entry("woodKnock1"));
        run(0.4f);
        return run(3).level();
    };
    EXPECT_LT(tail(), Silent);
    auto* zone = Scenes::create("Zone")->add<AudioReverbZone>();
    zone->settings.decayTime = 1.4f;
    EXPECT_GT(tail(), -85);
    zone->object().setPosition({0, 0, 16});
    EXPECT_LT(tail(), Silent);
}

TEST_F(AudioDeviceTest, TheLoudestMomentOfALevelDoesNotClip) {
    const AudioLibHexcrate& lib = *AudioLibHexcrate::shared();
    Scenes::create("Zone")->add<AudioReverbZone>()->settings = {.room = -800, .decayTime = 1.4f};
    Audio::playSound(lib.ambientLoop, {.loop = true, .group = MixerGroup::HX_MUSIC_AMBIENT});
    Audio::playSound(lib.soundtrackSnippets[0], {.group = MixerGroup::HX_MUSIC_SNIPPET});
    Audio::playSound(lib.tension[0], {.loop = true});
    for (const AudioClips& clips : {lib.boxFail, lib.endingSfxWorst}) {
        for (const LoadedAudioClip& clip : clips) {
            Audio::playSound(clip);
            Audio::playSound(lib.boxShake[0]);
            const float peak = run(clip.clip->length()).peak();
            EXPECT_GT(peak, 0.4f) << clip.clip->name();
            EXPECT_LT(peak, 1) << clip.clip->name();
        }
    }
}

}  // namespace
}  // namespace hx
