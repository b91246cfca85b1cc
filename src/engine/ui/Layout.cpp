/*
 * Lines children up in two passes over the same rows. The first adds up the size of the whole
 * block; then the layout's own rectangle may be fitted to it, and the second pass places the
 * children in the resulting room. The fitting has to come first, since the room is read from the
 * rectangle. Inactive children take neither space nor a gap.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Settings.h"

namespace hx::ui {
namespace {

HX_COMPONENT("layout", Layout);

/// Calls `visit` with each row: the range of its children and its size.
template <class Visitor>
void forEachRow(const SceneObject& parent, int perRow, float gap, Visitor visit) {
    for (int next = 0; next < parent.childCount();) {
        const int first = next;
        int count = 0;
        // Starting one gap short cancels the gap added before the first child: widths 30 and 50
        // with a gap of 10 give -10 + 40 + 60 = 90.
        Vec2 size(-gap, 0);
        for (; next < parent.childCount() && count < perRow; ++next) {
            if (!parent.child(next)->activeSelf()) continue;
            const Vec2 own = Rect::of(parent.child(next))->size();
            size = {size.x + gap + own.x, std::max(size.y, own.y)};
            ++count;
        }
        // The last row is empty when only inactive children were left for it.
        if (count > 0) visit(first, next, size);
    }
}

}  // namespace

void Layout::arrange() {
    // At least 1 whenever there are children, or `forEachRow` would never advance.
    const int perRow = direction == Direction::Column ? 1
                       : direction == Direction::Row  ? object().childCount()
                                                      : std::max(columns, 1);
    Vec2 block(0, -gap.y);
    forEachRow(object(), perRow, gap.x, [&](int, int, Vec2 row) {
        block = {std::max(block.x, row.x), block.y + gap.y + row.y};
    });
    if (fit) {
        const int axis = direction == Direction::Row ? 0 : 1;
        Vec2 size = rect().size();
        // With no active child the block's height is still -gap.y, hence the lower bound of 0.
        size[axis] = std::max(block[axis], 0.0f) + padding.low[axis] + padding.high[axis];
        rect().setSize(size);
    }

    const Area own = placementOf(&object()).area;
    const Area room{own.min + padding.low, own.max - padding.high};
    // In a room 100 high, a block of 60 aligned at 0.5 starts 20 below the top.
    float top = room.max.y - (room.size().y - block.y) * (1 - align.y);
    forEachRow(object(), perRow, gap.x, [&](int first, int end, Vec2 row) {
        float left = room.min.x + (room.size().x - row.x) * align.x;
        for (int i = first; i < end; ++i) {
            if (!object().child(i)->activeSelf()) continue;
            Rect* item = Rect::of(object().child(i));
            const Vec2 size = item->size();
            // Centres the child in its row, then goes from its bottom left corner to its pivot,
            // which is what gets placed: in a row 40 high, a child of 20 has its bottom 30 below
            // the top.
            item->setLocalPosition(Vec2(left, top - (row.y + size.y) / 2) + size * item->pivot);
            left += size.x + gap.x;
        }
        top -= row.y + gap.y;
    });
}

void Layout::read(const Data& data) {
    data.read("direction", direction, {"column", "row", "grid"});
    data.read("columns", columns);
    data.read("gap", gap);
    readInsets(data, "padding", padding);
    readPoint(data, "align", align);
    data.read("fit", fit);
}

}  // namespace hx::ui
