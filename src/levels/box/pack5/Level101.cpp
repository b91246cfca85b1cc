#include "LevelBase101.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/DwellCounters.h"
#include "levels/box/mechanics/LinkedPlates.h"
#include "levels/box/mechanics/SwipedRoute.h"

namespace hx {

/// Light three strings of lamps in the order of their numbers by resting a lever on their stops, get five plates off
/// the hub of a star at once to press the button under them, and walk a tile over four numbered cells in order.
class Level101 : public BoxLevel<Level101, LevelBase101> {
public:
    BoxPuzzles processPuzzles() {
        const PuzzleState lit = lamps.process();
        const PuzzleState pressed = processPlates();
        return {lit, pressed, route.process()};
    }

private:
    /// The plates only uncover the button: one press of it, which stays in, solves the puzzle.
    PuzzleState processPlates() {
        constexpr float pressSpeed = 20;
        const PuzzleState state{isAtStart(p74_Button0) ? 0 : 6, 6};
        if (pressed(p74_Button0) && isAtStart(p74_Button0) && !state.solved) play(p74_Button0, {.speed = pressSpeed});
        if (Mechanic::isFinished(1) || state.solved) Mechanic::lock(p74_BigPlateList);
        plates.process();
        Mechanic::follow(p74_Button0Group);
        return state;
    }

    DwellCounters lamps{{.puzzle = 0, .lever = p30Lever, .leds = p30LedList, .sizes = p30Sizes, .order = p30Order}};
    LinkedPlates plates{{.plates = p74_BigPlateList,
                         .points = p74_PlateLocList,
                         .links = p74Links,
                         .hub = p74Hub,
                         .maxSpeed = 2,
                         .holdFactor = p74HoldFactor}};
    SwipedRoute route{{.camera = camCSide,
                       .tiles = p141TileList,
                       .marks = p141SymbolList,
                       .board = {.columns = 3},
                       .route = p141Route}};
};

HX_LEVEL(Level101)

}  // namespace hx
