#include "LevelBase87.h"
#include "engine/core/Time.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/Flywheel.h"
#include "levels/box/mechanics/SelectDials.h"
#include "levels/box/mechanics/TrackerRun.h"

namespace hx {

/// Ride the ghost train past two lungers and a wheel before it rolls back, keep a flywheel's needle in the green band
/// until the column is full, and turn five dials home with a button that picks and one that turns.
class Level87 : public BoxLevel<Level87, LevelBase87> {
public:
    BoxPuzzles processPuzzles() { return {ride.process(), processFlywheel(), dials.process()}; }

private:
    /// The column rises while the wheel runs by itself between one and two turns a second; the needle shows the
    /// speed, a full sweep being three turns, and sinks while the wheel is in the hand.
    PuzzleState processFlywheel() {
        constexpr float slowest = 1, fastest = 2, rise = 0.2f, fullSweep = 3, needlePace = 5;
        const auto state = PuzzleState::inTenths(p155_GaugeSlider->current);
        if (Mechanic::isFinished(1)) Mechanic::lock(p155_ValveList);
        const bool held = p155_Valve0->focused;
        const std::optional<float> speed = wheel.process();
        if (held && Mechanic::isUpdate()) offset(p155_Pin, -Time::deltaTime);
        if (!speed) return state;
        if (*speed > slowest && *speed < fastest) offset(p155_GaugeSlider, rise * Time::deltaTime);
        p155_Pin->current = moveTowards(p155_Pin->current, *speed / fullSweep, needlePace * Time::deltaTime);
        return state;
    }

    TrackerRun ride{{.button = {.button = p124_Button0Group, .turnsBack = true},
                     .tracker = p124_Tracker,
                     .speed = 0.2f,
                     .backRate = 0.06f,
                     .loops = {{p124_KillerList, 0.1f}, {p124_KillerRoundList, 0.2f}},
                     .killers = {p124_KillerList, p124KillerHiddenList}}};
    Flywheel wheel{p155_Valve0, 0.4f};
    SelectDials dials{{.rotators = p72_RotatorList,
                       .faces = p72_SecretDialList,
                       .symbols = p72_SymbolList,
                       .buttons = p72_ButtonGroups,
                       .stops = p72Hotspots,
                       .start = p72StartHotspot}};
};

HX_LEVEL(Level87)

}  // namespace hx
