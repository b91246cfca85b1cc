// The mechanics that many cages share, each with the moves that must not work.
#include <gmock/gmock.h>

#include "levels/cage/CageBench.h"
#include "levels/cage/frame/CodeEntry.h"
#include "levels/cage/frame/DialCode.h"
#include "levels/cage/frame/InsertAndTurn.h"
#include "levels/cage/frame/NetworkSliders.h"
#include "levels/cage/frame/PlaceSlots.h"

namespace hx {
namespace {

using Verdict = CodeEntry::Verdict;
using enum CodeEntry::Verdict;

// The code is 2, 0, 1 in each case, and the verdicts are compared one by one with the entries.
// Judged singly, a wrong entry throws the progress away and is itself not counted: in 2, 2, 0 the
// second 2 is wrong, and the 0 is wrong too because a 2 is wanted again.
TEST(CodeEntry, JudgesEachEntryOrTheWholeCode) {
    struct Case {
        const char* what;
        bool judgedWhole;
        std::vector<int> entries;
        std::vector<Verdict> verdicts;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"in turn", false, {2, 0, 1}, {Right, Right, Complete}},
             {"a wrong entry starts over", false, {2, 1, 2, 0, 1}, {Right, Wrong, Right, Right, Complete}},
             {"a wrong entry is no first one, though it is the first symbol", false, {2, 2, 0}, {Right, Wrong, Wrong}},
             {"a complete code takes no more", false, {2, 0, 1, 2, 0}, {Right, Right, Complete, None, None}},
             {"kept until there are three", true, {2, 0, 1}, {Kept, Kept, Complete}},
             {"a wrong set is judged only when full",
              true,
              {0, 0, 1, 2, 0, 1},
              {Kept, Kept, Wrong, Kept, Kept, Complete}},
             {"a whole code takes no more", true, {2, 0, 1, 2}, {Kept, Kept, Complete, None}},
         }) {
        CodeEntry entry({.code = {2, 0, 1}, .judgedWhole = each.judgedWhole});
        std::vector<Verdict> verdicts;
        for (const int symbol : each.entries) verdicts.push_back(entry.enter(symbol));
        EXPECT_EQ(verdicts, each.verdicts) << each.what;
        // Entries after completion answer None and leave the code complete, so either of the two
        // as the last verdict means a complete code.
        EXPECT_EQ(entry.complete(), each.verdicts.back() == Complete || each.verdicts.back() == None) << each.what;
    }
}

// If the 1 were still kept, 1, 2, 0 would fill the code and be judged Wrong, and the last 1 would
// only be Kept instead of completing it.
TEST(CodeEntry, ARestartForgetsWhatWasKept) {
    CodeEntry entry({.code = {2, 0, 1}, .judgedWhole = true});
    entry.enter(1);
    entry.restart();
    EXPECT_EQ(entry.entered(), 0);
    for (const int symbol : {2, 0}) entry.enter(symbol);
    EXPECT_EQ(entry.enter(1), Complete);
}

// Places in the string are part numbers, while the order asks for part 2 first, then 0, 3 and 1.
// So "#.#." is a good beginning, but "..##" is wrong because part 3 is down while part 0 is not.
TEST(CodeEntry, PartsAtRestAreJudgedInTheirOrder) {
    struct Case {
        const char* what;
        std::string_view atEnd;  ///< # for a part at its end, h for one held there.
        Order order;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"none down", "....", Order::Unfinished},
             {"the first of the order", "..#.", Order::Unfinished},
             {"the first two", "#.#.", Order::Unfinished},
             {"the second before the first", "#...", Order::Wrong},
             {"the third before the second", "..##", Order::Wrong},
             {"a held part does not count yet", "h.#.", Order::Unfinished},
             {"all", "####", Order::Complete},
         }) {
        std::array<Element, 4> parts;
        ElementList list;
        for (size_t i = 0; i < parts.size(); ++i) {
            // A held part also gets 1, so it stands at its end just like a resting one, and only
            // its focus keeps it from counting.
            parts[i].current = each.atEnd[i] == '.' ? 0.4f : 1;
            parts[i].focused = each.atEnd[i] == 'h';
            list.emplace_back(&parts[i]);
        }
        EXPECT_EQ(restingOrder(list, std::array{2, 0, 3, 1}), each.order) << each.what;
    }
}

