#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;

/// The column and row of each place among places that stand in a grid of `columns` by two, from the top left.
std::vector<std::pair<int, int>> cellsOf(Player& player, const std::vector<Vec2>& pixels, int columns) {
    Vec2 low = pixels.front(), high = low;
    for (const Vec2& pixel : pixels) {
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    if (high.x - low.x < 10 || high.y - low.y < 5) player.fail("the places do not stand in rows and columns");
    std::vector<std::pair<int, int>> cells;
    for (const Vec2& pixel : pixels) {
        cells.emplace_back(static_cast<int>(std::lround((pixel.x - low.x) / (high.x - low.x) * (columns - 1))),
                           static_cast<int>(std::lround((high.y - pixel.y) / (high.y - low.y))));
    }
    return cells;
}

// The door shows the tiles in small, and a way through them that starts at a dot; the tile that spins is reached
// already, and the rest are tapped along the way.
void pressTiles(Player& player) {
    player.zoomTo("cds1Zoom");
    player.look("tiles");
    const std::vector<Drawn> steps = player.drawn("cds1Door", "step");
    if (steps.size() < 2) player.fail("the door shows no way");
    std::vector<Vec2> marks;
    std::vector<int> order;
    for (const Drawn& step : steps) {
        marks.push_back(step.pixel);
        order.push_back(static_cast<int>(step.number()));
    }
    std::vector<std::string> tiles;
    std::vector<Vec2> places;
    for (int n = 1; n <= 14; ++n) {
        tiles.push_back(fmt::format("btnSide_{:02}", n));
        places.push_back(player.see(tiles.back()).pixel);
    }
    const auto wayCells = cellsOf(player, marks, 7);
    const auto tileCells = cellsOf(player, places, 7);
    std::vector<std::string> way(steps.size());
    for (size_t k = 0; k < steps.size(); ++k) {
        const auto tile = std::ranges::find(tileCells, wayCells[k]);
        if (tile == tileCells.end() || order[k] < 0 || order[k] >= std::ssize(way)) player.fail("a step has no tile");
        way[order[k]] = tiles[tile - tileCells.begin()];
    }
    if (std::ranges::count(way, std::string()) > 0) player.fail("the way skips a step");
    for (size_t k = 1; k < way.size(); ++k) player.tap(way[k]);
    player.watch("cds1Door");
    player.take("cylinderPiece");
}

/// Whether the sphere is lit: it brightens, or shines fully.
bool isLit(Player& player, const std::string& sphere) {
    const float before = player.see(sphere).pose;
    player.wait(0.3f);
    const float after = player.see(sphere).pose;
    return after > before || after > 0.99f;
}

/// Turns a mirror to a stop, unless it stands there.
void turnToStop(Player& player, const std::string& mirror, int stop) {
    const float away = std::abs(player.see(mirror).pose - stop / 4.0f);
    if (std::min(away, 1 - away) > 0.02f) player.turnTo(mirror, stop / 4.0f);
}

/// A board of mirrors, worked by trying: each mirror's sphere lights where the beam reaches it, and the target's once
/// it has come all the way, which ends the trying.
struct Board {
    Player& player;
    const std::vector<std::string>& mirrors;
    const std::vector<std::string>& spheres;

    bool arrived() const { return player.see(spheres.back()).pose > 0.05f; }

    /// The stops of a mirror at which its sphere lights; none once the beam has arrived.
    std::vector<int> stopsLighting(size_t mirror) const {
        std::vector<int> stops;
        for (int stop = 0; stop < 4 && !arrived(); ++stop) {
            turnToStop(player, mirrors[mirror], stop);
            if (isLit(player, spheres[mirror])) stops.push_back(stop);
        }
        return stops;
    }

    // A mirror that takes the beam in two of its stops sends it on in one of them only: of those, the one at which
    // the next mirror's sphere can be made to light, by turning that one round, is the right one; the last sends it
    // to the target.
    void aim() const {
        std::vector<int> takes = stopsLighting(0);
        for (size_t k = 0; k < mirrors.size() && !arrived(); ++k) {
            const bool last = k + 1 == mirrors.size();
            bool found = false;
            for (const int stop : takes) {
                turnToStop(player, mirrors[k], stop);
                if (last || arrived()) {
                    found = isLit(player, spheres.back());
                } else {
                    const std::vector<int> next = stopsLighting(k + 1);
                    found = !next.empty() || arrived();
                    if (!next.empty()) takes = next;
                }
                if (found) break;
            }
            if (!found) player.fail(fmt::format("no stop of {} sends the beam on", mirrors[k]));
        }
    }
};

// Written out: the grooves on each board show which mirror the beam comes to after which; the stops are found by
// trying.
const std::vector<std::string> firstMirrors{"mirrorControl_1", "mirrorControl_2", "mirrorControl_4", "mirrorControl_3"};
const std::vector<std::string> firstSpheres{"mirrowSpehreOne_1", "mirrowSpehreOne_2", "mirrowSpehreOne_4",
                                            "mirrowSpehreOne_3", "mirrowSpehreOne_5"};
const std::vector<std::string> secondMirrors{"mirrorControlTwo_1", "mirrorControlTwo_2", "mirrorControlTwo_6",
                                             "mirrorControlTwo_7", "mirrorControlTwo_5", "mirrorControlTwo_4"};
const std::vector<std::string> secondSpheres{"mirrowSpehreTwo_1", "mirrowSpehreTwo_2", "mirrowSpehreTwo_6",
                                             "mirrowSpehreTwo_7", "mirrowSpehreTwo_5", "mirrowSpehreTwo_4",
                                             "mirrowSpehreTwo_8"};

// The drum sits in the seat of the second box; both its sliders pushed down turn the box round.
void setDrum(Player& player) {
    player.zoomTo("mirrorBox2Zoom");
    player.look("drum-seat");
    player.useItem("itemBoxSlider", "mirrorBox2Place");
    player.watch("cylinderPiecePlaced");
    player.look("drum-sliders");
    player.slide("coinBoxSlider1", 1);
    player.slide("coinBoxSlider2", 1);
}

void openSecondBox(Player& player) {
    player.watch("mirrorBox2");
    player.wait(0.5f);
    player.look("second-mirrors");
    Board{player, secondMirrors, secondSpheres}.aim();
    player.look("second-beam");
    player.watch("mirrorBox2");
    player.watch("cylinderPiecePlaced");
    player.take("box1");
}

void openFirstBox(Player& player) {
    player.zoomTo("mirrorBox1Zoom");
    player.look("first-mirrors");
    Board{player, firstMirrors, firstSpheres}.aim();
    player.look("first-beam");
    player.watch("mirrorBox1");
    player.look("lever");
    player.slide("leverMirror1", 1);
    player.watch("doorMirror_1");
    player.take("box2");
}

// Each crate is set on the anvil, and the hammer pulled up to the top and let go.
void breakCrate(Player& player, const std::string& item, const std::string& half) {
    player.useItem(item, "putBoxArea");
    player.watch("boxPlaced");
    player.slide("cageSlider1", 1);
    player.waitUntil(
        "the crate to break", [&] { return player.see(half).shown; }, 5);
    player.look(half);
    player.tap("putBoxArea");
    player.waitUntil(
        "the half to be taken", [&] { return !player.see(half).shown; }, 5);
}

void breakCrates(Player& player) {
    player.zoomTo("rotatorsZoom");
    player.look("stand");
    breakCrate(player, "itemBox1", "keyTopPart");
    breakCrate(player, "itemBox2", "keyBotPart");
}

// The halves laid in the key box bring out a slider on each side, pushed in along its arrow; the knob that then rises
// is turned round once, along its arrow.
void joinKey(Player& player) {
    player.zoomTo("keyBox1Zoom");
    player.look("key-box");
    player.useItem("itemBotpart", "keyPickup");
    player.useItem("itemTopPart", "keyPickup");
    player.waitUntil(
        "the holders to come out", [&] { return player.see("ksHolder1").pose >= 1; }, 5);
    player.waitUntilStill("ks1");
    player.wait(0.5f);
    player.look("sliders");
    player.slide("ks1", 1);
    player.slide("ks2", 1);
    player.watch("doorKeyBox_1");
    player.wait(0.2f);
    player.waitUntilStill("rotatorPlaced_1");
    player.look("knob");
    player.turnTo("rotatorPlaced_1", 1);
}

// A gem's door is drawn along the arrow of its sign in long strokes, until it swings open by itself; a stroke that
// does not move it is tried the other way.
void swingOpen(Player& player, const std::string& door, Vec2 way) {
    for (int stroke = 0; stroke < 6 && player.see(door).pose < 0.3f; ++stroke) {
        const float before = player.see(door).pose;
        player.grab(door);
        const Vec2 start = player.fingerPosition();
        for (int step = 1; step <= 30 && player.see(door).pose < 0.3f; ++step)
            player.fingerGlide(start + way * (step * player.screenSize().y / 120), 0.05f);
        player.release();
        if (player.see(door).pose <= before) way = -way;
    }
    player.watch(door);
}

void takeGems(Player& player) {
    player.takeGem("gem1");

    player.zoomTo("gem2Zoom");
    player.look("gem2");
    swingOpen(player, "gem2Door", {0, 1});
    player.takeGem("gem2");

    player.zoomTo("gem3Zoom");
    player.look("gem3");
    swingOpen(player, "gem3Door", {1, 0});
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level11) {
    player.puzzle(0, [&] { pressTiles(player); });
    player.puzzle(1, [&] { setDrum(player); });
    player.puzzle(2, [&] { openSecondBox(player); });
    player.puzzle(3, [&] { openFirstBox(player); });
    player.puzzle(4, [&] { breakCrates(player); });
    player.puzzle(5, [&] { joinKey(player); });
    player.take("key");
    takeGems(player);
    player.readNote();
    player.openCage();
}
