/*
 * Plays puzzles from Level74, Level79 to Level83 and the crank of Level72, mostly through tables
 * of moves and the share each must leave. Where a puzzle runs on its own clock, the moves watch
 * lamps, beads or wheels and react to them, so they keep in step without fixed times. A few tests
 * drive a Playthrough themselves to look at single parts in mid-run. One test plays nothing and
 * samples the bead animations directly, which proves the timing that the bead-catching moves
 * depend on.
 */
#include <set>

#include "LevelBase83.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/AnimationSystem.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "levels/box/mechanics/BeadCatcher.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

TEST(RollingTile, AnOrderThatCutsAPadOffClearsThemAll) {
    const auto rolls = [](std::vector<const char*> all) -> Moves {
        return [=](Player& p) {
            for (const char* each : all) {
                p.swipe(each);
                // The tile must have come to rest before the next path is swiped, or swipes could
                // fall into its motion.
                p.wait(0.6f);
            }
        };
    };
    const Moves diagonal = rolls({"RRR", "RRD", "RDD", "DDD"});
    // Each string is the path to one of six pads, so three strings give 3 / 6. The fourth of the
    // diagonal cuts off the two far pads and clears the count, whereas visiting those two first
    // lets all six be reached.
    checkMoves("Level74", 0,
               {{"the diagonal first", diagonal, 0, 1},
                {"pads again after a clearing", inTurn({diagonal, rolls({"RRR"})}), 1 / 6.0f, 1},
                {"the diagonal but one", rolls({"RRR", "RRD", "RDD"}), 3 / 6.0f},
                {"both far pads first", rolls({"RDUDDRR", "RDUDDRD", "RRR", "RRD", "RDD", "DDD"}), 1}});
}

TEST(ChaseMaze, TheKillerStepsOnlyWhenTheFigureDoes) {
    // Seven safe steps solve it, and a swipe against an edge is not a step: the last row has eight
    // swipes, one of them into an edge.
    checkMoves("Level74", 1,
               {{"against the edges", swipes("LU"), 0},
                {"into the killer's next cell", swipes("D"), 0, 1},
                {"later, into its next cell", swipes("RLD"), 0, 1},
                {"five safe steps", swipes("RLRDU"), 5 / 7.0f},
                {"an edge between them", swipes("RLRUDUDL"), 1}});
}

TEST(ConnectedTiles, AGroupThatWouldLeaveTheBoardHoldsStill) {
    checkMoves("Level74", 2,
               {{"one cell covered", swipes("RDL"), 0.5f},
                {"the last magnet at the edge", swipes("RDRLL"), 1},
                {"the reset, and on from the start",
                 inTurn({swipes("RD"), tap("p18ResButton0"), waits(1), swipes("LL")}), 0.5f}});
}

TEST(DwellCounters, AimAtTheirOwnCounts) {
    const auto rest = [](float place, float seconds) {
        return inTurn({slides("p44Lever", {place}), waits(seconds), slides("p44Lever", {0})});
    };
    // The count of a string grows while the lever rests there and starts over past its end. In 1.1
    // s it reaches two, which is right for the first string and one too many for the second, which
    // needs 0.4 s or a full round of 2.6 s.
    checkMoves(
        "Level79", 1,
        {{"two on the first string", rest(1 / 3.0f, 1.1f), 1 / 3.0f},
         {"one too many on the second", rest(2 / 3.0f, 1.1f), 0},
         {"round and back to its count", rest(2 / 3.0f, 2.6f), 1 / 3.0f},
         {"all three", inTurn({rest(1 / 3.0f, 1.1f), rest(2 / 3.0f, 0.4f), slides("p44Lever", {1}), waits(1)}), 1}});
}

