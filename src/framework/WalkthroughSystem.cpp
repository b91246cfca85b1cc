/*
 * Shows a recorded solution by posing a copy of the puzzle while the real one is switched off.
 * `init` lists the copy's objects and reads the level's bundle, `loadWalkthrough` takes one
 * recording from it, and `play` starts the clock, each needing what the one before it left. From
 * then on `update` turns the clock into a time in the recording and applies the keys due. The
 * state is static, so it outlasts a scene until `destroy` clears it.
 */
#include "framework/WalkthroughSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/level/LevelHost.h"
#include "framework/walkthrough/RecordingPoses.h"
#include "framework/walkthrough/RecordingStream.h"

namespace hx {
namespace {

constexpr std::size_t PACKED_SLOTS = 8;

/// The last key whose time passes the test, or null.
template <class Key, class Test>
const Key* lastKey(const std::vector<Key>& keys, Test isDue) {
    // The scan runs to the end, so keys must be in time order: with keys at 0, 1 and 2, a time of
    // 1.5 gives the one at 1.
    const Key* last = nullptr;
    for (const Key& key : keys)
        if (isDue(key.timestamp)) last = &key;
    return last;
}

void showFingerAndItems(LevelHost& host, const RecordingCompressed& recording, float time) {
    Vec2 position(0);
    float fieldOfView = 0;
    FingerState state = FingerState::None;
    if (const FingerData* finger = lastKey(recording.finger, [&](float at) { return at < time; })) {
        position = finger->position;
        fieldOfView = recording.fieldOfView;
        state = static_cast<FingerState>(finger->state);
        host.showHintFinger(position, fieldOfView, state);
    }
    // This test takes in a key at the exact time, unlike the finger's, so at time 0 the items can
    // show with a zero position and no finger.
    if (const ItemData* items = lastKey(recording.inventory, [&](float at) { return at <= time; })) {
        const int selected = items->selected == ItemData::NONE_SELECTED ? -1 : items->selected;
        host.showHintItems(WalkthroughSystem::ulongToItemArray(items->items), selected, position, fieldOfView, state);
    }
}

void showSpell(LevelHost& host, const RecordingCompressed& recording, float time) {
    const SpellData* spell = lastKey(recording.spell, [&](float at) { return at < time; });
    if (spell) host.showHintSpell(spell->spellScreenActive, static_cast<GestureType>(spell->spellCastStart));
}

// `update` indexes `data` by the objects' positions and wraps time by the duration, so too few
// tracks or a zero duration must be refused here.
bool fitsPuzzle(const RecordingCompressed& recording) {
    return recording.duration > 0 && !recording.camera.empty() &&
           recording.data.size() >= WalkthroughSystem::playbackObjects.size();
}

void showCopy(bool shown) {
    if (LevelContainer* real = WalkthroughSystem::levelContainer) real->object().setActive(!shown);
    if (SceneObject* copy = WalkthroughSystem::hiddenClone) copy->setActive(shown);
}

}  // namespace

void WalkthroughSystem::init(LevelContainer* containerObject, SceneObject* hiddenCloneObject) {
    levelContainer = containerObject;
    hiddenClone = hiddenCloneObject;
    playbackObjects.clear();
    // The order of this walk decides which track of a recording each object gets.
    hiddenClone->forEach<LevelObjectId>([](LevelObjectId& object) { playbackObjects.emplace_back(&object); });

    hintsAssets.reset();
    if (!containerObject) return;
    // Not every level has hints, so a missing bundle is reported when a hint is asked for.
    const std::string path = HintBundle::pathFor(containerObject->levelId);
    try {
        if (const std::optional<Bytes> bytes = Assets::tryRead(path)) hintsAssets = HintBundle::read(*bytes);
    } catch (const FormatError& error) {
        Log::error("Cannot read {}: {}", Assets::path(path).string(), error.what());
    }
}

SceneObject* WalkthroughSystem::copyPuzzle(SceneObject& root) {
    auto copy = root.copy();
    copy->name = root.name + "(Clone)";
    copy->setActive(false);
    return Scenes::adopt(std::move(copy));
}

// Resets the signal directly instead of calling `stop`, so the next `update` reports no ended hint
// to the host.
void WalkthroughSystem::destroy() {
    hintsAssets.reset();
    puzzleCount = 0;
    recordingCompressed.reset();
    playbackObjects.clear();
    levelContainer = nullptr;
    hiddenClone = nullptr;
    preview = 0;
    signal = Signal::None;
}

void WalkthroughSystem::loadWalkthrough(int /*level*/, std::string_view quest) {
    if (isPlaying()) stop();
    // Dropped before the lookup, so after a failed load `play` answers false rather than showing
    // the previous puzzle's hint.
    recordingCompressed.reset();
    const std::string name = HintBundle::assetNameFor(levelContainer ? levelContainer->levelId : 0, quest);
    if (!hintsAssets || !hintsAssets->assets.contains(name)) return Log::warning("There is no hint {}", name);
    try {
        recordingCompressed = readRecording(hintsAssets->assets[name]);
    } catch (const FormatError& error) {
        Log::error("Cannot read the hint {}: {}", name, error.what());
    }
}

bool WalkthroughSystem::play() {
    if (!recordingCompressed || !levelContainer || !hiddenClone) return false;
    if (!fitsPuzzle(*recordingCompressed)) {
        Log::error("The hint does not fit level {}", levelContainer->levelId);
        return false;
    }
    signal = Signal::Play;
    showCopy(true);
    preview = Time::now();
    return true;
}

void WalkthroughSystem::stop() {
    signal = Signal::Stop;
    stopInternal();
}

void WalkthroughSystem::stopInternal() {
    preview = -1;
    showCopy(false);
}

float WalkthroughSystem::playbackTime() {
    if (!isPlaying() || !recordingCompressed) return 0;
    // With speed 1, a start at 100, a duration of 3 and the clock at 107.5, this gives 1.5.
    return repeat((Time::now() - preview) * replaySpeed, recordingCompressed->duration);
}

void WalkthroughSystem::update(SceneObject* cameraTransform, const WalkthroughInput& /*input*/) {
    LevelHost& host = LevelHost::get();
    // Taken before the idle check, because `stop` has already made playback idle and its signal
    // would otherwise not reach the host.
    const Signal pending = std::exchange(signal, Signal::None);
    if (pending == Signal::Play) host.hintStarted();
    if (pending == Signal::Stop) host.hintEnded();
    if (!isPlaying() || !recordingCompressed) return;

    const RecordingCompressed& recording = *recordingCompressed;
    const float time = playbackTime();
    // A null reference is skipped but keeps its index, so the other objects stay on their own
    // tracks.
    for (std::size_t i = 0; i < playbackObjects.size(); ++i)
        if (playbackObjects[i]) poseFromRecording(playbackObjects[i]->object(), recording.data[i], time);
    poseCameraFromRecording(*cameraTransform, recording.camera, time);
    showFingerAndItems(host, recording, time);
    showSpell(host, recording, time);
}

std::uint16_t WalkthroughSystem::timestampToUShort(float seconds) {
    // Steps of 1/256 second: 1.5 becomes 384, and times beyond about 255.996 stay at 65535.
    return static_cast<std::uint16_t>(std::clamp(seconds * 256, 0.0f, 65535.0f));
}

std::int16_t WalkthroughSystem::animateToToShort(float value) {
    // Steps of 1/128: -0.5 becomes -64, and values outside -256 to about 255.99 are clamped.
    return static_cast<std::int16_t>(std::clamp(value * 128, -32768.0f, 32767.0f));
}

std::uint8_t WalkthroughSystem::currentToByte(float current) {
    // 0.5 becomes 127, which reads back as about 0.498.
    return static_cast<std::uint8_t>(clamp01(current) * 255);
}

std::uint64_t WalkthroughSystem::itemArrayToUlong(std::span<const Ref<Element>> inventory) {
    // Each id is stored plus 1, so that a zero byte means an empty slot. Slot 0 is the lowest
    // byte: ids 4, none, 2 give bytes 5, 0, 3, or 0x030005. Items beyond the eighth are dropped.
    if (inventory.size() > PACKED_SLOTS) Log::error("We don't support walkthroughs for more than 8 items currently!");
    std::uint64_t items = 0;
    for (std::size_t slot = 0; slot < std::min(inventory.size(), PACKED_SLOTS); ++slot)
        if (inventory[slot]) items |= std::uint64_t{static_cast<std::uint8_t>(inventory[slot]->itemId + 1)} << 8 * slot;
    return items;
}

std::array<int, 6> WalkthroughSystem::ulongToItemArray(std::uint64_t items) {
    std::array<int, 6> ids;
    // The cast keeps the slot's byte alone; 0x030005 gives back 4, -1, 2 and then -1.
    for (std::size_t slot = 0; slot < ids.size(); ++slot) ids[slot] = static_cast<std::uint8_t>(items >> 8 * slot) - 1;
    return ids;
}

}  // namespace hx
