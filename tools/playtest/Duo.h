#pragma once

#include <string>
#include <utility>
#include <vector>

#include "playtest/Command.h"
#include "playtest/WrongClues.h"

namespace hx::duo {

/// What the first process watches of two games that play a two-player box together, beyond what `playtest duo` does.
struct Watch {
    /// Each game notes the drawn clues that its solution reads, puzzle by puzzle.
    bool noteClues = false;
    /// Once one game has failed, the other is stopped; and after this many seconds of the wall clock both are. 0 waits
    /// for both to end, as `playtest duo` does.
    float deadline = 0;
};

/// What came of it.
struct Played {
    /// Empty when the two won the box together, with equal final states.
    std::string failure;
    /// Of both games together.
    int warnings = 0;
    /// From the start of the two games to the end of the last.
    float seconds = 0;
    /// The clues that each game's solution read, each with the seat of the player who read it: "leader" or "partner".
    std::vector<std::pair<std::string, wrongClues::Read>> reads;
};

/// Plays the box with two games, each in its own process, as `playtest duo` does; the options' network settings hold
/// for both. A clue that `wrongClues::drawWrong` draws wrong is drawn wrong on both games, wherever either sees it.
Played playTogether(const CommandOptions& options, const std::string& scene, const Watch& watch);

}  // namespace hx::duo