// A port at place p of a ring whose stop is s meets place p + s, counted round the ring, of the
// ring it is jointed to. Point 4 is at place 2, so at stop 1 it comes to place 3, which is place 0
// again, and meets point 0.
TEST(CarriedNetwork, JoinsPortsThatMeetAtTheStopsOfTheirCarriers) {
    std::array<Element, 9> points;
    const auto point = [&](int i) { return &points[i]; };
    // A fixed ring of three track ends round a turntable, whose two ports are joined through its middle, under a second
    // turntable with a port for each stop.
    const CarriedNetwork network({.chains = {{point(3), point(4)}},
                                  .rings = {{.ports = {point(0), point(1), point(2)}},
                                            {.carrier = point(8), .ports = {point(3), nullptr, point(4)}},
                                            {.carrier = point(8), .ports = {point(5), point(6), point(7)}}},
                                  .joints = {{0, 1}, {1, 2}}});
    // Neighbours are written as single digits in the order the network lists them, which works
    // because there are only nine points. The expected strings therefore fix the order as well:
    // the chain's link first, then those of the joints.
    const auto links = [&](std::array<int, 3> stops, int from) {
        std::string linked;
        const PointMap made = network.networkAt(stops);
        for (const Element* to : made.neighbours(point(from)))
            linked += std::to_string(std::ranges::find_if(points, [&](const Element& p) { return &p == to; }) -
                                     points.begin());
        return linked;
    };
    EXPECT_EQ(links({0, 0, 0}, 0), "3");
    EXPECT_EQ(links({0, 0, 0}, 1), "") << "the turntable has no track there";
    // Point 4 comes through the middle of the turntable, 0 from the fixed ring and 5 from the
    // second turntable.
    EXPECT_EQ(links({0, 0, 0}, 3), "405");
    EXPECT_EQ(links({0, 1, 0}, 1), "3") << "its stop rises in the order of the ports";
    EXPECT_EQ(links({0, 1, 0}, 0), "4");
    EXPECT_EQ(links({0, 2, 0}, 0), "");
    EXPECT_EQ(links({0, 2, 0}, 2), "3") << "round the ring";
    EXPECT_EQ(links({0, 1, 1}, 3), "415") << "turntables that turn together keep their joint";
    // The second turntable is now one stop ahead of the first, so its place 2, point 7, has come
    // round to where point 5 was.
    EXPECT_EQ(links({0, 1, 2}, 3), "417");
}

using CageMechanics = CageBench;

// The answer is stored afresh each frame and not latched, so the tests can see the lock close
// again when a dial is taken up.
struct TurnedCode {
    DialCode code{{.dials = LevelBase913::knobList, .code = {1, 4}, .turn = DialCode::Turn::Above, .speed = -1}};
    bool open = false;
    void process() { open = code.process(); }
};

// The cases run on in one scene and each starts from the dials as the last one left them.
TEST_F(CageMechanics, ADialCodeStandsOnlyWhileEveryDialRestsOnItsStop) {
    auto& lock = run([] { return TurnedCode(); });
    struct Case {
        const char* what;
        float first, second;
        bool open;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"neither", 0, 0, false},
             {"the first alone", 1 / 6.0f, 0, false},
             {"the second a stop off", 1 / 6.0f, 3 / 6.0f, false},
             {"both", 1 / 6.0f, 4 / 6.0f, true},
         }) {
        player->turnTo("knob0", each.first);
        player->turnTo("knob1", each.second);
        // Gives the dials time to settle on their stops, since one that is still moving does not
        // count as resting.
        wait(1.5f);
        EXPECT_EQ(lock.open, each.open) << each.what;
    }
    // The dial is only taken hold of and not turned, so it is the hold alone that closes the lock.
    player->grab("knob0");
    EXPECT_FALSE(lock.open) << "a held dial is not at rest";
    player->release();
    wait(1);
    EXPECT_TRUE(lock.open);
}

