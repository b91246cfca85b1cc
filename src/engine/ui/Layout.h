#pragma once

#include "engine/ui/Rect.h"

namespace hx::ui {

/// Keeps the active children, each at its own size, in a column, a row or a grid that reads from the top left.
class Layout : public Widget {
public:
    enum class Direction { Column, Row, Grid };

    Direction direction = Direction::Column;
    int columns = 2;
    /// Between edges.
    Vec2 gap;
    Insets padding;
    /// Where the whole sits in the rectangle: (0, 1) is the top left.
    Vec2 align{0.5f};
    /// Takes the width of a row, or the height of a column or grid.
    bool fit = false;

    /// Runs by itself at the end of every step.
    void arrange();

    void read(const Data& data) override;
    void onEnable() override { arrange(); }
    void onLateUpdate() override { arrange(); }
};

}  // namespace hx::ui