TEST(ButtonPath, ACrossingGlowsWithEitherOfItsLines) {
    const auto glows = [](int crossing, float expected) -> Moves {
        return [=](Player&) { EXPECT_EQ(Part("p159Path", crossing)->current, expected) << crossing; };
    };
    // Six lines and two crossings make eight parts. The presses 1, 2, 0, 3 draw three lines
    // through both crossings, hence 5 / 8: crossing 5 reads 2 with both its lines lit but still
    // counts once.
    checkMoves(
        "Level79", 2,
        {{"one line through a crossing", inTurn({taps("p159Button", {0, 3}), glows(5, 1), glows(6, 0)}), 2 / 8.0f},
         {"the line through both", inTurn({taps("p159Button", {1, 2}), glows(5, 1), glows(6, 1)}), 3 / 8.0f},
         {"both lines", inTurn({taps("p159Button", {1, 2, 0, 3}), glows(5, 2), glows(6, 1)}), 5 / 8.0f},
         {"no line joins them", taps("p159Button", {1, 3}), 0, 1},
         {"the whole star", taps("p159Button", {0, 1, 2, 0, 3, 4, 0}), 1}});
}

TEST(OrderedLevers, ThereAndBackInTheOrdersOfTheCards) {
    const auto moves = [](std::vector<std::pair<int, float>> steps) -> Moves {
        return [=](Player& p) {
            for (const auto& [lever, place] : steps) p.slide({"p38Lever", lever}, place);
        };
    };
    const auto up = [](int lever) { return std::pair{lever, 1.0f}; };
    const auto down = [](int lever) { return std::pair{lever, 0.0f}; };
    // With no finger on the screen the levers get only the Update event, in which snapping once held them.
    const Moves allComeBack = [](Player& p) {
        p.wait(1);
        for (int lever = 0; lever < 3; ++lever) EXPECT_EQ(Part("p38Lever", lever)->current, 0) << lever;
    };
    const Moves allUp = moves({up(2), up(0), up(1)});
    // The levers go up in the order 2, 0, 1 and down in the order 1, 0, 2, a sixth for each move.
    // A lever out of turn sends all three back, which takes time, so those rows wait before they
    // look.
    checkMoves("Level83", 0,
               {{"a wrong first lever", inTurn({moves({up(0)}), allComeBack}), 0},
                {"a wrong second lever", inTurn({moves({up(2), up(1)}), allComeBack}), 0},
                {"let go past half-way, it springs on up", moves({{2, 0.6f}}), 1 / 6.0f},
                {"all up", allUp, 3 / 6.0f},
                {"the first down out of turn", inTurn({allUp, moves({down(0)}), allComeBack}), 0},
                {"the last down too early", inTurn({allUp, moves({down(1), down(2)}), allComeBack}), 0},
                {"up and down again", inTurn({allUp, moves({down(1), down(0), down(2)})}), 1}});
}

/// Presses the button of each lamp that comes on, `times` times over, for that many lamps.
Moves answerLamps(int lamps, int times = 1) {
    return [=](Player& p) {
        // Gives the lowest lit lamp, or -1 while all are dark.
        const auto lit = [] {
            for (int lamp = 0; lamp < 12; ++lamp) {
                if (Part(fmt::format("p62_Led{:02}", lamp))->current > 0) return lamp;
            }
            return -1;
        };
        for (int answered = 0; answered < lamps; ++answered) {
            int lamp = -1;
            // The condition also stores the lamp it found, which the presses below need.
            p.waitUntil("a lamp", [&] { return (lamp = lit()) >= 0; });
            for (int press = 0; press < times; ++press) {
                // Several lamps can belong to one button, so the button's number comes from the
                // owner table and not from the lamp's.
                p.tapQuickly(fmt::format("p62_Button{:02}", LevelBase83::p62Owners[lamp]));
                p.wait(0.1f);
            }
            // Without this wait the next round of the loop would find the same lamp and answer it
            // twice.
            p.waitUntil("the lamp to go out", [&] { return lit() != lamp; });
        }
    };
}

