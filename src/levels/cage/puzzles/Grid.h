#pragma once

#include <cmath>
#include <vector>

#include "framework/Element.h"

namespace hx::Puzzles {

/// Column x and row y of a grid, from the top left.
using Cell = glm::ivec2;

/// A square table, filled from a list row by row.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(std::vector<T> rowByRow) : cells(std::move(rowByRow)), extent(roundToInt(std::sqrt(cells.size()))) {}
    Grid(int side, const T& value) : cells(side * side, value), extent(side) {}

    /// For a family that is numbered from its bottom row upwards.
    static Grid fromBottom(const std::vector<T>& list) {
        Grid grid(list);
        grid.forEach([&](Cell cell) { grid[cell] = list[(grid.extent - 1 - cell.y) * grid.extent + cell.x]; });
        return grid;
    }

    int side() const { return extent; }
    bool contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < extent && cell.y < extent; }
    decltype(auto) operator[](Cell cell) { return cells[cell.y * extent + cell.x]; }
    decltype(auto) operator[](Cell cell) const { return cells[cell.y * extent + cell.x]; }

    /// Visits every cell, column by column.
    void forEach(auto&& visit) const {
        for (int x = 0; x < extent; ++x)
            for (int y = 0; y < extent; ++y) visit(Cell(x, y));
    }

private:
    std::vector<T> cells;
    int extent = 0;
};

using ElementGrid = Grid<Ref<Element>>;

}  // namespace hx::Puzzles
