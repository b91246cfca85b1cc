/*
 * Plays real clips through a loopback device and measures the mix that comes out: its level, peak,
 * channels and waveform. The fixture's run() advances the sound and returns what was heard
 * meanwhile, so time passes only as a test asks for it. The mixer, the asset overlay and the
 * scenes are shared state, which makes the order of calls within a test matter. The last test
 * opens an ordinary device instead, in a process of its own.
 */
#include "engine/audio/AudioDevice.h"

#include <cstdlib>
#include <thread>

#include "engine/audio/AudioReverbZone.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "framework/AudioLibHexcrate.h"
#include "support/AudioFixture.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

// Levels are in decibels, so a tenth of the amplitude is 20 less. Anything below this bound counts
// as no sound at all.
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
        // Lets what is still sounding after the stop run out, so that it does not leak into the
        // next recording.
        run(0.2f);
        return recording;
    }

    static AudioSource* sourceOf(std::string_view clip) {
        auto* source = Scenes::create("Source")->add<AudioSource>();
        source->clip = AudioClip::named(clip);
        return source;
    }
};

/// The clip's first channel, as the mixer reads it.
std::vector<float> firstChannelOf(const AudioClip& clip) {
    const Bytes bytes = clip.readSamples();
    ByteReader reader(bytes);
    std::vector<float> samples;
    while (reader.remaining() > 0) {
        // Dividing by 32768 maps the lowest sample to exactly -1 and the highest to just under 1.
        samples.push_back(reader.read<int16_t>() / 32768.0f);
        // Skips the second channel, whose samples alternate with the first in a stereo clip.
        if (clip.format().channels == 2) reader.read<int16_t>();
    }
    return samples;
}

TEST_F(AudioDeviceTest, MonoAndStereoClipsAreHeardAtTheirBakedLevel) {
    for (const char* name : {"magicLoop", "tension1"}) {
        AudioSource* source = sourceOf(name);
        // The raw samples go into a Recording so that the file and the mix are measured by the
        // same level().
        const Bytes bytes = source->clip->readSamples();
        ByteReader reader(bytes);
        Recording baked;
        while (reader.remaining() > 0) baked.samples.push_back(reader.read<int16_t>() / 32768.0f);
        EXPECT_NEAR(hear(source, source->clip->length()).level(), baked.level(), 0.5f) << name;
    }
}

// A long clip is streamed in pieces: none may be lost, repeated or out of place, at the loop's seam above all.
TEST_F(AudioDeviceTest, ALongLoopIsHeardWholeRoundAndRound) {
    AudioSource* source = sourceOf("magicLoop");
    source->loop = true;
    const std::vector<float> clip = firstChannelOf(*source->clip);
    // Two and a half rounds cross the loop's seam twice. The mix has two channels, so a frame is
    // two samples and the first channel is at the even indices.
    const Recording heard = hear(source, 2.5f * source->clip->length());
    const std::size_t frames = heard.samples.size() / 2;
    ASSERT_GT(frames, 2 * clip.size());
    double crossed = 0, energy = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        crossed += heard.samples[2 * i] * clip[i % clip.size()];
        energy += clip[i % clip.size()] * clip[i % clip.size()];
    }
    // The factor that fits the clip to the mix with the least squared error. A faithful mix at 0.8
    // of the clip's amplitude gives 0.8 and leaves no difference, while a lost or misplaced piece
    // leaves a large one below.
    const auto gain = static_cast<float>(crossed / energy);
    // Silence would give a gain of 0 and then no difference either, so the last check alone would
    // let it pass.
    EXPECT_GT(gain, 0.5f);
    float worst = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        worst = std::max(worst, std::abs(heard.samples[2 * i] - gain * clip[i % clip.size()]));
    }
    EXPECT_LT(worst, 1e-4f);
}

