#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/Declarations.h"

namespace hx {

/// The objects around the box that its rules tint, switch and move. A scene may lack any of them.
struct BoxStage {
    static inline Ref<SceneObject> BoxMistParent;
    static inline Ref<SceneObject> spotlightAndBeamLight;
    /// A flat beam that turns to the camera.
    static inline Ref<SceneObject> volumetricLightFake;
    static inline Ref<SceneObject> evilShine;
    static inline Ref<SceneObject> evilShineLight;
    /// The lights that fail in a horror event.
    static inline std::vector<Ref<SceneObject>> sanityLights;

    static inline Ref<ui::Text> sanityTextL1;
    static inline Ref<ui::Text> sanityTextL2;
    static inline Ref<ui::Text> sanityTextR1;
    static inline Ref<ui::Text> sanityTextR2;
    static inline Ref<ui::Image> sanityGrunge;
    /// Active while there is dirt to wipe off; the dirt shows where its texture is opaque.
    static inline Ref<ui::Image> sanityGrungeMask;

    /// Looks all of them up by name.
    static void find();

    /// An object from a template, placed relative to the puzzle root and, on a real table, shrunk with it.
    static SceneObject* spawnAtBox(std::string_view templateName);
    /// Shrinks an object, and its distance from the origin, to the size of things on a real table.
    static void shrinkToRealTable(SceneObject& object);

    /// Colours the mist that is yet to rise, or with `atOnce` all of it.
    static void tintMist(Color color, bool atOnce = false);
    static void switchSanityLights(bool on);
    /// Like `SceneObject::setActive`, for an object that may be missing.
    static void show(SceneObject* object, bool shown);
};

}  // namespace hx
