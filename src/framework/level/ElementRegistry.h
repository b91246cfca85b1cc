#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Element.h"

namespace hx {

/// The elements and zoom areas of the running level.
struct ElementRegistry {
    static constexpr int MAX_ELEMENTS = 1024;
    static constexpr int MAX_ZOOM_AREAS = 128;

    /// The name of each puzzle in hint recordings.
    static inline const std::array<std::string, 11> questNames{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

    static inline Ref<SceneObject> cageGameObject;  ///< The puzzle root.
    static inline ElementList elements;             ///< In the order of registration, which is that of stepping.
    static inline int elementCount = 0;
    static inline ElementList zoomAreas;  ///< Null for a camera that no tap leads to.
    static inline ElementList zoomCameras;
    static inline int zoomAreasCount = 0;
    static inline int itemIdCounter = 0;

    // Reset with the level and read by no operation.
    static inline float time = 0;
    static inline float deltaTime = 0;
    static inline Ref<Element> itemTarget;
    static inline std::vector<Ref<SceneObject>> planeObjects;

    /// Binds the object at the path `name` under the puzzle root, or else `knowTransform` under that name.
    /// Warns and answers null when there is no such object or the table is full.
    static Element* registerElement(std::string_view name, SceneObject* knowTransform = nullptr);

    /// A tap on the area flies to the camera. A camera must be registered, if only with a null area, to be flown to.
    static void registerZoomArea(Element* zoomArea, Element* zoomCamera = nullptr);
    static void changeCameraForZoomArea(Element* zoomArea, Element* zoomCamera);

    /// Showing an element plays its appearance sound.
    static void setVisible(Element* element, bool visible, bool playSound = true);
    static void setArea(Element* element, Element* area) { element->area = area; }

    /// Doubles the element's box collider, if it has one.
    static void expandButtonCollision(Element* button);

    /// The first element named like the object's first child, or like its parent.
    static Element* getFirstChild(const Element* element);
    static Element* getParent(const Element* element);

    /// World position.
    static Vec3 getPosition(const Element* element);
    static void setPosition(Element* element, Vec3 position);

protected:
    static void clearRegistry();
};

}  // namespace hx
