/*
 * Keeps a looped noise running for a dragged element while its recent reports add up to enough
 * motion. `syncToDraggedSoundElements` files each report in the element's ring and stamps the
 * record with the frame; `updateDraggedSoundElements` then starts, stops or drops the loop. The
 * update must follow the reports of the same frame, because a record without the current stamp
 * counts as released.
 */
#include "framework/level/DragSounds.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hx {

namespace {

using SoundElement = DragSounds::SoundElement;
template <class Sample>
using History = DragSounds::History<Sample>;

/// A part this close to an end of its travel rests against the stop.
constexpr float LOWER_STOP = 0.01f;
constexpr float UPPER_STOP = 0.99f;
constexpr float POSITION_WEIGHT = 100;

float motionBetween(float from, float to) {
    return std::abs(to - from);
}

float motionBetween(Vec3 from, Vec3 to) {
    // This is the squared length times 100, so small steps count for less: one step of 0.1 gives
    // 1, but ten steps of 0.01 give only 0.1 together.
    return dot(to - from, to - from) * POSITION_WEIGHT;
}

template <class Sample>
bool hasMoved(const History<Sample>& history) {
    // Finds the oldest sample. With 5 samples and the pointer at 5 that is slot 0; in a full ring
    // it is the slot to be overwritten next. Adding the ring size keeps the remainder from going
    // negative.
    int index = (history.pointer - history.samples + DragSounds::MAX_SAMPLE_COUNT) % DragSounds::MAX_SAMPLE_COUNT;
    float motion = 0;
    // The steps are summed, so moving back and forth counts although it ends where it began. A
    // single sample has no pair and therefore no motion.
    for (int pairs = history.samples - 1; pairs > 0; --pairs) {
        const int next = DragSounds::incrementPointer(index);
        motion += motionBetween(history.values[index], history.values[next]);
        index = next;
    }
    return motion > history.requiredDiff;
}

template <class Sample>
void report(const Element* element, std::optional<History<Sample>> SoundElement::*kind, Sample sample, float diff) {
    SoundElement* const record = DragSounds::getOrCreateSoundElement(element);
    if (!record) return;
    auto& history = record->*kind;
    if (!history) history = History<Sample>{.requiredDiff = diff};
    record->lastFrameActive = Time::frameCount;
    DragSounds::addCurrentSample(*history, sample);
}

}  // namespace

void DragSounds::syncToDraggedSoundElements(Element* element, float current, float diff) {
    report(element, &SoundElement::floatHistory, current, diff);
}

void DragSounds::syncToDraggedSoundElements(Element* element, Vec3 current, float diff) {
    report(element, &SoundElement::vec3History, current, diff);
}

// The pointer leads into the vector, so it must not be kept once another record is added or
// erased.
SoundElement* DragSounds::getOrCreateSoundElement(const Element* element) {
    auto* const tag = element->gameObject->get<AudioTag>();
    if (!tag || tag->drag.empty()) return nullptr;
    const auto found = std::ranges::find(draggedSoundElements, element->id, &SoundElement::elementId);
    if (found != draggedSoundElements.end()) return &*found;
    return &draggedSoundElements.emplace_back(SoundElement{.elementId = element->id, .tag = tag});
}

bool DragSounds::hasCurrentChanged(const SoundElement& soundElement) {
    if (soundElement.vec3History) return hasMoved(*soundElement.vec3History);
    if (!soundElement.floatHistory) return false;
    const FloatHistory& history = *soundElement.floatHistory;
    // The pointer names the next free slot, so the newest sample lies one before it. There is at
    // least one, as `report` creates a history and fills it in the same call.
    const float last = history.values[decrementPointer(history.pointer)];
    return last > LOWER_STOP && last < UPPER_STOP && hasMoved(history);
}

void DragSounds::updateDraggedSoundElements() {
    // Goes backwards because erasing shifts only the later records, which have been handled by
    // then.
    for (auto i = std::ssize(draggedSoundElements) - 1; i >= 0; --i) {
        SoundElement& record = draggedSoundElements[i];
        const bool reported = record.lastFrameActive == Time::frameCount && record.tag;
        const bool moving = reported && hasCurrentChanged(record);
        const bool playing = record.soundId != Audio::INVALID_SOUND_ID;
        if (moving && !playing) {
            record.soundId = Audio::playRandomSound(record.tag->drag, {.loop = true, .group = record.tag->mixerGroup});
        } else if (!moving && playing) {
            // An unreported record is never moving, so its loop stops here before the erase below
            // discards the sound id.
            Audio::stopSound(std::exchange(record.soundId, Audio::INVALID_SOUND_ID));
        }
        if (!reported) draggedSoundElements.erase(draggedSoundElements.begin() + i);
    }
}

}  // namespace hx
