#pragma once

#include <span>
#include <vector>

#include "framework/LevelBase.h"

namespace hx {

/// A code that the player enters one symbol at a time: the rank of a button, a lever or a light, or the stop at
/// which a dial is let go. What each answer shows, and what a wrong one sends back, is the level's.
class CodeEntry {
public:
    struct Setup {
        std::vector<int> code;
        /// Entries are kept until there are as many as the code, and then judged together; else each is judged at once.
        bool judgedWhole = false;
    };

    enum class Verdict {
        None,      ///< Nothing was entered, or the code was complete already.
        Kept,      ///< An entry that waits to be judged with the others.
        Right,     ///< The next symbol of the code.
        Wrong,     ///< The entries are forgotten; the code starts again from its first symbol.
        Complete,  ///< The last symbol, or the whole code at once. Later entries are refused.
    };

    explicit CodeEntry(Setup setup);

    Verdict enter(int symbol);
    /// Forgets the entries, as a wrong one does, without a verdict.
    void restart() { entries.clear(); }

    /// Part i enters i when it is tapped.
    Verdict pressOf(const ElementList& parts);
    /// Part i enters i when its play arrives at its end.
    Verdict arrivalOf(const ElementList& parts);
    /// Turns the dial under the finger; when the finger lets go, the dial's nearest stop is entered.
    Verdict turnDial(Element* dial, const RotateAboveOptions& options = {.speed = -1});

    int entered() const { return static_cast<int>(entries.size()); }
    bool complete() const { return done; }
    int length() const { return static_cast<int>(setup.code.size()); }

private:
    Setup setup;
    std::vector<int> entries;
    bool done = false;
};

/// Parts that are pulled or pressed to their end and stay there, judged from where they rest: whether those at their
/// end are the first few of the order, all of it, or out of order. A held part is not counted.
enum class Order { Unfinished, Wrong, Complete };
Order restingOrder(const ElementList& parts, std::span<const int> order);

}  // namespace hx
