// The buttons, tiles and lights of cage 22's step board.
#include "levels/cage/level22/StepPanel.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {

namespace {

constexpr float resetDelay = 1;
constexpr float glowSpeed = 4;
// The unbound ring that each tile of the scene draws, switched off, for the marker.
constexpr std::string_view markerName = "stepMarker";

}  // namespace

// Runs presses, move, lights and countdown in that order, so a side button that arrives in this
// event is shown in the same event. The copy of the board taken before the move lets show() light
// just the tiles that the move added.
void StepPanel::process() {
    if (solved) return;
    if (!blocked()) takePresses();
    const StepBoard before = board_;
    const std::optional<StepBoard::Outcome> outcome = move();
    showCounters();
    if (outcome) show(*outcome, before);
    countDown();
    if (!solved) showMarker(board_.marker());
}

void StepPanel::takePresses() {
    for (size_t i = 0; i < setup.lengthButtons.size(); ++i) {
        if (!LevelBase::pressed(setup.lengthButtons[i])) continue;
        // Both length buttons are sent back before the pressed one is played, so the new choice
        // replaces the old one and its glow.
        playAll(setup.lengthButtons, {.target = 0});
        playAll(setup.lengthGlows, {.speed = glowSpeed, .target = 0});
        LevelBase::play(setup.lengthButtons[i]);
        LevelBase::play(setup.lengthGlows[i], {.speed = glowSpeed});
    }
    for (Element* side : setup.sideButtons)
        if (LevelBase::pressed(side) && LevelBase::isAtStart(side)) LevelBase::play(side);
}

std::optional<StepBoard::Outcome> StepPanel::move() {
    std::optional<StepBoard::Outcome> outcome;
    for (size_t k = 0; k < setup.sideButtons.size(); ++k) {
        Element* side = setup.sideButtons[k];
        // Acts in the event in which the button arrives at its end; the second test rules out an
        // arrival back at the start.
        if (!LevelBase::hasEnded(side) || !LevelBase::isAtEnd(side)) continue;
        for (size_t n = 0; n < setup.lengthButtons.size(); ++n) {
            if (!LevelBase::isAtEnd(setup.lengthButtons[n])) continue;
            // Buttons count from 0 and lengths from 1, so the second length button moves two
            // tiles.
            outcome = board_.move(static_cast<int>(k), static_cast<int>(n) + 1);
            break;
        }
        // A move uses up its length; a side press without one only sends the buttons back.
        playAll(setup.sideButtons, {.target = 0});
        playAll(setup.lengthButtons, {.target = 0});
        playAll(setup.lengthGlows, {.speed = glowSpeed, .target = 0});
    }
    return outcome;
}

void StepPanel::showCounters() const {
    // After three moves five are left, so counters 0 to 4 are lit and 5 to 7 are dark. A counter
    // is played only from rest at the opposite end, which keeps this call from restarting it on
    // each event.
    for (int i = 0; i < static_cast<int>(setup.counters.size()); ++i) {
        Element* counter = setup.counters[i];
        if (i < board_.movesLeft()) {
            if (LevelBase::isAtStart(counter)) LevelBase::play(counter, {.speed = glowSpeed, .target = 1});
        } else if (LevelBase::isAtEnd(counter)) {
            LevelBase::play(counter, {.speed = glowSpeed, .target = 0});
        }
    }
}

void StepPanel::show(StepBoard::Outcome outcome, const StepBoard& before) {
    for (int tile = 0; tile < StepBoard::tileCount; ++tile)
        if (board_.lit(tile) && !before.lit(tile)) LevelBase::play(setup.tiles[tile], {.speed = glowSpeed});
    switch (outcome) {
        case StepBoard::Outcome::Solved:
            // The ring is moved here because process() leaves it alone once solved is set.
            showMarker(StepBoard::finish);
            playAll(setup.halves, {.delay = resetDelay});
            solved = true;
            return;
        case StepBoard::Outcome::OffGrid:
            LevelBase::play(setup.warning, {.speed = glowSpeed});
            resetTimer = resetDelay;
            return;
        case StepBoard::Outcome::Failed: resetTimer = resetDelay; return;
        case StepBoard::Outcome::Moved: return;
    }
}

void StepPanel::countDown() {
    // process() runs once an event, so time is taken off on Update events alone; otherwise other
    // events would shorten the delay.
    if (resetTimer <= 0 || LevelBase::currentEventType != InteractionEvent::Update) return;
    resetTimer -= Time::deltaTime;
    if (resetTimer > 0) return;
    board_.reset();
    // All tiles are sent dark first and the start tile is lit last; the other way round, the start
    // would go dark too. The counters fill again at the next event, from the board's new count.
    playAll(setup.tiles, {.speed = glowSpeed, .target = 0});
    LevelBase::play(setup.warning, {.speed = glowSpeed, .target = 0});
    LevelBase::play(setup.tiles[StepBoard::start.index()], {.speed = glowSpeed});
}

void StepPanel::showMarker(StepBoard::Tile tile) {
    // Looked up on first use, when the scene is up. A tile without a ring keeps a null entry, so
    // the indices still match the tile numbers.
    if (rings.empty())
        for (Element* each : setup.tiles) rings.push_back(each->gameObject->find(markerName));
    const int shown = tile.index();
    if (shown == ringShown) return;
    for (int i = 0; i < static_cast<int>(rings.size()); ++i)
        if (rings[i]) rings[i]->setActive(i == shown);
    ringShown = shown;
}

}  // namespace hx
