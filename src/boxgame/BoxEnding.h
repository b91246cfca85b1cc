#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace hx {

struct Element;
class SceneObject;

/// The crank and the two endings: the usual one, and the epilogue of the campaign's last unfinished box.
struct BoxEnding {
    static inline bool handleColliderAdded = false;
    static inline bool endingStarted = false;
    /// When the usual ending started, and when it finished the level; 0 while nothing waits on them.
    static inline float loadNextLevelTime = 0;
    static inline float playWhineSoundTime = 0;

    /// When the epilogue started, or 0.
    static inline float lastLevelEndingTime = 0;
    /// 0 quiet, 1 rattling, 2 the clown is out, 3 the level is finished.
    static inline int lastLevelEndingPhase = 0;
    static inline Ref<SceneObject> lastLevelEndingClown;
    static inline Vec3 lastLevelEndingClownStartPos{};
    static inline Vec3 lastLevelEndingClownStartScale{};

    /// Lets the player wind the crank and starts the ending at its end. Call it on every event while the crank is out.
    static void HandleUpdate(Element* handle, Element* handleFill, Element* camOverview, Element* top,
                             Element* camHandle);
    /// Starts the ending, once a level.
    static void EndingPlay(Element* camOverview, Element* top);
    /// For a level that plays an ending of its own.
    static void OnEndingFinished();

    static void EndingInit();
    static void CheckLoadNextLevelInit();
    static void CheckLoadNextLevelUpdate(Element* top);
    static void EpilogueUpdate(Element* top);
};

}  // namespace hx