TEST(LitPresses, CountOnlyPressesOfALitLampsButtonInARow) {
    const Moves wrongButton = [](Player& p) {
        p.waitUntil("a lamp", [] { return Part("p62_Led00")->current > 0; });
        p.tapQuickly("p62_Button01");
    };
    // The patterns ask for 12, 6 and 4 presses in a row. Two presses at each of six lamps also
    // make 12, while 11, a wrong one and 11 more finish nothing, since the count starts again from
    // zero.
    checkMoves("Level83", 1,
               {{"one round of the first pattern", answerLamps(12), 1 / 3.0f},
                {"one short of it", answerLamps(11), 0},
                {"a wrong button starts the count again", inTurn({answerLamps(11), wrongButton, answerLamps(11)}), 0},
                {"every press while a lamp is on counts", answerLamps(6, 2), 1 / 3.0f},
                {"all three patterns", answerLamps(12 + 6 + 4), 1}});
}

TEST(LitPresses, ARightPressKeepsItsButtonLitWhileItsLampIsOn) {
    Playthrough game({"Level83"});
    Player p(game);
    p.waitUntilFree();
    p.goToPuzzle(1);
    const Part firstLamp("p62_Led00"), ring("p62_ButtBLight00"), wrongRing("p62_ButtBLight01");
    p.waitUntil("the first lamp", [&] { return firstLamp->current > 0.5f; });
    p.tapQuickly("p62_Button01");
    p.wait(0.3f);
    EXPECT_EQ(wrongRing->current, 0) << "a wrong press only flickers";
    p.tapQuickly("p62_Button00");
    p.wait(0.3f);
    // The lamp must still be on here, or the two checks below would say nothing about a button
    // kept lit.
    ASSERT_GT(firstLamp->current, 0);
    EXPECT_EQ(ring->current, 1);
    EXPECT_EQ(Part("p62_ButtonLight00")->current, 1);
    p.waitUntil("the lamp to go out", [&] { return firstLamp->current == 0; });
    EXPECT_EQ(ring->current, 0);
}

Part beadPart(int n) {
    return Part(fmt::format("p106_Bead{:02}", n));
}

/// Holds the cup and brings it under each of the first `count` beads to fall, then lets go.
Moves catchBeads(int count) {
    // With a count of 0 the cup is held until the beads set off and then let go where it stands,
    // so the first bead passes by.
    return [=](Player& p) {
        const Part cup("p106_Lever0");
        p.waitUntilFree();
        p.fingerDown(sight::aimAt(*cup.get()));
        // The run starts with the cup being held, so the finger must be down before this wait.
        p.waitUntil("the beads to set off", [&] { return beadPart(0)->animating; });
        std::vector<float> rest;
        // The heights at the start of the run are what a bead is later compared with to tell that
        // it falls.
        for (int bead = 0; bead < 13; ++bead) rest.push_back(beadPart(bead).position().y);
        const auto falling = [&] {
            for (int bead = 0; bead < 13; ++bead) {
                const Part part = beadPart(bead);
                // A caught bead is hidden, so it drops out of the search although it too lies
                // below its start.
                if (part->visible && part.position().y < rest[bead] - 0.01f) return bead;
            }
            return -1;
        };
        for (int caught = 0; caught < count; ++caught) {
            int bead = -1;
            p.waitUntil("a bead to fall", [&] { return (bead = falling()) >= 0; });
            // The finger moves by the distance between bead and cup, which keeps the grip wherever
            // the cup was taken. The bead falls straight down by now, so its present place across
            // is also where it meets the cup.
            const float across = sight::pixelOf(beadPart(bead).position()).x - sight::pixelOf(cup.position()).x;
            p.fingerGlide(p.fingerPosition() + Vec2(across, 0), 0.3f);
            p.waitUntil("the catch", [&] { return !beadPart(bead)->visible; });
        }
        p.fingerUp();
        // After the last catch the run goes on to its end, and the share would be read too early
        // without this wait. Bead 0 reaching 1 marks that end.
        if (count == 13) p.waitUntil("the end of the run", [] { return beadPart(0)->current == 1; });
    };
}