// Three stops on a straight travel lie at 0, 0.5 and 1, so the code's stop 2 is the far end.
// Without resting, the lever need not have arrived there to count.
struct LeverCode {
    DialCode code{{.dials = {LevelBase913::lever},
                   .code = {2},
                   .stops = 3,
                   .circular = false,
                   .turn = DialCode::Turn::Linear,
                   .resting = false}};
    bool open = false;
    void process() { open = code.process(); }
};

TEST_F(CageMechanics, WithoutRestTheNearestStopCountsOnceTheFingerLetsGo) {
    auto& lock = run([] { return LeverCode(); });
    const Vec2 start = pixelOf(Bench::lever);
    // The lever is set to its end for one frame just to learn where on the screen that is, then
    // put back. The step after each change lets the scene take up the new pose before it is read
    // or pulled.
    Bench::lever->current = 1;
    step();
    const Vec2 end = pixelOf(Bench::lever);
    Bench::lever->current = 0;
    step();
    pull(start, end, 0.5f);
    // Above 0.75, the middle between the stops at 0.5 and 1, the nearest stop is the last one,
    // which the code wants.
    EXPECT_GT(Bench::lever->current, 0.75f);
    EXPECT_FALSE(lock.open) << "it is held";
    finger().fingerUp();
    // No wait comes between letting go and this check, as the point is that the lock opens before
    // the lever has reached its stop.
    EXPECT_TRUE(lock.open);
    EXPECT_LT(Bench::lever->current, 0.99f) << "it is still on its way to the stop";
}

/// A dial whose stops are entered, as a ring turned to the stops of a code one after another.
struct DialEntry {
    CodeEntry entry{{.code = {2, 4, 1}, .judgedWhole = true}};
    int turnsAnswered = 0;
    DialEntry() { LevelBase::setHotspots(LevelBase913::knob0, 6, {.circular = true, .snapSpeed = 1}); }
    void process() {
        // The bare turn, beside the entry, to show that the finger on the pivot is also answered.
        if (LevelBase::currentEventType == InteractionEvent::Drag &&
            LevelBase::rotateAbove(LevelBase913::knob0, {.speed = 0, .overrideFocusedCheck = true}))
            ++turnsAnswered;
        entry.turnDial(LevelBase913::knob0);
    }
};

// The drag's events are made by hand at first, so that the frames with Drag and the one with
// DragEnd can be counted exactly. Three frames of dragging enter nothing, and the single end
// enters one stop.
TEST_F(CageMechanics, ADialEntersItsStopOnlyWhenLetGo) {
    auto& dial = run([] { return DialEntry(); });
    player->waitUntilFree();
    // Events of a drag whose finger lies on the pivot.
    Bench::knob0->focused = true;
    // The finger lies on the pivot and does not move, so there is no direction from which a turn
    // could be read; the turn must still answer in each frame.
    pointerPosition = Game::worldToPixels(Bench::knob0->gameObject->position());
    changeInPixels = Vec2(0);
    currentEventType = InteractionEvent::Drag;
    for (int frame = 0; frame < 3; ++frame) dial.process();
    EXPECT_EQ(dial.turnsAnswered, 3) << "the turn answers in the middle of the drag";
    EXPECT_EQ(dial.entry.entered(), 0);
    currentEventType = InteractionEvent::DragEnd;
    dial.process();
    EXPECT_EQ(dial.entry.entered(), 1);
    // The focus was set without a real finger, so no release would clear it before the player
    // turns the dial.
    Bench::knob0->focused = false;

    // The entry left by the hand-made drag has to go, or the code would already be full after 2
    // and 4 and be judged with that entry in front.
    dial.entry.restart();
    for (const float stop : {2, 4, 1}) player->turnTo("knob0", stop / 6);
    EXPECT_TRUE(dial.entry.complete());
    player->turnTo("knob0", 3 / 6.0f);
    EXPECT_EQ(dial.entry.entered(), 0) << "a complete code is read no further";
}

