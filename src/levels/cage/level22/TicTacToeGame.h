#pragma once

#include "framework/LevelBase.h"
#include "levels/cage/level22/TicTacToe.h"

namespace hx {

class Random;

/// Cage 22's furnace game on its tiles: the player's cross goes where a tile is tapped, and once it has landed a
/// nought lands on a random empty tile. A complete line or a full board ends a game; a second later the board is
/// cleared, unless that game was the third won in a row, which opens the doors. A win lights the next counter; a loss
/// or a draw puts them all out.
class TicTacToeGame {
public:
    struct Setup {
        ElementList areas;     ///< Tiles 0 to 8, row by row.
        ElementList crosses;   ///< The player's marks, hidden until placed.
        ElementList noughts;   ///< The opponent's marks, which stand on the empty tiles' places, at their start.
        ElementList counters;  ///< The wins in a row, lit in this order.
        ElementList doors;     ///< Open on the third win in a row.
        Random* random;        ///< Where the noughts are drawn from, so that a run repeats with its seed.
    };

    explicit TicTacToeGame(Setup setup);

    /// Once an event, until `solved`.
    void process();

    /// The marks that have landed.
    TicTacToe::Board board() const;

    bool solved = false;
    const Setup setup;

private:
    void placeCross();
    void placeNought();
    void judge();
    void endGame();
    /// Any of `marks` arrived at its end in this event.
    static bool landed(const ElementList& marks);

    bool playerTurn = true;
    bool playerMove = true;
    bool aiMove = false;
    bool checkSolution = false;
    bool playerWin = false;
    bool gameOver = false;
    float gameOverTimer = 1;
};

}  // namespace hx
