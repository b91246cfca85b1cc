/*
 * Keeps in `held` the rank of the item in each slot, or -1, and moves pieces, items and usability
 * along with it. place and takeBack are the two that change `held` after it is set up, and each
 * leaves piece and slot in the matching state. process answers after the first change, so an event
 * alters one slot at most and an item just placed is not taken back by the same tap.
 */
#include "levels/cage/frame/PlaceSlots.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace hx {

PlaceSlots::PlaceSlots(Setup given) : setup(std::move(given)), held(setup.slots.size(), -1) {
    if (setup.pieces.size() != setup.items.size()) Log::error("Slots want a piece for each of their items");
    if (!setup.anchors.empty() && setup.anchors.size() != setup.slots.size())
        Log::error("Slots want an anchor for each slot, or none");
    for (Element* piece : setup.pieces) {
        piece->usable = !setup.tapSlot;
        LevelBase::setVisible(piece, false, false);
    }
    // Comes after the loop that hides the pieces, which would otherwise hide these again.
    for (int slot = 0; slot < std::ssize(setup.start); ++slot) {
        if (setup.start[slot] >= 0) place(slot, setup.start[slot], false);
    }
}

int PlaceSlots::slotOf(int item) const {
    const auto slot = std::ranges::find(held, item);
    return slot == held.end() ? -1 : static_cast<int>(slot - held.begin());
}

// With no slots at all this is true.
bool PlaceSlots::isFull() const {
    return std::ranges::none_of(held, [](int item) { return item < 0; });
}

void PlaceSlots::place(int slot, int item, bool sound) {
    // Anchors that do not match the slots in number are passed over, so the index cannot run past
    // their end.
    Element* anchor = setup.anchors.size() == setup.slots.size() ? setup.anchors[slot].get() : setup.slots[slot].get();
    SceneObject& piece = *setup.pieces[item]->gameObject;
    // The piece becomes the anchor's child at its origin, unrotated, and so rides with it; where
    // it lay before does not matter.
    piece.setParent(anchor->gameObject.get(), Keep::LocalPose);
    piece.setLocalPosition(Vec3(0));
    piece.setLocalRotation(euler(0, 0, 0));
    LevelBase::setVisible(setup.pieces[item], true, sound);
    if (!setup.tapSlot) setup.slots[slot]->usable = false;
    held[slot] = item;
}

// A piece is hidden by the take; a slot that took the tap is shown again.
bool PlaceSlots::takeBack(int slot, bool tapped) {
    const int item = held[slot];
    Element* piece = setup.pieces[item];
    Element* target = setup.tapSlot ? setup.slots[slot].get() : piece;
    // process takes on a tap; returnAll takes without one.
    const bool taken =
        tapped ? LevelBase::checkTakeItem(target, setup.items[item]) : LevelBase::takeItem(target, setup.items[item]);
    // A refused take leaves `held`, the piece and the slot as they were, so it can be tried again.
    if (!taken) return false;
    if (setup.tapSlot) {
        LevelBase::setVisible(target, true);
        LevelBase::setVisible(piece, false);
    } else {
        setup.slots[slot]->usable = true;
    }
    held[slot] = -1;
    return true;
}

int PlaceSlots::process() {
    for (int slot = 0; slot < std::ssize(held); ++slot) {
        if (held[slot] >= 0) {
            if (takeBack(slot, true)) return slot;
            continue;
        }
        // Only ranks that have both an item and a piece are tried, since place indexes the pieces
        // by the item's rank.
        for (int item = 0; item < std::min(std::ssize(setup.items), std::ssize(setup.pieces)); ++item) {
            if (!LevelBase::checkItemPlaced(setup.items[item], setup.slots[slot])) continue;
            place(slot, item);
            return slot;
        }
    }
    return -1;
}

bool PlaceSlots::returnAll() {
    bool all = true;
    for (int slot = 0; slot < std::ssize(held); ++slot) {
        // takeBack stands before `all` so that it still runs after an earlier slot has refused.
        if (held[slot] >= 0) all = takeBack(slot, false) && all;
    }
    return all;
}

}  // namespace hx
