#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "CageTest.h"

#include "framework/PlayerSave.h"
#include "levels/cage/level13/Level13.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

class ThirteenthCage : public CageTest<LevelBase13> {
protected:
    ThirteenthCage() : CageTest("Level13") {}

    /// Lights the ring as the pattern says, a character for each segment from the top.
    void showRing(std::string_view lit) {
        for (int k = 0; k < std::ssize(revealCircle_List); ++k) revealCircle_List[k]->visible = lit[k] == '1';
    }

    static std::string inverseOf(std::string_view pattern) {
        std::string inverse(pattern);
        for (char& each : inverse) each = each == '1' ? '0' : '1';
        return inverse;
    }

    std::string ring() const {
        std::string lit;
        for (const Element* segment : revealCircle_List) lit += segment->visible ? '1' : '0';
        return lit;
    }

    void waitShut(Element* door) {
        player->waitUntil(
            "the door to shut", [door] { return isAtStart(door) && !door->animating; }, 5);
    }
};

TEST_F(ThirteenthCage, BindsItsObjectsInOrderAndItsFamiliesByNumber) {
    EXPECT_EQ(LevelBase::elements.size(), 168u);
    EXPECT_EQ(LevelBase::elements.front()->localName, "itemTri1");
    EXPECT_EQ(LevelBase::elements.back()->localName, "topMask");
    for (int k = 0; k < 16; ++k) EXPECT_EQ(revealCircle_List[k]->localName, fmt::format("revealCircle_{:02}", k + 1));
    for (int k = 0; k < 12; ++k) EXPECT_EQ(empSliders_List[k]->localName, fmt::format("empSliders_{:02}", k + 1));
    EXPECT_EQ(Empty->gameObject->parent(), doorCage->gameObject);
    EXPECT_EQ(keySolved->gameObject->parent(), Empty->gameObject);
}

// The blocks' starts are not given: those chosen are proven by a search over the tree to reach their goals, in no
// fewer than a dozen moves, with no block at home from the start.
TEST_F(ThirteenthCage, TheBlocksReachTheirGoalsInSeveralMoves) {
    std::map<const Element*, int> pointOf;
    for (int k = 0; k < std::ssize(empSliders_List); ++k) pointOf[empSliders_List[k]] = k;
    std::vector<std::vector<int>> next(empSliders_List.size());
    int links = 0;
    for (const ElementList& row : sliderNetwork) {
        for (size_t k = 1; k < row.size(); ++k) next[pointOf.at(row.front())].push_back(pointOf.at(row[k]));
        links += static_cast<int>(row.size()) - 1;
    }
    EXPECT_EQ(links, 2 * 11) << "a tree of twelve points has eleven tracks, each listed from both ends";

    using Blocks = std::array<int, 6>;
    Blocks start{}, goal{};
    for (int block = 0; block < 6; ++block) {
        start[block] = slideStarts[block] - 1;
        goal[block] = slideGoals[block] - 1;
        EXPECT_NE(start[block], goal[block]) << "block " << block + 1 << " starts at home";
    }
    std::map<Blocks, int> moves{{start, 0}};
    std::deque<Blocks> open{start};
    while (!open.empty() && !moves.contains(goal)) {
        const Blocks blocks = open.front();
        open.pop_front();
        for (int block = 0; block < 6; ++block) {
            for (const int point : next[blocks[block]]) {
                if (std::ranges::find(blocks, point) != blocks.end()) continue;
                Blocks moved = blocks;
                moved[block] = point;
                if (moves.emplace(moved, moves.at(blocks) + 1).second) open.push_back(moved);
            }
        }
    }
    ASSERT_TRUE(moves.contains(goal));
    EXPECT_GE(moves.at(goal), 12);
    EXPECT_LE(moves.at(goal), 30);
}

TEST_F(ThirteenthCage, TheHandPaintsForwardAndErasesBackward) {
    struct Case {
        const char* what;
        std::string_view before;
        float from, to;
        std::string_view after;
    };
    const std::array cases{
        Case{"forward from the top", "0000000000000000", 0, 0.2f, "1111000000000000"},
        Case{"back from 0.1 to 0.9 across the top", "1111111111111111", 0.1f, 0.9f, "0011111111111110"},
        Case{"forward from 0.9 to 0.1 across the top", "0000000000000000", 0.9f, 0.1f, "1100000000000001"},
        Case{"back a little", "1111000000000000", 0.2f, 0.1f, "1100000000000000"},
        Case{"resting on a segment", "0000000000000000", 5 / 16.0f, 5 / 16.0f, "0000010000000000"},
        Case{"back onto a lit segment, which stays", "0000011000000000", 6.5f / 16, 5 / 16.0f, "0000010000000000"},
    };
    for (const Case& each : cases) {
        showRing(each.before);
        Level13::paintRing(each.from, each.to);
        EXPECT_EQ(ring(), each.after) << each.what;
    }
}

TEST_F(ThirteenthCage, ARingOrItsInverseShowsItsPattern) {
    showRing(ringPatterns[1]);
    EXPECT_TRUE(Level13::ringShows(1));
    EXPECT_FALSE(Level13::ringShows(0)) << "the first ring is part of the second, not the same";
    showRing(inverseOf(ringPatterns[2]));
    EXPECT_TRUE(Level13::ringShows(2));
    std::string almost = inverseOf(ringPatterns[2]);
    almost[7] = '0';
    showRing(almost);
    EXPECT_FALSE(Level13::ringShows(2));
}

