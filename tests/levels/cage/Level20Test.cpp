#include <gtest/gtest.h>

#include "CageTest.h"

#include "LevelBase20.h"
#include "levels/cage/level20/Level20.h"

namespace hx {
namespace {

class TwentiethCage : public CageTest<LevelBase20> {
protected:
    TwentiethCage() : CageTest("Level20") {}

    static void standSlots(const std::array<int, 4>& stops) {
        for (size_t k = 0; k < stops.size(); ++k) setToHotspot(rotatingSlots_List[k], stops[k]);
    }

    static std::vector<int> linksOf(const PointMap& network, int point) {
        std::vector<int> numbers;
        for (const Element* each : network.neighbours(empBoards_List[point - 1])) {
            numbers.push_back(static_cast<int>(std::ranges::find(empBoards_List, each) - empBoards_List.begin()) + 1);
        }
        return numbers;
    }
};

TEST_F(TwentiethCage, BindsItsSceneInOrder) {
    player->waitUntilFree();
    EXPECT_EQ(elementCount, 210);
    EXPECT_EQ(elements.front().get(), itemSis2.get());
    EXPECT_EQ(elements.back().get(), topMask.get());
    EXPECT_EQ(dracoGraf_List[8].get(), dracoGraf_9.get());
    EXPECT_EQ(empBoards_List[14].get(), empBoards_15.get());
}

// The slots' stops decide which bridges join their points; a point that a bridge reaches lists its neighbours in the
// order of their numbers, and the slots' own tracks are left as they were.
TEST_F(TwentiethCage, TheSlotsStopsDecideTheirBridges) {
    player->waitUntilFree();
    const PointMap base = Level20::slotTracksNetwork();
    const struct {
        const char* what;
        std::array<int, 4> stops;
        int point;
        std::vector<int> links;
    } cases[] = {
        {"at the start, 5 meets 6", {0, 0, 0, 0}, 5, {4, 6}},
        {"at the start, 6 meets 5", {0, 0, 0, 0}, 6, {5, 7}},
        {"at the start, 11 meets 14", {0, 0, 0, 0}, 14, {11, 15}},
        {"a quarter of slot 1 takes 5 to slot 3", {1, 0, 0, 0}, 5, {4, 9}},
        {"and 3 to slot 2", {1, 0, 0, 0}, 6, {3, 7}},
        {"slot 2 turned away leaves 3 alone", {1, 1, 0, 0}, 3, {4}},
        {"slot 3 at its first stop meets 2", {0, 0, 1, 0}, 8, {2}},
        {"and at its second 12", {0, 0, 2, 0}, 8, {12}},
        {"12 lists 8 before 13", {0, 0, 2, 0}, 12, {8, 13}},
        {"at its third stop 8 has no link", {0, 0, 3, 0}, 8, {}},
        {"slot 4 turned cuts 11 from 14", {0, 0, 0, 1}, 11, {10}},
        {"15 keeps its tracks' order", {0, 0, 0, 0}, 15, {14, 13}},
    };
    for (const auto& each : cases) {
        standSlots(each.stops);
        EXPECT_EQ(linksOf(Level20::rebuildRotatorNetwork(base), each.point), each.links) << each.what;
    }
    EXPECT_EQ(linksOf(base, 5), std::vector{4}) << "the base is never changed";
}

// Button arrivals, by number: the box turns only after 2, 4, 5 and 3 in a row.
TEST_F(TwentiethCage, TheFrontCountsOnlyArrivalsInOrder) {
    const struct {
        std::vector<int> arrivals;
        int progress;
    } cases[] = {
        {{2, 4, 5, 3}, 4}, {{2, 4, 2, 5, 3}, 0}, {{2, 2}, 0}, {{1, 2, 4}, 2}, {{2, 4, 5, 6}, 0}, {{3}, 0},
    };
    for (const auto& each : cases) {
        int progress = 0;
        for (const int button : each.arrivals) progress = Level20::nextInOrder(progress, button);
        EXPECT_EQ(progress, each.progress) << testing::PrintToString(each.arrivals);
    }
}

// A press is taken only at rest, and sends back the buttons that are in; 2 pressed twice counts once.
TEST_F(TwentiethCage, TheFrontTurnsOnTheOrderAlone) {
    playUpTo(2);
    player->zoomTo("dracoBoxZoom");
    player->waitForCamera();
    player->tap("buttonsP2_2");
    player->watch("buttonsP2_2");
    player->tap("buttonsP2_2");
    player->wait(0.5f);
    EXPECT_TRUE(isAtEnd(buttonsP2_2)) << "a button that is in takes no press";
    player->tap("buttonsP2_4");
    player->watch("buttonsP2_4");
    EXPECT_TRUE(isAtStart(buttonsP2_2)) << "the next press sent it back";
    EXPECT_EQ(Level20::glowSquarePuzzleCurrent, 2);
    player->tap("buttonsP2_1");
    player->watch("buttonsP2_1");
    EXPECT_EQ(Level20::glowSquarePuzzleCurrent, 0);
    EXPECT_TRUE(isAtStart(p2BoxRotate));
}

// A piece cannot be led onto the point of another.
TEST_F(TwentiethCage, APieceStopsAtATakenPoint) {
    playUpTo(3);
    player->waitUntilStill("p2BoxRotate");
    const Vec3 at = dracoGraf_1->gameObject->position();
    player->dragThrough("dracoGraf_1", {"empDracoGraf_09"});
    player->wait(1);
    EXPECT_LT(distance(dracoGraf_1->gameObject->position(), at), 0.001f) << "9 is held by piece 8";
}

// The locks open without any star, and the half moon placed first frees the slider across from it.
TEST_F(TwentiethCage, LocksNeedNoStarAndBoltsFreeTheirSlidersCrosswise) {
    player->waitUntilFree();
    for (size_t k = 0; k < nagaRots_List.size(); ++k) setToHotspot(nagaRots_List[k], nagaCode[k]);
    player->wait(0.5f);
    EXPECT_FALSE(isAtStart(nagaDoor)) << "no star has been set";
    playUpTo(5);
    player->zoomTo("keyBoxZoom");
    player->useItem("itemSis1", "sisPlaceHere_1");
    player->watch("unHiders_1");
    EXPECT_TRUE(slidersUnhiders_2->usable);
    EXPECT_FALSE(slidersUnhiders_1->usable);
    EXPECT_FALSE(sisPlaceHere_1->usable) << "a taken place takes no second half moon";
    EXPECT_FALSE(keyCombClick_1->usable) << "the drums wait for the doors";
}

TEST_F(TwentiethCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, {});
}

}  // namespace
}  // namespace hx
