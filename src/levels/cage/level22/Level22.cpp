// The set-up of the twenty-second cage, the table of its stages, its swap tiles, dial and water key.
#include "levels/cage/level22/Level22.h"

#include <numeric>

#include "engine/core/Random.h"

namespace hx {
namespace {

// Builds the cage's puzzles from scene elements and lists the stages that drive them. The
// constructor hands each puzzle its elements; later a stage's `run` works its puzzle and answers
// whether it is done, while an `each` step works without an answer. The stages meet in shared
// elements: the dial uncovers one ice cube and the step board's first half another, the forge
// melts cubes to raise the water, and the full water makes the key usable for the water key's
// stage.
XOBoard::Setup firstBoard() {
    using B = LevelBase22;
    return {.areas = B::placeXO_List,
            .crosses = B::xGlowers_List,
            .noughts = B::oGlowers_List,
            .edges = B::edgeGlowers_List,
            .modes = {B::buttonsSelect1_1, B::buttonsSelect1_2},
            .modeGlows = B::glowSelect1_List,
            .crossHints = B::xHintGlow_List,
            .noughtHints = B::oHintGlow_List,
            .box = B::boxP2,
            .wanted = Level22::wantedMarks(B::crossTiles1, B::noughtTiles1)};
}

XOBoard::Setup secondBoard() {
    using B = LevelBase22;
    return {.areas = B::p2Click_List,
            .crosses = B::xGlowers2_List,
            .noughts = B::oGlowers2_List,
            .edges = B::edgeGlowers2_List,
            .modes = {B::selectButtons2_1, B::selectButtons2_2},
            .modeGlows = {B::glowSelectButtons2_1, B::glowSelectButtons2_2},
            .crossHints = {B::squareHint, B::squareHint2},
            .noughtHints = {B::triHint, B::triHint2},
            .box = B::p3Box,
            .wanted = Level22::wantedMarks(B::crossTiles2, B::noughtTiles2)};
}

Puzzles::SwapPuzzle numberedTiles() {
    using B = LevelBase22;
    // The scene's table counts places from 1 and the puzzle from 0, so a 3 there becomes 2 here.
    std::vector<int> starts;
    for (int place : B::swapStarts) starts.push_back(place - 1);
    // The one solution is the plain order 0, 1, 2 and so on, one number for each tile: every tile
    // on the place of its own index.
    std::vector<int> inOrder(B::swappersClick_List.size());
    std::iota(inOrder.begin(), inOrder.end(), 0);
    return Puzzles::SwapPuzzle(
        {.swapElements = B::swappersClick_List,
         .places = B::empSwappers_List,
         .initialPositions = starts,
         .solutions = {inOrder},
         .motion = {.lowerHeight = 0.015f, .heigherHeight = 0.03f, .swapSpeed = 0.25f, .raiseDirection = {0, -1, 0}}});
}

}  // namespace

// Writes a board's goal as 18 digits, the crosses' nine tiles first and then the noughts' nine,
// with 1 for a wanted mark. Tiles count from 1 to 9: crosses {1, 5} set digits 0 and 4, and
// noughts {3} set digit 9 + 3 - 1 = 11. A cross tile of 10 would land among the noughts, and a
// nought tile above 9 would write past the end.
std::string Level22::wantedMarks(std::span<const int> crosses, std::span<const int> noughts) {
    std::string wanted(18, '0');
    for (int tile : crosses) wanted[tile - 1] = '1';
    for (int tile : noughts) wanted[9 + tile - 1] = '1';
    return wanted;
}

// table() is called here while the object is still being built. That works because its lambdas
// only capture `this`; they touch the puzzles when a stage runs, not before.
Level22::Level22()
    : stages(table(), cageRows(), sceneStages),
      board1(firstBoard()),
      board2(secondBoard()),
      steps({.tiles = boardLastX_List,
             .sideButtons = buttonsSides_List,
             .lengthButtons = buttonNumbSelect_List,
             .lengthGlows = glowButtonNumbSelect_List,
             .counters = counterGlow_List,
             .warning = glowExtra,
             .halves = {boardLast, boardLast2}}),
      unhideSwap(numberedTiles()),
      game({.areas = ticTacClick_List,
            .crosses = ticTacX_List,
            .noughts = ticTacO_List,
            .counters = xGlowersCounter_List,
            .doors = keyDoor_List,
            .random = &Random::rules}),
      theForge({.wand = itemWand,
                .castArea = cubePlaceCastZoom,
                .cube = ice1Placed,
                .hint = iceHint,
                .flame = empFlame,
                .lock = keyDoor_1,
                .water = water,
                .camera = camFurnaceBottom,
                .items = itemIceList,
                .eyes = {mainCage1, mainCage2},
                .eyeHolders = {empMainCage1, empMainCage2},
                .key = Key}) {
    // Each GoldGlow reads its part's metal and gloss as it is built, so this must come before the
    // first apply() changes them.
    for (Element* part : {glowingRounder, glowSelect1_1, glowSelect1_2, glowSelectButtons2_1, glowSelectButtons2_2})
        goldenGlows.emplace_back(part);
    for (Element* part : singleGlowers_List) goldenGlows.emplace_back(part);
}

// What each stage waits for and its rank in the hints are in the scene.
std::vector<Stage> Level22::table() {
    // The forge takes two rows: "forge" works it and gives no answer, so the eyes' tint can follow
    // on, while "water" only reports that it is solved.
    return {
        {.name = "board1",
         .run =
             [this] {
                 board1.process();
                 return board1.solved;
             }},
        {.name = "swap", .run = [this] { return processSwap(); }, .then = uncoverDial},
        {.name = "dial", .run = processDial},
        {.name = "board2",
         .run =
             [this] {
                 board2.process();
                 return board2.solved;
             }},
        {.name = "stepBoard",
         .run =
             [this] {
                 steps.process();
                 return steps.solved;
             }},
        {.name = "ice2", .run = processSecondCube},
        {.name = "furnaceGame",
         .run =
             [this] {
                 game.process();
                 return game.solved;
             }},
        {.name = "forge", .each = [this] { theForge.process(); }},
        {.name = "water", .run = [this] { return theForge.solved; }},
        {.name = "waterKey", .run = processWaterKey},
        {.name = "goldGlows",
         .each =
             [this] {
                 for (const GoldGlow& glow : goldenGlows) glow.apply();
             }},
        {.name = "gem1"},
        {.name = "gem2Lock", .each = [this] { gem2Lock.processLever(); }},
        {.name = "gem2"},
        {.name = "gem3Box", .run = [this] { return gem3Lock.processHalfTurn({.radius = 0.05f, .speed = 1}); }},
        {.name = "gem3"},
        {.name = "secretNote"},
        {.name = "secret", .each = [this] { secret.process(); }},
    };
}

// The tiles take taps once the box has turned round; put in order, they are gone.
bool Level22::processSwap() {
    // boxP2 is also the first board's box, so the tiles wait for that board's box to finish its
    // move.
    if (hasEnded(boxP2)) unhideSwap.enable();
    unhideSwap.process();
    return unhideSwap.solved;
}

// Follows the swap stage once it is done: the tiles give way to the dial's parts, and the dial can
// be turned.
void Level22::uncoverDial() {
    for (const ElementList* tiles : {&swappers_List, &swappersClick_List})
        for (Element* tile : *tiles) setVisible(tile, false, false);
    for (Element* part : {unHide1, unhide2, unHide3}) setVisible(part, true);
    play(glowingRounder, {.target = 1});
    unHide3->usable = true;
}

// The dial turns either way, also once it has opened; let go past half way, it opens by itself, and the cube rises
// with it.
bool Level22::processDial() {
    unHide3->usable = true;
    rotateAbove(unHide3, {.speed = -1});
    if (animateToEnd(unHide3, 0.5f)) play(unhide2);
    // The second part copies the dial's position at each call, so with the dial at 0.3 it stands
    // at 0.3 too, whether the finger or the animation moves the dial.
    unhide2->current = unHide3->current;
    // The cube can be taken from half way on, without waiting for the dial to reach its end.
    if (!icePickup1->usable && isAtEnd(unHide3, 0.5f)) icePickup1->usable = true;
    return checkTakeItem(icePickup1, itemIce1);
}

// The second cube waits behind the first of the two halves given to the step board, and can be
// taken once that half is at least half open.
bool Level22::processSecondCube() {
    if (!icePickup2->usable && isAtEnd(boardLast, 0.5f)) icePickup2->usable = true;
    return checkTakeItem(icePickup2, itemIce2);
}

// The key bobs on the water from the start, and can be taken once the water is full.
bool Level22::processWaterKey() {
    // A new move starts only when the last has ended: from the start the key plays to its end, and
    // from there back to 0, which makes the bobbing endless. The forge, not this step, makes the
    // key usable.
    if (!Key->animating) {
        if (isAtStart(Key))
            play(Key);
        else if (isAtEnd(Key))
            play(Key, {.target = 0});
    }
    return checkTakeItem(Key, itemKey);
}

HX_LEVEL(Level22)

}  // namespace hx
