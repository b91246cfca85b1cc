#include <utility>

#include "playtest/Solution.h"

HX_SOLUTION(Level84) {
    player.puzzle(0, [&] {
        // Written out.
        for (const int horse : {2, 3, 1}) player.slide({"p49Tile", horse}, horse / 3.0f);
    });
    player.puzzle(1, [&] {
        // Written out.
        // The last hand needs no stopping: the ring is solved when it comes home.
        for (const int number : {0, 1, 2, 4, 7, 6, 5}) {
            const Part hand("p86Rotator", number), mark("p86_Wheel", number);
            float last = player.see(hand).pose;
            player.waitUntil("the hand to be stopped", [&] {
                player.waitUntilFree();
                const float now = player.see(hand).pose;
                const bool comesHome = now != std::exchange(last, now) && now > 0.95f;
                if (comesHome) {
                    player.tap("p86_Button0");
                    last = player.see(hand).pose;
                }
                return player.see(mark).pose == 0;
            });
        }
    });
    player.puzzle(2, [&] {
        // A shake can knock the lever into the red, so there may be more pumping to do.
        for (int round = 0; round < 4 && player.see("p51DialRotator").pose < 1; ++round) {
            player.slideThrough("p51Lever", {1, 0.15f, 1, 0.15f, 1, 0.15f, 1, 0.15f, 1});
        }
    });
    player.openBox();
}