TEST(BeadCatcher, OneBeadPassingByStartsAllAgain) {
    const Moves allBack = [](Player& p) {
        // This holds before a run as well, so it may only follow catchBeads, which returns after
        // the beads have set off.
        p.waitUntil("the miss", [] { return beadPart(0)->current == 0 && !beadPart(0)->animating; });
        for (int bead = 0; bead < 13; ++bead) {
            EXPECT_TRUE(beadPart(bead)->visible) << bead;
            EXPECT_EQ(beadPart(bead)->current, 0) << bead;
        }
    };
    checkMoves("Level83", 2,
               {{"held and left where it is", inTurn({catchBeads(0), allBack}), 0, 1},
                {"three caught, the fourth missed", inTurn({catchBeads(3), allBack}), 0, 1},
                {"again after a miss", inTurn({catchBeads(0), allBack, waits(0.2f), catchBeads(13)}), 1, 1},
                {"all caught", catchBeads(13), 1}});
}

TEST(Level83, EachBeadComesLevelWithTheCupAloneWithinItsReachAndInTime) {
    Playthrough game({"Level83"});
    Player(game).waitUntilFree();
    const auto& animation = Game::instance->levelAnimation;
    // Poses the object itself at a share of its clip and reads where it ends up, so each call
    // leaves the object moved.
    const auto placeAt = [&](const Element* element, float share) {
        const auto& timeline = animation.timelines[element->timelineIndex];
        AnimationSystem::animateTransform(element->gameObject, timeline.clipLength(0) * share, timeline,
                                          AnimationClamp::Clamp);
        return element->gameObject->position();
    };
    const auto seconds = [&](const Element* element) {
        // The clip is played at runSpeed, so a clip of 6 s at a speed of 2 would take 3 s in play.
        return animation.timelines[element->timelineIndex].clipLength(0) / BeadCatcher::runSpeed;
    };
    const Element* cup = Part("p106_Lever0").get();
    // Read before placeAt moves the cup along its track.
    const float cupHeight = cup->gameObject->position().y;
    const float leftmost = placeAt(cup, 0).x, rightmost = placeAt(cup, 1).x;
    const Element* first = Part("p106_Bead00").get();
    // Bead 0's clip stands for the length of the run, as in catchBeads, which waits for that bead
    // to finish.
    const float run = seconds(first);

    std::vector<std::pair<float, float>> visits;
    for (int n = 0; n < 13; ++n) {
        SCOPED_TRACE(n);
        const Element* bead = beadPart(n).get();
        const float length = seconds(bead);
        const auto at = [&](float time) { return placeAt(bead, std::min(time / length, 1.0f)); };
        const auto level = [&](float time) { return std::abs(at(time).y - cupHeight) < BeadCatcher::band; };
        EXPECT_FALSE(level(0)) << "rests in the band";
        EXPECT_FALSE(level(length)) << "ends in the band";
        // One stretch in the band, and where it comes in the cup can be.
        std::optional<float> enters, leaves;
        // Sampling by the frame step finds the entry and the exit to within one step. The first
        // sample outside the band after an entry sets the exit, and any later one inside it fails.
        for (float time = 0; time <= length; time += Time::deltaTime) {
            if (level(time) && !enters) enters = time;
            if (!level(time) && enters && !leaves) leaves = time;
            EXPECT_FALSE(level(time) && leaves) << "comes back at " << time;
        }
        // The values are read below, so a bead that missed the band must end the test here.
        ASSERT_TRUE(enters && leaves);
        const float across = at(*enters).x;
        // The cup's track may run either way, so its ends are put in order first, and the bead
        // must come down clear of both by 0.01.
        EXPECT_GT(across, std::min(leftmost, rightmost) + 0.01f);
        EXPECT_LT(across, std::max(leftmost, rightmost) - 0.01f);
        EXPECT_LT(*enters, run) << "comes after the run";
        // It is seen falling towards that place well before.
        EXPECT_GT(*enters - 1.0f, 0);
        // A second before it enters the band, the bead is already above the same place and more
        // than 0.01 down, the drop by which catchBeads notices it. That leaves ample time for a
        // glide of 0.3 s.
        EXPECT_NEAR(at(*enters - 1.0f).x, across, 0.001f);
        EXPECT_LT(at(*enters - 1.0f).y, at(0).y - 0.01f);
        visits.emplace_back(*enters, *leaves);
    }
    // The beads do not have to come in the order of their numbers, and the loop below compares
    // neighbours in time.
    std::ranges::sort(visits);
    for (size_t k = 1; k < visits.size(); ++k) {
        EXPECT_GT(visits[k].first, visits[k - 1].second) << "two beads in the band at once";
        EXPECT_GT(visits[k].first - visits[k - 1].first, 1.2f) << "too soon after the one before";
    }
}

