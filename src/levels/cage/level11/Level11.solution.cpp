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

/// Turns a mirror to a stop, unless it stands there.
void turnToStop(Player& player, const std::string& mirror, int stop) {
    const float away = std::abs(player.see(mirror).pose - stop / 4.0f);
    if (std::min(away, 1 - away) > 0.02f) player.turnTo(mirror, stop / 4.0f);
}

int stopOf(Player& player, const std::string& mirror) {
    return static_cast<int>(std::lround(player.see(mirror).pose * 4)) % 4;
}

/// A board of turnable mirrors, worked by trying and watching the spheres: the beam lights the sphere of each mirror
/// that it reaches, and the target's once it has come all the way. Nothing tells the order of the mirrors but the
/// spheres that light; a mirror is known by the sphere that it bears, the one drawn over it.
class Board {
public:
    Board(Player& player, std::string_view mirrorFamily, int mirrorCount, std::string_view sphereFamily,
          int sphereCount)
        : player(player) {
        for (int n = 1; n <= mirrorCount; ++n) mirrors.push_back(fmt::format("{}{}", mirrorFamily, n));
        for (int n = 0; n < sphereCount; ++n) spheres.push_back(fmt::format("{}{}", sphereFamily, n));
        for (const std::string& mirror : mirrors) {
            const Vec2 at = player.see(mirror).pixel;
            const auto nearest = std::ranges::min_element(
                spheres, {}, [&](const std::string& sphere) { return glm::distance(player.see(sphere).pixel, at); });
            if (std::ranges::find(borne, *nearest) != borne.end()) player.fail("two mirrors bear one sphere");
            borne.push_back(*nearest);
        }
        // Of the spheres on the fixed posts, the source's shines from the start and the target's is dark.
        const std::vector<std::string> lit = litSpheres();
        std::vector<std::string> dark;
        for (const std::string& sphere : spheres) {
            const bool onPost = std::ranges::find(borne, sphere) == borne.end();
            if (onPost && std::ranges::find(lit, sphere) == lit.end()) dark.push_back(sphere);
        }
        if (dark.size() != 1) player.fail("the board shows no single dark target");
        target = dark.front();
    }

    // The mirror at the lit end of the beam is turned through its stops until a sphere further on lights; where none
    // does, the next mirror cannot take the beam where it stands, and the mirrors not yet reached are turned round
    // one by one, the nearest first, while the end mirror stands at each stop that lights its own sphere.
    void aim() {
        std::vector<std::string> lit = litSpheres();
        while (!arrived(lit)) {
            const std::vector<size_t> fresh = newlyLit(lit);
            if (!fresh.empty()) {
                end = endOf(fresh, lit);
                for (const size_t mirror : fresh) reached.push_back(mirror);
                continue;
            }
            if (end && turnEndRound(lit)) continue;
            if (!tryUnreached(lit)) player.fail("no mirror takes the beam on");
        }
    }

private:
    /// The spheres that shine or brighten, over a moment.
    std::vector<std::string> litSpheres() {
        std::vector<float> before;
        for (const std::string& sphere : spheres) before.push_back(player.see(sphere).pose);
        player.wait(0.3f);
        std::vector<std::string> lit;
        for (size_t k = 0; k < spheres.size(); ++k) {
            const float after = player.see(spheres[k]).pose;
            if (after > before[k] || after > 0.99f) lit.push_back(spheres[k]);
        }
        return lit;
    }

    /// The target glows at all: once the beam reaches it the box moves on, and the board's glows stand still.
    bool arrived(const std::vector<std::string>& lit) const {
        return std::ranges::find(lit, target) != lit.end() || player.see(target).pose > 0.05f;
    }

    bool isLit(const std::vector<std::string>& lit, size_t mirror) const {
        return std::ranges::find(lit, borne[mirror]) != lit.end();
    }

    bool isReached(size_t mirror) const { return std::ranges::find(reached, mirror) != reached.end(); }

