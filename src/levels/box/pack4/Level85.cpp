#include "LevelBase85.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ConnectedTiles.h"
#include "levels/box/mechanics/LeverStages.h"
#include "levels/box/mechanics/LightShow.h"
#include "levels/box/mechanics/SummingDial.h"

namespace hx {

/// Rest the lever under the lamps in the order that the show lights them, bring the dial's hand to its star with four
/// buttons of their own turns, and lead a mother duck, and the ducklings she gathers, onto both ponds.
class Level85 : public BoxLevel<Level85, LevelBase85> {
public:
    BoxPuzzles processPuzzles() {
        const PuzzleState order = lever.process();
        show.process(!order.solved);
        return {order, dial.process(), ducks.process()};
    }

private:
    LightShow show{{.button = p91ButtonGroup,
                    .lamps = p91LedList,
                    .order = p91Order,
                    .secondsPerBeat = 0.7f,
                    .fadeSpeed = 5,
                    .fadesOnUpdate = true,
                    .endsDark = false}};
    LeverStages lever{{.puzzle = 0, .lever = p91Lever, .order = p91Order, .stops = p91Stops}};
    SummingDial dial{{.dial = p92DialRotator,
                      .buttons = p92ButtonGroups,
                      .steps = p92Steps,
                      .start = p92Start,
                      .accepted = p92Accepted}};
    ConnectedTiles ducks{{.tiles = p21TileList,
                          .columns = 4,
                          .movable = p21Ducks,
                          .leader = p21Mother,
                          .goals = p21Ponds,
                          .camera = camCSide,
                          .reset = {p21ResButton0Group}}};
};

HX_LEVEL(Level85)

}  // namespace hx
