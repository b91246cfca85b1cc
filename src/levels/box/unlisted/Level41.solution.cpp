#include <algorithm>

#include "LevelBase41Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase41Parts;

// The crank of this box never comes out: it is won once its three puzzles are done, and their lights full.
HX_ENDLESS(Level41)

HX_SOLUTION(Level41) {
    player.puzzle(0, [&] {
        // The sign gives the order of the buttons behind the shutter. Each stroke of a lever lifts the shutter a
        // little, one lever no more than half way, and it sinks back by itself: pump both, then press while it stands
        // open.
        player.pumpAndPress(Box::p58LeverList, Box::p58LeverFrameList, "p58Door", Box::p58ButtonList, "p58Hint");
    });
    player.puzzle(1, [&] {
        // The stops are numbered I to IV on the dial, and the die beside each numeral says how often the needle is
        // let go there. It climbs while the button is held, a stop a second.
        player.releaseOnStops("p59DialBase", "p59DialRotator", "p59RndButton0");
    });
    player.puzzle(2, [&] {
        // While the button is held the beam goes round once, slowly, and each numbered lamp flashes or stays dark.
        // The sun answers a flash, the moon a dark lamp.
        player.answerBeacon("p60RndButton0", "p60DialRotator", Box::p60LedList, "p60Button1", "p60Button0");
    });
    // Every light over the sides stands full.
    player.waitUntil("the three lights full", [&] {
        return std::ranges::all_of(Box::FrameLightList, [&](auto light) { return player.see(light).pose >= 1; });
    });
    player.backOut();
    player.look("lights full");
}
