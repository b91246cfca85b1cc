#include "LevelBase106.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/Flywheel.h"
#include "levels/box/mechanics/LedCharger.h"
#include "levels/box/mechanics/Pairs.h"
#include "levels/box/mechanics/TrackerRun.h"

namespace hx {

/// Ride past three lungers to the goal, spin a flywheel so that it fills its ring with yellow lamps and then turns them
/// green, and turn up ten pairs of numerals from 0 up.
class Level106 : public BoxLevel<Level106, LevelBase106> {
public:
    /// The speed lamps glow brighter than their clips alone would make them.
    Level106() { Mechanic::glow({p98_Speed0, p98_Speed1}, 5); }

    BoxPuzzles processPuzzles() { return {ride.process(), processFlywheel(), pairs.process()}; }

private:
    /// While the wheel runs by itself between one and two turns a second the ring charges yellow; above two turns a
    /// second its yellow lamps turn green. The two speed lamps show which, and keep their state while it is in the
    /// hand.
    PuzzleState processFlywheel() {
        constexpr float slowest = 1, fastest = 2, lampPace = 20;
        const PuzzleState state = lamps.state();
        if (Mechanic::isFinished(1) || state.solved) Mechanic::lock(p98_ValveList);
        const std::optional<float> speed = wheel.process();
        if (!speed) return state;
        const bool steady = *speed > slowest && *speed<fastest, fast = *speed> fastest;
        if (steady) lamps.chargeNext();
        if (fast) lamps.convertFirst();
        play(p98_Speed0, {.speed = lampPace, .target = steady ? 1 : 0});
        play(p98_Speed1, {.speed = lampPace, .target = fast ? 1 : 0});
        return state;
    }

    /// The button's own lights are scenery here: they stay as they are while it moves.
    TrackerRun ride{{.button = {.button = {p154_Button0, {}}, .turnsBack = true},
                     .tracker = p154_Tracker,
                     .speed = 0.1f,
                     .backRate = 0.05f,
                     .silent = true,
                     .loops = {{p154_KillerList, 0.08f}},
                     .killers = {p154_KillerList}}};
    Flywheel wheel{p98_Valve0};
    LedCharger lamps{{.yellow = p98_LedYellowList, .green = p98_LedGreenList, .total = 35, .convertSpeed = 3}};
    Pairs pairs{{.tiles = p48TileList, .values = p48Current, .ascending = true}};
};

HX_LEVEL(Level106)

}  // namespace hx
