#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/Element.h"

namespace hx {

class SceneObject;

/// Marks, on this device, each part that the other player's finger moves while it moves: beside it, facing the
/// device, the other phone on the orange panel of the crank's card. Parts that this player has moved, and parts that
/// move by the box's rules, get none. Only what this device draws: nothing of it is sent.
class PartnerTouchMarks {
public:
    /// The parts that a finger can take, under `holder`, whose scale the marks take.
    void init(SceneObject* holder);
    /// One frame: marks what the partner's reports moved since the last one, and lets go of the rest.
    void update(float dt);

private:
    struct Watched {
        Ref<Element> element;
        Ref<SceneObject> touched;  ///< Where the finger takes it.
        float current;
        Vec3 place;  ///< In the holder's space: a part that moves off its clip, as a dragged token does.
        float shown = 0;
        bool touchedHere = false;  ///< This player's finger has been on it in this play.
        Ref<SceneObject> mark;
    };

    Vec3 placeOf(const Watched& watched) const;

    Ref<SceneObject> holder;
    std::vector<Watched> watched;
};

}  // namespace hx
