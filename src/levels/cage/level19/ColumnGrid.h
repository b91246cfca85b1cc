#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace hx {

/// The columns of a grid of sliding blocks. A block stands with its foot on a point and covers the next cells up its
/// column, one for each unit of its length beyond the first; it moves from point to point along the grid's links, but
/// never so that it leaves the grid with a cell or covers a cell of another block.
///
/// `Point` is anything with an empty value: the scene's elements, or numbers from 1 in a search.
template <class Point>
struct ColumnGrid {
    /// Each column from the bottom up. A gap is an empty cell; a short column simply ends. A point in no column is a
    /// pocket, where only a block of one cell fits.
    std::vector<std::vector<Point>> columns;

    /// The cells above each place of the point, as far as `amount`, nearest first, gaps left out.
    std::vector<Point> up(Point point, int amount) const { return listed(point, amount, 1); }
    /// The same, downwards.
    std::vector<Point> down(Point point, int amount) const { return listed(point, amount, -1); }

    /// A block of that length can stand with its foot on the point.
    bool fits(Point point, int length) const {
        int above = 0;
        visit(point, length - 1, 1, [&](Point) { ++above; });
        return above == length - 1;
    }

    struct Block {
        Point foot;
        int length;
    };

    /// Adds to `taken` where a block of `length` must not head from its foot, whose `neighbours` are given: those on
    /// which it would stick out of the grid, and for each of the `others`, its foot, its cells above, and as many cells
    /// below as the moving block is longer than one, so that none of the moving block's cells lands on it.
    template <class Neighbours, class Taken>
    void blocked(int length, const Neighbours& neighbours, std::span<const Block> others, Taken& taken) const {
        for (const Point next : neighbours)
            if (!fits(next, length)) taken.push_back(next);
        for (const Block& other : others) {
            taken.push_back(other.foot);
            visit(other.foot, other.length - 1, 1, [&](Point cell) { taken.push_back(cell); });
            visit(other.foot, length - 1, -1, [&](Point cell) { taken.push_back(cell); });
        }
    }

private:
    std::vector<Point> listed(Point point, int amount, int way) const {
        std::vector<Point> cells;
        visit(point, amount, way, [&](Point cell) { cells.push_back(cell); });
        return cells;
    }

    template <class Each>
    void visit(Point point, int amount, int way, Each each) const {
        if (amount <= 0 || point == Point{}) return;
        for (const std::vector<Point>& column : columns) {
            for (int at = 0; at < std::ssize(column); ++at) {
                if (column[at] != point) continue;
                for (int step = 1; step <= amount; ++step) {
                    const int cell = at + way * step;
                    if (cell < 0 || cell >= std::ssize(column)) break;
                    if (column[cell] != Point{}) each(column[cell]);
                }
            }
        }
    }
};

}  // namespace hx
