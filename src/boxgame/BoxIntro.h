#pragma once

#include "engine/core/Ref.h"

namespace hx {

struct Element;
class SceneObject;

/// The box's arrival: hands push it up through the table.
struct BoxIntro {
    static inline bool handsIntroDone = false;
    /// When the intro started; 0 before that and after the box has landed.
    static inline float handsIntroTime = 0;
    /// Hides what is under the table until the hands are gone.
    static inline Ref<SceneObject> mask;

    static void HandsInit();
    static void HandsUpdate(Element* box);
};

}  // namespace hx
