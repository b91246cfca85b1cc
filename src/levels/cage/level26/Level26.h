#pragma once

#include <array>
#include <vector>

#include "LevelBase26.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"

namespace hx {

/// The twenty-sixth cage, of the older layout. Four gears slid onto their points open the sliding doors on a gear, and
/// taking it turns box 2 round to the first board of a maze. The gear set in box 1, pushed home and turned by the
/// handle, frees the blocker piece. The player's piece is steered with rotators across five boards: the first, a
/// bridge that the Reveal spell brings, a third board tilted by the Force spell so that the piece slides along its
/// column until something stops it, a second bridge and the fifth board. A charge taken on the third board opens one
/// barrier; the fifth board's barriers guard gem 3 and the key.
class Level26 : public CageLevel<Level26, LevelBase26> {
public:
    static constexpr CageOptions options{.layout = CageLayout::TwoDoors};

    /// What a cell of a board holds; a cell may combine them. The piece enters only a cell that is exactly `Empty`.
    enum TileState : int { Empty = 1, Wall = 2, Door = 4, Blocker = 8 };
    /// What a step of the piece did with respect to its board.
    enum class BoardOutState { Stay, GoBack, GoForward };

    /// One board of the maze: cells indexed [x][y], x the row and y the cell within it.
    struct Board {
        /// Gives the cell points box colliders, so that they can be tapped and items let go over them.
        Board(std::vector<std::vector<int>> board, std::vector<ElementList> empties, std::array<int, 4> inAndOut,
              ElementList rotators, bool addColliders);

        std::vector<std::vector<int>> board;
        std::vector<ElementList> empties;  ///< The point that the piece stands on in each cell; null for a wall.
        int inX, inY, outX, outY;
        Element* leftRight;  ///< Steps the piece along y.
        Element* upDown;     ///< Along x; null on a board of one row.
        Element* up;         ///< Whose forward direction the piece, and a blocker set here, face.

        int rows() const { return static_cast<int>(board.size()); }
        int length() const { return static_cast<int>(board[0].size()); }
    };

    Level26();

    CageStages stages;

    /// The piece's step on the board that holds it.
    BoardOutState processSliderInput(Board& board);
    /// The row at which a slide along x from the piece's cell stops, towards lower x when `up`.
    int getFirstEmptyUpDown(const Board& board, bool up) const;
    /// Makes a closed barrier shimmer.
    static void animateBoardDoors(Element* element);

    Board& mazeBoard(int index) { return boards[index]; }
    int currentBoardIndex = 0;
    int playerX = 0, playerY = 0;
    float focusedRotatorOffset = 0;
    const Board* blockerBoard = nullptr;
    int blockerX = 0, blockerY = 0;
    bool didFinalCameraSwitch = false;
    bool didGem3Switch = false;

private:
    std::vector<Stage> table();

    // The steps of the level, in the order of an event.
    void processFirstBox();
    void processGearBox();
    void processFirstBoard();
    void processFirstConnect();
    void processThirdBoard();
    void processSecondConnect();
    void processFourthBox();
    void processBoxBlocker();
    void processBoxBlocker(Board& board);

    /// The piece now stands on that board's cell.
    void moveTo(int boardIndex, int x, int y, Element* camera = nullptr);
    /// A step of the piece to the cell (x, y) of the board: it enters an empty one, and a charged piece opens a
    /// barrier instead, which spends the charge.
    void tryStep(Board& board, int x, int y);
    bool standsOn(int x, int y) const { return playerX == x && playerY == y; }
    /// The blocker piece is back in the inventory, however it was taken: its cell is free.
    void freeBlockerCell();
    /// Keeps a barrier shimmering while its cell is shut; once the piece has opened it, it dissolves away.
    static void processBarrier(const Board& board, std::array<int, 2> cell, Element* barrier);

    std::array<Board, 5> boards;
    std::vector<ElementList> gear4Empties;
    std::vector<SceneObject*> gear4Parents;
    float timeGear4Rotating = 0;
    SceneObject* boardGem = nullptr;  ///< The gem drawn on the fifth board's cell, until its compartment opens.
    GemLock gem2Lock{.control = GemDoors2, .gem = gem2, .limit = 0.4f};
};

}  // namespace hx