    std::vector<size_t> newlyLit(const std::vector<std::string>& lit) const {
        std::vector<size_t> fresh;
        for (size_t k = 0; k < mirrors.size(); ++k)
            if (isLit(lit, k) && !isReached(k)) fresh.push_back(k);
        return fresh;
    }

    void turn(size_t mirror, int stop, std::vector<std::string>& lit) {
        if (stopOf(player, mirrors[mirror]) == stop) return;
        turnToStop(player, mirrors[mirror], stop);
        lit = litSpheres();
    }

    // Of several mirrors lit at once, the end is the one whose turning darkens none of the others; one that darkens
    // them is turned back.
    size_t endOf(const std::vector<size_t>& fresh, std::vector<std::string>& lit) {
        if (fresh.size() == 1) return fresh.front();
        for (const size_t mirror : fresh) {
            const int stop = stopOf(player, mirrors[mirror]);
            turn(mirror, (stop + 1) % 4, lit);
            const bool darkens =
                std::ranges::any_of(fresh, [&](size_t other) { return other != mirror && !isLit(lit, other); });
            if (!darkens) return mirror;
            turn(mirror, stop, lit);
        }
        player.fail("no end to the lit mirrors");
    }

    /// Turns the end mirror through its other stops until a sphere further on lights; notes where its own lights.
    bool turnEndRound(std::vector<std::string>& lit) {
        const size_t mirror = *end;
        lighting.clear();
        const int start = stopOf(player, mirrors[mirror]);
        if (isLit(lit, mirror)) lighting.push_back(start);
        for (int step = 1; step < 4; ++step) {
            turn(mirror, (start + step) % 4, lit);
            if (arrived(lit) || !newlyLit(lit).empty()) return true;
            if (isLit(lit, mirror)) lighting.push_back((start + step) % 4);
        }
        return false;
    }

    // With the end mirror at each stop that lights its own sphere, the current one first, each mirror not yet
    // reached is turned round, the nearest on the screen first, until its sphere lights.
    bool tryUnreached(std::vector<std::string>& lit) {
        std::vector<size_t> others;
        for (size_t k = 0; k < mirrors.size(); ++k)
            if (!isReached(k)) others.push_back(k);
        if (end) {
            const Vec2 from = player.see(mirrors[*end]).pixel;
            std::ranges::sort(others, {}, [&](size_t k) { return glm::distance(player.see(mirrors[k]).pixel, from); });
        }
        std::vector<int> stops = end ? lighting : std::vector<int>{-1};
        if (end) std::ranges::stable_sort(stops, {}, [&](int stop) { return stop != stopOf(player, mirrors[*end]); });
        for (const int stop : stops) {
            if (stop >= 0) turn(*end, stop, lit);
            for (const size_t other : others) {
                const int from = stopOf(player, mirrors[other]);
                for (int step = 1; step < 4 && !isLit(lit, other) && !arrived(lit); ++step)
                    turn(other, (from + step) % 4, lit);
                if (isLit(lit, other) || arrived(lit)) return true;
            }
        }
        return false;
    }

    Player& player;
    std::vector<std::string> mirrors, spheres;
    std::vector<std::string> borne;  ///< The sphere over each mirror.
    std::string target;
    std::vector<size_t> reached;  ///< The mirrors whose spheres the beam has lit, as they were found.
    std::optional<size_t> end;
    std::vector<int> lighting;  ///< The stops of the end mirror at which its own sphere lights.
};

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
    Board(player, "mirrorControlTwo_", 7, "mirrowSpehreTwo_", 9).aim();
    player.look("second-beam");
    player.watch("mirrorBox2");
    player.watch("cylinderPiecePlaced");
    player.take("box1");
}

void openFirstBox(Player& player) {
    player.zoomTo("mirrorBox1Zoom");
    player.look("first-mirrors");
    Board(player, "mirrorControl_", 4, "mirrowSpehreOne_", 6).aim();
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
