// The second cage: the tracks of tube 2 on their stacked cubes, the search for the slider's way, and a second play on
// the same save.
#include <gtest/gtest.h>

#include "CageTest.h"

#include <deque>
#include <set>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "levels/cage/level2/Level2.h"
#include "playtest/Solutions.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

using Stops = std::array<int, 4>;

struct Running : Level2 {
    using Level2::level;
};

int numberOf(const Element* point) {
    return 1 +
           static_cast<int>(std::ranges::find(Level2::empPathSlider_List, point) - Level2::empPathSlider_List.begin());
}

/// The joins that the cubes' stops make, as the table of the tube's design gives them: a, b, c and d are the stops of
/// the cubes from the bottom.
std::set<std::pair<int, int>> joinsOf(const Stops& s) {
    const auto [a, b, c, d] = s;
    const auto mod = [](int value) { return (value % 4 + 4) % 4; };
    std::set<std::pair<int, int>> joins;
    const auto join = [&](bool when, std::initializer_list<std::pair<int, int>> pairs) {
        if (when) joins.insert(pairs.begin(), pairs.end());
    };
    join(a == 3, {{3, 10}});
    join(a == 2, {{6, 11}});
    join(a == 0, {{2, 10}});
    join(a == b, {{7, 17}});
    join(a == mod(b + 1), {{12, 20}});
    join(a == mod(b + 2), {{12, 15}, {7, 13}});
    join(b == c, {{14, 24}});
    join(b == mod(c + 1), {{14, 27}});
    join(c == d, {{26, 31}});
    join(c == mod(d + 2), {{28, 34}});
    join(c == mod(d + 3), {{26, 35}});
    join(d == 3, {{30, 42}});
    join(d == 1, {{36, 39}});
    join(d == 0, {{30, 37}});
    return joins;
}

/// 0 for the cage, or the cube from 1 at the bottom.
int holderOf(int number) {
    return number <= 6 || number >= 37 ? 0 : number <= 12 ? 1 : number <= 20 ? 2 : number <= 28 ? 3 : 4;
}

/// The links of a network between points that no groove of one holder joins.
std::set<std::pair<int, int>> joinsIn(const PointMap& network) {
    std::set<std::pair<int, int>> joins;
    for (const Element* point : network.keys()) {
        for (const Element* other : network.neighbours(point)) {
            const int from = numberOf(point), to = numberOf(other);
            if (holderOf(from) != holderOf(to) && from < to) joins.insert({from, to});
        }
    }
    return joins;
}

std::vector<Stops> allStops() {
    std::vector<Stops> all;
    for (int code = 0; code < 256; ++code) all.push_back({code & 3, (code >> 2) & 3, (code >> 4) & 3, code >> 6});
    return all;
}

class SecondCage : public CageTest<LevelBase2> {
protected:
    SecondCage() : CageTest("Level2") {}

    const Level2& level() const { return *Running::level; }

    void turnCubes(const Stops& stops) {
        for (size_t i = 0; i < stops.size(); ++i) sliderCube_List[i]->current = stops[i] * 0.25f;
        game->step();
    }
};

TEST_F(SecondCage, TheCubesJoinTheirTracksAsTheDesignSays) {
    for (const Stops& stops : allStops())
        EXPECT_EQ(joinsIn(level().tube2NetworkAt(stops)), joinsOf(stops))
            << stops[0] << stops[1] << stops[2] << stops[3];
}

// What the network joins is what the scene shows meeting at the seams, and nothing else meets there.
TEST_F(SecondCage, JoinedTracksMeetAtTheirSeam) {
    constexpr float seam = 0.03f;  // in the world: a little over the gap between the cubes
    for (const Stops& stops :
         {Stops{0, 0, 0, 0}, {3, 2, 1, 0}, {2, 0, 3, 1}, {1, 3, 2, 3}, {0, 2, 1, 3}, {2, 1, 0, 2}}) {
        turnCubes(stops);
        const auto joins = joinsOf(stops);
        for (int from = 1; from <= 42; ++from) {
            for (int to = from + 1; to <= 42; ++to) {
                if (holderOf(from) == holderOf(to)) continue;
                const float apart = glm::distance(empPathSlider_List[from - 1]->gameObject->position(),
                                                  empPathSlider_List[to - 1]->gameObject->position());
                EXPECT_EQ(apart < seam, joins.contains({from, to}))
                    << from << "-" << to << " at " << stops[0] << stops[1] << stops[2] << stops[3] << ", " << apart;
            }
        }
    }
}

struct Effort {
    int drags = 0;
    int turns = 0;
};

// The slider can be brought to the goal, but only by turning three of the cubes, some more than once.
TEST_F(SecondCage, TheSlidersWayUpTakesSeveralMoves) {
    struct State {
        int point;
        Stops stops;
        auto operator<=>(const State&) const = default;
    };
    const int start = numberOf(NetworkSliders::restingPoint(slider, empPathSlider_List));
    EXPECT_EQ(start, sliderStart);
    std::set<State> seen{{start, {}}};
    std::optional<Effort> found;
    for (std::deque<std::pair<State, Effort>> open{{{start, {}}, {}}}; !open.empty() && !found; open.pop_front()) {
        const auto [state, effort] = open.front();
        if (state.point == 38) found = effort;
        const auto visit = [&](const State& next, Effort total) {
            if (seen.insert(next).second) open.emplace_back(next, total);
        };
        // A turn carries the slider with the cube that it rests on.
        for (int cube = 0; cube < 4; ++cube) {
            for (const int by : {1, 2, 3}) {
                State next = state;
                next.stops[cube] = (next.stops[cube] + by) % 4;
                visit(next, {effort.drags, effort.turns + 1});
            }
        }
        const PointMap network = level().tube2NetworkAt(state.stops);
        std::vector<int> reach{state.point};
        for (size_t i = 0; i < reach.size(); ++i) {
            for (const Element* next : network.neighbours(empPathSlider_List[reach[i] - 1])) {
                if (!std::ranges::count(reach, numberOf(next))) reach.push_back(numberOf(next));
            }
        }
        for (const int point : reach) visit({point, state.stops}, {effort.drags + 1, effort.turns});
    }
    ASSERT_TRUE(found);
    EXPECT_GE(found->turns, 6);
    EXPECT_GE(found->drags + found->turns, 12);
}

// The hints follow the tubes 2, 3, 4 and 1, whose risers tell the code of the four-lever box, and then the keys.
TEST_F(SecondCage, TheHintsFollowTheWayThroughTheCage) {
    std::vector<int> seen;
    player->observer.onPuzzleBegin = [&](int) { seen.push_back(Game::currentPuzzle); };
    Solutions::play("Level2", *player);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SecondCage, ASecondPlayOnTheSameSaveKeepsWhatTheFirstFound) {
    playTwiceOnOneSave({}, [this] {
        EXPECT_EQ(PlayerSave::current->secretIngredientsCollected[static_cast<int>(SecretIngredient::MermaidScales)],
                  1);
        EXPECT_FALSE(mermaidScalesPickup->visible);
        for (const Element* placed : {gem1Placed.get(), gem2Placed.get(), gem3Placed.get()})
            EXPECT_TRUE(placed->visible && isAtEnd(placed));
        // The gems are home, so the note's doors open by themselves.
        game->step();
        EXPECT_TRUE(noteDoor1->animating || isAtEnd(noteDoor1));
    });
}

}  // namespace
}  // namespace hx
