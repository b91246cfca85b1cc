#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <set>
#include <vector>

#include "CageTest.h"

#include "LevelBase24.h"
#include "engine/scene/MeshRenderer.h"
#include "levels/cage/level24/Level24.h"
#include "levels/cage/level24/NumberBoard.h"

namespace hx {
namespace {

struct Rules : CageLevel<Level24, LevelBase24> {
    static const Level24& level() { return *CageLevel::level; }
};

/// The fewest drags that bring beads on a rod of `points` points, starting on `starts` (counted from 0), to a state
/// that `done` accepts. A drag takes one bead as far as it likes toward either end, up to the next bead.
int fewestBeadDrags(int points, std::vector<int> starts, const std::function<bool(const std::vector<int>&)>& done) {
    std::ranges::sort(starts);
    std::map<std::vector<int>, int> seen{{starts, 0}};
    std::queue<std::vector<int>> open;
    open.push(starts);
    while (!open.empty()) {
        const std::vector<int> beads = open.front();
        open.pop();
        if (done(beads)) return seen[beads];
        for (size_t b = 0; b < beads.size(); ++b) {
            const int low = b == 0 ? 0 : beads[b - 1] + 1;
            const int high = b + 1 == beads.size() ? points - 1 : beads[b + 1] - 1;
            for (int to = low; to <= high; ++to) {
                std::vector<int> next = beads;
                next[b] = to;
                if (seen.emplace(next, seen[beads] + 1).second) open.push(next);
            }
        }
    }
    return -1;
}

/// The beads that rest at the far end of a rod of `points` points, counted up to the first point without one.
int farEnd(int points, const std::vector<int>& beads) {
    int count = 0;
    while (std::ranges::find(beads, points - 1 - count) != beads.end()) ++count;
    return count;
}

/// The fewest moves, button presses and tile drags of one slot, that bring the number box from its start to columns
/// that hold `sums` (column to sum).
int fewestNumberBoxMoves(NumberBoard::Stops stops, std::array<int, 5> tiles, const std::array<int, 5>& values,
                         const std::map<int, int>& sums) {
    using State = std::pair<NumberBoard::Stops, std::array<int, 5>>;
    const auto solved = [&](const State& s) {
        std::map<int, int> held;
        for (size_t t = 0; t < tiles.size(); ++t) held[NumberBoard::columnOf(s.second[t], s.first)] += values[t];
        return std::ranges::all_of(sums, [&](const auto& wanted) { return held[wanted.first] == wanted.second; });
    };
    std::map<State, int> seen{{{stops, tiles}, 0}};
    std::queue<State> open;
    open.push({stops, tiles});
    while (!open.empty()) {
        const State s = open.front();
        open.pop();
        if (solved(s)) return seen[s];
        const auto visit = [&](const State& next) {
            if (seen.emplace(next, seen[s] + 1).second) open.push(next);
        };
        for (int row = 0; row < NumberBoard::rows; ++row) {
            for (int step : {-1, 1}) {
                State next = s;
                next.first[row] += step;
                if (next.first[row] >= 0 && next.first[row] < NumberBoard::stops) visit(next);
            }
        }
        for (const auto& [a, b] : NumberBoard::links(s.first)) {
            for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
                const auto tile = std::ranges::find(s.second, from);
                if (tile == s.second.end() || std::ranges::find(s.second, to) != s.second.end()) continue;
                State next = s;
                next.second[tile - s.second.begin()] = to;
                visit(next);
            }
        }
    }
    return -1;
}

class TwentyFourthCage : public CageTest<LevelBase24> {
protected:
    TwentyFourthCage() : CageTest("Level24") {}

