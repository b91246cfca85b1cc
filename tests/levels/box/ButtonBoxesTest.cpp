/*
 * Plays right, wrong, repeated and badly timed moves on the puzzles of several levels and compares
 * the progress they leave. A checkMoves row pairs a description with a Moves action and the
 * fraction expected afterwards, reckoned from an untouched puzzle. Actions are built from taps,
 * slides and lambdas, and inTurn chains them so that later ones meet the state left by earlier
 * ones. Where a fraction says too little, a lambda looks up a Part by name and checks it midway.
 */
#include "LevelBase65.h"
#include "engine/core/Time.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

/// Two taps, the second while the button still moves.
Moves doubleTap(const char* button) {
    // The pixel is worked out once, before the first tap, so the second lands on the same spot
    // although the button has moved. The closing wait lets the movement end before progress is
    // read.
    return [=](Player& p) {
        const Vec2 pixel = sight::aimAt(*Part(button).get());
        for (int tap = 0; tap < 2; ++tap) p.fingerDown(pixel), p.fingerUp();
        p.wait(0.5f);
    };
}

TEST(GuidedPresses, AWrongBallStartsAgain) {
    const auto lightMovesOn = [](Player& p) {
        p.tap("p16RndButton1");
        EXPECT_EQ(Part("p16RndBLight1")->current, 0);
        EXPECT_EQ(Part("p16RndBLight4")->current, 1);
    };
    // The run begins 1, 4. In 1, 1, 4 the second 1 breaks it without opening a new one, or the
    // result would be 2/6. The double tap keeps 1/6, which shows that a press on a moving button
    // is ignored rather than judged wrong.
    checkMoves("Level64", 0,
               {{"the light moves on", lightMovesOn, 1 / 6.0f},
                {"a wrong one", taps("p16RndButton", {1, 4, 0}), 0},
                {"the first out of turn begins no run", taps("p16RndButton", {1, 1, 4}), 0},
                {"a moving button", doubleTap("p16RndButton1"), 1 / 6.0f}});
}

TEST(PumpGauge, OnlyForwardStrokesFillIt) {
    // Only the way forward adds up: 0.9 up and back gives 0.2, not the value for 1.8. The last row
    // goes forward 1 + 1 + 1 + 0.2 = 3.2 lengths, and its three returns take nothing away.
    checkMoves("Level64", 1,
               {{"up and back", slides("p27Lever0", {0.9f, 0}), 0.2f},
                {"it stays where it is left", slides("p27Lever0", {0.6f}), 0.1f},
                {"nearly full", slides("p27Lever0", {1, 0, 1, 0, 1, 0, 0.2f}), 0.9f}});
}

TEST(FlipOrder, AWrongCardTurnsAllBack) {
    const auto crossShows = [](Player& p) {
        p.tapEach("p93Tile", {1, 2});
        EXPECT_TRUE(Part("p93TileX2")->visible && !Part("p93TileS2")->visible);
        EXPECT_FALSE(Part("p93Tile3")->usable);
        // Time for the cards to turn back; until then the others cannot be used, as tile 3 has
        // just shown.
        p.wait(1.5f);
        EXPECT_EQ(Part("p93Tile0")->current, 0);
        EXPECT_EQ(Part("p93Tile1")->current, 1);
    };
    // A quarter is there without any tap: one right card makes 0.5, a mistake falls back to 0.25,
    // and 1, 3, 2 adds the remaining three quarters. The rest in the second try waits until the
    // cards can be used again.
    checkMoves("Level64", 2,
               {{"one right", taps("p93Tile", {1}), 0.5f},
                {"one right, one wrong", crossShows, 0.25f, 1},
                {"a second try", taps("p93Tile", {1, 2, rest, 1, 3, 2}), 1, 1}});
}

TEST(PhaseCode, ARepeatStartsOnlyItsPhaseAgain) {
    // Order within a phase is free, but the lit button is wrong. In the last row 0, 2, 3, 4, 5
    // finishes the first phase, and the repeated 1 costs only the two presses of the second, so
    // 5/25 remains.
    checkMoves("Level65", 0,
               {{"two dark ones", taps("p22RndButton", {5, 2}), 2 / 25.0f},
                {"the lit one", taps("p22RndButton", {5, 2, 1}), 0},
                {"one twice in the second phase", taps("p22RndButton", {0, 2, 3, 4, 5, 1, 2, 1}), 5 / 25.0f}});
}