// The doors close in any order, the inverse of a ring as well; the chain waits for the first door, and the clock box
// turns over in the event in which the last door has shut.
TEST_F(ThirteenthCage, TheClockBoxOpensWhenItsLastDoorHasShut) {
    playUpTo(1);
    player->zoomTo("clockZoom");
    player->useItem("itemPin", "pinPlacedZoom");
    player->waitUntil(
        "the doors to open", [this] { return isAtEnd(hintDoors_3) && !hintDoors_3->animating; }, 5);

    showRing(ringPatterns[1]);
    waitShut(hintDoors_2);
    EXPECT_TRUE(isAtEnd(hintDoors_1));
    EXPECT_EQ(Game::currentPuzzle, 1);

    // The hand lights the segment it rests on, so the inverse rings are shown with the hand in them.
    player->turnTo("pinPlaced", 5 / 16.0f);
    player->waitUntilStill("pinPlaced");
    showRing(inverseOf(ringPatterns[2]));
    waitShut(hintDoors_3);
    EXPECT_EQ(Game::currentPuzzle, 1);
    EXPECT_FALSE(boxClock->animating);

    showRing(inverseOf(ringPatterns[0]));
    player->waitUntil(
        "the last door to shut", [this] { return isAtStart(hintDoors_1) && !hintDoors_1->animating; }, 5);
    EXPECT_TRUE(boxClock->animating) << "the box turns over as the last door shuts";
    EXPECT_EQ(Game::currentPuzzle, 4);
}

// At the start the lock is not solved at its stop, for the first triangle is in the third place; a place holds one
// triangle, gives back the one that is in it, and the lock is solved only back at its stop.
TEST_F(ThirteenthCage, TheLockWantsEachTriangleInItsPlaceAndItsStop) {
    playUpTo(7);
    player->zoomTo("atomZoom");
    EXPECT_TRUE(isAtHotspot(wheelLock, 0));
    EXPECT_TRUE(isAtStart(atomBox));
    player->tap("spot3Zoom");
    player->wait(0.5f);
    EXPECT_TRUE(hasItem(itemTri1)) << "the place gives back the triangle in it";
    EXPECT_FALSE(tri1_spot3->visible);

    player->useItem("itemTri3", "spot1Zoom");
    player->wait(1);
    player->useItem("itemTri1", "spot1Zoom");
    player->wait(0.5f);
    EXPECT_TRUE(hasItem(itemTri1)) << "a place that holds a triangle takes no other";
    player->tap("spot1Zoom");
    player->wait(0.5f);
    EXPECT_TRUE(hasItem(itemTri3));

    for (const auto& [item, place] : {std::pair{"itemTri1", "spot1Zoom"}, {"itemTri3", "spot3Zoom"}}) {
        player->useItem(item, place);
        player->wait(1);
    }
    player->turnTo("wheelLock", 1);
    player->useItem("itemTri2", "spot2Zoom");
    player->wait(1.5f);
    EXPECT_TRUE(tri2_spot2->visible && isAtEnd(tri2_spot2));
    EXPECT_TRUE(isAtStart(atomBox)) << "the lock stands away from its stop";
    player->turnTo("wheelLock", 0);
    player->waitUntil(
        "the lock box to turn", [this] { return atomBox->current > 0; }, 3);
    EXPECT_EQ(Game::currentPuzzle, 8);
}

// The code is taken while the last wheel is still under the finger, which then holds nothing; the next drag that
// rolls a part, the second gem's flap, starts from where the finger takes it.
TEST_F(ThirteenthCage, AWheelCodeCaughtUnderTheFingerLeavesNoGripForTheNextDrag) {
    playUpTo(6);
    player->zoomTo("wheelsZoom");
    const std::array<Element*, 4> shown{rotatorLetter_1, rotatorNumber_2, rotatorLetter_3, rotatorNumber_4};
    for (int wheel = 0; wheel < 3; ++wheel) {
        player->roll(shown[wheel]->localName, wheelCode[wheel] / 6.0f, {0, -1});
        player->waitUntilStill(shown[wheel]->localName);
    }
    EXPECT_TRUE(isAtStart(doorTri2));
    player->fingerDown(sight::pixelOf(getPosition(rotatorNumber_4)));
    const float goal = wheelCode[3] / 6.0f;
    for (int step = 0; step < 4000 && !doorTri2->animating; ++step) {
        const float way = deltaAngle(rotatorNumber_4->current * 360, goal * 360);
        player->fingerMove(player->fingerPosition() + Vec2(0, way > 0 ? -0.1f : 0.1f));
    }
    EXPECT_TRUE(doorTri2->animating) << "the code counts under the finger";
    EXPECT_TRUE(rotatorsClick_4->focused);
    player->fingerMove(player->fingerPosition() + Vec2(0, -30));
    player->release();
    EXPECT_NE(rotateFacingPointerPosLastFrame, Vec3(0)) << "the wheel, no longer turned, kept the finger's last place";

    player->zoomTo("gem2Zoom");
    player->fingerDown(sight::pixelOf(getPosition(gem2Door)));
    EXPECT_EQ(rotateFacingPointerPosLastFrame, Vec3(0)) << "a new press forgets it";
    player->fingerGlide(player->fingerPosition() + Vec2(0, 4), 0.1f);
    EXPECT_LT(gem2Door->current, 0.1f) << "the flap moves with the finger, not by the wheel's last grip";
    player->release();
}

TEST_F(ThirteenthCage, KeepsGemsNoteAndSkinAndLeavesTheCampaignAlone) {
    const int skin = static_cast<int>(SecretIngredient::SalamanderSkin);
    playTwiceOnOneSave([&] { EXPECT_EQ(PlayerSave::current->secretIngredientsCollected[skin], 1); },
                       [this] { EXPECT_FALSE(salamanderSkin->visible) << "a skin taken before is gone"; });
}

}  // namespace
}  // namespace hx
