/*
 * Turns sound entries from data files into clips with their playing settings. An entry is a bare
 * name, a map or a list of these, and one entry can yield several clips that share its settings.
 */
#include "framework/LoadedAudioClip.h"

#include <cstdlib>

#include "engine/core/Data.h"

namespace hx {
namespace {

// A single value is viewed in place as a list of one, so the span is valid only as long as the
// value.
std::span<const Data> oneOrMany(const Data& value) {
    return value.isList() || value.isNull() ? std::span(value.items()) : std::span(&value, 1);
}

/// "button1..3" stands for button1, button2 and button3.
std::vector<std::string> variantsOf(const std::string& name) {
    const std::size_t range = name.find("1..");
    if (range == std::string::npos) return {name};
    std::vector<std::string> names;
    // For "button1..3" the match is at 6, so the count is read from position 9 and "button" gets
    // 1, 2 and 3 appended. A count that is not a number reads as 0 and gives no names.
    for (int variant = 1; variant <= std::atoi(&name[range + 3]); ++variant) {
        names.push_back(name.substr(0, range) + std::to_string(variant));
    }
    return names;
}

Curve fade(float seconds, float from, float to) {
    return seconds > 0 ? Curve{{{0, from}, {seconds, to}}} : Curve{};
}

void append(AudioClips& clips, const Data& entry) {
    LoadedAudioClip settings;
    const Data& names = entry.isMap() ? entry.require("clip") : entry;
    if (entry.isMap()) {
        entry.read("volumeDB", settings.volumeDB);
        entry.read("delayMS", settings.delayMS);
        settings.fadeIn = fade(entry.get("fadeIn", 0.0f), 0, 1);
        settings.fadeOut = fade(entry.get("fadeOut", 0.0f), 1, 0);
        entry.rejectUnknownKeys();
    }
    for (const Data& name : oneOrMany(names)) {
        for (const std::string& variant : variantsOf(name.as<std::string>())) {
            clips.push_back(settings);
            clips.back().clip = AudioClip::named(variant);
            // Logs a missing file or a misspelt name now, not when the sound is first due; the clip stays silent.
            clips.back().clip->format();
        }
    }
}

}  // namespace

LoadedAudioClip LoadedAudioClip::from(const Data& entry) {
    const AudioClips clips = listFrom(entry);
    // A list or a range such as "button1..3" yields several clips and is refused here, as is an
    // empty entry.
    if (clips.size() != 1) entry.fail("expected one clip");
    return clips.front();
}

AudioClips LoadedAudioClip::listFrom(const Data& entries) {
    AudioClips clips;
    for (const Data& entry : oneOrMany(entries)) append(clips, entry);
    return clips;
}

}  // namespace hx