TEST(PhaseCode, NoPressIsJudgedAfterTheLastPhase) {
    const auto twoAtOnce = [](Player&) {
        // One finger cannot bring two buttons home in the same step.
        LevelBase65::p22RndButton1->current = LevelBase65::p22RndButton5->current = 1;
    };
    // The first three phases leave out buttons 1, 4 and 3 in turn. The fourth has 2, 3, 4 and 5
    // here and still lacks 1, which twoAtOnce brings together with a surplus 5; the puzzle must
    // stay solved.
    const Moves allButTheLast = taps("p22RndButton", {0, 2, 3, 4, 5, 0, 1, 2, 3, 5, 0, 1, 2, 4, 5, 2, 3, 4, 5});
    checkMoves("Level65", 0, {{"a second press with the last", inTurn({allButTheLast, twoAtOnce}), 1}});
}

TEST(Level65, BindsItsPlateAfterTheCrownsFrame) {
    Playthrough game({"Level65"});
    const auto place = [](Element* element) { return indexOf(LevelBase::elements, element); };
    // Directly after, not just somewhere later: with the frame at index 10, the plate must be at
    // 11.
    EXPECT_EQ(place(LevelBase65::ItemPlatePickup), place(LevelBase65::p153Frame) + 1);
}

TEST(DwellStops, CountOnlyWhereTheLeverIsLeft) {
    const auto holdOnAStop = [](Player& p) {
        p.grab("p31Lever0");
        const Vec2 start = p.fingerPosition();
        // Moves one pixel at a time until the lever reaches 1/7, and never lifts the finger. That
        // is a right stop, as the last row shows, so the expected 0 comes from still holding it.
        for (float way = 0; Part("p31Lever0")->current < 1 / 7.0f; ++way) p.fingerMove(start + Vec2(way, 0));
    };
    // The right stops are 1/7, 3/7 and 7/7, in any order. Visiting 3/7 twice counts once, hence
    // 0.3 and not two thirds.
    checkMoves("Level65", 1,
               {{"other stops", slides("p31Lever0", {2 / 7.0f, 6 / 7.0f}, 0.4f), 0},
                {"held", holdOnAStop, 0},
                {"one stop twice", slides("p31Lever0", {3 / 7.0f, 0, 3 / 7.0f}, 0.4f), 0.3f},
                {"backwards", slides("p31Lever0", {1, 3 / 7.0f, 1 / 7.0f}, 0.4f), 1}});
}

TEST(ButtonPath, AJumpOrAReturnPutsAllOut) {
    // The last row presses eight buttons and so lights seven different paths, which is all of
    // them. None joins 0 and 1, so in 0, 1, 4, 3 the second press is a jump that clears, 4 only
    // selects, and 4 to 3 lights one path: 1/7. Pressing the button that is already down changes
    // nothing.
    checkMoves("Level65", 2,
               {{"a jump", taps("p153Button", {3, 0, 1}), 0, 1},
                {"back along a lit path", taps("p153Button", {3, 4, 3}), 0, 1},
                {"the next press only selects", taps("p153Button", {0, 1, 4, 3}), 1 / 7.0f, 1},
                {"the button that is down", taps("p153Button", {0, 2, 2, 1}), 2 / 7.0f},
                {"from the other end", taps("p153Button", {4, 3, 2, 4, 1, 2, 0, 3}), 1}});
}

TEST(PlateNetwork, CountsFromTheFirstPlateOnceArmed) {
    const auto move = [](int plate, int slot) -> Moves {
        return [=](Player& p) { p.dragThrough({"p71_BigPlate", plate}, {{"p71_PlateLoc", slot}}); };
    };
    const Moves arm = taps("p71_Button", {0, rest});
    const auto oneSkittleDown = [](Player&) {
        EXPECT_EQ(Part("p71_Cylinder2")->current, 0);
        EXPECT_EQ(Part("p71_Cylinder1")->current, 1);
    };
    // Unarmed, four right plates give 4/9; arming sends plates home and stands at 5/9. From there
    // only an unbroken row from plate 0 counts: plate 2 alone adds nothing, and a wrong plate 1
    // takes back the ninth that plate 0 had earned. Placed in reverse, all four count once plate 0
    // closes the row.
    checkMoves("Level71", 0,
               {{"all right, but not armed", inTurn({move(0, 1), move(1, 0), move(2, 3), move(3, 2)}), 4 / 9.0f},
                {"arming sends them home", inTurn({move(0, 1), arm}), 5 / 9.0f},
                {"the first", inTurn({arm, move(0, 1), oneSkittleDown}), 6 / 9.0f},
                {"the third alone", inTurn({arm, move(2, 3)}), 5 / 9.0f},
                {"a wrong slot", inTurn({arm, move(0, 1), move(1, 2)}), 5 / 9.0f},
                {"in reverse", inTurn({arm, move(3, 2), move(2, 3), move(1, 0), move(0, 1)}), 1}});
}

