#include "playtest/Solution.h"

HX_SOLUTION(LevelSelect) {
    player.puzzle(0, [&] {
        player.swap("Menup0Tile0", "Menup0Tile3");
        player.swap("Menup0Tile1", "Menup0Tile3");
        player.swap("Menup0Tile2", "Menup0Tile4");
        player.roll("Menup0CardWheel0", 0.25f);
        player.roll("Menup0CardWheel1", 0.75f);
        player.roll("Menup0CardWheel2", 0.5f);
        // The last wheel is taken from the finger as soon as its suit comes up.
        player.grab("Menup0CardWheel4");
        player.fingerGlide(player.fingerPosition() + Vec2(0, 0.3f * player.screenSize().x), 0.5f);
        player.release();
        player.look("box-A-solved");
    });
    player.puzzle(1, [&] {
        player.hold("Menup1Button0", 1.85f);
        player.hold("Menup1Button1", 0.7f);
        player.slide("Menup1Lever0", 1);
        player.slide("Menup1Lever1", 0.25f);
        player.slide("Menup1Lever2", 0.75f);
        player.look("box-D-solved");
    });
    player.puzzle(2, [&] {
        player.hold("Menup2Button0", 11.6f);
        player.grab("Menup2Player");
        player.fingerGlide(player.see("Menup2Pos1").pixel, 0.5f);
        player.wait(5.2f);
        player.release();
        player.look("box-C-solved");
    });
    player.openBox();
}
