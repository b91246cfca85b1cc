#include "LevelBase69.h"
#include "engine/core/Time.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/Flywheel.h"
#include "levels/box/mechanics/Pairs.h"
#include "levels/box/mechanics/TrackerRun.h"

namespace hx {

/// Spin a wheel until its column reaches the bell, fly a rocket past the killers, and find six pairs.
class Level69 : public BoxLevel<Level69, LevelBase69> {
public:
    BoxPuzzles processPuzzles() { return {processStriker(), rocket.process(), pairs.process()}; }

private:
    /// The gauge rises by `gain` for every turn that the wheel makes by itself beyond `idleSpeed`.
    PuzzleState processStriker() {
        constexpr float idleSpeed = 1.5f, gain = 0.2f;
        const auto state = PuzzleState::inTenths(p151_GaugeSlider->current);
        if (Mechanic::isFinished(0)) Mechanic::lock(p151_Valve0);
        const float speed = wheel.process().value_or(0);
        if (speed > idleSpeed) offset(p151_GaugeSlider, (speed - idleSpeed) * gain * Time::deltaTime);
        if (state.solved && isAtStart(GemShard0)) p151_Valve0->focused = false;
        return state;
    }

    Flywheel wheel{p151_Valve0};
    TrackerRun rocket{{.button = {.button = p97Button0Group, .turnsBack = true},
                       .tracker = p97Tracker,
                       .speed = 0.25f,
                       .loops = {{p97KillerList, 0.2f}, {p97KillerRoundList, 0.2f}},
                       .killers = {p97KillerList, p97KillerHiddenList}}};
    Pairs pairs{{.tiles = p39TileList, .values = p39Current}};
};

HX_LEVEL(Level69)

}  // namespace hx
