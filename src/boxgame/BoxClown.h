#pragma once

#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "framework/Element.h"

namespace hx {

class Animator;
class SceneObject;

/// The clown: he laughs inside the box, and jumps out when a level takes too long.
struct BoxClown {
    /// The length of a jump in seconds.
    static constexpr float CLOWN_ANIMATION_DURATION = 5.3f;

    /// The templates of the three clowns, one for every two packs.
    static constexpr std::array<std::string_view, 3> clownPrefabs{"clown0", "clown1", "clown2"};

    static inline Ref<SceneObject> clown;
    static inline Ref<Animator> clownAnimator;
    /// When the running jump started, or 0.
    static inline float clownPlayTime = 0;
    /// Seconds left until the next jump.
    static inline float clownPlayTimer = 0;
    /// This level's limit in minutes.
    static inline int currentClownTimer = 0;
    /// The close-up that the jump interrupted.
    static inline Ref<Element> clownOldZoomCamera;
    static inline Ref<SceneObject> evilShineParticles;
    static inline Ref<SceneObject> evilShineLight;
    static inline float clownLaughingTimer = 0;

    static void ClownInit();
    static void ClownUpdate(Element* camOverview, Element* top);
    static void ClownPlay(Element* camOverview, Element* top);
    static Routine ClownPlayScreenShakeIE();

    static void ClownLightingInit();
    static void ClownLightingToggle(bool isActive);

    static void ClownLaughingInit();
    static void ClownLaughingUpdate();

    /// Gives the HUD back after a jump and returns to the close-up that it interrupted.
    static void OnGameOverContinue();
    /// Starts the level again; two players go back to the menu instead.
    static void OnGameOverRestart();
};

}  // namespace hx
