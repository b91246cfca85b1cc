#pragma once

#include "framework/LevelBase.h"

namespace hx {

/// A part that spells send one way and back, as often as the player likes: ice that Fire melts and Freeze forms
/// again, or a press that Force sets going. Only the spell for the part's present end is heard, and none while it
/// moves, so Fire on melted ice or Freeze on solid ice does nothing.
class SpellToggle {
public:
    struct Setup {
        Ref<Element> wand;
        Ref<Element> target;  ///< Where the wand is let go.
        /// At its start (ice) it takes `forward`; at its end (melted) `back`.
        Ref<Element> part;
        /// None for a part that only goes back (ice that a Freeze forms, once), or only forward.
        GestureType forward = GestureType::Fire;
        GestureType back = GestureType::Freeze;
        /// Its particles play when the part is sent forward.
        Ref<Element> effect = {};
        /// The effect is also shown when the part is sent forward, and hidden when it is sent back.
        bool showsEffect = true;
        /// Hidden once the first spell has worked.
        Ref<Element> hint = {};
        float speed = 1;
        /// The part plays back to its start by itself once it has arrived, ready for the next spell (a press).
        bool returns = false;
        /// The target is spent by the first spell that works.
        bool once = false;
    };

    enum class Cast { None, Forward, Back };

    explicit SpellToggle(Setup setup) : setup(std::move(setup)) {}

    /// Runs on every event while the target may be cast at. Answers the spell that worked in this event.
    Cast process() const;
    /// Resting at its start, not moving: ice that is solid, a press that is ready.
    bool atStart() const;
    /// Resting at its end, not moving: ice that has melted.
    bool atEnd() const;

    const Setup& parts() const { return setup; }

private:
    void send(bool forward) const;

    Setup setup;
};

}  // namespace hx
