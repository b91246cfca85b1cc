/*
 * Moves one piece between tray and grid and keeps its place in the save. settle() must run before
 * the rest, since snapping, saving and loading take the cell size from the grid size it stores.
 * Letting go snaps the piece, sends those it lands on back to the tray, saves, and then asks the
 * screen whether the jigsaw is solved.
 */
#include "frontend/JigsawPiece.h"

#include "engine/core/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "framework/PlayerSave.h"
#include "frontend/JigsawScreen.h"
#include "frontend/JigsawShapes.h"

namespace hx {
namespace {

HX_SCRIPT(JigsawPiece);

/// The saved row of a piece in the tray. Other offsets are saved with the grid's size added.
constexpr uint8_t trayRow = 10;

}  // namespace

void JigsawPiece::settle() {
    // Read before LoadPosition() moves the piece, or ResetPiece() would no longer lead back to the
    // tray.
    startPos = rect().localPosition();
    gridDimensions = ui::Rect::of(object().parent())->size();
    LoadPosition();
}

Vec2 JigsawPiece::cellSize() const {
    return gridDimensions / Vec2(jigsawColumns, jigsawRows);
}

Vec2 JigsawPiece::GetPieceLocalPosition() const {
    return rect().localPosition() + Vec2(puzzleIndexX, puzzleIndexY) * cellSize();
}

JigsawPiece::Offset JigsawPiece::nearestOffset() const {
    // Half a cell makes the division round to the nearest, and the grid's size keeps the sum
    // positive around the grid, where truncation rounds down. With cells 100 wide, x = -130 gives
    // (50 - 130 + 400) / 100 = 3, and less the 4 columns that is -1.
    const glm::ivec2 cells =
        glm::ivec2(cellSize() / 2.0f + rect().localPosition() + gridDimensions) / glm::ivec2(cellSize()) -
        glm::ivec2(jigsawColumns, jigsawRows);
    return {.columns = std::clamp(cells.x, -puzzleIndexX, jigsawColumns - 1 - puzzleIndexX),
            .rows = std::min(cells.y, jigsawRows - 1 - puzzleIndexY),
            .inTray = cells.y < -puzzleIndexY};
}

std::optional<int> JigsawPiece::saveSlot() const {
    if (!jigsawScreen || !jigsawScreen->isPack()) return std::nullopt;
    // Slots run along the rows, while pieces are numbered up the columns. Pack 2, column 1, row 3
    // is 2 * 20 + 3 * 4 + 1 = 53.
    return jigsawScreen->jigsawIndex * JigsawScreen::pieceCount + puzzleIndexY * jigsawColumns + puzzleIndexX;
}

void JigsawPiece::LoadPosition() {
    const PlayerSave& save = *PlayerSave::current;
    const std::optional<int> slot = saveSlot();
    if (!slot || save.jigsawPiecePosSaved[*slot] != 1 || save.jigsawPiecePosY[*slot] == trayRow) return;
    rect().setLocalPosition(
        cellSize() * Vec2(save.jigsawPiecePosX[*slot] - jigsawColumns, save.jigsawPiecePosY[*slot] - jigsawRows));
}

void JigsawPiece::SavePosition() {
    const std::optional<int> slot = saveSlot();
    if (!slot) return;
    const Offset offset = nearestOffset();
    PlayerSave& save = *PlayerSave::current;
    // On the grid, offsets span -3 to 3 columns and -4 to 4 rows. They are saved as 1 to 7 and 1
    // to 9, which leaves trayRow free.
    save.jigsawPiecePosX[*slot] = static_cast<uint8_t>(offset.columns + jigsawColumns);
    save.jigsawPiecePosY[*slot] = offset.inTray ? trayRow : static_cast<uint8_t>(offset.rows + jigsawRows);
    save.jigsawPiecePosSaved[*slot] = 1;
    PlayerSave::flush();
}

void JigsawPiece::ResetPiece() {
    rect().setLocalPosition(startPos);
    SavePosition();
}

bool JigsawPiece::isShown() const {
    return object().require("Face")->activeSelf();
}

void JigsawPiece::show(bool shown, bool draggable) {
    object().require("Face")->setActive(shown);
    object().require<ui::Image>("Catch")->blocks = draggable;
}

void JigsawPiece::onDrag(const ui::Pointer& pointer) {
    rect().anchoredPosition += pointer.delta * screenInGridUnits / Screen::columnSize();
    // The piece in the hand lies over the others.
    const int last = object().parent()->childCount() - 1;
    if (object().siblingIndex() != last) object().setSiblingIndex(last);
}

void JigsawPiece::onEndDrag(const ui::Pointer&) {
    const Offset offset = nearestOffset();
    const Vec2 snapped = cellSize() * Vec2(offset.columns, offset.rows);
    rect().setLocalPosition({snapped.x, offset.inTray ? startPos.y : snapped.y});

    for (JigsawPiece* other : jigsawScreen->jigsawPieces) {
        // Pieces not yet found are hidden but still have a position, so they are passed over.
        if (other == this || !other->isShown()) continue;
        if (distance(other->GetPieceLocalPosition(), GetPieceLocalPosition()) < cellSize().x / 2) other->ResetPiece();
    }
    SavePosition();
    jigsawScreen->CheckSolved();
}

}  // namespace hx
