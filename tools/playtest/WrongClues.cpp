/*
 * Stands between the clues that a scene draws and the solution that reads them. One state, shared
 * by the whole process, holds the reads noted so far, the clue to falsify and the puzzle at hand;
 * shown() consults all three on each read. A noted read, given the value that changed() makes for
 * it, can go to drawWrong() to be shown from then on.
 */
#include "playtest/WrongClues.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace hx::wrongClues {
namespace {

struct State {
    bool noting = false;
    std::vector<Read> noted;
    std::optional<Read> wrong;
    int puzzle = -1;
};

State& state() {
    static State instance;
    return instance;
}

std::optional<float> numberIn(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

void note(bool on) {
    state().noting = on;
    // Switching off clears the list too, so copy it from noted() first.
    state().noted.clear();
}

const std::vector<Read>& noted() {
    return state().noted;
}

void drawWrong(std::optional<Read> clue) {
    state().wrong = std::move(clue);
}

int& puzzleAtHand() {
    return state().puzzle;
}

std::string changed(const Read& clue, const DrawnClues& scene) {
    // Another value that the scene draws of the same kind, as an author who took the wrong row would draw it.
    std::set<std::string> others;
    for (const DrawnClues::Object& object : scene.objects) {
        for (const DrawnClues::Clue& each : object.clues) {
            if (each.kind == clue.kind && each.value != clue.value && !each.value.empty()) others.insert(each.value);
        }
    }
    const bool isRow = clue.value.find(' ') != std::string::npos;
    if (!others.empty() && !isRow) {
        // The order is that of text, and wraps: with "3" and "5" as the others, "4" becomes "5"
        // and "7" becomes "3".
        const auto next = others.upper_bound(clue.value);
        return next == others.end() ? *others.begin() : *next;
    }
    // Where it draws no other, a number one more, or the last of a row of them.
    const size_t space = clue.value.rfind(' ');
    const size_t start = space == std::string::npos ? 0 : space + 1;
    // In "3 4" only the 4 changes, to 5; a lone 1.5 becomes 1.75, and a word gets a question mark.
    if (const auto last = numberIn(std::string_view(clue.value).substr(start))) {
        const bool whole = std::floor(*last) == *last;
        return fmt::format("{}{}", clue.value.substr(0, start), whole ? *last + 1 : *last + 0.25f);
    }
    return clue.value + "?";
}

std::string shown(const std::string& path, size_t index, const DrawnClues::Clue& clue) {
    State& s = state();
    const Read read{.puzzle = s.puzzle, .path = path, .index = index, .kind = clue.kind, .value = clue.value};
    // Read's equality leaves out the puzzle, so it is compared here: a clue read for two puzzles
    // is noted for each.
    if (s.noting && s.puzzle >= 0 && std::ranges::find_if(s.noted, [&](const Read& known) {
                                         return known.puzzle == read.puzzle && known == read;
                                     }) == s.noted.end()) {
        s.noted.push_back(read);
    }
    // Path and index alone decide the match, since the wrong value differs from the drawn one.
    return s.wrong && *s.wrong == read ? s.wrong->value : clue.value;
}

}  // namespace hx::wrongClues