TEST(BulbCode, AnyOtherButtonClearsTheCount) {
    // The code 2, 1, 3 works without watching the show. In 2, 2, 1, 3 the second 2 clears the
    // count and does not open a new try, or the rest would have solved it.
    checkMoves("Level71", 1,
               {{"unseen", taps("p61Button", {2, 1, 3}), 1},
                {"the first twice", taps("p61Button", {2, 2, 1, 3}), 0},
                {"the phase button", taps("p61Button", {2, 1, 0}), 0}});
}

/// Steps into the last phase and presses the phase button again while the tiles turn back, which must not count; the
/// press after that starts the show again at its first bulb.
Moves pressWhileTheTilesTurn(std::string prefix, std::string firstBulb, std::string number = "0") {
    // Copies are captured because the action runs after this function has returned its strings.
    return [=](Player& p) {
        const std::string button = prefix + "Button" + number, tile = prefix + "_Tile1";
        p.tapQuickly(button);
        p.wait(0.13f);
        // Both asserts pin the moment: the button must be back out for the second tap to be a real
        // press, while the tile must still be turning. If either fails, the remaining steps are
        // skipped.
        ASSERT_EQ(Part(button)->current, 0);
        p.tapQuickly(button);
        ASSERT_GT(Part(tile)->current, 0);
        p.wait(1);
        EXPECT_EQ(Part(tile)->current, 0);
        p.tap(button);
        EXPECT_EQ(Part(firstBulb)->current, 1);
    };
}

TEST(BulbCode, ThePhaseButtonIsIgnoredInTheLastPhase) {
    // Three presses come first; the helper's first tap is the fourth and enters the last phase,
    // and its second is the fifth, which must be ignored.
    checkMoves("Level71", 1,
               {{"a fifth press",
                 inTurn({taps("p61Button", {0, 0, 0, rest}), pressWhileTheTilesTurn("p61", "p61ButtBLight5")}), 0}});
    checkMoves(
        "Level76", 0,
        {{"the code at the start", taps("p64Button", {3, 1, 2, 2, 3}), 1},
         {"a wrong fourth press starts no new try", taps("p64Button", {3, 1, 2, 3}), 0},
         {"a seventh press",
          inTurn({taps("p64Button", {0, 0, 0, 0, 0, rest}), pressWhileTheTilesTurn("p64", "p64ButtBLight6")}), 0}});
    // Button numbers have two digits here, so the phase button is 00. Pressed in place of the
    // seventh, it clears the six right presses before it.
    checkMoves("Level93", 1,
               {{"the code at the start", taps("p67Button", {5, 4, 3, 6, 1, 8, 7}, 2), 1},
                {"the phase button before the last", taps("p67Button", {5, 4, 3, 6, 1, 8, 0}, 2), 0},
                {"an eighth press",
                 inTurn({taps("p67Button", {0, 0, 0, 0, 0, 0, 0, rest}, 2),
                         pressWhileTheTilesTurn("p67", "p67ButtBLight13", "00")}),
                 0}});
}

TEST(MaskCounts, OneShotTooManyClearsItsPlace) {
    const auto wind = [](float seconds) -> Moves { return [=](Player& p) { p.hold("p80PnHButton0", seconds); }; };
    const auto holdFire = [](Player& p) { p.hold("p80RndButton0", 1); };
    // Winding for 0.58 brings the mask to its first place, which takes two shots: the third drops
    // 2/8 to 0. The mask creeps back by itself, so after two rests the same shot no longer counts.
    checkMoves("Level73", 0,
               {{"at rest", taps("p80RndButton", {0}), 0},
                {"two at the first", inTurn({wind(0.58f), taps("p80RndButton", {0, 0})}), 2 / 8.0f},
                {"three at the first", inTurn({wind(0.58f), taps("p80RndButton", {0, 0, 0})}), 0},
                {"a held shot counts once", inTurn({wind(0.58f), holdFire}), 1 / 8.0f},
                {"crept back", inTurn({wind(0.58f), taps("p80RndButton", {rest, rest, 0})}), 0},
                {"wound to the end", inTurn({wind(3), taps("p80RndButton", {0})}), 0}});
}

