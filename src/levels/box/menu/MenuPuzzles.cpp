/*
 * Runs six small puzzles, two on each of three faces of a box, and records the first solving of
 * each in the save. The constructor puts the parts of secrets solved earlier back in their solved
 * places; after that, process() tests all six on each call and turns the results into progress for
 * each face. Apart from the tiles, whose state comes from SwapTiles, a puzzle is judged by how it
 * stands before the call's new input is taken. Timers and gauge directions are kept in the object
 * between calls.
 */
#include "levels/box/menu/MenuPuzzles.h"

#include "engine/core/Time.h"
#include "framework/PlayerSave.h"

namespace hx {
namespace {

constexpr int stepsPerSecret = 5;
/// The slot of each tile.
constexpr std::array shuffledTiles{1, 3, 4, 0, 2};
constexpr std::array sortedTiles{0, 1, 2, 3, 4};
constexpr float buttonSpeed = 20;
/// Lengths of a gauge in a second.
constexpr float gaugeSpeed = 0.5f;
// Both readings must pass the test in processGauges(), or a gauge secret solved earlier would
// count as unsolved after loading.
constexpr std::array solvedGauges{1.0f, 0.38f};
/// For the tooth that is out, the one that follows it.
constexpr std::array nextTooth{5, 4, 3, 8, 7, 6, 11, 10, 9, 0, 2, 1};
constexpr float secondsPerTooth = 1;
constexpr float toothSpeed = 10;

// Changes scaled by deltaTime wait for this event, so that other events in the same frame don't
// add them again.
bool isUpdate() {
    return LevelBase::currentEventType == InteractionEvent::Update;
}

bool anyFocused(const ElementList& parts) {
    return std::ranges::any_of(parts, [](const Element* part) { return part->focused; });
}

void disable(const ElementList& parts) {
    for (Element* part : parts) part->usable = false;
}

// Lists of different lengths compare as unequal.
bool standAt(const ElementList& parts, std::span<const int> hotspots) {
    return std::ranges::equal(parts, hotspots, {}, [](Element* part) { return LevelBase::getHotspot(part); });
}

// Needs at least as many hotspots as parts.
void setTo(const ElementList& parts, std::span<const int> hotspots) {
    for (size_t i = 0; i < parts.size(); ++i) LevelBase::setToHotspot(parts[i], hotspots[i]);
}

/// Each is true when it has set the button going.
bool sinkIfHeld(Element* button) {
    // The button must be at its start, so a held one is set going once. If it is let go halfway,
    // riseIfFree() still waits until it has reached its end.
    if (!button->focused || !LevelBase::isAtStart(button)) return false;
    LevelBase::play(button, {.speed = buttonSpeed});
    return true;
}

bool riseIfFree(Element* button) {
    if (button->focused || !LevelBase::isAtEnd(button)) return false;
    LevelBase::play(button, {.speed = buttonSpeed, .target = 0});
    return true;
}

}  // namespace

MenuPuzzles::MenuPuzzles()
    : tiles({.tiles = Menup0TileList,
             .start = wasSolved(Tiles) ? sortedTiles : shuffledTiles,
             .motion = {.speed = 3, .firstLift = 0.04f, .secondLift = 0.02f}}) {
    for (Element* wheel : Menup0CardWheelList) setHotspots(wheel, 4, {.circular = true, .snapSpeed = 1});
    for (Element* lever : Menup1LeverList) setHotspots(lever, 5, {.snapSpeed = 1});
    for (const ElementList* lights :
         {&Menup1ButtBLightList, &Menup1LightList, &Menup2BLightList, &Menup2LightList, &Menup2ToothList}) {
        for (Element* light : *lights) light->animateMaterialTo = 1;
    }

    // process() judges these parts by where they stand, not by the save, so a restored secret has
    // to stand solved. The stops are laid out above because these calls place parts by stop
    // number.
    if (wasSolved(Wheels)) setTo(Menup0CardWheelList, wheelsCorrect);
    if (wasSolved(Gauges)) {
        for (size_t i = 0; i < solvedGauges.size(); ++i) Menup1GaugeMeterList[i]->current = solvedGauges[i];
    }
    if (wasSolved(Levers)) setTo(Menup1LeverList, leversCorrect);
    // Exactly one tooth starts out: processTeeth() looks for it to find which comes next.
    setToHotspot(Menup2ToothList[wasSolved(Teeth) ? goldTooth : 0], 1);
    for (const ElementList* cutters : {&Menup0CutterList, &Menup1CutterList, &Menup2CutterList}) disable(*cutters);
}

void MenuPuzzles::showCovers() {
    // Must follow the order of Secret, which indexes it below.
    const std::array<Element*, SecretCount> covers{Menup0Hide0, Menup0Hide1, Menup1Hide0,
                                                   Menup1Hide1, Menup2Hide0, Menup2Hide1};
    for (int k = 0; k < SecretCount; ++k) covers[k]->visible = !isUncovered(static_cast<Secret>(k));
    for (Element* button : Menup1ButtonList) button->visible = isUncovered(Gauges);
    for (Element* lever : Menup1LeverList) lever->visible = isUncovered(Levers);
    Menup2Button0->visible = isUncovered(Teeth);
    Menup2Player->visible = isUncovered(Piece);
}

BoxPuzzles MenuPuzzles::process(bool inCloseUp) {
    // The order must match Secret, as the results are looked up by it.
    const std::array<bool, SecretCount> solved{processTiles(inCloseUp),  processWheels(inCloseUp),
                                               processGauges(inCloseUp), processLevers(inCloseUp),
                                               processTeeth(inCloseUp),  processPiece(inCloseUp)};
    for (int k = 0; k < SecretCount; ++k) {
        // Once the record is set, wasSolved() skips the secret, so the save is flushed for a new
        // solution and not on each call.
        if (!solved[k] || wasSolved(static_cast<Secret>(k))) continue;
        PlayerSave::current->superSecretDone[k] = 1;
        PlayerSave::flush();
    }
    const auto face = [&](Secret first, Secret second) {
        // A face with one of its two secrets solved stands at 5 steps of 10.
        return PuzzleState{(solved[first] + solved[second]) * stepsPerSecret, 2 * stepsPerSecret};
    };
    return {face(Tiles, Wheels), face(Gauges, Levers), face(Teeth, Piece)};
}

bool MenuPuzzles::processTiles(bool inCloseUp) {
    for (Element* tile : Menup0TileList) tile->usable = inCloseUp && isUncovered(Tiles);
    return tiles.process().solved;
}

bool MenuPuzzles::processWheels(bool inCloseUp) {
    const bool solved = standAt(Menup0CardWheelList, wheelsCorrect);
    // The wheels stop taking turns as soon as all stand right, even if one is still held.
    if (inCloseUp && !solved && isUncovered(Wheels)) {
        for (Element* wheel : Menup0CardWheelList) rotateFacing(wheel, axis::left);
    }
    return solved;
}

bool MenuPuzzles::processGauges(bool inCloseUp) {
    const float first = Menup1GaugeMeter0->current, second = Menup1GaugeMeter1->current;
    // The first gauge has only a lower bound, the second must lie inside a window, and neither
    // counts until both buttons are let go.
    const bool solved = first > gaugeZones[0][0] && second > gaugeZones[1][0] && second < gaugeZones[1][1] &&
                        !anyFocused(Menup1ButtonList);
    if (!inCloseUp) return solved;

    for (size_t i = 0; i < SSp02BarDir.size(); ++i) {
        Element* button = Menup1ButtonList[i];
        if (!sinkIfHeld(button)) riseIfFree(button);
        Menup1ButtBLightList[i]->current = Menup1LightList[i]->current = button->current;
        if (!isUpdate() || !button->focused) continue;

        float& reading = Menup1GaugeMeterList[i]->current;
        reading += Time::deltaTime * SSp02BarDir[i] * gaugeSpeed;
        // The direction is set, not flipped, so a reading still past the end in the next frame
        // keeps coming back. At 0.5 a second, a sweep from 0 to 1 takes 2 seconds. The direction
        // outlasts the release, so the next press carries on the same way.
        if (reading >= 1) SSp02BarDir[i] = -1;
        if (reading <= 0) SSp02BarDir[i] = 1;
    }
    if (solved) disable(Menup1ButtonList);
    return solved;
}

bool MenuPuzzles::processLevers(bool inCloseUp) {
    // Passing through the right stops while dragging doesn't count; the levers must be let go
    // there.
    const bool solved = standAt(Menup1LeverList, leversCorrect) && !anyFocused(Menup1LeverList);
    if (!inCloseUp) return solved;
    for (Element* lever : Menup1LeverList) dragLinear(lever);
    if (solved) disable(Menup1LeverList);
    return solved;
}

bool MenuPuzzles::processTeeth(bool inCloseUp) {
    const bool solved = isAtEnd(Menup2ToothList[goldTooth]) && !Menup2Button0->focused;
    if (!inCloseUp) return solved;

    if (!solved && sinkIfHeld(Menup2Button0)) SSp04PressTime = Time::now();
    if (riseIfFree(Menup2Button0)) SSp04PressTime = 0;
    // Restarting the clock at each step moves one tooth for each further second of holding. From
    // tooth 0 the teeth come out as 5, 6, 11, 1 and so on, through all twelve and back to 0.
    if (SSp04PressTime != 0 && !solved && Time::now() - SSp04PressTime > secondsPerTooth) {
        SSp04PressTime = Time::now();
        const auto out = std::ranges::find_if(Menup2ToothList, [](const Element* tooth) { return isAtEnd(tooth); });
        // While no tooth is fully out, this step is skipped and the clock runs again.
        if (out != Menup2ToothList.end()) {
            play(*out, {.speed = toothSpeed, .target = 0});
            play(Menup2ToothList[nextTooth[out - Menup2ToothList.begin()]], {.speed = toothSpeed});
        }
    }
    Menup2BLight0->current = Menup2Light0->current = Menup2Button0->current;
    if (solved) Menup2Button0->usable = false;
    return solved;
}

bool MenuPuzzles::processPiece(bool inCloseUp) {
    // Read before the timer below, so a piece that has just rested long enough is reported on the
    // next call.
    const bool solved = SSp05Done;
    if (!inCloseUp) return solved;

    if (getClosestElement(Menup2Player, Menup2PosList) != Menup2PosList[restingPoint]) {
        SSp05DragDownTime = 0;
    } else if (SSp05DragDownTime == 0) {
        SSp05DragDownTime = Time::now();
    }
    if (Menup2Player->focused) {
        dragAlongPointNetwork(Menup2Player, tracks, axis::forward, {.maxSpeed = 2});
    } else {
        // With a single point in the list, a piece that is let go is drawn back to Menup2Pos4.
        dragAlongPointList(Menup2Player, hub, axis::right, {.snapSpeed = 1});
    }
    // Never cleared again, so the piece may leave the point afterwards.
    if (SSp05DragDownTime != 0 && Time::now() - SSp05DragDownTime > restingSeconds) SSp05Done = true;
    if (solved) Menup2Player->usable = false;
    return solved;
}

}  // namespace hx
