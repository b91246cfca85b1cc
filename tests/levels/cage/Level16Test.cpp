/*
 * Checks the sixteenth cage in two ways. The first tests pose needles and discs by writing their
 * state directly, then ask static functions of Level16 what that pose means. The later ones play
 * up to a given puzzle and work the scene through the player, so that taps, turns and spells drive
 * the level itself. Both kinds read the same scene elements, and the posed state stays until it is
 * written again, so each case sets its whole pose before it asks.
 */
#include <gtest/gtest.h>

#include "CageTest.h"

#include "LevelBase16.h"
#include "levels/cage/level16/Level16.h"

namespace hx {
namespace {

class SixteenthCage : public CageTest<LevelBase16> {
protected:
    SixteenthCage() : CageTest("Level16") {}

    /// Shows the needles at these stops of eight, in their order; a needle without a stop stays out.
    static void standNeedles(std::initializer_list<int> stops) {
        // All needles are hidden first because a case with fewer needles would otherwise inherit
        // those shown by the case before it.
        for (Element* needle : needle_List) needle->visible = false;
        int k = 0;
        for (const int stop : stops) {
            Element* needle = needle_List[k++];
            setHotspots(needle, 8, {.circular = true});
            needle->visible = true;
            // A stop is an eighth of the circle: stop 5 stands at 5 / 8 = 0.625. The list of stops
            // must not be longer than needle_List.
            needle->current = stop / 8.0f;
        }
    }

