/*
 * Checks recipes and baked clips by measuring their samples. The Synthesiser tests write YAML to a
 * scratch folder, read it back as recipes and either synthesise a track or expect an error. The
 * BakedSounds tests decode the clips in the assets into the same kind of track, so both groups can
 * use seamOf and peakOf.
 */
#include <gmock/gmock.h>

#include <set>

#include "bake/sound/Mastering.h"
#include "bake/sound/Synthesiser.h"
#include "engine/audio/AudioTable.h"
#include "engine/core/Files.h"
#include "framework/AudioLib.h"
#include "framework/AudioLibHexcrate.h"
#include "support/ScratchFolder.h"

namespace hx::sound {
namespace {

std::vector<Recipe> recipesOf(std::string_view text) {
    const ScratchFolder folder;
    writeFileIfChanged(folder.path / "test.yaml", asBytes(text));
    writeFileIfChanged(folder.path / "instruments.yaml", asBytes("flute: {wave: sine, pitch: 100}\nodd: {use: odd}"));
    return readRecipes(folder.path / "test.yaml", folder.path / "instruments.yaml");
}

// Counts the steps from below zero to zero or above, one per cycle. A first sample at zero has
// none before it, so that rise goes uncounted; callers allow a difference of 2.
int cyclesIn(std::span<const float> samples) {
    int count = 0;
    for (size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0 && samples[i] >= 0;
    return count;
}

Track trackOf(const AudioClip& clip) {
    const Bytes bytes = clip.readSamples();
    Track track(clip.format().channels);
    // The channels alternate in the data, so each pass takes one sample for every channel. -32768
    // becomes -1, and 32767 just under 1.
    for (ByteReader reader(bytes); reader.remaining() > 0;) {
        for (Samples& channel : track) channel.push_back(reader.read<int16_t>() / 32768.0f);
    }
    return track;
}

/// How sharply the wave turns where the end meets the start, against the sharpest turn elsewhere.
float seamOf(const Samples& samples) {
    const size_t size = samples.size();
    const auto turnAt = [&](size_t i) {
        // Neighbours wrap round as in a loop, and adding size first keeps the index from going
        // below zero. For 0, 1, 0, -1 the turns are 0, 2, 0, 2: the seam is as sharp as the
        // inside, giving 1.
        return std::abs(samples[(i + size - 1) % size] - 2 * samples[i] + samples[(i + 1) % size]);
    };
    float sharpest = 0;
    for (size_t i = 1; i + 1 < size; ++i) sharpest = std::max(sharpest, turnAt(i));
    return std::max(turnAt(0), turnAt(size - 1)) / sharpest;
}

TEST(Synthesiser, PlaysATuneAtItsPitchesTimesAndLoudness) {
    const std::vector<Recipe> recipes = recipesOf(
        "tune: {variants: 2, length: 4, loudness: -20, transpose: {each: [0, 12]},\n"
        "       layers: [{use: flute, tempo: 60, notes: 'A4 | -:0.5 C#5:1.5'}]}");
    ASSERT_EQ(recipes.at(1).name, "tune2");
    for (const int octave : {1, 2}) {
        const Track track = synthesise(recipes[octave - 1]);
        const std::span samples(track.at(0));
        ASSERT_EQ(samples.size(), 4 * 44100u);
        EXPECT_NEAR(cyclesIn(samples.first(44100)), 440 * octave, 2);
        // At tempo 60, A4 fills the first second, the rest lasts until 1.5 s and C#5 until 3 s. So
        // 1.25 s falls in the rest, and the window from 2 s to 3 s inside C#5.
        EXPECT_LT(std::abs(samples[44100 * 5 / 4]), 1e-4f);
        EXPECT_NEAR(cyclesIn(samples.subspan(2 * 44100, 44100)), 554.4 * octave, 2);
        // A sine peaks 3 dB above its level, and the ear lifts these pitches by up to 2 dB.
        EXPECT_NEAR(20 * std::log10(peakOf(track)), -18, 1);
    }
}

TEST(Synthesiser, ALoopHasNoSeamEvenWhenItsToneDoesNotFit) {
    // One second at a pitch of 100.3 holds no whole number of cycles, so merely repeating the tone
    // would break the wave.
    const Recipe recipe =
        recipesOf("hum: {length: 1, loop: true, reverb: {}, layers: [{use: flute, pitch: 100.3}]}").at(0);
    EXPECT_LE(seamOf(synthesise(recipe)[0]), 1);
}

TEST(Synthesiser, AMistakeNamesFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{use: flute, pich: 3}", "test.yaml:3: unknown key 'pich'"},
        {"{use: lute}", "test.yaml:3: unknown instrument"},
        {"{use: odd}", "instruments.yaml:2: this instrument is built on itself"},
        {"{notes: A4 H4}", "test.yaml:3: 'H4' is no note"},
        {"{rate: [4, 0]}", "test.yaml:3: rate and tempo"},
        {"{vibrato: 5}", "test.yaml:3: expected a list"},
    };
    for (const auto& [layer, message] : cases) {
        const std::string text = fmt::format("clip:\n  layers:\n    - {}", layer);
        EXPECT_THAT([&] { recipesOf(text); }, testing::ThrowsMessage<RecipeError>(testing::HasSubstr(message)));
    }
}

TEST(BakedSounds, EveryClipIsDistinctAudibleUnclippedAndEndsWithoutAClick) {
    std::set<size_t> fingerprints;
    for (const auto& file : std::filesystem::directory_iterator(Assets::path("sounds"))) {
        const AudioClip& clip = *AudioClip::named(file.path().stem().string());
        SCOPED_TRACE(clip.name());
        const Track track = trackOf(clip);
        // Ends the test on an empty clip, since front and back below need a sample.
        ASSERT_FALSE(track[0].empty());
        EXPECT_TRUE(fingerprints.insert(std::hash<std::string_view>{}(asText(clip.readSamples()))).second);
        EXPECT_GT(loudnessOf(track, static_cast<float>(clip.format().sampleRate)), gainOf(-40));
        EXPECT_LT(peakOf(track), gainOf(-3));
        const bool endsInSilence = track[0].back() == 0 && std::abs(track[0].front()) < 0.002f;
        EXPECT_TRUE(endsInSilence || seamOf(track[0]) <= 1);
    }
    // With no files the loop would check nothing and the test would still pass.
    EXPECT_FALSE(fingerprints.empty());
}

TEST(BakedSounds, BothLibrariesNameOnlyClipsThatExist) {
    for (const char* name : {"library", "box"}) {
        const Data table = readAudioTable(name);
        for (const Data::Entry& field : table.entries()) {
            const AudioClips clips = LoadedAudioClip::listFrom(field.value);
            EXPECT_FALSE(clips.empty()) << field.key;
            for (const LoadedAudioClip& entry : clips) EXPECT_GT(entry.clip->length(), 0) << entry.clip->name();
        }
    }
    EXPECT_NO_THROW(AudioLib::shared());
    // Without a fade-out, a snippet would never call up the next.
    for (const LoadedAudioClip& snippet : AudioLibHexcrate::shared()->soundtrackSnippets) {
        EXPECT_GT(snippet.fadeOut.duration(), 0);
    }
}

}  // namespace
}  // namespace hx::sound
