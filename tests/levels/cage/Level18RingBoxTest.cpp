// The planet box's two faces of rings, and the gears that couple its rotators on the back.
#include <gmock/gmock.h>

#include "levels/cage/CageBench.h"
#include "levels/cage/level18/RingBox.h"

namespace hx {
namespace {

using RingBoxes = CageBench;

constexpr float oneStop = 1.0f / 8;

/// The turn that the finger gives each rotator in the next event.
std::array<float, 3> planned{};

void plannedTurn(Element* rotator) {
    const int k = indexOf(LevelBase913::buttonList, rotator);
    LevelBase::offset(rotator, planned[k]);
    planned[k] = 0;
}

ElementList three(const ElementList& family, int first) {
    return {family.begin() + first, family.begin() + first + 3};
}

/// Buttons 0 to 2 are the rotators, marks 0 to 2 the front rings and 3 to 5 the back ones, lights 0 to 2 the gears'
/// ice, knob 0 the box and knob 1 its door. The rings start as the cage's do.
struct Box {
    Box() {
        using Bench = LevelBase913;
        for (Element* part : Bench::markList) LevelBase::setHotspots(part, 8, {.circular = true});
        for (int k = 0; k < 3; ++k) {
            LevelBase::setHotspots(Bench::buttonList[k], 8, {.circular = true});
            Bench::lightList[k]->current = 1;
        }
        const int starts[] = {5, 0, 2, 3, 1, 7};
        for (int k = 0; k < 6; ++k) LevelBase::setToHotspot(Bench::markList[k], starts[k]);
        planned = {};
    }
    RingBox box{{.rotators = three(LevelBase913::buttonList, 0),
                 .frontRings = three(LevelBase913::markList, 0),
                 .backRings = three(LevelBase913::markList, 3),
                 .ice = three(LevelBase913::lightList, 0),
                 .box = LevelBase913::knob0,
                 .doors = {LevelBase913::knob1}},
                plannedTurn};
    void process() { box.process(); }
};

class RingBoxMoves : public RingBoxes {
protected:
    /// Turns the rotators by these stops in one event, and lets the rings settle.
    void turnBy(std::array<int, 3> stops) {
        for (int k = 0; k < 3; ++k) planned[k] = stops[k] * oneStop;
        wait(1.5f);
        planned = {};  // A frozen rotator leaves its turn untaken.
    }
    static void freeze(std::initializer_list<int> gears, bool frozen = true) {
        for (const int k : gears) Bench::lightList[k]->current = frozen ? 0 : 1;
    }
    /// The stops of the rings of one face, or '?' for a ring between stops.
    static std::string face(int first) {
        std::string stops;
        for (int k = first; k < first + 3; ++k) {
            const Element* ring = Bench::markList[k];
            const int nearest = LevelBase::getHotspot(const_cast<Element*>(ring));
            stops += LevelBase::isAtHotspot(ring, nearest) ? char('0' + nearest) : '?';
        }
        return stops;
    }
    void solveFront() { turnBy({-1, 4, 2}); }
};

TEST_F(RingBoxMoves, TheFrontRingsTurnAloneAndTheirSolutionTurnsTheBox) {
    auto& box = run([] { return Box(); });
    turnBy({1, 0, 0});
    EXPECT_EQ(face(0), "602") << "the first rotator turns only its own front ring";
    EXPECT_EQ(face(3), "317") << "the back rings wait for their face";
    turnBy({-2, 4, 0});
    EXPECT_EQ(face(0), "442");
    EXPECT_TRUE(LevelBase::isAtStart(Bench::knob0)) << "one ring short of the solution";
    turnBy({0, 0, 2});
    EXPECT_TRUE(box.box.frontSolved());
    EXPECT_TRUE(LevelBase::isAtEnd(Bench::knob0)) << "the box shows its back";
    EXPECT_TRUE(LevelBase::isAtStart(Bench::knob1)) << "the back is not solved";
}

TEST_F(RingBoxMoves, OnTheBackFreeGearsTurnTogetherAndFrozenOnesStay) {
    run([] { return Box(); });
    solveFront();
    struct Case {
        const char* what;
        std::initializer_list<int> frozen;
        std::array<int, 3> turn;
        std::string_view back;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"all gears free: every ring follows", {}, {1, 0, 0}, "420"},
             {"the third rotator drives the others as well", {}, {0, 0, -1}, "317"},
             {"a frozen rotator is not turned", {0}, {2, 0, 0}, "317"},
             {"nor driven", {0}, {0, 1, 0}, "320"},
             {"two frozen: the third moves its ring alone", {0, 1}, {0, 0, 3}, "323"},
             {"two turned in one event: the first drives", {}, {1, 2, 0}, "454"},
         }) {
        freeze({0, 1, 2}, false);
        freeze(each.frozen);
        turnBy(each.turn);
        EXPECT_EQ(face(3), each.back) << each.what;
        EXPECT_EQ(face(0), "444") << each.what << ": the front rings keep their stops";
    }
}

TEST_F(RingBoxMoves, TheBackSolvedTurnsTheBoxHomeAndOpensTheDoorWithoutASecondTurn) {
    auto& box = run([] { return Box(); });
    solveFront();
    turnBy({1, 0, 0});
    freeze({0});
    turnBy({0, 2, 0});
    freeze({1});
    turnBy({0, 0, 2});
    wait(2);
    EXPECT_EQ(face(3), "444");
    EXPECT_TRUE(LevelBase::isAtStart(Bench::knob0)) << "the box came back to its front";
    EXPECT_TRUE(LevelBase::isAtEnd(Bench::knob1)) << "both faces solved open the door";
    EXPECT_TRUE(box.box.frontSolved());
    turnBy({1, 1, 1});
    EXPECT_EQ(face(0), "444") << "an open box's rings no longer turn";
}

TEST_F(RingBoxMoves, NoRingTurnsWhileTheBoxTurnsRound) {
    run([] { return Box(); });
    turnBy({-1, 4, 0});
    planned = {0, 0, 2 * oneStop};
    wait(0.1f);
    ASSERT_TRUE(Bench::knob0->animating);
    planned = {oneStop, oneStop, 0};
    wait(0.3f);
    EXPECT_EQ(planned[0], oneStop) << "the finger's turn is not taken";
    EXPECT_EQ(face(0), "444");
    EXPECT_EQ(face(3), "317");
    planned = {};
}

}  // namespace
}  // namespace hx
