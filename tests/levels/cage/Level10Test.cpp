// The tenth cage: the labyrinth's starts, proven by search; the small cube that the second knob turns; the pyramid's
// turntable; the diamond box's one diamond at a time; and a second play on the same save.
#include <gtest/gtest.h>

#include "CageTest.h"

#include <deque>
#include <map>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "levels/cage/level10/Level10.h"
#include "playtest/Solutions.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

struct Running : Level10 {
    using Level10::level;
};

class TenthCage : public CageTest<LevelBase10> {
protected:
    TenthCage() : CageTest("Level10") {}

    static Element* restingSeat(const Element* slider) {
        ElementList seats = emptyS_List;
        seats.push_back(emptyS_1Patch1);
        seats.push_back(emptyS_7Patch2);
        return getClosestElement(slider, seats);
    }

    /// The fewest single steps that bring the sliders from where they stand to their goals, on the rules' own network,
    /// where a slider never enters a seat that another holds; -1 when there is no way.
    static int fewestSteps(const PointMap& network, const ElementList& from, const ElementList& to) {
        using Seats = std::vector<const Element*>;
        const auto seatsOf = [](const ElementList& list) { return Seats(list.begin(), list.end()); };
        const Seats goal = seatsOf(to);
        std::map<Seats, int> seen{{seatsOf(from), 0}};
        std::deque<Seats> open{seatsOf(from)};
        while (!open.empty()) {
            const Seats at = open.front();
            open.pop_front();
            if (at == goal) return seen[at];
            for (size_t slider = 0; slider < at.size(); ++slider) {
                for (const Element* next : network.neighbours(at[slider])) {
                    if (std::ranges::find(at, next) != at.end()) continue;
                    Seats moved = at;
                    moved[slider] = next;
                    if (seen.emplace(moved, seen[at] + 1).second) open.push_back(moved);
                }
            }
        }
        return -1;
    }
};

TEST_F(TenthCage, TheLabyrinthStartsWhereItsGoalsTakeManyStepsAndCanBeReached) {
    player->waitUntilFree();
    ElementList start;
    for (const Element* slider : sliderList) start.push_back(restingSeat(slider));
    EXPECT_EQ(start, labyrinthStartSeats) << "each slider stands on the seat that the scene gives it";
    const PointMap labyrinth = Level10::labyrinthNetwork();
    const int steps = fewestSteps(labyrinth, start, labyrinthGoalSeats);
    // The first slider must get past the second, so that the third has to step aside into the dead end and out again.
    EXPECT_GE(steps, 20);
    // With the dead end closed off, the sliders could not pass one another.
    PointMap noDeadEnd;
    for (Element* point : labyrinth.keys()) {
        for (Element* next : labyrinth.neighbours(point)) {
            if (point != emptyS_5 && next != emptyS_5) noDeadEnd[point].push_back(next);
        }
    }
    ElementList goalsOnTheWay = labyrinthGoalSeats;
    goalsOnTheWay[2] = emptyS_4;
    EXPECT_EQ(fewestSteps(noDeadEnd, start, goalsOnTheWay), -1);
}

// The turntable's point is joined to side 4 at stop 0, and round the sides in their order as it turns; the nearer
// stop decides, the lower one half-way.
TEST_F(TenthCage, TheTurntableJoinsItsPointToTheSideThatItFaces) {
    player->waitUntilFree();
    const ElementList faced{empPyrSide__4, empPyrSide__1, empPyrSide__2, empPyrSide__3};
    for (int stop = 0; stop < 4; ++stop) {
        const PointMap network = Level10::pyramidNetwork(stop);
        EXPECT_EQ(network.neighbours(empPyrMain), ElementList{faced[stop]}) << "stop " << stop;
        for (Element* side : empPyrSide__List) {
            EXPECT_EQ(network.neighbours(side).size(), side == faced[stop] ? 1u : 0u) << "stop " << stop;
        }
    }
    setHotspots(pyrCylPlaced, 4, {.circular = true});
    pyrCylPlaced->current = 0.125f;
    EXPECT_EQ(getHotspot(pyrCylPlaced), 0);
    pyrCylPlaced->current = 0.13f;
    EXPECT_EQ(getHotspot(pyrCylPlaced), 1);
}

