// The turns of cage 22's furnace game.
#include "levels/cage/level22/TicTacToeGame.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace hx {

namespace {

// Seconds an ended game stays on view before `endGame` acts on it.
constexpr float pause = 1;

// A mark on its way has left its start, so its tile counts as taken as soon as the mark is played,
// and after a game until the mark is back.
bool empty(const Element* cross, const Element* nought) {
    return LevelBase::isAtStart(cross) && LevelBase::isAtStart(nought);
}

}  // namespace

// The parameter hides the member of the same name and has been moved from, so the body must read
// `this->setup`.
TicTacToeGame::TicTacToeGame(Setup setup) : setup(std::move(setup)) {
    for (Element* cross : this->setup.crosses) LevelBase::setVisible(cross, false, false);
}

TicTacToe::Board TicTacToeGame::board() const {
    TicTacToe::Board marks{};
    for (size_t tile = 0; tile < marks.size(); ++tile) {
        if (LevelBase::isAtEnd(setup.crosses[tile]))
            marks[tile] = TicTacToe::Mark::X;
        else if (LevelBase::isAtEnd(setup.noughts[tile]))
            marks[tile] = TicTacToe::Mark::O;
    }
    return marks;
}

bool TicTacToeGame::landed(const ElementList& marks) {
    return std::ranges::any_of(
        marks, [](const Element* mark) { return LevelBase::hasEnded(mark) && LevelBase::isAtEnd(mark); });
}

// A turn spans several events: a mark is played, its landing sets `checkSolution`, and `judge`
// then hands the turn over. The event that ends a game runs straight on into `endGame`.
void TicTacToeGame::process() {
    if (solved) return;
    if (!gameOver) {
        placeCross();
        if (!playerMove && landed(setup.crosses)) checkSolution = true;
        placeNought();
        if (checkSolution) judge();
        if (!gameOver) return;
    }
    endGame();
}

void TicTacToeGame::placeCross() {
    if (!playerMove) return;
    for (size_t tile = 0; tile < setup.areas.size(); ++tile) {
        Element* cross = setup.crosses[tile];
        Element* nought = setup.noughts[tile];
        if (!LevelBase::pressed(setup.areas[tile]) || !empty(cross, nought)) continue;
        LevelBase::play(cross);
        LevelBase::setVisible(nought, false);
        LevelBase::setVisible(cross, true);
        playerMove = false;
        return;
    }
}

void TicTacToeGame::placeNought() {
    if (aiMove) {
        // The draw only asks which tiles are free, so either mark is entered as X: with a cross on
        // 4 and a nought on 0, it picks among the other seven.
        TicTacToe::Board taken{};
        for (size_t tile = 0; tile < taken.size(); ++tile)
            if (!empty(setup.crosses[tile], setup.noughts[tile])) taken[tile] = TicTacToe::Mark::X;
        const int tile = TicTacToe::opponentTile(taken, *setup.random);
        if (tile >= 0) {
            LevelBase::play(setup.noughts[tile]);
            LevelBase::setVisible(setup.noughts[tile], true);
            LevelBase::setVisible(setup.crosses[tile], false);
        }
        aiMove = false;
    }
    if (!aiMove && landed(setup.noughts)) checkSolution = true;
}

void TicTacToeGame::judge() {
    const TicTacToe::Board marks = board();
    const TicTacToe::Result result = TicTacToe::judge(marks);
    if (result == TicTacToe::Result::Playing) {
        // Left set, the flag would make the next event judge again and flip the turn back.
        checkSolution = false;
        playerTurn = !playerTurn;
        playerMove = playerTurn;
        aiMove = !playerTurn;
        return;
    }
    gameOver = true;
    playerWin = result == TicTacToe::Result::Won;
    // A draw needs no new timer value: it still holds the full second from its initial value or
    // the last `endGame`.
    if (result == TicTacToe::Result::Draw) return;
    gameOverTimer = pause;
    if (!playerWin) return;
    const auto unlit = std::ranges::find_if(setup.counters, [](const Element* c) { return LevelBase::isAtStart(c); });
    if (unlit != setup.counters.end()) LevelBase::play(*unlit, {.speed = 2});
}

void TicTacToeGame::endGame() {
    // `process` runs on other events too, and subtracting the frame's time on those would shorten
    // the pause.
    if (LevelBase::currentEventType == InteractionEvent::Update) gameOverTimer -= Time::deltaTime;
    if (gameOverTimer >= 0) return;
    // The counter that `judge` started for this win has left its start by now, so it counts as
    // lit.
    const bool allLit = std::ranges::none_of(setup.counters, [](const Element* c) { return LevelBase::isAtStart(c); });
    if (playerWin && allLit) {
        solved = true;
        for (Element* door : setup.doors) LevelBase::play(door);
        return;
    }
    if (!playerWin)
        for (Element* counter : setup.counters) LevelBase::play(counter, {.speed = 2, .target = 0});
    for (const ElementList* marks : {&setup.noughts, &setup.crosses})
        for (Element* mark : *marks) LevelBase::play(mark, {.target = 0});
    playerTurn = playerMove = true;
    aiMove = checkSolution = playerWin = gameOver = false;
    gameOverTimer = pause;
}

}  // namespace hx
