#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "LevelBase108Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase108Parts;
using hx::play::Drawn;

namespace {

/// Row by row from the bottom (pixels count up from the bottom left), and left to right in a row; `rowHeight` tells
/// one row from the next. The sign and the cells are sorted alike, so that each cell meets its place on the sign.
template <class Place>
void sortAsGrid(std::vector<Place>& places, float rowHeight, auto pixelOf) {
    std::ranges::sort(places, [&](const Place& a, const Place& b) {
        const hx::play::Vec2 p = pixelOf(a), q = pixelOf(b);
        if (std::abs(p.y - q.y) > rowHeight / 2) return p.y < q.y;
        return p.x < q.x;
    });
}

/// How far round from `from` to `to`, going forwards, in turns.
float ahead(float from, float to) {
    const float gap = std::fmod(to - from, 1.0f);
    return gap < 0 ? gap + 1 : gap;
}

}  // namespace

HX_SOLUTION(Level108) {
    player.puzzle(0, [&] {
        // A press while the pointer is in the lit arc at the top makes the dial turn faster, and while it turns fast
        // the gauge rises. Watch the pointer's pace, and press so that the finger lifts as it passes the middle of the
        // arc; let it slow down when it runs too fast to catch.
        const float mark = player.drawn("p160Frame", "mark").at(0).number();
        constexpr float glance = 0.05f, tapTime = 0.08f, catchable = 2.4f;
        const auto pace = [&] {
            const float before = player.see(Box::p160DialRotator).pose;
            player.wait(glance);
            return ahead(before, player.see(Box::p160DialRotator).pose) / glance;
        };
        const auto untilMark = [&](float speed) {
            return ahead(player.see(Box::p160DialRotator).pose, mark) / std::max(speed, 0.01f);
        };
        bool first = true;
        for (int press = 0; press < 80 && player.see(Box::p160GaugeSlider).pose < 0.999f; ++press) {
            float speed = pace();
            float left = untilMark(speed);
            // Right at the mark, as at the start: press at once.
            if (ahead(mark, player.see(Box::p160DialRotator).pose) < 0.02f) left = 0;
            if (speed > catchable) {
                player.wait(std::min(left + 0.1f, 1.0f));
                continue;
            }
            // Close in, judging the pace again on the way.
            while (left > 0.3f) {
                player.wait(left - 0.25f);
                speed = pace();
                left = untilMark(speed);
            }
            if (left > tapTime) player.wait(left - tapTime);
            player.tapQuickly(Box::p160RndButton0);
            if (first) player.look("first press");
            first = false;
        }
        if (player.see(Box::p160GaugeSlider).pose < 0.999f) player.fail("the gauge never filled");
    });
    player.puzzle(1, [&] {
        // The sign is a picture of the sixteen cells; a tap on a cell shows its next face, round and round.
        std::vector<Drawn> sign = player.drawn("p118Sign", "symbol");
        if (sign.size() != Box::p118ColList.size()) player.fail("the sign does not show every cell");
        const float signRow = std::abs(sign[4].pixel.y - sign[0].pixel.y);
        sortAsGrid(sign, signRow, [](const Drawn& d) { return d.pixel; });
        const size_t cells = Box::p118ColList.size();
        const auto shownTile = [&](size_t cell) -> std::string_view {
            for (size_t tile = cell; tile < Box::p118TileList.size(); tile += cells) {
                if (player.see(Box::p118TileList[tile]).shown) return Box::p118TileList[tile];
            }
            player.fail("a cell shows no tile");
        };
        std::vector<size_t> order(cells);
        for (size_t cell = 0; cell < cells; ++cell) order[cell] = cell;
        const float tileRow = std::abs(player.see(shownTile(4)).pixel.y - player.see(shownTile(0)).pixel.y);
        sortAsGrid(order, tileRow, [&](size_t cell) { return player.see(shownTile(cell)).pixel; });
        const auto face = [&](size_t cell) {
            for (const Drawn& symbol : player.drawn(shownTile(cell), "symbol")) {
                if (!symbol.value.empty()) return symbol.value;
            }
            player.fail("a tile shows no face");
        };
        bool first = true;
        for (size_t place = 0; place < cells; ++place) {
            const size_t cell = order[place];
            for (int tap = 0; tap < 4 && face(cell) != sign[place].value; ++tap) {
                player.tap(shownTile(cell));
                if (first) player.look("next face");
                first = false;
            }
        }
    });
    player.puzzle(2, [&] {
        // Nothing tells the chains but trying: a right card shows its tick and stays up, a wrong one its cross, and
        // then all but the first and the last turn back.
        player.findTurnOrder(Box::p108TileList, Box::p108TileSList, Box::p108TileXList);
    });
    player.openBox();
}
