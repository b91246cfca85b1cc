/*
 * Judges codes, either from symbols entered over time or from where parts rest. The tap, arrival
 * and dial methods turn what happened in an event into a symbol and pass it to `enter`, which
 * alone decides the verdict; `restingOrder` keeps no entries and reads the parts afresh.
 */
#include "levels/cage/frame/CodeEntry.h"

#include "engine/core/Log.h"

namespace hx {

CodeEntry::CodeEntry(Setup given) : setup(std::move(given)) {
    if (setup.code.empty()) Log::error("A code wants a symbol at least");
}

CodeEntry::Verdict CodeEntry::enter(int symbol) {
    if (done || setup.code.empty()) return Verdict::None;
    entries.push_back(symbol);
    if (setup.judgedWhole) {
        if (entered() < length()) return Verdict::Kept;
        // Clears the entries on success too, so `entered` is 0 after a complete code here, whereas
        // symbol by symbol it stays at the full length.
        done = std::ranges::equal(entries, setup.code);
        entries.clear();
        return done ? Verdict::Complete : Verdict::Wrong;
    }
    // The symbol is already stored, so its rank is the size less one. With the code {2, 0, 1},
    // entering 2 and then 2 is wrong, and the second 2 does not count as a new beginning.
    if (symbol != setup.code[entries.size() - 1]) {
        entries.clear();
        return Verdict::Wrong;
    }
    if (entered() < length()) return Verdict::Right;
    done = true;
    return Verdict::Complete;
}

CodeEntry::Verdict CodeEntry::pressOf(const ElementList& parts) {
    Verdict verdict = Verdict::None;
    for (int part = 0; part < std::ssize(parts); ++part) {
        if (LevelBase::pressed(parts[part])) verdict = enter(part);
    }
    return verdict;
}

CodeEntry::Verdict CodeEntry::arrivalOf(const ElementList& parts) {
    Verdict verdict = Verdict::None;
    for (int part = 0; part < std::ssize(parts); ++part) {
        // A play back to the start ends as well, so the position must be checked too.
        if (LevelBase::hasEnded(parts[part]) && LevelBase::isAtEnd(parts[part])) verdict = enter(part);
    }
    return verdict;
}

// The turn also answers true while the finger lies on the pivot, in the middle of a drag: only the drag's end counts.
CodeEntry::Verdict CodeEntry::turnDial(Element* dial, const RotateAboveOptions& options) {
    // The turn stands first in the condition because it has to run in every event, not just when
    // the drag ends.
    const bool letGo =
        LevelBase::rotateAbove(dial, options) && LevelBase::currentEventType == InteractionEvent::DragEnd;
    return letGo ? enter(LevelBase::getHotspot(dial)) : Verdict::None;
}

Order restingOrder(const ElementList& parts, std::span<const int> order) {
    int counter = 0;
    for (int rank = 0; rank < std::ssize(order); ++rank) {
        const Element* part = parts[order[rank]];
        if (part->focused || !LevelBase::isAtEnd(part)) continue;
        // Counts the parts at their end and compares with the rank. For the order {2, 0, 1} with
        // parts 2 and 1 at their end, part 1 has rank 2 but the count is 1, so it is out of order.
        if (counter++ != rank) return Order::Wrong;
    }
    return counter == std::ssize(order) ? Order::Complete : Order::Unfinished;
}

}  // namespace hx