// The item is dealt in the first processed frame only. Each true answer of the key adds one to the
// count, so a turn that was reported twice would show as 2.
struct Socket {
    InsertAndTurn key{{.item = LevelBase913::itemCube1,
                       .place = LevelBase913::socket,
                       .placed = LevelBase913::socketKey,
                       .insert = InsertAndTurn::Insert::Clips,
                       .followers = {LevelBase913::follower}}};
    int turned = 0;
    bool dealt = false;
    void process() {
        if (!std::exchange(dealt, true)) LevelBase::takeItem(nullptr, LevelBase913::itemCube1);
        turned += key.process();
    }
};

TEST_F(CageMechanics, AKeyTurnsOnceInAndFinishesItsTurnPastTheLimit) {
    auto& socket = run([] { return Socket(); });
    EXPECT_FALSE(Bench::socketKey->visible);
    player->useItem("itemCube1", "socket");
    EXPECT_TRUE(Bench::socketKey->visible);
    EXPECT_FALSE(socket.key.turning()) << "it is still going in";
    wait(1);
    // Stops the test here if the key has not finished going in, as the turns below need a key that
    // can be turned.
    ASSERT_TRUE(socket.key.turning());
    EXPECT_FALSE(Bench::socket->usable);

    player->turnBy("socketKey", 0.3f);
    wait(1);
    // The follower has to copy the key's travel even while the turn is unfinished, not only at the
    // end.
    EXPECT_NEAR(Bench::follower->current, Bench::socketKey->current, 1e-5f);
    EXPECT_EQ(socket.turned, 0) << "let go short of the limit";
    // The two turns add up to about 0.6, which is past the limit where 0.3 was not. The player
    // turns no further, and the rest of the way to the end is done during the wait.
    player->turnBy("socketKey", 0.3f);
    EXPECT_EQ(socket.turned, 1);
    wait(1.5f);
    EXPECT_TRUE(isAtEnd(Bench::socketKey));
    EXPECT_TRUE(isAtEnd(Bench::follower));
    EXPECT_FALSE(Bench::socketKey->usable);
}

// Given stops, the same mechanism acts as a dial that can be turned again and again. The
// expectation sits inside the frame's work, so it is checked in each frame and not only at the
// end.
struct SocketDial {
    InsertAndTurn dial{{.item = LevelBase913::itemCube1,
                        .place = LevelBase913::socket,
                        .placed = LevelBase913::socketKey,
                        .stops = 4}};
    bool dealt = false;
    void process() {
        if (!std::exchange(dealt, true)) LevelBase::takeItem(nullptr, LevelBase913::itemCube1);
        EXPECT_FALSE(dial.process()) << "a dial is never spent";
    }
};

TEST_F(CageMechanics, ADialPutInTurnsAtOnceBetweenItsStops) {
    auto& socket = run([] { return SocketDial(); });
    player->useItem("itemCube1", "socket");
    // No wait is needed here, unlike for the key that goes in with clips, which cannot turn until
    // they are over.
    EXPECT_TRUE(socket.dial.turning());
    // The wait lets the dial snap after each turn, so the next 0.3 starts from a stop and not from
    // where the finger left it. Each turn thus gains one stop, and three of them end at stop 3.
    for (const float turn : {0.3f, 0.3f, 0.3f}) {
        player->turnBy("socketKey", turn);
        wait(1);
    }
    EXPECT_EQ(getHotspot(Bench::socketKey), 3);
    EXPECT_TRUE(isAtHotspot(Bench::socketKey, 3)) << "it snaps to its stop";
    EXPECT_TRUE(socket.dial.turning());
}

