#include "LevelBase95.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ButtonTriples.h"
#include "levels/box/mechanics/ConnectedTiles.h"
#include "levels/box/mechanics/MasterLevers.h"

namespace hx {

/// Rest each red lever on its star, where the yellow one lets it stay; press the buttons three at a time in the order
/// of the sign; and float a bunch of balloons, with all that it ties on, over both stars.
class Level95 : public BoxLevel<Level95, LevelBase95> {
public:
    BoxPuzzles processPuzzles() { return {levers.process(), triples.process(), balloons.process()}; }

private:
    MasterLevers levers{{.levers = {p87_Lever0, p87_Lever1, p87_Lever2},
                         .master = p87_Lever3,
                         .stops = p87Stops,
                         .combinations = {p87Targets},
                         .rule = MasterLevers::Rule::Sets,
                         .puzzle = 0}};
    ButtonTriples triples{{.puzzle = 1,
                           .buttons = p122_RndButtonGroups,
                           .triangles = p122_TriangleList,
                           .triples = p122Triples,
                           .lights = p122Lights,
                           .eitherWay = true,
                           .lightsStay = true,
                           .buttonSpeed = 40,
                           .wrongSpeed = 40,
                           .triangleSpeed = 10}};
    ConnectedTiles balloons{{.tiles = p34TileList,
                             .columns = 5,
                             .movable = p34Movable,
                             .leader = p34Leader,
                             .goals = p34Goals,
                             .camera = camCSide,
                             .reset = {p34ResButton0Group}}};
};

HX_LEVEL(Level95)

}  // namespace hx
