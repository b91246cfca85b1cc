#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "CageTest.h"

#include "LevelBase25.h"
#include "levels/cage/level25/Level25.h"

namespace hx {
namespace {

struct Rules : CageLevel<Level25, LevelBase25> {
    static Level25& level() { return *CageLevel::level; }
};

using Link = std::pair<int, int>;

/// The links of the labyrinth, by the numbers of their points, each with the lower first.
std::set<Link> linksOf(const PointMap& network, const ElementList& points) {
    const auto number = [&points](const Element* point) {
        return static_cast<int>(std::ranges::find(points, point) - points.begin()) + 1;
    };
    std::set<Link> links;
    for (const Element* point : network.keys()) {
        for (const Element* other : network.neighbours(point)) {
            links.emplace(std::min(number(point), number(other)), std::max(number(point), number(other)));
        }
    }
    return links;
}

class TwentyFifthCage : public CageTest<LevelBase25> {
protected:
    TwentyFifthCage() : CageTest("Level25") {}
};

TEST_F(TwentyFifthCage, BindsItsSceneInOrder) {
    player->waitUntilFree();
    EXPECT_EQ(elementCount, 241);
    EXPECT_EQ(elements.front().get(), itemRotator.get());
    EXPECT_EQ(elements.back().get(), topMask.get());
    const std::array<const Element*, 7> items{itemRotator, itemMetal, itemCircle, itemKeyLiq,
                                              itemSquare,  itemKey,   itemWand};
    for (size_t k = 0; k < items.size(); ++k) EXPECT_EQ(items[k]->itemId, static_cast<int>(k)) << items[k]->localName;
    EXPECT_EQ(empLabPath_List.size(), 11u);
    EXPECT_EQ(empLabPath_List[0].get(), empLabPath_01.get());
    EXPECT_EQ(gem1ZoomList, (ElementList{gem1Zoom1, gem1Zoom2, gem1Zoom3}));
    EXPECT_EQ(hintButtons_List[8].get(), hintButtons_9.get());
    EXPECT_EQ(empFireList, (ElementList{empFire1, empFire2, empFire3}));
    EXPECT_EQ(labSliders_1->gameObject->parent(), labCubes_2->gameObject);
    EXPECT_EQ(labSliders_2->gameObject->parent(), labCubes_3->gameObject);
}

// Which points of neighbouring rings meet depends only on how far each ring stands from the one inside it.
TEST_F(TwentyFifthCage, RingsJoinTheirPointsByHowTheyStandToEachOther) {
    player->waitUntilFree();
    const std::array<std::set<Link>, 4> innerLinks{
        {{{5, 9}, {7, 10}, {8, 11}}, {{8, 10}, {5, 11}}, {{7, 9}, {5, 10}}, {{7, 11}, {8, 9}}}};
    const std::array<std::set<Link>, 4> outerLinks{
        {{{1, 5}, {2, 6}, {4, 8}}, {{1, 8}, {2, 5}, {3, 6}}, {{2, 8}, {3, 5}, {4, 6}}, {{1, 6}, {3, 8}, {4, 5}}}};
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            for (int c = 0; c < 4; ++c) {
                std::set<Link> expected = innerLinks[(b - a + 4) % 4];
                expected.insert(outerLinks[(c - b + 4) % 4].begin(), outerLinks[(c - b + 4) % 4].end());
                const PointMap network = Rules::level().circleLabMapAt(a, b, c);
                EXPECT_EQ(network.keys().size(), 11u);
                EXPECT_EQ(linksOf(network, empLabPath_List), expected) << a << b << c;
            }
        }
    }
}

// While ice holds nothing, the third disc turns with the second, so their difference stays; the first turns alone.
TEST_F(TwentyFifthCage, TheThirdDiscFollowsTheSecondUntilIceHoldsIt) {
    player->waitUntilFree();
    player->zoomTo("torch2DownZoom");
    const auto press = [this](const char* name, Element* button, Element* turned) {
        player->tap(name);
        player->waitUntil("the press counts", [=] { return turned->animating; });
        player->waitUntil("it rests", [=] { return !turned->animating && isAtStart(button) && !button->animating; });
    };
    press("buttonsSquare_2", buttonsSquare_2, likoviRotators_1);
    EXPECT_EQ((std::array{getHotspot(likoviRotators_1), getHotspot(likoviRotators_2), getHotspot(likoviRotators_3)}),
              (std::array{3, 0, 3}));
    player->tap("buttonsSquare_4");
    player->wait(2.2f);
    press("buttonsSquare_1", buttonsSquare_1, likoviRotators_2);
    EXPECT_EQ(getHotspot(likoviRotators_2), 3);
    EXPECT_EQ(getHotspot(likoviRotators_3), 2) << "it went with the second, one step back from 3";
    EXPECT_TRUE(isAtStart(squareDoor));
}

// Once the melted metal has turned the holder up, the forge asks for Force and not yet for Freeze, which waits for the
// holder's second move.
TEST_F(TwentyFifthCage, TheForgeAsksForForceBeforeFreeze) {
    playUpTo(8);
    player->zoomTo("keyBoxZoom");
    player->castSpell("castFireDissolve", GestureType::Fire);
    player->waitUntil(
        "the holder is up", [] { return isClip(keyHolder, 1); }, 30);
    player->wait(0.5f);
    EXPECT_TRUE(castForce->usable);
    EXPECT_FALSE(keyFreezeCast->usable);
    EXPECT_THROW(player->castSpell("keyFreezeCast", GestureType::Freeze), PlayFailure);
    EXPECT_FALSE(Rules::level().didFreezeKeySolved);

    player->zoomTo("keyBoxZoom");
    player->castSpell("castForce", GestureType::Force);
    player->waitUntil(
        "the second move ends", [] { return keyFreezeCast->usable; }, 10);
    EXPECT_TRUE(isAtEnd(keyHolder));
    EXPECT_FALSE(Key->usable) << "not before the glowing key is set";
    player->castSpell("keyFreezeCast", GestureType::Freeze);
    player->waitUntil("the key can be taken", [] { return Key->usable; });
    EXPECT_EQ(Game::currentPuzzle, 9);
}

// Until the gear is frozen it turns, even with the box shut, and the door beside it falls shut whenever it is let go.
TEST_F(TwentyFifthCage, TheTurningGearShutsTheSlidingDoor) {
    player->waitUntilFree();
    EXPECT_TRUE(gear->animating);
    player->zoomTo("bigBoxZoom");
    player->slide("frozenDoor", 1);
    player->waitUntil("the door falls shut", [] { return isAtStart(frozenDoor) && !frozenDoor->animating; });
    EXPECT_FALSE(rotatorPickup->usable);
}

TEST_F(TwentyFifthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, [] { EXPECT_EQ(std::ranges::count(PlayerSave::current->gemsCollected, 1), 3); });
}

}  // namespace
}  // namespace hx
