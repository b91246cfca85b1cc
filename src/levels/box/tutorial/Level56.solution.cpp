#include "levels/box/tutorial/Level56.h"
#include "engine/core/Screen.h"
#include "playtest/Solution.h"

namespace hx {
namespace {

constexpr int lastPhase = 20;
/// Long enough for a text to change and be read.
constexpr float readingTime = 1.2f;

/// Does what the guide asks in that phase.
void obey(Player& player, int phase) {
    switch (phase) {
        case 1: return player.zoomTo("ASide");
        case 2: return player.slide("t01_Lever0", 1);
        case 3: return player.tap("t01_Button0");
        case 6: return player.zoomTo("DSide");
        case 8: return player.tap("t02_Tile0");
        case 11: return player.tap("t02_Tile1");
        case 9:
        case 12: return player.tap("t02_Tile2");
        case 15: return player.zoomTo("CSide");
        case 16: return player.swipe("URDR");
        case 19: return player.zoomTo("BSide");
        case 4:
        case 13:
        case 17: return player.press("UnzoomButton");
        case 5:
        case 14:
        case 18:
            for (int strokes = 0; strokes < 4 && Level56::tutorialPhase() == phase; ++strokes) {
                player.draw(std::array{Screen::size() * Vec2(0.25f, 0.25f), Screen::size() * Vec2(0.75f, 0.25f)}, 0.6f);
            }
            return;
    }
}

}  // namespace
}  // namespace hx

HX_SOLUTION(Level56) {
    while (Level56::tutorialPhase() < lastPhase) {
        const int phase = Level56::tutorialPhase();
        player.step(fmt::format("phase {}", phase), [&] {
            player.wait(readingTime);
            if (Level56::tutorialPhase() != phase) return;
            player.look(fmt::format("phase{}", phase));
            obey(player, phase);
            player.waitUntil("the next phase", [&] { return Level56::tutorialPhase() != phase; });
        });
    }
    player.openBox();
}
