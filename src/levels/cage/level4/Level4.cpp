// The set-up of the fourth cage, the table of its stages, and its gems.
#include "levels/cage/level4/Level4.h"

#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

using Puzzles::SquareRotatorPuzzle;

/// The star's points are numbered from 1 in the scene.
std::vector<int> ranksFromOne(std::span<const int> numbers) {
    std::vector<int> ranks;
    for (const int number : numbers) ranks.push_back(number - 1);
    return ranks;
}

}  // namespace

Level4::Level4()
    : squareRotator1({.rotator = p1Rotator,
                      .places = empPuzzle1_List,
                      .squares = p1Mover_List,
                      .buttons = {buttonP1},
                      .blockers = {button1Riser},
                      .blockIndexes = listOf(ring1Gaps),
                      .startingPositions = listOf(ring1Start),
                      .solution = listOf(ring1Targets)}),
      squareRotator2({.rotator = p2Rotator,
                      .places = empPuzzle2_List,
                      .squares = p2Mover_List,
                      .buttons = {buttonP2_1, buttonP2_2, nullptr},
                      .blockers = {buttonP2Riser_1, buttonP2Riser_2, p2AutoOut},
                      .blockIndexes = listOf(ring2Gaps),
                      .startingPositions = listOf(ring2Start),
                      .solution = listOf(ring2Targets)}),
      squareRotator3({.rotator = p3Rotator,
                      .places = empPuzzle3_List,
                      .squares = p3Mover_List,
                      .buttons = {buttonP3_1, buttonP3_2, nullptr},
                      .blockers = {buttonP3Riser_1, buttonP3Riser_2, p3AutoOut},
                      .blockIndexes = listOf(ring3Gaps),
                      .startingPositions = listOf(ring3Start),
                      .solution = listOf(ring3Targets)}),
      starOrderEntry({.code = ranksFromOne(starOrder)}),
      frontEntry({.code = listOf(frontCode)}) {
    squareRotator1.enable();
}

// The rows run in the order in which the boxes are worked through within an event: the ring box first, then the code
// box, the doors box, the star box and the key box. The hints follow the chain from the doors box to the key.
std::vector<Stage> Level4::table() {
    return {
        {.name = "ring1", .run = [this] { return processRing(squareRotator1, nullptr); }, .plays = {p1Box}},
        {.name = "knobs", .after = {"ring1"}, .run = [this] { return processKnobs(); }, .hint = 1},
        {.name = "frontCode", .run = [this] { return processFrontCode(); }, .hint = 4},
        {.name = "movers",
         .after = {"frontCode"},
         .run = [this] { return processMovers(); },
         .unusable = p4Mover_List,
         .hint = 5},
        {.name = "ring3",
         .after = {"movers"},
         .run = [this] { return processRing(squareRotator3, p3Box); },
         .camera = camPuzzle3Box,
         .then = [this] { playAll(p3BoxDoor_List, {.delay = 0.5f}); }},
        {.name = "key3",
         .after = {"ring3"},
         .run = [this] { return takeBehind(p3BoxDoor_1, key3Pickup, itemKey3); },
         .hint = 6},
        {.name = "doorsBox", .each = [this] { processDoorsBox(); }},
        {.name = "doorKnobs", .run = [] { return !rot1Pickup->visible && !rot2Pickup->visible; }, .hint = 0},
        {.name = "star", .run = [this] { return processStar(); }, .plays = {p2Box}, .hint = 2},
        {.name = "ring2",
         .after = {"star"},
         .run = [this] { return processRing(squareRotator2, p2Box); },
         .camera = camPuzzle2Box,
         .then = [this] { playAll(p2BoxDoor_List, {.delay = 0.5f}); }},
        {.name = "key2", .after = {"ring2"}, .run = [this] { return processTopSliders(); }, .hint = 3},
        {.name = "keyBits", .run = [this] { return processKeyBits(); }, .plays = {keyBox}, .hint = 7},
        {.name = "keyDoor", .after = {"keyBits"}, .run = [this] { return processKeyDoor(); }, .hint = 8},
        {.name = "gem2Door", .run = [this] { return gem2Lock.processLever(); }},
        {.name = "gem3Lock",
         .run =
             [this] {
                 // It faces the player, who circles it.
                 rotateAbove(gem3Rotator, {.speed = -1});
                 return gem3Lock.process();
             },
         .plays = {gem3Door}},
    };
}

HX_LEVEL(Level4)

}  // namespace hx
