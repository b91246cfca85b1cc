/*
 * Turns what is drawn on the screen into taps, grabs and timed holds for several puzzles. The two
 * helpers at the top put marks in order from their pixels: one from left to right, the other as
 * cells of a three by three board. The puzzle methods read the signs that fix the order or the
 * counts, then act while watching poses, since doors, needles and beams move as they work. What
 * doesn't add up on the screen ends in fail.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "playtest/Solution.h"

// How a player works the puzzles that more than one box shares, from what they show.

namespace hx::play {
std::vector<Drawn> Player::drawnLeftToRight(Part part, std::string_view kind) const {
    std::vector<Drawn> marks;
    for (const Drawn& mark : drawn(part, kind)) {
        // Marks that stand on some other part are dropped, so a caller can pair what is left with
        // this part alone.
        if (mark.on == part.name()) marks.push_back(mark);
    }
    std::ranges::sort(marks, {}, [](const Drawn& mark) { return mark.pixel.x; });
    return marks;
}

// Numbers the points 0 to 8, row by row from the top left, in the order given. The grid is
// stretched over the points' own bounds, so they must touch both outer rows and both outer
// columns, or the cells come out wrong.
std::vector<int> Player::cellsOnBoard(const std::vector<Vec2>& pixels) const {
    if (pixels.empty()) fail("there are no points on the board");
    Vec2 low = pixels.front(), high = low;
    for (const Vec2& pixel : pixels) {
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // Also keeps the divisions below from a zero width or height.
    if (high.x - low.x < 10 || high.y - low.y < 10) fail("the points do not stand on three rows and columns");
    std::vector<int> cells;
    for (const Vec2& pixel : pixels) {
        // With x from 100 to 300, a point at 210 gives 1.1, which rounds to column 1.
        const int column = static_cast<int>(std::lround((pixel.x - low.x) / (high.x - low.x) * 2));
        // Pixel y grows upwards, so rows are counted down from the highest point.
        const int row = static_cast<int>(std::lround((high.y - pixel.y) / (high.y - low.y) * 2));
        cells.push_back(row * 3 + column);
    }
    return cells;
}

void Player::pumpAndPress(std::span<const std::string_view> levers, std::span<const std::string_view> slots, Part door,
                          std::span<const std::string_view> buttons, Part sign) {
    std::vector<Drawn> order = drawn(sign, "symbol");
    std::ranges::sort(order, [](const auto& a, const auto& b) { return a.pixel.x < b.pixel.x; });
    if (order.size() != buttons.size()) fail("the sign does not show every button");
    const auto stroke = [&](size_t lever, int strokes) {
        const Vec2 top = see(levers[lever]).pixel;
        // The slot's middle lies halfway along the stroke: a knob at y 300 over a slot at 200 has
        // its foot at 100, and glides between 40 and 330.
        const Vec2 foot = see(slots[lever]).pixel * 2.0f - top;
        grab(levers[lever]);
        for (int k = 0; k < strokes; ++k) {
            // Past either end, so that the knob goes all the way.
            fingerGlide(foot + (foot - top) * 0.3f, 0.25f);
            fingerGlide(top - (foot - top) * 0.15f, 0.25f);
        }
        release();
    };
    // One lever lifts the door no more than half way.
    const auto pump = [&] {
        for (size_t lever = 0; lever < levers.size(); ++lever) stroke(lever, 4);
        // Single strokes go round the levers in turn, and stop as soon as the door is high enough.
        for (size_t k = 0; k < 6 && see(door).pose < 0.85f; ++k) stroke(k % levers.size(), 1);
        if (see(door).pose < 0.85f) fail("the levers do not lift the door");
    };
    pump();
    look("shutter open");
    for (const Drawn& symbol : order) {
        // The door is looked at before each press, as it may have sunk since the last one.
        if (see(door).pose < 0.75f) pump();
        tap(bearerOf(buttons, symbol.value));
    }
}

void Player::releaseOnStops(Part face, Part needle, Part button) {
    const std::map<std::string, size_t> numerals{{"I", 1}, {"II", 2}, {"III", 3}, {"IV", 4}};
    std::vector<Drawn> counts(numerals.size());
    for (const Drawn& die : drawnLeftToRight(face, "pips")) {
        float nearest = 1e9f;
        size_t stop = 0;
        for (const Drawn& numeral : drawnLeftToRight(face, "symbol")) {
            const auto found = numerals.find(numeral.value);
            const float away = distance(numeral.pixel, die.pixel);
            if (found != numerals.end() && away < nearest) {
                nearest = away;
                stop = found->second;
            }
        }
        // This also guards the index below, since stop - 1 would wrap round at 0.
        if (stop == 0) fail("a die without a numeral");
        counts[stop - 1] = die;
    }
    for (size_t stop = 1; stop <= counts.size(); ++stop) {
        for (int release = 0; release < static_cast<int>(counts[stop - 1].number()); ++release) {
            // Each hold starts from rest; a needle still past the mark would end the next hold at
            // once.
            waitUntil("the needle back", [&] { return see(needle).pose < 0.01f; });
            // The stops lie evenly from the rest to the far end.
            const float mark = static_cast<float>(stop) / static_cast<float>(numerals.size() + 1) - 0.03f;
            // With four numerals the marks are 0.17, 0.37, 0.57 and 0.77.
            holdUntil(button, [&] { return see(needle).pose >= mark; });
            if (stop == 1 && release == 0) look("first release");
        }
    }
}

void Player::answerBeacon(Part button, Part beam, std::span<const std::string_view> lamps, Part onFlash, Part onDark) {
    std::vector<bool> flashed(lamps.size());
    float turned = 0;
    float was = see(beam).pose;
    grab(button);
    waitUntil("the beam to go round", [&] {
        for (size_t lamp = 0; lamp < flashed.size(); ++lamp) {
            // A flash seen once stays noted, however often the lamp is looked at in the round.
            if (see(lamps[lamp]).pose > 0.5f) flashed[lamp] = true;
        }
        const float now = see(beam).pose;
        // A drop of more than half is the pose starting over: from 0.95 to 0.05 adds 0.1, not
        // -0.9. So the round may begin at any angle.
        turned += now - was + (now < was - 0.5f ? 1 : 0);
        was = now;
        return turned >= 1;
    });
    release();
    look("signal");
    for (const bool flash : flashed) tap(flash ? onFlash : onDark);
}

}  // namespace hx::play