/// Taps the first button of a sequence of Level 80, then that many of the buttons that light up, each while lit.
Moves playBack(int start, int answers) {
    return [=](Player& p) {
        // Buttons count from 0 here but from 1 in the part names, so 1 means p171Button2.
        const auto button = [](int k) { return fmt::format("p171Button{}", k + 1); };
        p.tapQuickly(button(start));
        // Buttons already tapped are left out of the search, because their lights may still be on
        // when the next one comes.
        std::set<int> answered{start};
        for (int step = 0; step < answers; ++step) {
            int lit = -1;
            p.waitUntil("a light", [&] {
                for (int k = 0; k < 9; ++k) {
                    if (!answered.contains(k) && Part(fmt::format("p171ButtBlight{}", k + 1))->current > 0.5f) lit = k;
                }
                return lit >= 0;
            });
            p.tapQuickly(button(lit));
            answered.insert(lit);
        }
    };
}

TEST(LitSequences, EachTapMustFollowItsLightWhileItIsOn) {
    const auto tapAt = [](int k) { return [=](Player& p) { p.tapQuickly(fmt::format("p171Button{}", k + 1)); }; };
    const Moves nothingLights = [](Player& p) {
        p.wait(5);
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(Part(fmt::format("p171ButtBlight{}", k))->current, 0) << k;
    };
    // The first tap and four answers make five eighteenths. A wrong or late tap takes back the
    // whole unfinished sequence, and the first button of another sequence starts that one at 1 /
    // 18.
    checkMoves("Level80", 2,
               {{"a whole sequence", playBack(1, 4), 5 / 18.0f},
                {"a wrong button loses it", inTurn({playBack(1, 1), tapAt(8)}), 0},
                {"a tap after its light loses it", inTurn({playBack(1, 0), waits(3), tapAt(3)}), 0},
                {"another first button begins its own", inTurn({playBack(1, 1), tapAt(4)}), 1 / 18.0f},
                {"one done does not begin again", inTurn({playBack(1, 4), tapAt(1), nothingLights}), 5 / 18.0f},
                {"all three", inTurn({playBack(1, 4), playBack(4, 4), playBack(6, 4)}), 1}});
}

