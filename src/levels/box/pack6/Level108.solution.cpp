#include <algorithm>
#include <cmath>

#include "LevelBase108Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase108Parts;

namespace {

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
        player.matchCells("p118Sign", Box::p118TileList, Box::p118ColList.size());
    });
    player.puzzle(2, [&] {
        // Nothing tells the chains but trying: a right card shows its tick and stays up, a wrong one its cross, and
        // then all but the first and the last turn back.
        player.findTurnOrder(Box::p108TileList, Box::p108TileSList, Box::p108TileXList);
    });
    player.openBox();
}
