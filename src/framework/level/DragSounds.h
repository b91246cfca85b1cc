#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/Audio.h"
#include "framework/Element.h"

namespace hx {

/// Lets a dragged part make its noise only while it really moves.
struct DragSounds {
    static constexpr int MAX_SAMPLE_COUNT = 30;

    /// A ring of the latest reports.
    template <class Sample>
    struct History {
        std::array<Sample, MAX_SAMPLE_COUNT> values{};
        /// The motion over the whole ring that counts as moving.
        float requiredDiff = 0;
        int samples = 0;
        /// Where the next sample goes.
        int pointer = 0;
    };
    using FloatHistory = History<float>;
    using Vec3History = History<Vec3>;

    /// Lives from an element's first report to the first frame without one.
    struct SoundElement {
        int elementId = 0;
        /// Has the clips and their mixer group.
        Ref<AudioTag> tag{};
        SoundId soundId{};
        int64_t lastFrameActive = 0;
        std::optional<FloatHistory> floatHistory{};
        std::optional<Vec3History> vec3History{};
    };

    static inline std::vector<SoundElement> draggedSoundElements;

    /// Reports a dragged element's value, or position, for this frame. The first report's `diff` holds.
    static void syncToDraggedSoundElements(Element* element, float current, float diff = 0.01f);
    static void syncToDraggedSoundElements(Element* element, Vec3 current, float diff = 0.01f);
    /// Null for an element without drag sounds.
    static SoundElement* getOrCreateSoundElement(const Element* element);
    static bool hasCurrentChanged(const SoundElement& soundElement);
    static void updateDraggedSoundElements();

    static int incrementPointer(int pointer) { return (pointer + 1) % MAX_SAMPLE_COUNT; }
    static int decrementPointer(int pointer) { return (pointer + MAX_SAMPLE_COUNT - 1) % MAX_SAMPLE_COUNT; }

    template <class Sample>
    static void addCurrentSample(History<Sample>& history, Sample sample) {
        history.values[history.pointer] = sample;
        history.pointer = incrementPointer(history.pointer);
        if (history.samples < MAX_SAMPLE_COUNT) ++history.samples;
    }
};

}  // namespace hx
