#include "levels/box/tutorial/Level56.h"

namespace hx {

void Level56::processEvent(InteractionEvent type) {
    BoxLevel::processEvent(type);
    level->guide.process();
}

void Level56::processBox() {
    BoxPuzzles states = level->puzzles.process();
    shell.processGems(states);
    shell.processCrank(states);

    // The box rules hear of no progress, or they would take the camera from a solved side: stepping back is a lesson.
    constexpr PuzzleState untouched{0, 10};
    shell.runBoxRules(BoxPuzzles{untouched, untouched, untouched});
}

HX_LEVEL(Level56)

}  // namespace hx