    // Puts each disc on one of twelve stops, 0 to 11, as a fraction of a turn: stop 3 becomes
    // 0.25.
    static void standDiscs(const std::array<int, 3>& stops) {
        for (size_t k = 0; k < stops.size(); ++k) {
            setHotspots(rotator_List[k], 12, {.circular = true});
            rotator_List[k]->current = stops[k] / 12.0f;
        }
    }
};

// Needles beyond the pattern do no harm, but one needle cannot stand for two stops: with both on
// 6, the stop 2 of the pattern {6, 2} stays uncovered.
TEST_F(SixteenthCage, EachStopOfAPatternWantsANeedleOfItsOwn) {
    player->waitUntilFree();
    const struct {
        const char* what;
        std::initializer_list<int> needles;
        std::vector<int> pattern;
        bool shown;
    } cases[] = {
        {"one needle on the stop", {5}, {5}, true},
        {"the right needle among others", {0, 5, 3}, {5}, true},
        {"a needle a stop away", {4}, {5}, false},
        {"two stops, two needles, in either order", {2, 6}, {6, 2}, true},
        {"two stops, but only one of them taken", {6, 6}, {6, 2}, false},
        {"three stops, three needles", {7, 0, 1}, {0, 1, 7}, true},
        {"three stops, two needles", {0, 1}, {0, 1, 7}, false},
    };
    for (const auto& each : cases) {
        standNeedles(each.needles);
        EXPECT_EQ(Level16::showsPattern(each.pattern), each.shown) << each.what;
    }
    standNeedles({5});
    // The needle keeps its place at 5 / 8 and is merely hidden, so visibility alone turns the
    // answer to false.
    needle_1->visible = false;
    EXPECT_FALSE(Level16::showsPattern(std::vector{5})) << "a needle that is not in counts for nothing";
}

TEST_F(SixteenthCage, ADiscsOwnStopDecidesTheOneTrackOfItsPoint) {
    player->waitUntilFree();
    const auto linked = [](const PointMap& network, const Element* one, const Element* other) {
        return contains(network.neighbours(one), other) && contains(network.neighbours(other), one);
    };
    // A two-way link is listed at both of its points, so the sum is halved: three links give six
    // neighbours. A one-way link would blur this count, which is why linked looks from both ends.
    const auto links = [](const PointMap& network) {
        size_t count = 0;
        for (const Element* point : network.keys()) count += network.neighbours(point).size();
        return count / 2;
    };
    // With each disc at stop 0, each point is joined to the end point of its own disc, which makes
    // three separate links.
    standDiscs({0, 0, 0});
    PointMap network = Level16::discNetwork();
    EXPECT_EQ(links(network), 3u);
    for (size_t k = 0; k < 3; ++k) EXPECT_TRUE(linked(network, rotator_empty_List[k], rotator_end_empty_List[k]));

    // A pair meets when its first disc is at 7 and the next one round at 5; in the cases that
    // meet, the third is at 3. The last pair wraps round from disc 2 to disc 0.
    const struct {
        std::array<int, 3> stops;
        int from, to;  // The points that meet, or -1.
    } cases[] = {
        {{7, 5, 3}, 0, 1},
        {{3, 7, 5}, 1, 2},
        {{5, 3, 7}, 2, 0},
        // The same turn between two discs at other stops, and the stops of a pair the other way round, meet nothing.
        {{8, 6, 3}, -1, -1},
        {{5, 7, 3}, -1, -1},
    };
    for (const auto& each : cases) {
        standDiscs(each.stops);
        // The network describes the stops at the time of the call, so it has to be fetched again
        // after the discs move.
        network = Level16::discNetwork();
        const std::string at = fmt::format("at {} {} {}", each.stops[0], each.stops[1], each.stops[2]);
        EXPECT_EQ(links(network), each.from < 0 ? 0u : 1u) << at;
        if (each.from >= 0) {
            EXPECT_TRUE(linked(network, rotator_empty_List[each.from], rotator_empty_List[each.to])) << at;
        }
    }
}

// Each tap judges the needles, whether it pushes the button in or lets it out.
TEST_F(SixteenthCage, TheButtonJudgesTheNeedlesOnEitherTap) {
    playUpTo(3);
    player->zoomTo("boxClockZoom");
    player->castSpell("castRevealCenterClock", GestureType::Reveal);
    player->useItem("itemNeedle_2", "placeNeedleAll");
    player->watch("clockButton");
    player->turnTo("needle_2", 4 / 8.0f);
    player->tap("clockButton");
    // The door is expected to stay shut, so there is no movement to watch for, and a fixed wait
    // gives it time to show a wrong opening.
    player->wait(1.5f);
    EXPECT_TRUE(isAtStart(clockDoorSmall_2)) << "the needle is a stop short";
    EXPECT_TRUE(isAtEnd(clockButton)) << "the button is in";
    player->turnTo("needle_2", 5 / 8.0f);
    player->tap("clockButton");
    player->watch("clockDoorSmall_2");
    EXPECT_TRUE(isAtStart(clockButton)) << "the tap that opened the door let the button out";
    EXPECT_TRUE(isAtStart(clockDoorSmall_1)) << "one needle opens only the first door";
    player->take("boxPiece_1");
    EXPECT_EQ(Game::currentPuzzle, 4);
}

// The round door opens at a quarter turn either way, and the third needle can be taken only once the rings are set:
// from the start until then it takes no touch.
TEST_F(SixteenthCage, TheRoundDoorOpensAtEitherQuarterAndTheRingsFreeTheThirdNeedle) {
    player->waitUntilFree();
    EXPECT_FALSE(needlePickup3->usable) << "at the start";
    playUpTo(6);
    player->zoomTo("boxLastPuzzleZoom");
    player->useItem("itemBoxPiece_2", "boxPiece2Place");
    player->watch("boxPiece_2_Placed");
    // On a circle 6 / 8 is the same as a quarter turn backwards, the other of the two ways the
    // door may open.
    player->turnTo("circleDoor", 6 / 8.0f);
    player->watch("circleDoorBig1");
    EXPECT_FALSE(circleDoor->usable);
    player->castSpell("castFireCenter", GestureType::Fire);
    player->watch("ring1");
    EXPECT_FALSE(empFire->visible) << "the fire has burnt out";
    EXPECT_EQ(ring1->hotspots.size(), 2u);
    EXPECT_EQ(ring3->hotspots.size(), 8u);
    // Checked between the freeing of the rings and their setting, so that a needle released too
    // early, by the fire alone, is caught.
    EXPECT_FALSE(needlePickup3->usable) << "with the rings free";
    player->turnTo("ring3", 0.5f);
    player->turnTo("ring1", 0.74f);
    player->watch("boxLastPuzzleNeedle");
    EXPECT_TRUE(needlePickup3->usable);
    EXPECT_FALSE(ring1->usable || ring3->usable);
    player->take("needlePickup3");
    EXPECT_EQ(Game::currentPuzzle, 7);
}

TEST_F(SixteenthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, {});
}

}  // namespace
}  // namespace hx