// Slots and items are known by their place in these lists, and items and pieces must run in step.
// The start reads slot by slot: -1 leaves slot 0 empty, and 0 puts the first item, cube 1, in slot
// 1. Cube 2 is dealt to the player instead.
struct Slots {
    PlaceSlots slots;
    explicit Slots(bool tapSlot)
        : slots({.slots = LevelBase913::slotList,
                 .items = {LevelBase913::itemCube1, LevelBase913::itemCube2},
                 .pieces = {LevelBase913::cube1, LevelBase913::cube2},
                 .tapSlot = tapSlot,
                 .start = {-1, 0}}) {}
    bool dealt = false;
    void process() {
        if (!std::exchange(dealt, true)) LevelBase::takeItem(nullptr, LevelBase913::itemCube2);
        slots.process();
    }
};

// The same moves are played for both ways of taking a piece back. holder() goes from slot to item
// and slotOf() from item to slot, so after cube 2 is put in slot 0 they answer 1 and 0.
TEST_F(CageMechanics, SlotsTakeOneItemEachAndGiveItBackToAnEmptyHand) {
    for (const bool tapSlot : {false, true}) {
        SCOPED_TRACE(tapSlot ? "the slot takes the tap" : "the piece takes the tap");
        auto& slots = run([=] { return Slots(tapSlot); }).slots;
        EXPECT_EQ(slots.holder(1), 0) << "it starts there";
        EXPECT_TRUE(Bench::cube1->visible);
        player->tap(tapSlot ? "slot1" : "cube1");
        EXPECT_TRUE(hasItem(Bench::itemCube1));
        player->useItem("itemCube2", "slot0");
        EXPECT_EQ(slots.holder(0), 1);
        EXPECT_TRUE(closeEnough(getPosition(Bench::cube2), getPosition(Bench::slot0)));
        EXPECT_FALSE(hasItem(Bench::itemCube2));
        EXPECT_EQ(slots.slotOf(1), 0);

        // A slot that takes taps must stay usable while it is full, so it has to turn the second
        // item away itself. Where the piece takes the tap, the full slot is simply switched off.
        if (tapSlot) {
            player->useItem("itemCube1", "slot0");
            EXPECT_EQ(slots.holder(0), 1) << "the slot is taken";
            EXPECT_TRUE(hasItem(Bench::itemCube1));
        } else {
            EXPECT_FALSE(Bench::slot0->usable);
        }
        player->useItem("itemCube1", "slot1");
        EXPECT_TRUE(slots.isFull());

        player->tap(tapSlot ? "slot0" : "cube2");
        EXPECT_EQ(slots.holder(0), -1);
        EXPECT_TRUE(hasItem(Bench::itemCube2));
        EXPECT_FALSE(Bench::cube2->visible);

        // The selection is set directly to stand for an item in hand. The refusal must leave the
        // slots as they were, which is why slot 1 is looked at before the hand is emptied.
        selectedItem = Bench::itemCube2;
        EXPECT_FALSE(slots.returnAll()) << "the finger holds an item";
        EXPECT_EQ(slots.holder(1), 0);
        selectedItem = nullptr;
        EXPECT_TRUE(slots.returnAll());
        EXPECT_EQ(slots.holder(1), -1);
        EXPECT_TRUE(hasItem(Bench::itemCube1));
        // An emptied slot has to be ready again, or nothing could be put back in it.
        EXPECT_TRUE(Bench::slot1->usable && Bench::slot1->visible);
    }
}

