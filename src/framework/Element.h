#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/SaveTypes.h"
#include "network/NetRecords.h"

namespace hx {

class SceneObject;

enum class DragType { Linear = 0, Circular = 1 };
enum class HotspotType { None = 0, RepeatUniform = 1, ClampUniform = 2 };
enum class AnimationState { Stopped = 0, Playing = 1, Finished = 2 };
enum class DragRotateMode { None = 0, Facing = 1, Above = 2 };
enum class InteractionLock { None = 0, Interaction = 1, Item = 2, Animation = 3 };

/// Which of two players last moved an element.
enum class Owner { Nobody = 0, You = 1, Somebody = 2 };

/// One bound scene object, as a level sees it. Levels write the wanted state here and the controller brings the object
/// in line with it once a frame. Made by `LevelBase::registerElement`; gone at the next level's set-up.
struct Element : Tracked {
    static inline const std::vector<float> defaultHotspots{0, 1};

    // Identity
    int id = 0;
    int itemId = 0;         ///< Rank among the level's items, whose local names start with "item".
    std::string name;       ///< Path under the puzzle root.
    std::string localName;  ///< Last part of the path, and the name of the timeline.
    Ref<SceneObject> gameObject;

    // Touch
    Ref<Element> area;     ///< A touch on this other element counts as one on this element.
    bool focused = false;  ///< The present press began here.
    bool hit = false;      ///< The pointer is, or was last, over this element.
    bool visible = true;
    bool usable = true;
    bool controlsOwnVisibility = false;  ///< The controller does not apply `visible` to the object.
    GameMode availableInMode = GameMode::Any;
    Ref<Element> take;  ///< An item that a tap on this element takes.

    // Pose
    float current = 0;  ///< Position in the clip, 0 to 1.
    int animationClip = 0;
    int timelineIndex = -1;  ///< -1 for an element that is never posed.
    float currentPastFrame = 0;
    int animClipPastFrame = 0;
    Vec3 originalLocalPosition{0};
    Quat originalLocalRotation{1, 0, 0, 0};
    Vec3 originalLocalScale{1};

    // Hotspots: the values of `current` at which the element rests
    std::vector<float> hotspots = defaultHotspots;
    bool circular = false;       ///< `current` wraps, and moves go the short way round.
    float hotspotSnapSpeed = 0;  ///< Per second, toward the nearest hotspot while left alone.
    int cachedHotspot = 0;
    float cachedHotspotCurrent = 0;
    int cachedHotspotAnimClip = 0;

    // The running play animation
    bool animating = false;
    float animSpeed = 0;
    float animDelay = 0;
    int animTargetHotspot = 0;

    // Material values that follow `current`
    Color originalEmissionColor{0, 0, 0, 0};
    float animateMaterialTo = -1;  ///< Emission factor at `current` 1; negative is off.
    bool animateDissolve = false;
    bool animateSpellHintFade = false;
    float animateFadeDefaultMaxOpacity = 0;
    float animateFadeDefaultMinOpacity = 0;

    // Dragging and vibration
    DragRotateMode dragRotateMode = DragRotateMode::None;
    bool vibrate = false;
    int vibrationHotspotOverride = 0;  ///< Ticks per turn; -1 ticks whenever the nearest hotspot changes.
    float worldSpaceVibrateCumulativeDistanceTraveled = 0;

    // Flight of a collected gem
    Ref<Element> flyTarget;
    Ref<Element> flyCageElement;  ///< The flight keeps clear of this element's vertical axis.
    Vec3 flyVelocity{0};
    Quat flyRotationVelocity{0, 0, 0, 0};

    // Two players
    NetElement networkElement;
    Owner owner = Owner::Nobody;
    float claimLost = -1;  ///< Seconds for which the partner still holds the element; negative when free.
    bool dontSync = false;
    std::uint32_t networkTick = 0;
    float previousCurrent = 0;

    // State of the older operations (see framework/older)
    float commited = 0;  ///< `current` at the end of the last drag.
    int commitedHotspot = 0;
    float hotspotsLength = 0;
    int hotspotCount = 0;
    HotspotType hotspotType = HotspotType::None;
    AnimationState animationState = AnimationState::Stopped;
    int animationClipCount = 0;
    float animationSpeed = 1;
    Ref<Element> animationParent;
    int animateToHotspot = -1;
    int vibrationHotspotCount = -1;
    Vec3 rotationAxis{0};

    // Read by no operation
    int currentHotspot = 0;
    DragType dragType = DragType::Linear;
    int tamberlyVersion = 0;
    Vec3 hideLocalVector{0};
    Vec3 dragFacingPointerPosLastFrame{0};
    Vec3 dragFromToDragStartOffset{0};
};

using ElementList = std::vector<Ref<Element>>;

/// The first place of an element in a list, or -1.
inline int indexOf(std::span<const Ref<Element>> list, const Element* element) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == element) return static_cast<int>(i);
    return -1;
}

inline bool contains(std::span<const Ref<Element>> list, const Element* element) {
    return indexOf(list, element) >= 0;
}

}  // namespace hx
