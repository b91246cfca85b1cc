#include <set>

#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;

/// The mark drawn nearest a point of the screen.
const Drawn& nearest(Player& player, const std::vector<Drawn>& marks, Vec2 pixel) {
    const auto mark =
        std::ranges::min_element(marks, {}, [&](const Drawn& each) { return distance(each.pixel, pixel); });
    if (mark == marks.end()) player.fail("there is no mark to be seen");
    return *mark;
}

// Both start sliders pulled down bring up the rotor box; each dial goes home to the star over it.
void openRotorBox(Player& player) {
    player.zoomTo("RotatorsZoom");
    player.look("rotor-box");
    player.slide("startSlider1", 1);
    player.slide("startSlider2", 1);
    player.watch("EmpRot");
    player.look("dials");
    const auto stars = player.drawn("boxRotatorsPuzzle", "stop");
    if (stars.size() != 3) player.fail("the rotor box does not show a star over each dial");
    for (int dial = 1; dial <= 3; ++dial) {
        const std::string name = fmt::format("rotator{}", dial);
        player.turnTo(name, nearest(player, stars, player.see(name).pixel).number() / 8);
    }
    player.watch("boxRotatorsPuzzle");
    player.watch("rotatorDoorL");
    player.take("sliderPickup");
}

// A door drawn a third of its way open swings on by itself.
void swingOpen(Player& player, std::string_view door, Vec2 way) {
    player.grab(door);
    const Vec2 start = player.fingerPosition();
    for (int step = 1; step <= 40 && player.see(door).pose < 0.3f; ++step)
        player.fingerGlide(start + way * (step * player.screenSize().x / 100), 0.05f);
    player.release();
    player.watch(door);
}

// The doors swing open, the sliders box goes into its seat, and its two sliders pulled down let the button out.
void pressEnterButton(Player& player) {
    player.zoomTo("symbolsZoom");
    player.look("symbols-box");
    swingOpen(player, "symbolsDoor1", {-1, 0});
    swingOpen(player, "symbolsDoor2", {1, 0});
    player.useItem("itemSliders", "placeSliderBox");
    player.watch("slidersBoxPlaced");
    player.look("sliders-box");
    player.slide("boxSlider1", 1);
    player.slide("boxSlider2", 1);
    player.watch("enterButton");
    player.look("enter-button");
    player.tap("enterButton");
}

// The box turns round to a picture cut in nine; each piece goes to the place of its part of the picture, two at a time.
void mendPicture(Player& player) {
    player.watch("symbolsBoxPuzzle");
    player.look("picture");
    std::vector<Vec2> pixels;
    std::vector<int> wanted;
    for (int piece = 1; piece <= 9; ++piece) {
        const std::string name = fmt::format("PuzzlePiece_{}", piece);
        const auto parts = player.drawn(name, "piece");
        if (parts.size() != 1) player.fail(fmt::format("{} shows no part of the picture", name));
        wanted.push_back(static_cast<int>(parts.front().number()));
        pixels.push_back(player.see(name).pixel);
    }
    std::vector<int> at = player.cellsOnBoard(pixels);
    if (std::set<int>(wanted.begin(), wanted.end()).size() != wanted.size())
        player.fail("two pieces show the same part of the picture");
    for (size_t piece = 0; piece < at.size(); ++piece) {
        while (at[piece] != wanted[piece]) {
            const auto other = std::ranges::find(at, wanted[piece]);
            if (other == at.end()) player.fail("no piece stands where one belongs");
            const auto partner = static_cast<size_t>(other - at.begin());
            player.swap(fmt::format("PuzzlePiece_{}", piece + 1), fmt::format("PuzzlePiece_{}", partner + 1));
            std::swap(at[piece], at[partner]);
        }
    }
    player.look("picture-whole");
    player.watch("simbolsBox2");
    player.watch("rotatorDoor1");
    player.take("rotatorPickup");
}

// Fire melts the frost over the fan, and the crank then goes into its socket beside it.
void setCrank(Player& player) {
    player.zoomTo("ventZoom");
    player.look("fan");
    player.castSpell("castFire", hx::GestureType::Fire);
    player.look("fan-thawed");
    player.useItem("itemRotator", "placeRotator");
    player.watch("rotatorPlaced");
}

// Turned on and on, the crank lifts the hatch over the wheels' code, which falls shut when it is let go; each wheel
// then goes to the sign over it.
void openDrawer(Player& player) {
    player.zoomTo("ventZoom");
    player.grab("rotatorPlaced");
    for (int turn = 0; turn < 12 && player.see("keyBoxDoor").pose < 0.95f; ++turn) player.circle("rotatorPlaced", 1, 1);
    player.look("code");
    const auto code = player.drawnLeftToRight("hint", "stop");
    const auto signs = player.drawnLeftToRight("hint", "symbol");
    player.release();
    if (code.size() != 4 || signs.size() != 4) player.fail("the hatch does not show a sign for each wheel");
    player.look("wheels");
    // The sign that faces the player is the nearest of those round the drum.
    const auto facing = [&](const std::string& wheel) {
        auto faces = player.drawn(wheel, "symbol");
        std::ranges::sort(faces, {}, &Drawn::distance);
        return faces.empty() ? std::string() : faces.front().value;
    };
    for (int wheel = 1; wheel <= 4; ++wheel) {
        const std::string name = fmt::format("wheelsMain_{}", wheel);
        if (facing(name) != signs[wheel - 1].value) player.roll(name, code[wheel - 1].number() / 6, {1, 0});
        if (facing(name) != signs[wheel - 1].value)
            player.fail(fmt::format("wheel {} does not show the sign over it", wheel));
    }
    player.watch("ventBoxBot");
    player.look("key");
    player.take("key");
}

void takeGems(Player& player) {
    player.takeGem("gem1Zoom", "gem1", "doorGem1", [&] { player.slide("doorGem1", 0.7f); });
    player.takeGem("gem2Zoom", "gem2", "gem2Slider", [&] { player.slide("gem2Slider", 0.7f); });
    player.takeGem("gem3Zoom", "gem3", "gem3Rotator", [&] {
        player.turnTo("gem3Rotator", 0.6f);
        // Let go past its half turn, the knob runs on round by itself and draws the shutter aside.
        player.look("gem3-let-go");
    });
}

}  // namespace

HX_SOLUTION(Level14) {
    player.puzzle(0, [&] { openRotorBox(player); });
    player.puzzle(1, [&] { pressEnterButton(player); });
    player.puzzle(2, [&] { mendPicture(player); });
    player.puzzle(3, [&] { setCrank(player); });
    player.puzzle(4, [&] { openDrawer(player); });
    takeGems(player);
    player.readNote();
    player.openCage();
}