    /// Where each bead of a rod rests, counted from 0.
    static std::vector<int> restingOn(const ElementList& beads, const ElementList& points) {
        std::vector<int> at;
        for (const Element* bead : beads) {
            const Element* point = getClosestElement(bead, points);
            at.push_back(static_cast<int>(std::ranges::find(points, point) - points.begin()));
        }
        return at;
    }
};

TEST_F(TwentyFourthCage, BindsItsSceneInOrder) {
    player->waitUntilFree();
    EXPECT_EQ(elementCount, 279);
    EXPECT_EQ(elements.front().get(), itemCoin2.get());
    EXPECT_EQ(elements.back().get(), topMask.get());
    const std::array<const Element*, 8> items{itemCoin2,    itemCoin,   itemRotator2, itemSquare,
                                              itemRotator1, itemCircle, itemKey,      itemWand};
    for (size_t k = 0; k < items.size(); ++k) EXPECT_EQ(items[k]->itemId, static_cast<int>(k)) << items[k]->localName;
    EXPECT_EQ(bigHintList, (ElementList{bigHint2, bigHint3, bigHint5, bigHint532}));
    EXPECT_EQ(doorCoin1_List, ElementList{doorCoin1_2});
    EXPECT_EQ(doorCoinList, (ElementList{doorCoin1, doorCoin2}));
    EXPECT_EQ(itemCoinList, ElementList{itemCoin2});
    EXPECT_EQ(empBigAba1_List.size(), 9u);
    EXPECT_EQ(empBigAba1_List[0].get(), empBigAba1_1.get());
    EXPECT_EQ(bigAba4Slider_List[4].get(), bigAba4Slider_5.get());
}

// The starts are the scene's: the search proves each bead rod and the number box solvable, and in more than one move.
TEST_F(TwentyFourthCage, StartsWhereItsPuzzlesTakeSeveralMoves) {
    player->waitUntilFree();
    const std::vector<int> coins = restingOn(abak1_List, empAbak1_List);
    EXPECT_EQ(fewestBeadDrags(8, coins, [](const auto& beads) { return farEnd(8, beads) >= 2; }), 2);

    const std::vector<int> math = restingOn(start1AbaSlider_List, empStart1AbaSlider_List);
    EXPECT_EQ(farEnd(8, math), 0) << "the boxes open only on the player's moves";
    // Both boxes' rules, with the diamonds from 0 to 3: beads plus diamonds 5, and diamonds 2 more than beads.
    for (const auto& rule :
         std::array<std::function<bool(int)>, 2>{[](int a) { return a >= 2; }, [](int a) { return a <= 1; }}) {
        EXPECT_GE(fewestBeadDrags(8, math, [&](const auto& beads) { return rule(farEnd(8, beads)); }), 0);
    }
    EXPECT_EQ(fewestBeadDrags(8, math, [](const auto& beads) { return farEnd(8, beads) == 3; }), 3);

    // The big abacus: the fewest drags that make the total, over the rods' counts.
    const std::array<const ElementList*, 4> beads{&bigAba1Slider_List, &bigAba2Slider_List, &bigAba3Slider_List,
                                                  &bigAba4Slider_List};
    const std::array<const ElementList*, 4> points{&empBigAba1_List, &empBigAba2_List, &empBigAba3_List,
                                                   &empBigAba4_List};
    std::array<std::array<int, 6>, 4> dragsFor{};
    for (size_t rod = 0; rod < 4; ++rod) {
        for (int count = 0; count <= 5; ++count) {
            dragsFor[rod][count] = fewestBeadDrags(9, restingOn(*beads[rod], *points[rod]),
                                                   [&](const auto& at) { return farEnd(9, at) == count; });
        }
    }
    int fewest = -1;
    for (int a = 0; a <= 5; ++a) {
        for (int b = 0; b <= 5; ++b) {
            for (int c = 0; c <= 5; ++c) {
                for (int d = 0; d <= 5; ++d) {
                    if (a * rodWeights[0] + b * rodWeights[1] + c * rodWeights[2] + d * rodWeights[3] != bigTotal)
                        continue;
                    const int drags = dragsFor[0][a] + dragsFor[1][b] + dragsFor[2][c] + dragsFor[3][d];
                    if (fewest < 0 || drags < fewest) fewest = drags;
                }
            }
        }
    }
    EXPECT_EQ(fewest, 9);

    NumberBoard::Stops stops{};
    for (int row = 0; row < 3; ++row) stops[row] = getHotspot(slidersAbak_List[row]);
    EXPECT_EQ(stops, (NumberBoard::Stops{3, 0, 3}));
    std::array<int, 5> tiles{};
    for (size_t t = 0; t < tiles.size(); ++t) {
        const Element* slot = getClosestElement(numbersSlide_List[t], empSlidersAbak_List);
        tiles[t] = static_cast<int>(std::ranges::find(empSlidersAbak_List, slot) - empSlidersAbak_List.begin());
    }
    const std::array<int, 5> values{tileValues[0], tileValues[1], tileValues[2], tileValues[3], tileValues[4]};
    const std::map<int, int> sums{{4, columnSums[0]}, {3, columnSums[1]}, {2, columnSums[2]}};
    EXPECT_EQ(fewestNumberBoxMoves(stops, tiles, values, sums), 8);
}

// The rungs between rows are the slots that stand in one column, from the upper row of each pair's first slot on; rows
// three stops apart do not meet.
TEST(NumberBoardLinks, JoinTheSlotsThatShareAColumn) {
    using Links = std::vector<std::pair<int, int>>;
    const Links chains{{0, 1}, {1, 2}, {3, 4}, {4, 5}, {6, 7}, {7, 8}};
    const struct {
        NumberBoard::Stops stops;
        Links rungs;
    } cases[]{
        {{3, 0, 3}, {}},
        {{0, 0, 0}, {{0, 3}, {1, 4}, {2, 5}, {6, 3}, {7, 4}, {8, 5}}},
        {{0, 2, 0}, {{0, 5}, {6, 5}}},
        {{0, 1, 0}, {{0, 4}, {1, 5}, {6, 4}, {7, 5}}},
        {{1, 0, 2}, {{1, 3}, {2, 4}, {8, 3}}},
        {{2, 0, 1}, {{2, 3}, {7, 3}, {8, 4}}},
    };
    for (const auto& [stops, rungs] : cases) {
        Links expected = chains;
        expected.insert(expected.end(), rungs.begin(), rungs.end());
        EXPECT_EQ(NumberBoard::links(stops), expected) << stops[0] << stops[1] << stops[2];
    }
}

// Force is cast only once the first coin's doors have opened. It pushes one diamond at a time, never past the three
// nor back past none; two diamonds over no counted bead open the sub box and not the add box, and only once.
TEST_F(TwentyFourthCage, ForcePushesAndTakesBackOneDiamondAtATime) {
    playUpTo(1);
    player->zoomTo("start2Zoom");
    EXPECT_FALSE(castForceDownZoom->usable);
    player->useItem("itemCoin", "placeCoinZoom");
    player->waitUntil("the doors open", [] { return isAtEnd(doorCoin1) && castForceDownZoom->usable; });
    EXPECT_THROW(player->castSpell("castForceZoom", GestureType::Force), PlayFailure) << "none is pushed yet";
    for (int pushed = 1; pushed <= 2; ++pushed) {
        player->zoomTo("start2Zoom");
        player->castSpell("castForceDownZoom", GestureType::Force);
        EXPECT_EQ(Rules::level().diamonds(), pushed);
    }
    player->waitUntil("the sub box comes out", [] { return isAtEnd(subBox); });
    EXPECT_TRUE(isAtStart(addBox));
    EXPECT_FALSE(circlePickup->usable) << "its door is still shut";

    player->zoomTo("start2Zoom");
    player->castSpell("castForceDownZoom", GestureType::Force);
    player->waitUntil("the diamonds arrive", [] {
        return std::ranges::all_of(autoMoveAba_List, [](const Element* d) { return isAtEnd(d); });
    });
    EXPECT_THROW(player->castSpell("castForceDownZoom", GestureType::Force), PlayFailure) << "all three are pushed";
    EXPECT_EQ(Rules::level().diamonds(), 3);
    EXPECT_EQ((std::array{hintForceAba_1->visible, hintForceAba_2->visible, hintForceAba_3->visible}),
              (std::array{true, false, false}));

    player->zoomTo("start2Zoom");
    player->castSpell("castForceZoom", GestureType::Force);
    player->waitUntil("the last diamond is back", [] { return isAtStart(autoMoveAba_1); });
    EXPECT_EQ(Rules::level().diamonds(), 2);
    EXPECT_TRUE(isAtEnd(subBox) && !subBox->animating) << "the sub box opens once, and stays open";
}

// The square alone leaves the math abacus unsolved: the hints stay on the circle and the Force hints stay shown.
TEST_F(TwentyFourthCage, TheSquareAloneLeavesTheCircleToFind) {
    playUpTo(2);
    player->wait(1);
    EXPECT_EQ(Game::currentPuzzle, 2);
    EXPECT_TRUE(circlePickup->visible);
    EXPECT_EQ(hintForceAba_2->current + hintForceAba_1->current, 2);
}

// On the big abacus a held bead is not counted, and the count stops at the first empty point from the far end.
TEST_F(TwentyFourthCage, TheBigAbacusCountsRestingBeadsFromTheFarEnd) {
    playUpTo(4);
    player->zoomTo("abakusBigBoxZoom");
    player->lead("bigAba4Slider_5", "empBigAba4_", {6, 7, 8, 9});
    player->lead("bigAba4Slider_4", "empBigAba4_", {5, 6, 7, 8});
    player->lead("bigAba4Slider_3", "empBigAba4_", {4, 5, 6});
    player->wait(0.5f);
    EXPECT_EQ(Rules::level().abacusTotal(), 2);
    player->grab("bigAba4Slider_5");
    player->wait(0.2f);
    EXPECT_EQ(Rules::level().abacusTotal(), 0);
    player->release();
    player->wait(0.5f);
    EXPECT_EQ(Rules::level().abacusTotal(), 2);
    EXPECT_TRUE(isAtEnd(abakusBigBox));
}

// Either rotator fits either socket. One turned home raises the key holder but leaves its doors shut; the other
// turned half way opens them on the key.
TEST_F(TwentyFourthCage, OneRotatorRaisesTheHolderAndTheOtherOpensIt) {
    playUpTo(6);
    player->zoomTo("keyZoom");
    player->useItem("itemRotator2", "circlePlaceClick_1");
    player->useItem("itemRotator1", "circlePlaceClick_2");
    player->waitUntil("both turn", [] { return isClip(rotator1Placed, 1) && isClip(rotator2Placed, 1); });
    // Each socket shows the rotator put in it: the steel one in the first, the brass one in the second.
    const auto shown = [](const Element* placed, size_t material) {
        return placed->gameObject->get<MeshRenderer>()->materialAt(material).cutoff < 1;
    };
    EXPECT_TRUE(shown(rotator1Placed, 2) && !shown(rotator1Placed, 1)) << "the steel rotator in the first socket";
    EXPECT_TRUE(shown(rotator2Placed, 1) && !shown(rotator2Placed, 2)) << "the brass rotator in the second socket";
    player->turnTo("rotator2Placed", 1.0f);
    player->waitUntil("the holder is up", [] { return isAtEnd(keyHolder); });
    EXPECT_EQ(keyDoor_1->current, 0);
    EXPECT_FALSE(Key->usable);
    player->turnTo("rotator1Placed", 0.3f);
    player->wait(0.5f);
    EXPECT_FALSE(Key->usable) << "the doors open only past half way";
    player->turnTo("rotator1Placed", 0.6f);
    player->waitUntil("the doors open", [] { return isAtEnd(keyDoor_1); });
    EXPECT_TRUE(Key->usable);
    EXPECT_EQ(Game::currentPuzzle, 7);
}

TEST_F(TwentyFourthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, [] { EXPECT_EQ(std::ranges::count(PlayerSave::current->gemsCollected, 1), 3); });
}

}  // namespace
}  // namespace hx
