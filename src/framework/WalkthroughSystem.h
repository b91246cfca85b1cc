#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/Element.h"
#include "framework/FingerState.h"
#include "framework/GestureType.h"
#include "framework/SceneComponents.h"
#include "framework/walkthrough/HintBundle.h"
#include "framework/walkthrough/Recording.h"

namespace hx {

/// What the player is doing in a frame. Playback reads none of it; it is what a recording holds beside the poses.
struct WalkthroughInput {
    std::span<const Ref<Element>> inventory = {};
    int selectedItemId = -1;
    FingerState fingerState = FingerState::None;
    Vec2 fingerScreenSpace{0};
    bool guiConsumesEvents = false;
    GestureType spellCastStart = GestureType::None;
    bool spellScreenActive = false;
};

/// Replays a recorded solution as a hint, in a loop, on a copy of the puzzle that stands in for the real one meanwhile.
class WalkthroughSystem {
public:
    using RecordingCompressed = hx::RecordingCompressed;

    /// What the controller is to be told at the next update.
    enum class Signal { None = 0, Play = 1, Stop = 2 };

    static constexpr int SAMPLES_PER_SECOND = 30;
    static constexpr float SAMPLE_RATE = 1.0f / SAMPLES_PER_SECOND;

    static inline std::optional<RecordingCompressed> recordingCompressed;
    static inline float replaySpeed = 1;
    static inline float preview = 0;  ///< When playback began; not above 0 while idle.
    static inline Ref<LevelContainer> levelContainer;
    static inline Ref<SceneObject> hiddenClone;
    static inline std::vector<Ref<LevelObjectId>> playbackObjects;  ///< Under the copy, in hierarchy order.
    static inline std::optional<HintBundle> hintsAssets;
    static inline Signal signal = Signal::None;
    /// How many puzzles of the level have hints, numbered from 0: as the frame that called `init` counts them.
    static inline int puzzleCount = 0;

    /// Takes the real puzzle's container and its inactive copy, and opens the level's bundle if it has one.
    static void init(LevelContainer* containerObject, SceneObject* hiddenCloneObject);
    /// Makes the inactive copy of a puzzle root that `init` takes, beside the root in the scene.
    static SceneObject* copyPuzzle(SceneObject& root);
    /// Forgets the last scene's bundle and recording, and a hint that was still running when it ended.
    static void destroy();

    /// Loads the running level's recording of a puzzle; `level` is not used. A failure is logged and leaves none.
    static void loadWalkthrough(int level, std::string_view quest);

    /// Starts nothing, and answers false, without a recording that fits the puzzle.
    static bool play();
    static void stop();
    static void stopInternal();
    static bool isPlaying() { return preview > 0; }
    /// Seconds into the recording.
    static float playbackTime();

    /// Once a frame, after the controller has placed the camera. Shows what the recording holds through `LevelHost`.
    static void update(SceneObject* cameraTransform, const WalkthroughInput& input = {});
    static void gui(float /*fieldOfView*/) {}

    // Packing truncates.
    static std::uint16_t timestampToUShort(float seconds);
    static float timestampFromUShort(std::uint16_t value) { return value / 256.0f; }
    static std::int16_t animateToToShort(float value);
    static float animateToFromShort(std::int16_t value) { return value / 128.0f; }
    static std::uint8_t currentToByte(float current);
    static float currentFromByte(std::uint8_t value) { return value / 255.0f; }
    static std::uint64_t itemArrayToUlong(std::span<const Ref<Element>> inventory);
    /// The item id in each slot, or -1.
    static std::array<int, 6> ulongToItemArray(std::uint64_t items);
};

}  // namespace hx