TEST_F(AudioDeviceTest, ALongClipWhoseFileEndsEarlyIsSilentAndNamed) {
    const ScratchFolder folder;
    // Files in the overlay are found by asset name too, which lets the cut clip be opened like any
    // other.
    Assets::overlay = folder.path;
    const Bytes whole = readFile(Assets::path("sounds/magicLoop.wav"), Assets::LARGEST).value();
    const std::filesystem::path cut = folder.path / "sounds/magicLoopCut.wav";
    // The header at the front survives and still announces the full length, so the shortage only
    // shows when the samples are read.
    writeFileIfChanged(cut, ByteSpan(whole).first(whole.size() / 2));
    AudioSource* source = sourceOf("magicLoopCut");
    source->loop = true;
    const float level = hear(source, 2).level();
    // The overlay is shared by all tests, whereas the folder belongs to this one.
    Assets::overlay.clear();
    EXPECT_LT(level, Silent);
    // One error in two seconds of looping: the failure must not be reported again and again.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(cut.string()));
}

// The touches of a scene are let go once another has arrived, and a large one as soon as it has been heard; each is
// read again when it is played again.
TEST_F(AudioDeviceTest, ATouchLetGoIsHeardAgainAlike) {
    const auto play = [&](const char* name, float seconds) {
        Audio::playSound(entry(name));
        return run(seconds).level();
    };
    const float knock = play("woodKnock1", 0.5f);
    EXPECT_GT(knock, -60);
    const float door = play("woodDoorOpen", 1.6f);
    EXPECT_GT(door, -60);
    run(0.2f);
    EXPECT_NEAR(play("woodDoorOpen", 1.6f), door, 0.1f);
    Scenes::load("Loading");
    run(0.5f);
    // Makes sure that the new scene has arrived. Otherwise the knock could still be played from
    // the samples held for the old one.
    EXPECT_EQ(Scenes::activeName(), "Loading");
    EXPECT_NEAR(play("woodKnock1", 0.5f), knock, 0.1f);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(AudioDeviceTest, EachSwitchSilencesItsOwnSoundsWhileTheyPlayOn) {
    Audio::playSound(entry("magicLoop"), {.loop = true});
    run(4);
    Audio::toggleSoundtrack();
    // The loop is not in a music group, so switching the soundtrack off must leave it audible.
    EXPECT_GT(run(0.5f).level(), -45);
    Audio::toggleSfxs();
    // Started while its switch is off. It has to run on unheard, because the last check expects to
    // hear it without another call to play it.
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
    // Full level holds up to 0.2, and from there it falls with the distance: 0.2 / 2 is a tenth,
    // or 20 decibels less. Beyond maxDistance it falls no further, so 9 sounds like 2.
    EXPECT_NEAR(hearAt({0, 0, 2}).level(), near - 20, 0.5f);
    EXPECT_NEAR(hearAt({0, 0, 9}).level(), near - 20, 0.5f);
    const Recording right = hearAt({1, 0, 0});
    EXPECT_GT(right.level(1), right.level(0) + 6);
    // The listener now faces +x, which puts +z on the left.
    listenerRotation = euler(0, 90, 0);
    const Recording left = hearAt({0, 0, 1});
    EXPECT_GT(left.level(0), left.level(1) + 6);
}

TEST_F(AudioDeviceTest, TheMasterPitchSpeedsUpBothTheClockAndTheSound) {
    AudioSource* source = sourceOf("magicLoop");
    source->output = Audio::mixer->findGroup("Oneshot");
    const auto crossings = [&](float pitch) {
        Audio::mixer->setFloat("MasterPitch", pitch);
        // At double pitch half a second covers the same stretch of the clip, so the count of
        // crossings stays the same. If the clock alone sped up, it would be about half.
        const std::vector<float> samples = hear(source, 1 / pitch).samples;
        int count = 0;
        // Counts the sign changes in the first channel; neighbouring samples belong to different
        // channels, hence the step of 2.
        for (size_t i = 2; i < samples.size(); i += 2) count += samples[i - 2] * samples[i] < 0;
        return count;
    };
    const int normal = crossings(1);
    EXPECT_NEAR(crossings(2), normal, normal / 20);
    source->play();
    // The pitch is still 2 from the last call, so the clip is over after half its length, plus a
    // small margin.
    run(source->clip->length() / 2 + 0.05f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioDeviceTest, AReverbZoneLeavesATailOnlyWithinItsReach) {
    const auto tail = [&] {
        Audio::playSound(entry("woodKnock1"));
        // The knock itself is discarded here, so that what follows measures just the tail.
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
    // These three lie under all the clips below, and the reverb adds to them, to bring the mix
    // close to its loudest.
    Audio::playSound(lib.ambientLoop, {.loop = true, .group = MixerGroup::HX_MUSIC_AMBIENT});
    Audio::playSound(lib.soundtrackSnippets[0], {.group = MixerGroup::HX_MUSIC_SNIPPET});
    Audio::playSound(lib.tension[0], {.loop = true});
    for (const AudioClips& clips : {lib.boxFail, lib.endingSfxWorst}) {
        for (const LoadedAudioClip& clip : clips) {
            Audio::playSound(clip);
            Audio::playSound(lib.boxShake[0]);
            const float peak = run(clip.clip->length()).peak();
            // The lower bound shows that the clip was really heard; 1 is full scale.
            EXPECT_GT(peak, 0.4f) << clip.clip->name();
            EXPECT_LT(peak, 1) << clip.clip->name();
        }
    }
}

// While a scene loads, the game's thread brings no sound up to date, and music streamed to a device that mixes on its
// own must not run dry. The library's wave-file output stands in for a sound card; it must be chosen before the
// library first starts, hence the process of its own, which tells by its exit code how many twentieths of a second of
// the mix were silent.
TEST_F(AudioFixture, AStreamPlaysOnWhileTheGameIsHeldUp) {
    // This style runs the test binary afresh for the child instead of merely forking, so the
    // library has not started there yet. For the same reason the test uses the plain fixture,
    // which opens no loopback device.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto silenceAfterAHoldUp = [&] {
        ScratchFolder folder;
        const std::filesystem::path settings = folder.path / "alsoft.conf";
        const std::filesystem::path output = folder.path / "mix.wav";
        writeFileIfChanged(settings, asBytes(fmt::format("[wave]\nfile = {}\n", output.string())));
        setenv("ALSOFT_CONF", settings.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        device = AudioDevice::open();
        // Codes from 100 up tell of a broken setup, which is why the count of silent windows is
        // capped at 99.
        if (!device) std::exit(100);
        Audio::playSound(entry("ambientLoop"), {.loop = true, .group = MixerGroup::HX_MUSIC_AMBIENT});
        run(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        run(0.3f);
        // Closes the output, so that the file is complete before it is read.
        device.reset();
        // Float samples, two channels, after a header that ends with the size of the data.
        const Bytes mix = readFile(output, Assets::LARGEST).value_or(Bytes{});
        // std::exit runs no destructors of locals, so the folder has to be removed by hand.
        std::filesystem::remove_all(folder.path);
        // The -1 leaves out the literal's terminating zero. The samples start 8 bytes on, after
        // the four letters and the four bytes of the size.
        const auto data = std::search(mix.begin(), mix.end(), std::begin("data"), std::end("data") - 1);
        if (data == mix.end()) std::exit(101);
        ByteReader reader({data + 8, mix.end()});
        std::vector<float> samples;
        while (reader.remaining() >= sizeof(float)) samples.push_back(reader.read<float>());
        // A twentieth of a second in both channels: at a rate of 48000 it would be 4800 samples.
        constexpr std::size_t Window = 2 * AudioDevice::LoopbackRate / 20;
        if (samples.size() < 2 * AudioDevice::LoopbackRate * 2) std::exit(102);
        int silentWindows = 0;
        // Leaves out the first window and the end of the mix, where silence may be just the sound
        // starting or stopping.
        for (std::size_t start = Window; start + 2 * Window < samples.size(); start += Window) {
            const auto [least, most] = std::minmax_element(samples.begin() + start, samples.begin() + start + Window);
            // Both extremes have to be close to zero: -0.0005 and 0.0004 count as silent, -0.2 and
            // 0.0004 do not.
            silentWindows += std::max(-*least, *most) < 1e-3f;
        }
        std::exit(std::min(silentWindows, 99));
    };
    EXPECT_EXIT(silenceAfterAHoldUp(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace hx