/// A track end on a turntable, between two fixed ones on either side.
struct Turntable {
    // The carried end is at place 0 of its ring, the left end at place 0 and the right one at
    // place 2 of the fixed ring. It therefore meets the left end at stop 0, the right one at stop
    // 2, and neither at stops 1 and 3.
    CarriedNetwork network{
        {.rings = {{.ports = {LevelBase913::trackLeft, nullptr, LevelBase913::trackRight, nullptr}},
                   {.carrier = LevelBase913::turntable, .ports = {LevelBase913::carried, nullptr, nullptr, nullptr}}},
         .joints = {{0, 1}}}};
    NetworkSliders sliders{{LevelBase913::slider}, NetworkSliderOptions{.normal = NetworkSliderOptions::Normal::Up}};
    Turntable() { LevelBase::setHotspots(LevelBase913::turntable, 4, {.circular = true, .snapSpeed = 1}); }
    // The network is asked for anew each frame, so that the slider's ways follow the turntable as
    // it turns.
    void process() { sliders.process(network.network()); }
};

TEST_F(CageMechanics, ASliderCrossesOnlyWhereTheTurntableMeetsItsTrackAndRidesIt) {
    run([] { return Turntable(); });
    const auto restsOn = [](const Element* point) {
        return NetworkSliders::restingPoint(Bench::slider, {Bench::trackLeft, Bench::carried, Bench::trackRight}) ==
               point;
    };
    // The turntable is set directly and not turned by a finger, so that only the slider is ever
    // dragged here.
    const auto turnTo = [&](int stop) {
        Bench::turntable->current = stop / 4.0f;
        wait(0.5f);
    };
    // The wait after letting go gives the slider time to come to rest, as the checks ask on which
    // point it rests.
    const auto dragTo = [&](const Element* point) {
        pull(pixelOf(Bench::slider), pixelOf(point), 0.5f);
        finger().fingerUp();
        wait(2);
    };
    turnTo(1);
    dragTo(Bench::carried);
    EXPECT_TRUE(restsOn(Bench::trackLeft)) << "the turntable's track points elsewhere";

    turnTo(0);
    dragTo(Bench::carried);
    EXPECT_TRUE(restsOn(Bench::carried));
    dragTo(Bench::trackRight);
    EXPECT_TRUE(restsOn(Bench::carried)) << "no track leads across";

    // Half a turn brings the carried end round to the right track. The slider is not dragged in
    // between, so being close to the right end shows that it was carried there.
    turnTo(2);
    EXPECT_TRUE(restsOn(Bench::carried)) << "it rides the turntable";
    EXPECT_LT(distance(getPosition(Bench::slider), getPosition(Bench::trackRight)), 0.3f);
    dragTo(Bench::trackRight);
    EXPECT_TRUE(restsOn(Bench::trackRight));
}

/// A lever dragged along its clip.
struct Lever {
    void process() { LevelBase::dragLinear(LevelBase913::lever); }
};

// A puzzle that ends in the middle of a drag leaves the drags' grips set, and a scene change keeps that of the
// networks; each press forgets them.
TEST_F(CageMechanics, APressForgetsTheGripsOfAnEarlierDrag) {
    // Returns how far the lever moved, not where it stands, so that two pulls from different
    // starting places can be compared.
    const auto pullUp = [&] {
        const float before = Bench::lever->current;
        pull(pixelOf(Bench::lever), pixelOf(Bench::lever, {0, 0.1f, 0}), 0.3f);
        finger().fingerUp();
        wait(0.2f);
        return Bench::lever->current - before;
    };
    run([] { return Lever(); });
    const float clean = pullUp();
    // If the lever did not move at all, both pulls would give 0 and agree without showing
    // anything.
    ASSERT_GT(clean, 0.02f);

    // Puts leftovers into all three grips, as an unfinished drag would. The second pull shows
    // whether they shift the lever's travel, and the two grips checked below must have been set
    // back to zero by the press.
    dragFromToDragStartOffset = rotateFacingPointerPosLastFrame = dragAlongBranch_pointerInitialOffset = Vec3(0.2f);
    EXPECT_NEAR(pullUp(), clean, 0.01f);
    EXPECT_EQ(dragAlongBranch_pointerInitialOffset, Vec3(0));
    EXPECT_EQ(rotateFacingPointerPosLastFrame, Vec3(0));
}

}  // namespace
}  // namespace hx
