#pragma once

#include "engine/ui/Control.h"

namespace hx {

class JigsawScreen;

/// A piece that is dragged from the tray onto the grid, which is its parent. Its local position is its offset from
/// its place in the finished picture.
class JigsawPiece : public ui::Widget, public ui::DragHandler {
public:
    /// A drag across the whole screen moves a piece by so many of the grid's units.
    static constexpr Vec2 screenInGridUnits{2.4f * 400, 2.4f * 600};

    Ref<JigsawScreen> jigsawScreen;
    /// The home cell, from the bottom left.
    int puzzleIndexX = 0;
    int puzzleIndexY = 0;
    /// Its place in the tray.
    Vec2 startPos;
    Vec2 gridDimensions;

    /// Takes where it lies as its place in the tray, then goes to its saved place.
    void settle();
    void LoadPosition();
    void SavePosition();
    void ResetPiece();
    /// Its offset from the grid's bottom left cell.
    Vec2 GetPieceLocalPosition() const;
    Vec2 cellSize() const;

    bool isShown() const;
    void show(bool shown, bool draggable);

    void onDrag(const ui::Pointer& pointer) override;
    void onEndDrag(const ui::Pointer& pointer) override;

private:
    /// A whole number of cells from home, within the grid unless it is below it.
    struct Offset {
        int columns;
        int rows;
        bool inTray;
    };

    Offset nearestOffset() const;
    /// Nothing for a page that is not a pack's.
    std::optional<int> saveSlot() const;
};

}  // namespace hx
