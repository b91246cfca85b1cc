#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/LevelBase.h"

namespace hx {

namespace ui {
class Text;
}

/// The cages' ending: the player's dragon flies on among flocks of dragons and phoenixes while story texts fade in and
/// out; the camera turns now and then to look at a creature. After the fifth text the picture goes black and the level
/// finishes. It binds nothing, and finds its objects by name.
class Level501 : public LevelBase {
public:
    enum class CanvasState { StayAt0, FadeIn, StayAt1, FadeOut };

    /// Seconds of level time before the first text fades in.
    static constexpr float TEXT_START_TIME = 12;

    static void init();
    static void processEvent(InteractionEvent type);
    static void processTexts();
    static void processBirdsMoving();
    static void processCameraLooking();

    /// Counted on Update events while no menu is open.
    static inline float levelTime = 0;
    /// -1 while the camera looks at nothing, else the seconds of the present look.
    static inline float timeToLookAtObject = -1;
    /// Of "secretText" followed by it, 1 to 7.
    static inline int currentText = 1;
    /// How many of the texts "secretTextExtra" have shown, 0 to 4.
    static inline int currentExtraText = 0;
    static inline CanvasState state = CanvasState::StayAt0;
    /// In the phase that waits: the pause before a text, or the time it stays.
    static inline float timeTextStaying = 0;

private:
    static void nextText();
    static void startEndDragons();
    static void turnCameraTowards(Quat rotation);
    static void lookAt(const SceneObject& target);
    static void setText(const std::string& key);
    static std::vector<Ref<SceneObject>> childrenOf(std::string_view name);

    static inline Quat originalCameraRotation{};
    static inline Ref<SceneObject> playerDragon;
    static inline std::vector<Ref<SceneObject>> firstDragons;
    static inline std::vector<Ref<SceneObject>> overheadPhoenix;
    static inline std::vector<Ref<SceneObject>> endFlyingDragons;
    static inline std::array<float, 3> firstDragonsSpeed{};
    static inline std::array<float, 4> phoenixSpeed{};
    static inline Ref<ui::Text> text;
};

}  // namespace hx