TEST(HeldWheels, StepOnTogetherButTheHeldOne) {
    Playthrough game({"Level80"});
    Player player(game);
    player.zoomTo("ASide");
    const auto place = [](int wheel) {
        // A full turn is the same place as none: 0.99 * 4 rounds to 4, which becomes 0.
        return static_cast<int>(std::lround(Part("p79_CardWheel", wheel)->current * 4)) % 4;
    };
    // Adding 4 keeps the difference from going negative: places 0 and 1 give 3 and not -1.
    const auto gap = [&](int wheel) { return (place(wheel) - place(0) + 4) % 4; };
    const auto nextStep = [&] {
        // Wheel 0 serves as the clock, so this works only while that wheel is not the one held.
        const int before = place(0);
        player.waitUntil("a step", [&] { return place(0) != before; });
        // The wheels must have settled, or a place read in mid-turn could round either way.
        player.wait(0.2f);
    };
    nextStep();
    // Left alone they keep their distances for ever.
    for (int step = 0; step < 5; ++step) {
        EXPECT_EQ(gap(1), 3);
        EXPECT_EQ(gap(2), 2);
        nextStep();
    }
    // The lever picks the wheel, and the button holds it for as long as it is in.
    player.slide("p79_Lever0", 0.5f);
    // Stepping first puts the tap just after a step, so the button is in well before the next one.
    nextStep();
    player.tapQuickly("p79_Button0");
    nextStep();
    // Held for one step while wheel 0 went on, wheel 1 falls back from 3 ahead to 2.
    EXPECT_EQ(gap(1), 2);
    EXPECT_EQ(gap(2), 2);
    // Moving the lever lets it go.
    player.slide("p79_Lever0", 1);
    EXPECT_EQ(Part("p79_Button0")->current, 0);
    nextStep();
    EXPECT_EQ(gap(1), 2);
    // Two more steps of the middle wheel held bring all three alike; they come home together and stay there.
    player.slide("p79_Lever0", 0.5f);
    nextStep();
    player.tapQuickly("p79_Button0");
    nextStep();
    nextStep();
    // The second tap lets the wheel go, after two held steps have brought its distance from 2 to
    // 0.
    player.tapQuickly("p79_Button0");
    EXPECT_EQ(gap(1), 0);
    EXPECT_EQ(gap(2), 2);
    player.slide("p79_Lever0", 1);
    nextStep();
    player.tapQuickly("p79_Button0");
    nextStep();
    nextStep();
    player.tapQuickly("p79_Button0");
    EXPECT_EQ(gap(2), 0);
    // Once alike, the wheels need at most three more steps to come home, and the rest of the wait
    // shows that they stay.
    player.wait(5);
    for (int wheel = 0; wheel < 3; ++wheel) EXPECT_EQ(place(wheel), 0) << wheel;
    EXPECT_TRUE(HexcrateUtils::puzzleFinished[0]);
    // Once they are home the button no longer goes in.
    player.zoomTo("ASide");
    player.tapQuickly("p79_Button0");
    player.wait(1);
    EXPECT_EQ(Part("p79_Button0")->current, 0);
}

TEST(TrapMaze, ASlideOverATrapdoorEndsInItAndStartsOver) {
    // In the fourth row the swipe to the left comes during the fall and must change nothing, so it
    // ends like the row before.
    checkMoves("Level82", 1,
               {{"stopped by the walls", swipes("RD"), 4 / 10.0f},
                {"walls in the way at once", swipes("DRR"), 2 / 10.0f},
                {"into the trapdoor past two cells", swipes("RDR"), 0, 1},
                {"swipes while it falls", [](Player& p) { p.swipe("RDRL", 0.3f); }, 0, 1},
                {"round the trapdoors to the star", swipes("RDLDLURDR"), 1}});
}

TEST(LinkedPlates, APlateCountsOnlyOnItsOwnPoint) {
    const auto drag = [](const char* plate, std::vector<const char*> points) -> Moves {
        return [=](Player& p) {
            for (const char* point : points) {
                // Each point gets a drag of its own, so the plate is let go there before it goes
                // on.
                const std::array<Part, 1> way{Part(point)};
                p.dragThrough(plate, way);
            }
        };
    };
    // Point 2 counts for plates 3 and 4, but for plates 0 and 1 it is just a stop on the way to
    // point 5.
    checkMoves("Level82", 0,
               {{"on the other sign's point", drag("p81_BigPlate0", {"p81_PlateLoc2"}), 0},
                {"the lower of two plates on a point", drag("p81_BigPlate4", {"p81_PlateLoc2"}), 1 / 8.0f},
                {"along two tracks", drag("p81_BigPlate3", {"p81_PlateLoc5", "p81_PlateLoc2"}), 1 / 8.0f},
                {"both of one point home",
                 inTurn({drag("p81_BigPlate1", {"p81_PlateLoc2", "p81_PlateLoc5"}),
                         drag("p81_BigPlate0", {"p81_PlateLoc2", "p81_PlateLoc5"})}),
                 2 / 8.0f}});
}