TEST(LeaderGroups, AWrongButtonClearsEveryGroup) {
    const Moves hearts = taps("p43Button", {4, 13, 2, 11, rest}, 2);
    // A wrong press also clears finished groups. Unlike in GuidedPresses, a leader that clears
    // starts its own group at once: in the last row the second 4 wipes two complete groups, yet
    // the run it opens ends at 0.25.
    checkMoves("Level73", 1,
               {{"any group first", hearts, 0.25f},
                {"out of order", inTurn({hearts, taps("p43Button", {0, 6}, 2)}), 0},
                {"the leader of a complete group", inTurn({hearts, taps("p43Button", {4}, 2)}), 0},
                {"which starts again", inTurn({hearts, taps("p43Button", {0, 9, 6, 15, rest}, 2), hearts}), 0.25f}});
}

TEST(LeaderGroups, ARightFollowerStaysLitUntilTheGroupEnds) {
    const auto lit = [](std::vector<int> buttons) -> Moves {
        return [=](Player& p) {
            p.wait(0.5f);
            // Goes over all 16 buttons, so a light that should be out is caught as well. Names are
            // padded to two digits: 9 becomes 09.
            for (int button = 0; button < 16; ++button) {
                const bool shouldBe = std::ranges::count(buttons, button) > 0;
                const std::string number = (button < 10 ? "0" : "") + std::to_string(button);
                for (const char* light : {"p43ButtLight", "p43ButtBLight"}) {
                    EXPECT_EQ(Part(light + number)->current, shouldBe ? 1 : 0) << light << number;
                }
            }
        };
    };
    // The leader stays dark while its group is open; completing the group puts the followers out
    // and lights the leader instead.
    checkMoves("Level73", 1,
               {{"the first two", inTurn({taps("p43Button", {4, 13, 2}, 2), lit({13, 2})}), 0},
                {"a wrong one puts them out", inTurn({taps("p43Button", {4, 13, 11}, 2), lit({})}), 0},
                {"a complete group lights its leader alone", inTurn({taps("p43Button", {4, 13, 2, 11}, 2), lit({4})}),
                 0.25f}});
}

TEST(PressSequence, AWrongButtonStartsAgain) {
    // The run begins 0, 0, 0, 2. A fourth 0 clears it without counting as a new first press, which
    // would leave 1/12. A second 0 would be right, so 1/12 after the double tap means the moving
    // button took no press.
    checkMoves("Level63", 0,
               {{"the first run", taps("p52Button", {0, 0, 0, 2}), 4 / 12.0f},
                {"one too many begins no run", taps("p52Button", {0, 0, 0, 0}), 0},
                {"a moving button", doubleTap("p52Button0"), 1 / 12.0f}});
}

TEST(ShownSequence, ShowsItsOrderAndTakesMovingButtons) {
    const auto watch = [](Player& p) {
        p.tapQuickly("p53Button9");
        std::vector<int> seen;
        for (int step = 0; step < 6 * Time::stepsPerSecond; ++step, p.waitFrame()) {
            for (int k = 0; k < 9; ++k) {
                // Notes a bulb when it is fully lit and was not the last one noted, so a bulb that
                // stays lit over many frames appears once.
                if (Part("p53ButtBLight", k)->current == 1 && (seen.empty() || seen.back() != k)) seen.push_back(k);
            }
        }
        EXPECT_EQ(seen, (std::vector{0, 2, 6, 8, 1, 7, 3, 4, 5}));
        EXPECT_EQ(Part("p53Button9")->current, 0);
    };
    // Watching the show does not cost the two presses made before it. Here a moving button does
    // take a press: the second 0 is judged, found wrong and clears the count, so 0 is left and not
    // 1/9.
    checkMoves("Level63", 1,
               {{"the show keeps the count", inTurn({taps("p53Button", {0, 2}), watch}), 2 / 9.0f},
                {"a moving button", doubleTap("p53Button0"), 0}});
}

TEST(LeverPatterns, WantTheOtherLeversInTheMiddle) {
    const Moves first = inTurn({slides("p41Lever3", {0}), slides("p41Lever1", {1})});
    // The first pattern is lever 3 at 0 and lever 1 at 1. It fails while lever 0 is also out, and
    // the second pattern does not count before it. Once reached, its quarter stays when lever 1
    // moves away.
    checkMoves("Level63", 2,
               {{"a third lever is out", inTurn({slides("p41Lever0", {0}), first}), 0},
                {"the second pattern first", inTurn({slides("p41Lever0", {0}), slides("p41Lever3", {1})}), 0},
                {"a pattern is never lost", inTurn({first, slides("p41Lever1", {0})}), 0.25f}});
}

}  // namespace
}  // namespace hx
