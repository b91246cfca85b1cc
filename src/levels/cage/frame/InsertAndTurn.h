#pragma once

#include "framework/LevelBase.h"

namespace hx {

/// A key, handle or knob that is put into its socket and then turned. A key let go past the limit finishes its turn by
/// itself, with what follows it, and is spent; a dial keeps turning between its stops, which the level reads.
class InsertAndTurn {
public:
    enum class Insert {
        Shown,  ///< The placed part appears, ready to turn.
        Part,   ///< The play of another part, `inserting`, sets it in; it can be turned once that has ended.
        Clips,  ///< The placed part's clip 0 sets it in, and its clip 1 is the turn.
    };

    enum class Turn {
        Above,  ///< Circled by the finger.
        Right,  ///< About its right axis, circled or rolled as the view suits.
        Up,     ///< About its up axis, in the same way.
    };

    struct Setup {
        Ref<Element> item;
        Ref<Element> place;   ///< Where the item is let go; it is spent then.
        Ref<Element> placed;  ///< The item's likeness in the socket, which the finger turns.
        Insert insert = Insert::Shown;
        Ref<Element> inserting = {};
        ElementList followers = {};  ///< Take the turn of the placed part.
        Turn turn = Turn::Above;
        float speed = -1;  ///< Turns for each of the finger; about an axis, -1 turns it the other way.
        float limit = 0.5f;
        int stops = 0;  ///< Of a dial, round the circle, to which it snaps; none for a key.
    };

    /// The placed part is hidden and unusable until the item comes.
    explicit InsertAndTurn(Setup setup);

    /// True in the event in which the finger lets a key go past the limit.
    bool process();

    /// The part is in and free to turn.
    bool turning() const;

    const Setup setup;

private:
    void beginTurn();
    bool turn();
};

}  // namespace hx
