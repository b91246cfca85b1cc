/*
 * Lays out one jigsaw: deal() cuts the picture, then fitToScreen() sizes the grid, spreads the
 * pieces over the tray and lets each go to its saved place through settle(). After that
 * onLateUpdate() runs present() on each piece, and repeats the fit when the screen size changes. A
 * piece's children are anchored at its home cell while the piece itself carries only the offset
 * from there, so a local position of zero means that it lies home.
 */
#include "frontend/JigsawBoard.h"

#include "engine/core/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frontend/JigsawPiece.h"
#include "frontend/JigsawScreen.h"
#include "frontend/JigsawShapes.h"

namespace hx {
namespace {

HX_SCRIPT(JigsawBoard);

constexpr Vec2 cellCount{jigsawColumns, jigsawRows};
constexpr int trayColumns = 7;
constexpr int trayRows = 3;
constexpr float trayScale = 0.7f;
/// In rows. Neighbours lie a little above and below each other, so that their tabs pass.
constexpr float trayZigzag = 0.13f;

Vec2 homeOf(const JigsawPiece& piece) {
    return {piece.puzzleIndexX, piece.puzzleIndexY};
}

// The print is sampled over the cell plus the margin, just as the outline and bevel textures are,
// so that picture and cut line up. Column 1, row 2 gets 0.175 to 0.575 across and 0.34 to 0.66 up.
void cut(const JigsawPiece& piece, std::string_view picture) {
    const SceneObject& object = piece.object();
    const JigsawShape shape = JigsawShape::of(piece.puzzleIndexX, piece.puzzleIndexY);
    object.require<ui::Image>("Shadow")->setTexture(shape.outline);
    object.require<ui::Image>("Outline")->setTexture(shape.outline);
    object.require<ui::Image>("Bevel")->setTexture(shape.bevel);
    auto* print = object.require<ui::Image>("Print");
    print->setPicture(picture);
    print->uv = {(homeOf(piece) - JigsawShape::margin) / cellCount,
                 (homeOf(piece) + 1.0f + JigsawShape::margin) / cellCount};
}

/// As a share of the tray. Pieces that are found one after the other lie far apart.
Vec2 traySpot(int pieceIndex) {
    constexpr int stride = 8, spots = trayColumns * trayRows;
    // The stride shares no factor with the 21 spots, so no two entries meet. Entry 1 gives 2 * 8 %
    // 21 = 16, which is column 2 of row 2, counted from 0.
    const int spot = (JigsawScreen::entryOfPiece[pieceIndex] + 1) * stride % spots;
    const int column = spot % trayColumns;
    const Vec2 place(column, static_cast<float>(spot / trayColumns) + (column % 2 == 0 ? -trayZigzag : trayZigzag));
    return (place + 0.5f) / Vec2(trayColumns, trayRows);
}

}  // namespace

void JigsawBoard::deal(const std::vector<Ref<JigsawPiece>>& pieces, std::string_view picture) {
    pieces_ = pieces;
    for (const JigsawPiece* piece : pieces_) cut(*piece, picture);
    fitToScreen();
}

void JigsawBoard::fitToScreen() {
    fittedScreen_ = Screen::size();
    const ui::Rect* frame = ui::Rect::of(object().parent());
    const Vec2 shownCell = frame->size() / cellCount;
    // Snapping divides by whole numbers.
    const Vec2 cell =
        glm::round(shownCell * JigsawPiece::screenInGridUnits / object().getInParents<ui::Canvas>()->size());
    rect().setSize(cell * cellCount);
    // Makes up for the rounding and the change of units: a shown cell 150 wide on a canvas of 1080
    // becomes round(133.3) = 133 units, scaled by 150 / 133.
    object().setLocalScale({shownCell / cell, 1});

    const ui::Placement grid = ui::placementOf(&object());
    const ui::Placement tray = ui::placementOf(frame->object().parent()->require("Tray"));
    // The tabs of the top and bottom rows stay on the plate.
    const float reach = shownCell.y * trayScale * (0.5f + JigsawShape::margin);
    for (int i = 0; i < std::ssize(pieces_); ++i) {
        JigsawPiece& piece = *pieces_[i];
        const Vec2 home = grid.area.min + (homeOf(piece) + 0.5f) * cell;
        for (const auto& part : piece.object().children()) {
            ui::Rect::of(part.get())->anchoredPosition = home;
            ui::Rect::of(part.get())->sizeDelta = part->name == "Face" ? cell * (1 + 2 * JigsawShape::margin) : cell;
        }
        Vec2 spot = tray.area.at(traySpot(i));
        spot.y = std::clamp(spot.y, tray.area.min.y + reach, tray.area.max.y - reach);
        // settle() has to follow, since it takes this position as the piece's place in the tray.
        piece.rect().setLocalPosition(grid.toLocal(tray.toScreen(spot)) - home);
        piece.settle();
    }
}

void JigsawBoard::present(const JigsawPiece& piece) const {
    // In cells, so half a cell below the bottom row gives a scale of 0.85 and a whole cell 0.7.
    const Vec2 place = piece.GetPieceLocalPosition() / piece.cellSize();
    // Pieces grow as they leave the tray, and cast no shadow once they lie in a cell.
    const float scale = lerp(1.0f, trayScale, -place.y);
    for (const auto& part : piece.object().children()) part->setLocalScale(Vec3(scale));
    piece.object().require("Shadow")->setActive(place.y < 0 || distance(place, glm::round(place)) > 0.001f);
}

void JigsawBoard::onLateUpdate() {
    if (Screen::size() != fittedScreen_) fitToScreen();
    for (const JigsawPiece* piece : pieces_) present(*piece);
}

}  // namespace hx
