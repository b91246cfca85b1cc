#pragma once

#include "framework/LevelBase.h"

namespace hx {

/// A key, handle or knob that is put into its socket and then turned. Let go past the limit, it finishes its turn by
/// itself, with what follows it, and is spent.
class InsertAndTurn {
public:
    enum class Insert {
        Shown,  ///< The placed part appears, ready to turn.
        Part,   ///< The play of another part, `inserting`, sets it in; it can be turned once that has ended.
        Clips,  ///< The placed part's clip 0 sets it in, and its clip 1 is the turn.
    };

    struct Setup {
        Ref<Element> item;
        Ref<Element> place;   ///< Where the item is let go; it is spent then.
        Ref<Element> placed;  ///< The item's likeness in the socket, which the finger turns.
        Insert insert = Insert::Shown;
        Ref<Element> inserting = {};
        ElementList followers = {};  ///< Take the turn of the placed part.
        float limit = 0.5f;
        float speed = -1;  ///< As for `rotateAbove`.
    };

    /// The placed part is hidden and unusable until the item comes.
    explicit InsertAndTurn(Setup setup);

    /// True in the event in which the finger lets it go past the limit.
    bool process();

    bool inserted() const { return setup.placed->visible; }
    /// The part is in and free to turn.
    bool turning() const;

    const Setup setup;
};

}  // namespace hx