// The small cube that the second knob turns is chosen again only while that knob rests on a stop. Were the big cube
// turned while the knob is on its way back to a stop, the knob's last stretch would fall on another cube, and two
// cubes would be left between quarters.
TEST_F(TenthCage, TheCubeTurnedIsChosenOnlyWhileTheSecondKnobRests) {
    playUpTo(2);
    player->zoomTo("boxTwoZoom");
    ASSERT_EQ(Running::level->selectedCube(), 0);
    rotTwo->current = 0.1f;  // let go a little past its stop, from where it snaps back
    rotOne->current = 0.25f;
    bigCube->current = 0.25f;
    player->wait(0.05f);
    EXPECT_EQ(Running::level->selectedCube(), 0) << "the knob is still on its way";
    player->waitUntil("the knob to rest", [] { return isAtHotspot(rotTwo, 0); });
    player->wait(0.1f);
    EXPECT_EQ(Running::level->selectedCube(), 1);
    for (const Element* cube : smallCube_List) {
        const float quarters = cube->current * 4;
        EXPECT_NEAR(quarters, std::round(quarters), 0.01f) << cube->name << " is left between quarters";
    }
    EXPECT_FLOAT_EQ(smallCube_1->current, 0.25f);
    EXPECT_FLOAT_EQ(smallCube_2->current, 0.5f);
}

TEST(TenthCageCubes, CountAsHomeWithinAHundredthOfTheSeam) {
    Element cube;
    for (const auto& [at, home] :
         {std::pair{0.995f, true}, {0.005f, true}, {0.0f, true}, {0.02f, false}, {0.5f, false}}) {
        cube.current = at;
        EXPECT_EQ(Level10::isAtStartCircular(&cube), home) << at;
    }
}

TEST_F(TenthCage, TheHintStaysOnTheLeverUntilTheCylinderIsTaken) {
    player->zoomTo("boxTwoZoom");
    player->castSpell("castSpell_1", GestureType::Reveal);
    player->castSpell("castSpell_2", GestureType::Reveal);
    player->wait(0.5f);
    EXPECT_EQ(Game::currentPuzzle, 0);
    player->zoomTo("camKeyDownZoom");
    player->slide("rotatorsLever", 1);
    player->watch("keyDownDoor");
    player->take("pyrCylPickup");
    EXPECT_EQ(Game::currentPuzzle, 2) << "both spells have been cast";
}

// The diamond box takes one diamond at a time: while a letter is shown the plate takes none, and a ring set right
// ends its cycle only once it is let go.
TEST_F(TenthCage, TheDiamondBoxTakesOneDiamondAtATime) {
    playUpTo(6);
    player->zoomTo("boxOneZoom");
    player->useItem("itemRed", "placeDiamond");
    player->watch("doorHider");
    EXPECT_TRUE(letterN->visible);
    EXPECT_FALSE(placeDiamond->usable);
    try {
        player->useItem("itemBlue", "placeDiamond");
    } catch (const PlayFailure&) {
        player->release();
    }
    player->wait(0.5f);
    EXPECT_TRUE(hasItem(itemBlue)) << "the plate is taken";
    EXPECT_FALSE(diamondBluePlaced->visible);

    player->turnTo("letterRotator2", 1 / 8.0f);
    player->wait(1);
    EXPECT_TRUE(letterN->visible) << "a wrong letter changes nothing";
    EXPECT_TRUE(isAtStart(diamondBoxCover1));
    player->turnTo("letterRotator2", letterStops[1] / 8.0f);
    player->waitUntil(
        "the door to shut", [] { return isAtStart(boxOneDoor_2) && isAtStart(diamondBoxCover1); }, 10);
    player->waitUntil(
        "the glow to light", [] { return isAtEnd(glowDone2); }, 5);
    EXPECT_FALSE(letterN->visible);
    EXPECT_FALSE(diamondRedPlaced->visible);
    EXPECT_TRUE(placeDiamond->usable);
    EXPECT_TRUE(isAtStart(boxOne)) << "two rings are not yet set";
}

TEST_F(TenthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, {});
}

}  // namespace
}  // namespace hx
