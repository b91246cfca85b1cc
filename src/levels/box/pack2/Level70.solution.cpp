#include "LevelBase70Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase70Parts;

HX_SOLUTION(Level70) {
    player.puzzle(0, [&] {
        // Outlasting the killer's round, which its numbered arrows draw; the last takes it into the cage.
        player.outrunChasers(Box::p125, Box::p125_PlayerLocList, Box::p125_Player, Box::p125_KillerList);
    });
    player.puzzle(1, [&] {
        // The sun's three pieces slide together into their places, the gap's own piece printed in the fourth.
        player.slideTilesHome(Box::p9TileList);
    });
    player.puzzle(2, [&] {
        // The left button picks the next roundabout, the right one turns it; each horse must stand upright, its arrow
        // on the star.
        player.standDialsUp(Box::p66_Button0, Box::p66_Button1, Box::p66_SecretDialList, Box::p66_RotatorList);
    });
    player.openBox();
}
