/*
 * Steps a place's symbol on when the tracker arrives there, and compares the symbols with their
 * targets. The visible flags of the symbols are the only record of what a place shows, so kindAt
 * reads them back and show writes them.
 */
#include "levels/box/mechanics/SymbolSteps.h"

namespace hx {

// The count comes from the member targets, which is declared before total; the list in setup has
// been moved from by then.
SymbolSteps::SymbolSteps(Setup setup)
    : kinds(std::move(setup.kinds)),
      targets(std::move(setup.targets)),
      total(setup.total > 0 ? setup.total : static_cast<int>(targets.size())),
      tracker(std::move(setup.tracker)),
      resetButton(setup.reset) {
    startOver();
}

PuzzleState SymbolSteps::process() {
    int right = 0;
    // A target of -1 is met by a place that shows no symbol.
    for (int place = 0; place < std::ssize(targets); ++place) right += kindAt(place) == targets[place] ? 1 : 0;
    const PuzzleState state{right == std::ssize(targets) ? total : right, total};
    if (!state.solved && tracker.followSwipe()) arrive();
    tracker.glide();
    if (resetButton.process(!state.solved)) startOver();
    return state;
}

int SymbolSteps::kindAt(int place) const {
    for (int kind = 0; kind < std::ssize(kinds); ++kind) {
        if (kinds[kind][place]->visible) return kind;
    }
    return -1;
}

void SymbolSteps::show(int place, int kind) {
    for (int each = 0; each < std::ssize(kinds); ++each) kinds[each][place]->visible = each == kind;
}

void SymbolSteps::arrive() {
    const int place = tracker.cell;
    // With three kinds a place goes from -1 to 0, 1 and 2, and then stays at 2.
    show(place, std::min(kindAt(place) + 1, static_cast<int>(kinds.size()) - 1));
}

void SymbolSteps::startOver() {
    tracker.cell = 0;
    // Kind -1 matches no symbol, so it hides them all.
    for (int place = 0; place < std::ssize(targets); ++place) show(place, place == 0 ? 0 : -1);
}

}  // namespace hx
