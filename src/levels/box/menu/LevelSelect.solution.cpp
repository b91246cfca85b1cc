#include "boxgame/HexcrateUtils.h"
#include "engine/core/Screen.h"
#include "playtest/MenuVisitor.h"
#include "playtest/Sight.h"

namespace hx {

void MenuVisitor::solveCards() {
    swap("Menup0Tile0", "Menup0Tile3");
    swap("Menup0Tile1", "Menup0Tile3");
    swap("Menup0Tile2", "Menup0Tile4");
    roll("Menup0CardWheel0", 0.25f);
    roll("Menup0CardWheel1", 0.75f);
    roll("Menup0CardWheel2", 0.5f);
    // The last wheel is taken from the finger as soon as its suit comes up.
    grab("Menup0CardWheel4");
    fingerGlide(fingerPosition() + Vec2(0, 0.3f * Screen::size().x), 0.5f);
    release();
}

void MenuVisitor::solveGauges() {
    hold("Menup1Button0", 1.85f);
    hold("Menup1Button1", 0.7f);
    slide("Menup1Lever0", 1);
    slide("Menup1Lever1", 0.25f);
    slide("Menup1Lever2", 0.75f);
}

void MenuVisitor::solveGrin() {
    hold("Menup2Button0", 11.6f);
    grab("Menup2Player");
    fingerGlide(sight::pixelOf(Part("Menup2Pos1").position()), 0.5f);
    wait(5.2f);
    release();
}

void MenuVisitor::solveBox() {
    using Moves = void (MenuVisitor::*)();
    constexpr std::array<std::pair<char, Moves>, 3> faces{
        {{'A', &MenuVisitor::solveCards}, {'D', &MenuVisitor::solveGauges}, {'C', &MenuVisitor::solveGrin}}};
    for (int k = 0; const auto& [face, moves] : faces) {
        examine(face);
        look(fmt::format("box-{}", face));
        (this->*moves)();
        look(fmt::format("box-{}-solved", face));
        waitUntil("the shard to fly home", [&] { return Part("GemShard", k)->current == 1; });
        ++k;
    }
    examine('B');
    look("box-crank");
    turnTo("HandleCtrl", 1);
    waitUntil("the finale", [] { return HexcrateUtils::endingStarted; });
}

}  // namespace hx
