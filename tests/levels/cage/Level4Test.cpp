/*
 * Checks the fourth cage level in two ways. Breadth-first searches over the level's own networks
 * and locks pin the fewest moves that its slider and mover boards need, starting from where the
 * scene's parts rest, so a change to the scene or to the rules shows up as another count. Scripted
 * play drives the running level through the player helper and then reads the state of the scene's
 * elements. The tests of a single puzzle call playUpTo first, then zoom in, act, and wait for the
 * motion to end before they check.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "CageTest.h"

#include "LevelBase4.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "game/spells/Gesture.h"
#include "levels/cage/level4/Level4.h"

namespace hx {
namespace {

class FourthCage : public CageTest<LevelBase4> {
protected:
    FourthCage() : CageTest("Level4") {}

    /// The number of the point of a family on which the part rests.
    static int restingOn(const Element* part, const ElementList& points) {
        // The index is counted from one, to match the numbers in doorLocks and in the element
        // names, so it must be lowered by one before it indexes the list again.
        const Element* point = getClosestElement(part, points);
        return static_cast<int>(std::ranges::find(points, point) - points.begin()) + 1;
    }

    // Hands the event straight to the level, past the player helper and with no wait between
    // repeats. The caller must first set what the handler reads, such as the focused element and
    // the pointer.
    static void sendEvents(InteractionEvent type, int count = 1) {
        for (int i = 0; i < count; ++i) Level4::processEvent(type);
    }
};

/// The fewest moves from the start to a state that `done` accepts, or -1.
template <class State, class Moves, class Done>
int fewestMoves(const State& start, Moves moves, Done done) {
    // Holds the distance of each state and doubles as the record of visited ones, so State needs
    // an ordering.
    std::map<State, int> seen{{start, 0}};
    std::deque<State> open{start};
    while (!open.empty()) {
        const State state = open.front();
        open.pop_front();
        // States leave the queue in order of distance, so the first one accepted is reached in the
        // fewest moves. A start that is already accepted gives 0.
        if (done(state)) return seen[state];
        for (const State& next : moves(state)) {
            // A known state is not inserted again, so it keeps its shorter distance and is queued
            // only once. That also ends the search when the states are finite and none is
            // accepted.
            if (seen.emplace(next, seen[state] + 1).second) open.push_back(next);
        }
    }
    return -1;
}

// The doors box: where the sliders are, the stops of the turntables, and the knobs taken. A door whose locks are free
// springs ajar and gives its knob, and is pushed shut again before the sliders go on.
struct DoorsState {
    // Point numbers counted from one and kept in ascending order. The sliders are interchangeable,
    // so sorting makes one state of every arrangement that covers the same points.
    std::array<int, 4> sliders;
    int table1, table2;
    std::array<bool, 2> knobs;
    // Gives the search's map the order it needs and compares every member, so two states are the
    // same only if sliders, tables and knobs all agree.
    auto operator<=>(const DoorsState&) const = default;
};

TEST_F(FourthCage, TheDoorsBoxStartsWithBothDoorsHeldAndNeedsManyMoves) {
    DoorsState start{.table1 = getHotspot(pyBoxRotator_1), .table2 = getHotspot(pyBoxRotator_2), .knobs = {}};
    for (size_t i = 0; i < 4; ++i) start.sliders[i] = restingOn(p1BoxSliders_List[i], empP3_List);
    std::ranges::sort(start.sliders);
    // One slider on any of a door's lock points is enough to hold it.
    const auto held = [](const DoorsState& state, int door) {
        return std::ranges::any_of(Level4::doorLocks[door],
                                   [&](int lock) { return std::ranges::count(state.sliders, lock) > 0; });
    };
    // A door free at the start would give its knob as the very first move, and the counts below
    // would measure another puzzle.
    ASSERT_TRUE(held(start, 0) && held(start, 1));

    const auto moves = [&](const DoorsState& state) {
        std::vector<DoorsState> next;
        for (int door = 0; door < 2; ++door) {
            if (state.knobs[door] || held(state, door)) continue;
            DoorsState taken = state;
            taken.knobs[door] = true;
            next.push_back(taken);
        }
        // One stop forward or one back. Adding 3 instead of taking 1 away keeps the stop within 0
        // to 3: back from 0 is (0 + 3) % 4 = 3.
        for (const int step : {1, 3}) {
            next.push_back(state);
            next.back().table1 = (state.table1 + step) % 4;
            next.push_back(state);
            next.back().table2 = (state.table2 + step) % 4;
        }
        // The links between points depend on both tables, so the network is built anew for each
        // state.
        const PointMap network = Level4::doorsNetworkAt(state.table1, state.table2);
        for (size_t i = 0; i < 4; ++i) {
            for (const Element* to : network.neighbours(empP3_List[state.sliders[i] - 1])) {
                const int number = static_cast<int>(std::ranges::find(empP3_List, to) - empP3_List.begin()) + 1;
                // A point holds one slider at most.
                if (std::ranges::count(state.sliders, number)) continue;
                DoorsState moved = state;
                moved.sliders[i] = number;
                // Without sorting again, one arrangement would be counted as several states.
                std::ranges::sort(moved.sliders);
                next.push_back(moved);
            }
        }
        return next;
    };
    const auto firstKnob = [](const DoorsState& state) { return state.knobs[0] || state.knobs[1]; };
    const auto bothKnobs = [](const DoorsState& state) { return state.knobs[0] && state.knobs[1]; };
    // The knobs themselves count as moves here; the doors that give them are swung in a fixed number of moves.
    EXPECT_EQ(fewestMoves(start, moves, firstKnob), 7);
    // Counted afresh from the start, so this way need not pass through the shortest one to a first
    // knob. Two of the 17 moves take the knobs, which leaves 15 for sliders and tables.
    EXPECT_EQ(fewestMoves(start, moves, bothKnobs), 17);
}

TEST_F(FourthCage, TheMoversStartSeveralStepsFromTheirStars) {
    const PointMap grid = networkOf(moverTracks);
    const auto numberOf = [&](const Element* point) {
        return static_cast<int>(std::ranges::find(empP2Movers_List, point) - empP2Movers_List.begin()) + 1;
    };
    // Each point has its neighbours in its row and column, and no other.
    for (const Element* point : empP2Movers_List) {
        // Each link must lead back too, so a mover can undo its last step.
        for (const Element* other : grid.neighbours(point)) EXPECT_TRUE(contains(grid.neighbours(other), point));
    }
    EXPECT_EQ(grid.neighbours(empP2Movers_05).size(), 4u);
    EXPECT_EQ(grid.neighbours(empP2Movers_11).size(), 2u);

    std::array<int, 3> start{};
    for (size_t i = 0; i < 3; ++i) start[i] = restingOn(p4Mover_List[i], empP2Movers_List);
    // Sorted because it does not matter which mover ends on which star.
    std::ranges::sort(start);
    const auto moves = [&](const std::array<int, 3>& state) {
        std::vector<std::array<int, 3>> next;
        for (size_t i = 0; i < 3; ++i) {
            for (const Element* to : grid.neighbours(empP2Movers_List[state[i] - 1])) {
                if (std::ranges::count(state, numberOf(to))) continue;
                auto moved = state;
                moved[i] = numberOf(to);
                std::ranges::sort(moved);
                next.push_back(moved);
            }
        }
        return next;
    };
    std::array<int, 3> targets{moverTargets[0], moverTargets[1], moverTargets[2]};
    // States are compared element by element, so the targets need the same order: an unsorted {9,
    // 2, 4} would never equal the state {2, 4, 9}.
    std::ranges::sort(targets);
    EXPECT_EQ(fewestMoves(start, moves, [&](const auto& state) { return state == targets; }), 8);
}

TEST_F(FourthCage, TheTopSlidersStartAtTheFarEndsOfTheirGrooves) {
    EXPECT_EQ(getClosestElement(p2BoxSlider_1, {empBox1_1, empBox1_2}), empBox1_2);
    EXPECT_EQ(getClosestElement(p2BoxSlider_2, {empBox2_1, empBox2_2}), empBox2_1);
    EXPECT_EQ(getHotspot(p2BoxSlider_1), 0) << "each must be turned a quarter before it slides";
    EXPECT_EQ(getHotspot(p2BoxSlider_2), 0);
}

TEST_F(FourthCage, ADoorSpringsOnlyWhenItsLocksAreFreeAndPushedShutStaysShut) {
    playUpTo(0);
    player->zoomTo("puzzle1Zoom");
    // The table has four stops, so stop 3 is 0.75 of a full turn. The wait lets it settle before a
    // slider is led over the links that its stop makes.
    const auto turn = [&](int stop) {
        player->turnTo("pyBoxRotator_1", stop * 0.25f);
        player->wait(0.3f);
    };
    turn(1);
    player->lead("p1BoxSliders_1", "empP3_", {2});
    turn(2);
    // Moving on to 5 also clears point 2, which the second slider takes below.
    player->lead("p1BoxSliders_1", "empP3_", {5});
    turn(3);
    player->wait(1.5f);
    EXPECT_TRUE(isAtStart(doorP1Box1)) << "a slider still stands on a lock";
    player->lead("p1BoxSliders_2", "empP3_", {2});
    player->wait(1.5f);
    EXPECT_EQ(getHotspot(doorP1Box1), 1) << "it springs ajar";
    EXPECT_TRUE(isAtStart(doorP1Box2));

    player->roll("doorP1Box1", 0.5f, {0, 1});
    player->wait(1);
    EXPECT_NEAR(doorP1Box1->current, 0.5f, 0.05f) << "it stays where it is let go";
    EXPECT_TRUE(rot1Pickup->visible);
    // Under the ajar stop, unlike the half-open position tried before.
    player->roll("doorP1Box1", 0.1f, {0, 1});
    // Longer than the 1.5 seconds in which the door sprang ajar above, so a second spring would
    // show by now.
    player->wait(2);
    EXPECT_TRUE(isAtStart(doorP1Box1)) << "below ajar it falls shut, and though its locks are free it stays shut";
    EXPECT_FALSE(doorP1Box1->animating);
    EXPECT_EQ(Game::currentPuzzle, 0);
}

TEST_F(FourthCage, AStarButtonOutOfTurnPullsEveryPointBack) {
    playUpTo(2);
    player->zoomTo("puzzle2Zoom");
    player->useItem("itemKey1", "key1PlaceHere");
    player->watch("key1Placed");
    player->wait(1.5f);
    player->tap("starButton_1");
    player->wait(1.5f);
    EXPECT_EQ(getHotspot(starOut_1), 2);
    // The first button was in turn and brought its point out to hotspot 2. The third is not the
    // next one, so the first point has to go back to 1 with the rest.
    player->tap("starButton_3");
    player->wait(2);
    for (Element* point : starOut_List) EXPECT_EQ(getHotspot(point), 1) << point->localName;
    for (Element* button : starButton_List) EXPECT_TRUE(isAtStart(button, 0.01f)) << button->localName;
    EXPECT_FALSE(starRotator->usable);
}

TEST_F(FourthCage, RevealLightsTheMoversStarsAndLeavesThemToThePlayer) {
    playUpTo(5);
    player->zoomTo("puzzle3Zoom");
    EXPECT_LT(hintWand->current, 0.01f);
    player->castSpell("wandCastP3", GestureType::Reveal);
    player->wait(2);
    EXPECT_TRUE(isAtEnd(hintWand));
    EXPECT_FALSE(wandCastP3->visible);
    EXPECT_EQ(Game::currentPuzzle, 5) << "the movers are still to be moved";
    EXPECT_TRUE(isAtStart(p3Box));
}

TEST_F(FourthCage, TheKeyBoxTurnsOnlyOnceEveryBitIsHome) {
    playUpTo(7);
    player->zoomTo("keyBoxZoom");
    player->useItem("itemKey3", "placeKey3");
    player->wait(1.5f);
    for (const Element* bit : key3Placed_List) EXPECT_TRUE(bit->visible && bit->usable);
    player->slide("key3Placed_1", 0.4f);
    player->wait(1);
    EXPECT_NEAR(key3Placed_1->current, 0.4f, 0.05f) << "short of half way it stays where it is let go";
    // The other three go past half way while the first stays at 0.4, so one bit alone holds the
    // box.
    for (const int bit : {2, 3, 4}) {
        player->slide({"key3Placed_", bit}, 0.7f);
        player->wait(1);
    }
    EXPECT_TRUE(isAtStart(keyBox));
    EXPECT_FALSE(keyBox->animating);
    player->slide("key3Placed_1", 0.7f);
    player->watch("keyBox");
    EXPECT_EQ(Game::currentPuzzle, 8);
    EXPECT_FALSE(keyPickup->usable) << "the key waits behind its door for the spell";
}

// The turn answers true in every frame of a drag whose finger lies on the dial's pivot; only the drag's end is an
// entry, and a complete code takes no more.
TEST_F(FourthCage, TheFrontDialCountsOnlyTheEndOfADragAndNothingAfterTheCode) {
    playUpTo(4);
    player->zoomTo("puzzle3Zoom");
    player->useItem("itemKey2", "rotator2Placement");
    player->watch("rotator2Placed");
    player->wait(1);
    player->turnTo("p3RotatorFront", frontCode[0] / 8.f);
    player->wait(1);
    // The light going out shows that the first stop was accepted. The checks below rest on this,
    // since a wrong entry lights it again.
    ASSERT_NEAR(sliderHintLight_1->current, 0, 0.01f);

    player->waitUntilFree();
    // The events bypass the player, so focus and pointer are set by hand. A pointer on the pivot
    // with no change gives the drag no direction to turn the dial.
    p3RotatorFront->focused = true;
    pointerPosition = Game::worldToPixels(p3RotatorFront->gameObject->position());
    changeInPixels = Vec2(0);
    sendEvents(InteractionEvent::Drag, 5);
    p3RotatorFront->focused = false;
    player->wait(1);
    EXPECT_NEAR(sliderHintLight_1->current, 0, 0.01f) << "no frame of the drag was taken for an entry";
    EXPECT_NEAR(sliderHintLight_2->current, 1, 0.01f);
    p3RotatorFront->focused = true;
    // The dial still stands on the first stop while the second is due, so reading it at the end of
    // the drag is a wrong entry.
    sendEvents(InteractionEvent::Drag);
    sendEvents(InteractionEvent::DragEnd);
    p3RotatorFront->focused = false;
    player->wait(1);
    EXPECT_GT(sliderHintLight_1->current, 0.9f) << "its end was, on the first stop again, which is wrong";

    // The wrong entry put the code back to its beginning, so all the stops are entered again.
    for (const int stop : frontCode) {
        player->turnTo("p3RotatorFront", stop / 8.f);
        player->wait(0.6f);
    }
    player->watch("p3BoxDoor1");
    for (const Element* light : sliderHintLight_List) EXPECT_NEAR(light->current, 0, 0.01f);
    EXPECT_FALSE(p3RotatorFrontClick->usable);
    // The same drag that counted as a wrong entry before. Were it still read, the hint lights
    // would come back on.
    p3RotatorFront->focused = true;
    sendEvents(InteractionEvent::Drag);
    sendEvents(InteractionEvent::DragEnd);
    p3RotatorFront->focused = false;
    player->wait(1);
    for (const Element* light : sliderHintLight_List) EXPECT_NEAR(light->current, 0, 0.01f) << "the code reads no more";
    EXPECT_EQ(Game::currentPuzzle, 5);
}

TEST_F(FourthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave([] { EXPECT_EQ(Game::currentPuzzle, 8) << "the last puzzle stays the hint"; },
                       [] { EXPECT_EQ(std::ranges::count(PlayerSave::current->gemsCollected, 1), 3); });
    EXPECT_TRUE(isAtEnd(noteDoor1)) << "the placed gems stood at their end, and the note doors opened";
}

}  // namespace
}  // namespace hx
