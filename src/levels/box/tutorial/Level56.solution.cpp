#include "levels/box/tutorial/Level56.h"
#include "engine/core/Screen.h"
#include "playtest/Solution.h"

namespace hx {
namespace {

constexpr int lastPhase = 20;
/// Long enough for a text to change and be read.
constexpr float readingTime = 1.2f;

void walkRound(Player& player, int phase) {
    const std::array stroke{Screen::size() * Vec2(0.25f, 0.25f), Screen::size() * Vec2(0.75f, 0.25f)};
    for (int strokes = 0; strokes < 4 && Level56::tutorialPhase() == phase; ++strokes) player.draw(stroke, 0.6f);
}

/// Does what the guide asks in that phase.
void obey(Player& player, int phase) {
    switch (phase) {
        case 0:
        case 7:
        case 10: return player.waitUntil("the guide to go on", [&] { return Level56::tutorialPhase() != phase; });
        case 4:
        case 13:
        case 17: return player.press("UnzoomButton");
        case 5:
        case 14:
        case 18: return walkRound(player, phase);
    }
    player.zoomTo(phase < 4 ? "ASide" : phase < 13 ? "DSide" : phase < 17 ? "CSide" : "BSide");
    switch (phase) {
        case 2: return player.slide("t01_Lever0", 1);
        case 3: return player.tap("t01_Button0");
        case 8: return player.tap("t02_Tile0");
        case 11: return player.tap("t02_Tile1");
        case 9:
        case 12: return player.tap("t02_Tile2");
        case 16: return player.swipe("URDR");
    }
}

}  // namespace
}  // namespace hx

HX_SOLUTION(Level56) {
    for (int rounds = 0; Level56::tutorialPhase() < lastPhase; ++rounds) {
        const int phase = Level56::tutorialPhase();
        player.step(fmt::format("phase {}", phase), [&] {
            if (rounds == 2 * lastPhase) throw PlayFailure("the guide does not go on");
            player.wait(readingTime);
            if (Level56::tutorialPhase() != phase) return;
            player.look(fmt::format("phase{}", phase));
            obey(player, phase);
        });
    }
    player.openBox();
}
