// The set-up of the fourth cage, the table of its stages, and its gems.
#include "levels/cage/level4/Level4.h"

#include "engine/scene/SceneObject.h"

namespace hx {

Level4::Level4() {
    squareRotator1.enable();
}

// The rows run in the order in which the boxes are worked through within an event: the ring box first, then the code
// box, the doors box, the star box and the key box. The scene says what each stage waits for and opens.
std::vector<Stage> Level4::table() {
    return {
        {.name = "ring1", .run = [this] { return processRing(squareRotator1, nullptr); }},
        {.name = "knobs", .run = [this] { return processKnobs(); }},
        {.name = "frontCode", .run = [this] { return processFrontCode(); }},
        {.name = "movers", .run = [this] { return processMovers(); }},
        {.name = "ring3", .run = [this] { return processRing(squareRotator3, p3Box); }},
        {.name = "key3", .run = [this] { return takeBehind(p3BoxDoor_1, key3Pickup, itemKey3); }},
        {.name = "doorsBox", .each = [this] { processDoorsBox(); }},
        {.name = "doorKnobs", .run = [] { return !rot1Pickup->visible && !rot2Pickup->visible; }},
        {.name = "star", .run = [this] { return processStar(); }},
        {.name = "ring2", .run = [this] { return processRing(squareRotator2, p2Box); }},
        {.name = "key2", .run = [this] { return processTopSliders(); }},
        {.name = "keyBits", .run = [this] { return processKeyBits(); }},
        {.name = "keyDoor", .run = [this] { return processKeyDoor(); }},
        {.name = "gem2Door", .run = [this] { return gem2Lock.processLever(); }},
        // It faces the player, who circles it.
        {.name = "gem3Lock", .run = [this] { return gem3Lock.processAbove(); }},
    };
}

HX_LEVEL(Level4)

}  // namespace hx
