#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/DrawnClues.h"

namespace hx::wrongClues {

/// A clue that a solution was shown while it worked a puzzle: the object that bears it and its place among that
/// object's clues.
struct Read {
    int puzzle = -1;
    std::string path;
    size_t index = 0;
    std::string kind, value;

    bool operator==(const Read& other) const { return path == other.path && index == other.index; }
};

/// Whether the clues that solutions are shown are noted, and those noted since.
void note(bool on);
const std::vector<Read>& noted();

/// The clue drawn with another value, as a careless author would draw it, from now on; nothing draws all as built.
void drawWrong(std::optional<Read> clue);
/// The number of the puzzle that the solution is working, or -1.
int& puzzleAtHand();

/// What a solution sees of the clue of the object at that path: its value, or the wrong one. Notes that it was seen.
std::string shown(const std::string& path, size_t index, const DrawnClues::Clue& clue);

/// The value changed as a careless author would change it: to the next other value that the scene draws of the same
/// kind, or where there is none, and for a row of numbers (a wall's two cells), its last number by one.
std::string changed(const Read& clue, const DrawnClues& scene);

}  // namespace hx::wrongClues
