/*
 * Turns tapped cards, remembers up to two of them, and compares them when the second has finished
 * opening. Both slots are freed at that point, so the next pair can begin.
 */
#include "levels/cage/puzzles/MemoryPuzzle.h"

#include <utility>

#include "framework/LevelBase.h"

namespace hx::Puzzles {

void MemoryPuzzle::process() {
    if (!enabled || solved) return;
    turnTappedCard();
    if (secondFlipedIndex != none) {
        const Element* second = elements[secondFlipedIndex];
        if (LevelBase::hasEnded(second) && LevelBase::isAtEnd(second)) compareCards();
    }
    solved = std::ranges::all_of(pairs, [](int pair) { return pair == none; });
}

void MemoryPuzzle::turnTappedCard() {
    // The loop ends once a second card is chosen, so a third tap is ignored until the comparison.
    for (int i = 0; i < std::ssize(elements) && secondFlipedIndex == none; ++i) {
        Element* card = elements[i];
        // Cards of an open pair are no longer at their start, so they cannot be picked again.
        if (!LevelBase::pressed(card) || !LevelBase::isAtStart(card) || card->animating) continue;
        LevelBase::play(card);
        (firstFlipedIndex == none ? firstFlipedIndex : secondFlipedIndex) = i;
    }
}

void MemoryPuzzle::compareCards() {
    const int first = std::exchange(firstFlipedIndex, none);
    const int second = std::exchange(secondFlipedIndex, none);
    if (pairs[first] == pairs[second]) {
        pairs[first] = pairs[second] = none;
        return;
    }
    for (const int card : {first, second}) LevelBase::play(elements[card], {.target = 0});
}

}  // namespace hx::Puzzles
