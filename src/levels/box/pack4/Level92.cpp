#include "LevelBase92.h"
#include "engine/core/Time.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/Flywheel.h"
#include "levels/box/mechanics/RollingTile.h"
#include "levels/box/mechanics/SwapTiles.h"

namespace hx {

/// Light the two middle column lamps by swapping tiles, roll a tile onto five fins each the right way up, and brake a
/// spinning cylinder with a flywheel until it rests on its star.
class Level92 : public BoxLevel<Level92, LevelBase92> {
public:
    Level92() { p114_Cylinder->circular = true; }

    BoxPuzzles processPuzzles() {
        // The two boards take turns: neither moves while the other's tiles are picked or moving.
        const PuzzleState lamps = tiles.process(fins.isRolling());
        const PuzzleState rolled = fins.process(tiles.picked() != nullptr || tiles.isSwapping());
        return {lamps, rolled, processBrake()};
    }

private:
    /// The cylinder runs up to its own speed, and only a wheel that runs fast by itself drags it down.
    PuzzleState processBrake() {
        constexpr float ownSpeed = 2, recovery = 0.5f, dragFrom = 0.5f, drag = 0.5f;
        constexpr float still = 0.1f, nearMark = 0.1f;
        const float place = p114_Cylinder->current;
        const bool solved = (place < nearMark || place > 1 - nearMark) && cylinderSpeed < still;
        if (Mechanic::isFinished(2)) Mechanic::lock(p114_Valve1);
        const std::optional<float> coasting = wheel.process();
        if (Mechanic::isUpdate()) {
            const float wheelSpeed = coasting.value_or(0);
            cylinderSpeed = wheelSpeed > dragFrom
                                ? moveTowards(cylinderSpeed, 0.0f, wheelSpeed * drag * Time::deltaTime)
                                : moveTowards(cylinderSpeed, ownSpeed, recovery * Time::deltaTime);
            if (solved) cylinderSpeed = 0;
            offset(p114_Cylinder, cylinderSpeed * Time::deltaTime);
        }
        return {solved ? 1 : 0, 1};
    }

    SwapTiles tiles{
        {.tiles = p110TileList,
         .start = p110Start,
         .motion = {.speed = 3, .firstLift = 0.04f, .secondLift = 0.02f, .scrapes = true},
         .columns = SwapTiles::ColumnLamps{.lamps = p110LedList, .marked = p110Lit, .targets = p110Targets}}};
    RollingTile fins{{.camera = camDSide,
                      .tiles = p144TileList,
                      .board = {.columns = 3},
                      .spawner = p144Spawner,
                      .markers = p144TileFinList,
                      .finishes = p144Fins,
                      .deadEnds = {{.shown = p144CutOff[0], .awaited = p144CutOffFrom[0]},
                                   {.shown = p144CutOff[1], .awaited = p144CutOffFrom[1]},
                                   {.shown = p144CutOff[2], .awaited = p144CutOffFrom[2]}}}};
    Flywheel wheel{p114_Valve1};
    /// Of the cylinder's turn, per second.
    float cylinderSpeed = 2;
};

HX_LEVEL(Level92)

}  // namespace hx