TEST(DwellCounters, PassesOverAStretchLightItsString) {
    const float third = 1 / 3.0f;
    // Counts three passes over the first stretch, two over the second and four over the third,
    // nine lamps in all. It ends at one third, so a further slide to 0 is a fourth pass over the
    // first stretch and one too many.
    const Moves walk = slides("p20Lever1", {third, 2 * third, 1, 2 * third, 1, 2 * third, third, 0, third});
    const auto lampsOut = [](Player&) {
        for (int lamp = 0; lamp < 9; ++lamp) EXPECT_EQ(Part("p20Led", lamp)->current, 0) << lamp;
    };
    checkMoves(
        "Level82", 2,
        {{"out and back over the first stretch", slides("p20Lever1", {third, 0}), 2 / 9.0f},
         {"a pass too many", slides("p20Lever1", {third, 0, third, 0}), 0},
         {"home again after a pass too many, and counting",
          inTurn({slides("p20Lever1", {third, 0, third, 0}), waits(1), slides("p20Lever1", {third})}), 1 / 9.0f},
         {"each stretch as often as its lamps", walk, 1},
         {"a pass too many once solved, which the box keeps",
          inTurn({walk, waits(3), [](Player& p) { p.zoomTo("CSide"); }, slides("p20Lever1", {0}), waits(1), lampsOut}),
          1}});
}

TEST(LeaderGroups, InTurnAGroupWaitsForTheOneBefore) {
    const auto stillFaceUp = [](Player&) { EXPECT_EQ(Part("p46Tile", 0)->current, 0); };
    const auto group = [](int leader) {
        // The leader is tapped alone and given a rest before its three followers are tapped in
        // order. Leaders are therefore 0, 4, 8 and 12.
        return taps("p46Button", {leader, rest, leader + 1, leader + 2, leader + 3, rest}, 2);
    };
    checkMoves(
        "Level81", 0,
        {{"the first group", group(0), 1 / 4.0f},
         {"the second leader first", inTurn({taps("p46Button", {4, rest}, 2), stillFaceUp}), 0},
         {"a complete group's leader again", inTurn({group(0), taps("p46Button", {0, rest}, 2), stillFaceUp}), 0},
         {"a follower out of its turn", taps("p46Button", {0, rest, 2, rest}, 2), 0},
         {"the groups in turn", inTurn({group(0), group(4), group(8), group(12)}), 1}});
}

TEST(LedCharger, LampsChargeWhileHeldAndTurnGreenOneAPress) {
    const auto charge = [](Player& p) {
        // Lamp 13 is the last of fourteen, so when it is full the others are too.
        p.holdUntil("p83_PnHButton0", [] { return Part("p83_LedYellow", 13)->current == 1; });
    };
    const auto converts = [](int presses) {
        return [=](Player& p) {
            for (int press = 0; press < presses; ++press) p.tap("p83_RndButton0");
        };
    };
    // A charged lamp is worth 1 / 35 and turning it green another: 14 + 13 = 27. The fourteenth
    // green one completes the puzzle at once instead of making 28. A press with nothing charged
    // must not be saved up for later.
    checkMoves("Level81", 1,
               {{"a press with nothing charged", inTurn({converts(1), charge}), 14 / 35.0f},
                {"all charged and one green", inTurn({charge, converts(1)}), 15 / 35.0f},
                {"all but one green", inTurn({charge, converts(13)}), 27 / 35.0f},
                {"all green", inTurn({charge, converts(14)}), 1}});
}

TEST(BoxShell, ACrankThatDoesNotSnapStaysWhereItIsLeft) {
    // Spelling out the first pair gives the list its type, which the shorter entries after it then
    // follow. Level72 is the scene whose crank does snap back to 0.
    for (const auto& [scene, rest] : {std::pair{"Level74", 0.4f}, {"Level79", 0.4f}, {"Level72", 0.0f}}) {
        SCOPED_TRACE(scene);
        Playthrough game({scene});
        Player player(game);
        player.waitUntilFree();
        // As if a turn had been given up half-way.
        const auto crank = std::ranges::find_if(LevelBase::elements, [](const Element* element) {
            // The element table may hold empty entries, so the pointer is tested before the name
            // is read.
            return element && element->localName.starts_with("HandleCtrl");
        });
        ASSERT_NE(crank, LevelBase::elements.end());
        (*crank)->current = 0.4f;
        player.wait(1);
        // Exact comparison is meant: a crank that does not snap must keep the very value it was
        // given.
        EXPECT_EQ(Part("HandleCtrl")->current, rest);
    }
}

}  // namespace
}  // namespace hx
