/*
 * Keeps one count per group, and everything shown follows from those counts. A count of 1 to 3
 * marks the active group: its followers can then be pressed, and with no such group the leaders
 * can. `lead` begins a group and `answer` checks the next button of its sequence; both turn the
 * tiles to bring out the side to be pressed next.
 */
#include "levels/box/mechanics/LeaderGroups.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;
constexpr float turnSpeed = 10;
constexpr int leadersOut = 0, followersOut = 1;

}  // namespace

LeaderGroups::LeaderGroups(Setup given) : setup(std::move(given)), counts(setup.sequences.size()) {
    glow(setup.buttons);
}

PuzzleState LeaderGroups::process() {
    const auto state = PuzzleState::counting(counts.size(), [&](int group) { return counts[group] == groupSize; });
    const int active = activeGroup();
    for (int i = 0; i < std::ssize(setup.buttons); ++i) {
        Element* button = setup.buttons[i].button;
        const bool isLeader = i % groupSize == 0;
        button->visible = isLeader || (active >= 0 && std::ranges::count(setup.sequences[active], i) > 0);
        // Leaders and followers take turns: `isLeader == (active < 0)` lets leaders through while
        // no group is active, and followers while one is.
        if (spring(button, pressSpeed, isAtStart(button) && !state.solved && isLeader == (active < 0))) {
            isLeader ? lead(i / groupSize) : answer(active, i);
        }
        // A leader stays lit for a complete group, a follower just while its own group is active.
        // At the fourth right press the followers therefore go dark and the leader lights.
        const bool stayLit = isLeader ? counts[i / groupSize] == groupSize : answered(active, i);
        for (Element* light : setup.buttons[i].lights) {
            light->visible = button->visible;
            light->current = stayLit ? 1 : button->current;
        }
    }
    return state;
}

int LeaderGroups::activeGroup() const {
    const auto found = std::ranges::find_if(counts, [](int count) { return count > 0 && count < groupSize; });
    return found == counts.end() ? -1 : static_cast<int>(found - counts.begin());
}

bool LeaderGroups::answered(int group, int button) const {
    if (group < 0) return false;
    const auto& sequence = setup.sequences[group];
    const auto place = std::ranges::find(sequence, button) - sequence.begin();
    // Place 0 is the leader, which is no answer. A button outside the sequence gets place 4, never
    // below the count of an unfinished group.
    return place > 0 && place < counts[group];
}

void LeaderGroups::lead(int group) {
    const bool outOfTurn = setup.inTurn && (counts[group] != 0 || (group > 0 && counts[group - 1] == 0));
    if (counts[group] != 0) std::ranges::fill(counts, 0);
    if (outOfTurn) return;
    ++counts[group];
    turnTiles(followersOut);
}

void LeaderGroups::answer(int group, int index) {
    // The count is also the index of the button due next: after the leader it is 1, the first
    // follower.
    if (index != setup.sequences[group][counts[group]]) {
        std::ranges::fill(counts, 0);
    } else if (++counts[group] < groupSize) {
        // With followers still to come the tiles stay as they are; a mistake or the fourth button
        // goes on to turn them back.
        return;
    }
    turnTiles(leadersOut);
}

void LeaderGroups::turnTiles(int hotspot) const {
    for (Element* tile : setup.tiles) play(tile, {.speed = turnSpeed, .target = hotspot});
}

}  // namespace hx
