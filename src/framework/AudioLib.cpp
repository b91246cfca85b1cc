/*
 * Fills the shared sound library from the "library" audio table, once, on the first call of
 * `shared`.
 */
#include "framework/AudioLib.h"

#include "engine/audio/AudioTable.h"

namespace hx {
namespace {

// `one` reads a single clip and `many` a list, to fit the type of the field. The entries must keep
// the order of the struct's fields, as designated initializers require, and a field left out here
// would stay a default clip without an error.
AudioLib load(const Data& table) {
    const auto one = [&](const char* key) { return LoadedAudioClip::from(table.require(key)); };
    const auto many = [&](const char* key) { return LoadedAudioClip::listFrom(table.require(key)); };
    return {
        .zoomIn = one("zoomIn"),
        .zoomOut = one("zoomOut"),
        .move = one("move"),
        .itemPickup = many("itemPickup"),
        .diamondPickup = many("diamondPickup"),
        .diamondLand = one("diamondLand"),
        .secretNoteOpen = one("secretNoteOpen"),
        .notePickup = one("notePickup"),
        .notePickup2 = one("notePickup2"),
        .keyInsert = one("keyInsert"),
        .buttonClick = one("buttonClick"),
        .noteOpen = one("noteOpen"),
        .noteClose = one("noteClose"),
        .levelLocked = one("levelLocked"),
        .noteShowingSound = one("noteShowingSound"),
        .arCageDrag = one("arCageDrag"),
        .correctFace = one("correctFace"),
    };
}

}  // namespace

const AudioLib* AudioLib::shared() {
    static const AudioLib library = buildFromAudioTable<AudioLib>("library", load);
    return &library;
}

}  // namespace hx
