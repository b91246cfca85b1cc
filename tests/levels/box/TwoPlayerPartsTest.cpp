// The parts that the two-player boxes share, judged move by move: an order of presses, a button that both players
// may hold, slots that presses fill, rows whose doors the other player's levers open, a button held while the
// partner's lamp is lit, doors that stand open while held, and a part that runs from stop to stop. The dragged token is
// played on a real box, in the third two-player box's tests.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>

#include "engine/core/Time.h"
#include "framework/LevelBase.h"
#include "levels/box/mechanics/LitPresses.h"
#include "levels/box/twoplayer/CrossedDoors.h"
#include "levels/box/twoplayer/HeldDoors.h"
#include "levels/box/twoplayer/OrderedSequence.h"
#include "levels/box/twoplayer/SharedHoldButton.h"
#include "levels/box/twoplayer/StopToStop.h"
#include "levels/box/twoplayer/SymbolSlots.h"

namespace hx {
namespace {

using Verdict = OrderedSequence::Verdict;
using Repeats = OrderedSequence::Repeats;

// Runs a string of presses through a fresh sequence and compares the verdict on every press as
// well as the steps done at the end, since a wrong press shows in both.
TEST(OrderedSequence, JudgesEachPressAgainstTheStepThatIsDue) {
    // Parts a to f; an order of single parts is a, b, c, and one of groups is {a, b}, {c, d}, {e}.
    std::deque<Element> parts(6);
    // Turns a letter into its part, 'a' being the first; only 'a' to 'f' are within the deque.
    const auto part = [&](char name) { return &parts[static_cast<size_t>(name - 'a')]; };
    const std::vector<ElementList> singles{{part('a')}, {part('b')}, {part('c')}};
    // Part f is in no group, and d is in no step of the single order, so both serve as strangers.
    const std::vector<ElementList> groups{{part('a'), part('b')}, {part('c'), part('d')}, {part('e')}};
    struct Case {
        const char* what;
        std::vector<ElementList> steps;
        Repeats repeats;
        const char* presses;
        // One verdict for each press, in order. Counted means that a group has taken a part but
        // still waits for another; Step means that the due step is finished.
        std::vector<Verdict> verdicts;
        // Counts finished steps, not parts: a group with one of its two parts pressed adds
        // nothing.
        int done;
    };
    using enum Verdict;
    // A wrong press drops the count to 0 and is not itself taken as a new start. In "aba" with
    // repeats judged, the last a is Wrong and leaves 0, while in "adab" the a after the wrong d is
    // a Step and b makes it 2. In "abba" with LastIgnored, the second b is passed over because b
    // was counted last, but a is older and resets the row.
    const Case cases[]{
        {"in order", singles, Repeats::Ignored, "abc", {Step, Step, Complete}, 3},
        {"the order's first, pressed out of turn, starts again and does not count",
         singles,
         Repeats::Judged,
         "aba",
         {Step, Step, Wrong},
         0},
        {"the first after a wrong one", singles, Repeats::Ignored, "adab", {Step, Wrong, Step, Step}, 2},
        {"a wrong first press", singles, Repeats::Ignored, "ba", {Wrong, Step}, 1},
        {"a counted part again, passed over", singles, Repeats::Ignored, "aab", {Step, None, Step}, 2},
        {"a counted part again, judged", singles, Repeats::Judged, "aab", {Step, Wrong, Wrong}, 0},
        {"only the last again is passed over", singles, Repeats::LastIgnored, "abba", {Step, Step, None, Wrong}, 0},
        {"nothing counts once complete", singles, Repeats::Judged, "abcd", {Step, Step, Complete, None}, 3},
        {"a group in either order", groups, Repeats::Ignored, "badce", {Counted, Step, Counted, Step, Complete}, 3},
        {"a group's part twice", groups, Repeats::Ignored, "aab", {Counted, None, Step}, 1},
        {"a part of an earlier group", groups, Repeats::Ignored, "abca", {Counted, Step, Counted, None}, 1},
        {"a part of a later group", groups, Repeats::Ignored, "ac", {Counted, Wrong}, 0},
        {"a part of no group", groups, Repeats::Ignored, "abf", {Counted, Step, Wrong}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        OrderedSequence sequence({.steps = each.steps, .repeats = each.repeats});
        std::vector<Verdict> verdicts;
        // The string's closing zero ends the presses.
        for (const char* press = each.presses; *press; ++press) verdicts.push_back(sequence.judge(part(*press)));
        EXPECT_EQ(verdicts, each.verdicts);
        EXPECT_EQ(sequence.stepsDone(), each.done);
    }
}

// A count from the partner may go down as well as up, and one sequence takes the values in turn.
// Those outside the order are clamped: -4 becomes 0, and 1 << 30 becomes 3, the length of the
// order.
TEST(OrderedSequence, TakesThePartnersCountWithinTheOrder) {
    std::deque<Element> parts(3);
    OrderedSequence sequence = OrderedSequence::of({&parts[0], &parts[1], &parts[2]});
    for (const auto& [count, done] : {std::pair{2, 2}, {-4, 0}, {1 << 30, 3}, {0, 0}}) {
        sequence.setStepsDone(count);
        EXPECT_EQ(sequence.stepsDone(), done) << count;
    }
    // What the partner counted is passed over, and the next is due.
    sequence.setStepsDone(1);
    // The first part was never pressed here, yet it is treated as counted because the step it
    // belongs to is done.
    EXPECT_EQ(sequence.judge(&parts[0]), Verdict::None);
    EXPECT_TRUE(sequence.isDue(&parts[1]));
    EXPECT_EQ(sequence.judge(&parts[1]), Verdict::Step);
}

// Sets a button's focus, claim, owner and lock by hand, runs a single event and checks which way
// the button goes. Glide changes the position during the event itself, while Play starts an
// animation towards a stop, so the two are checked differently.
TEST(SharedHoldButton, MovesOnlyWhatThisDeviceMayMove) {
    using Travel = SharedHoldButton::Travel;
    using Returns = SharedHoldButton::Returns;
    using Move = SharedHoldButton::Move;
    struct State {
        bool focused = false;
        /// Seconds left of the partner's hold; below 0 when there is none.
        float claim = -1;
        Owner owner = Owner::Nobody;
        bool usable = true;
        // Halfway, so that a move either way can be seen.
        float current = 0.5f;
    };
    struct Case {
        const char* what;
        SharedHoldButton::Setup setup;
        State state;
        Move move;
        /// Glide: where it is after the event; play: the stop it runs to, or -1 when it was not started.
        float after;
    };
    // How far a gliding button goes in one event, at 5 units a second.
    const float step = 5 * Time::deltaTime;
    // The button is left null here because each case gets its own element, filled in just before
    // the run.
    const SharedHoldButton::Setup glide{.button = nullptr};
    // Three variants of gliding: the first lets out only this player's own unlocked button, the
    // second also lets out one that nobody owns, and the third goes in under a held finger in
    // spite of the partner's claim.
    SharedHoldButton::Setup locking = glide, anyones = glide, fingered = glide;
    locking.returns = Returns::OwnUnlocked;
    anyones.returns = Returns::AllButPartners;
    fingered.fingerHolds = true;
    const SharedHoldButton::Setup played{.button = nullptr, .travel = Travel::Play};
    // Two variants of playing: one takes a press only at the start stop, the other lets go only
    // from the end stop. At 0.5 both therefore stay put.
    SharedHoldButton::Setup fromRest = played, waits = played;
    fromRest.pressesFromStart = true;
    waits.returnsFromEnd = true;
    // Focus asks for a move in, and its absence for a move out. A claim of 0.3 seconds left blocks
    // the way in, except for the fingered setup. On the way out the owner decides: Somebody stays
    // in, You comes out, and Nobody stays unless the setup lets out all but the partner's.
    const Case cases[]{
        {"held here, it goes in", glide, {.focused = true}, Move::In, 0.5f + step},
        {"held under the partner's claim, it stays",
         glide,
         {.focused = true, .claim = 0.3f, .owner = Owner::Somebody},
         Move::None,
         0.5f},
        {"held under the partner's claim by a finger that holds anyway",
         fingered,
         {.focused = true, .claim = 0.3f, .owner = Owner::Somebody},
         Move::In,
         0.5f + step},
        {"let go, its own comes out", glide, {.owner = Owner::You}, Move::Out, 0.5f - step},
        {"let go, the partner's stays for the partner to let out", glide, {.owner = Owner::Somebody}, Move::None, 0.5f},
        {"nobody's stays", glide, {}, Move::None, 0.5f},
        {"nobody's comes out where only the partner's stay", anyones, {}, Move::Out, 0.5f - step},
        {"a locked one stays in", locking, {.owner = Owner::You, .usable = false}, Move::None, 0.5f},
        {"an unlocked one of a locking row comes out", locking, {.owner = Owner::You}, Move::Out, 0.5f - step},
        {"pressed, it runs in", played, {.focused = true}, Move::In, 1},
        {"pressed under the partner's claim",
         played,
         {.focused = true, .claim = 0.3f, .owner = Owner::Somebody},
         Move::None,
         -1},
        {"pressed on its way, where it must start from rest", fromRest, {.focused = true}, Move::None, -1},
        {"pressed at rest", fromRest, {.focused = true, .current = 0}, Move::In, 1},
        {"let go on its way, it runs back", played, {.owner = Owner::You}, Move::Out, 0},
        {"let go on its way where it must be in first", waits, {.owner = Owner::You}, Move::None, -1},
        {"let go once in", waits, {.owner = Owner::You, .current = 1}, Move::Out, 0},
        {"at rest, nothing to do", played, {.owner = Owner::You, .current = 0}, Move::None, -1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Element button, light;
        button.focused = each.state.focused;
        button.claimLost = each.state.claim;
        button.owner = each.state.owner;
        button.usable = each.state.usable;
        button.current = each.state.current;
        // A copy, because the cases are constant and the pointers belong to this round's elements.
        SharedHoldButton::Setup setup = each.setup;
        setup.button = &button;
        setup.lights = {&light};
        SharedHoldButton held(setup);
        EXPECT_EQ(held.process(), each.move);
        if (setup.travel == Travel::Glide) {
            EXPECT_NEAR(button.current, each.after, 1e-5f);
        } else {
            // An after of -1 stands for no animation, so the target is looked up only when one was
            // started.
            EXPECT_EQ(button.animating, each.after >= 0);
            if (each.after >= 0) {
                // The target is an index into the hotspots; the case names the position found
                // there, 0 for out and 1 for in.
                EXPECT_EQ(button.hotspots.at(button.animTargetHotspot), each.after);
            }
        }
        // The light takes the button's position even when the verdict is None, so it cannot lag
        // behind a button that stays.
        EXPECT_EQ(light.current, button.current);
        EXPECT_EQ(light.animateMaterialTo, 1);
    }
}

// Presses buttons into a row of three slots and checks both what each press returned and what the
// row shows afterwards.
TEST(SymbolSlots, FillsTheFirstEmptySlotAndEmptiesAFullRow) {
    // Three buttons and three slots, which want the symbols of buttons 1, 2 and 1.
    using enum SymbolSlots::Fill;
    struct Case {
        const char* what;
        std::vector<int> presses;
        std::vector<SymbolSlots::Fill> fills;
        /// The button whose symbol each slot shows, or -1.
        std::array<int, 3> shown;
        // Lamps lit at the end. A slot lights when its own symbol is right, whatever the slots
        // before it hold.
        int lit;
    };
    // A press always goes to the first empty slot and is judged against that slot alone. After {0,
    // 2}, slot 0 wants 1 and stays dark, while slot 1 wants 2 and lights, which gives one lit. A
    // fourth press meets a full row: it empties the slots and its own symbol is not placed, so it
    // takes a fifth press to fill slot 0.
    const Case cases[]{
        {"the wanted ones in turn", {1, 2, 1}, {Right, Right, Complete}, {1, 2, 1}, 3},
        {"a wrong symbol fills its slot dark", {0}, {Wrong}, {0, -1, -1}, 0},
        {"a wanted one after a wrong one lights only its own", {0, 2}, {Wrong, Right}, {0, 2, -1}, 1},
        {"the symbol of a later slot, too early", {2}, {Wrong}, {2, -1, -1}, 0},
        {"a full row is emptied by the next press, which fills nothing",
         {1, 2, 0, 1},
         {Right, Right, Wrong, Cleared},
         {-1, -1, -1},
         0},
        {"after emptying, the first slot again",
         {0, 0, 0, 0, 1},
         {Wrong, Wrong, Wrong, Cleared, Right},
         {1, -1, -1},
         1},
        {"a button that the slots have no symbol of", {3, -1}, {None, None}, {-1, -1, -1}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Nine symbols come first, three to a slot, then the three lamps. The symbol of button 2
        // in slot 1 is part 5, and slot 1's lamp is part 10.
        std::deque<Element> parts(12);
        std::vector<ElementList> slots(3);
        ElementList lamps;
        for (size_t k = 0; k < 3; ++k) {
            for (size_t button = 0; button < 3; ++button) slots[k].push_back(&parts[k * 3 + button]);
            lamps.push_back(&parts[9 + k]);
        }
        // The row has to start with no symbol showing, since the checks below read visible as
        // filled.
        for (Element& part : parts) part.visible = false;
        SymbolSlots row({.slots = slots, .lamps = lamps, .wanted = {1, 2, 1}});
        std::vector<SymbolSlots::Fill> fills;
        for (const int button : each.presses) fills.push_back(row.press(button));
        EXPECT_EQ(fills, each.fills);
        for (size_t k = 0; k < 3; ++k) {
            for (int button = 0; button < 3; ++button) {
                // Looks at all nine symbols, so a slot that showed two at once would fail as well.
                EXPECT_EQ(slots[k][static_cast<size_t>(button)]->visible, each.shown[k] == button) << k << button;
            }
        }
        EXPECT_EQ(row.litCount(), each.lit);
        // Slots fill from the left, so a filled last slot means a full row and -1. Otherwise the
        // first -1 in shown is the answer: {0, 2, -1} gives 2.
        EXPECT_EQ(row.firstEmpty(),
                  each.shown[2] >= 0 ? -1 : static_cast<int>(std::ranges::find(each.shown, -1) - each.shown.begin()));
        for (const Element* lamp : lamps) EXPECT_EQ(lamp->animateMaterialTo, 1);
    }
}

// Both borders belong to the middle: 0.3 and 0.7 are Middle, anything below is Low and anything
// above is High.
TEST(CrossedDoors, ClassesALeverByWhereItStands) {
    using enum CrossedDoors::Stop;
    // The smallest float above 0.7, which pins the upper border exactly.
    const float justOver = std::nextafter(0.7f, 1.0f);
    for (const auto& [current, stop] : {std::pair{0.0f, Low},
                                        {0.2999f, Low},
                                        {0.3f, Middle},
                                        {0.5f, Middle},
                                        {0.7f, Middle},
                                        {justOver, High},
                                        {1.0f, High}}) {
        EXPECT_EQ(CrossedDoors::stopOf(current), stop) << current;
    }
}

/// One player's side of crossed doors on bare parts: two levers of each player, a row of three buttons with their
/// doors and lights. Door k opens while the other player's lever k % 2 stands at stop 2 - k / 2.
struct Crossed {
    // Parts 0 and 1 are this player's levers, 2 and 3 the other player's, 4 to 6 the buttons, 7 to
    // 9 the doors and 10 to 12 the lights. It must be declared before the row, whose setup stores
    // pointers into it.
    std::deque<Element> parts{17};
    Element* part(size_t k) { return &parts[k]; }
    Element* lever(int k) { return part(static_cast<size_t>(k)); }
    Element* button(int k) { return part(4 + static_cast<size_t>(k)); }
    Element* door(int k) { return part(7 + static_cast<size_t>(k)); }
    Element* light(int k) { return part(10 + static_cast<size_t>(k)); }
    CrossedDoors row{[this] {
        CrossedDoors::Setup setup{.levers = {lever(0), lever(1)}, .otherLevers = {lever(2), lever(3)}};
        for (int k = 0; k < 3; ++k) {
            // Door 0 wants lever 0 at High, door 1 wants lever 1 at High, and door 2 wants lever 0
            // at Middle. Doors 0 and 2 share a lever, so they are never both told to open.
            setup.doors.push_back({door(k), k % 2, static_cast<CrossedDoors::Stop>(2 - k / 2)});
            setup.buttons.push_back(button(k));
            // The door is also the button's cover, which is why a shut one keeps the press from
            // counting.
            setup.covers.push_back(door(k));
            setup.lights.push_back({light(k)});
        }
        return setup;
    }()};

    /// A tap on the button: its press is taken on the event that lifts the finger.
    bool press(int k) {
        button(k)->focused = true;
        LevelBase::currentEventType = InteractionEvent::Up;
        const bool changed = row.process();
        // Focus and event type are put back, so that a later process call is not taken for another
        // press.
        button(k)->focused = false;
        LevelBase::currentEventType = InteractionEvent::Update;
        return changed;
    }
    /// The press animations arrive.
    void arrive() {
        // Finishes running animations at once, since no engine runs here to move the parts. Parts
        // that are not animating keep their position.
        for (int k = 0; k < 3; ++k) {
            for (Element* moving : {button(k), light(k)}) {
                if (!moving->animating) continue;
                moving->current = moving->hotspots.at(static_cast<size_t>(moving->animTargetHotspot));
                moving->animating = false;
            }
        }
    }
};

TEST(CrossedDoors, TheOtherPlayersLeversOpenTheDoorsAndOwnLeversSpringHigh) {
    struct Case {
        float other0, other1;
        std::array<bool, 3> open;
    };
    // With the levers at 0.5 and 1, lever 0 is at Middle, so door 0 shuts and door 2 opens, while
    // lever 1 at High opens door 1.
    const Case cases[]{{1, 1, {true, true, false}}, {0.5f, 1, {false, true, true}}, {0, 0.2f, {false, false, false}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.other0 << " " << each.other1);
        Crossed side;
        side.lever(2)->current = each.other0;
        side.lever(3)->current = each.other1;
        // Halfway, so that one step of opening and one of closing both show.
        for (int k = 0; k < 3; ++k) side.door(k)->current = 0.5f;
        side.row.process();
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(side.door(k)->current, 0.5f + (each.open[k] ? 2 : -2) * Time::deltaTime, 1e-5f) << k;
        }
        // Nobody holds this lever, so it rises from 0 by itself, at 2 units a second like the
        // doors.
        EXPECT_NEAR(side.lever(0)->current, 2 * Time::deltaTime, 1e-5f);
        // The other player's levers are the other device's to move.
        EXPECT_EQ(side.lever(2)->current, each.other0);
    }
}

// Plays whole rows of presses, giving each one time to land and the row time to go back up, and
// compares the count and the buttons left in.
TEST(CrossedDoors, JudgesEachPressOfTheRow) {
    struct Case {
        const char* what;
        /// Presses, each taken and then left to arrive; a door not listed as open stays shut.
        std::vector<int> presses;
        std::array<bool, 3> open;
        int count;
        /// Buttons still in at the end.
        std::vector<int> in;
    };
    // A wrong press clears the row and does not count itself: {0, 2} ends at 0 with nothing in,
    // and {1, 0} ends at 1 because the 0 comes after the reset. Pressing 0 twice is wrong too, and
    // so is a press after the third.
    const Case cases[]{
        {"in order", {0, 1, 2}, {true, true, true}, 3, {0, 1, 2}},
        {"behind a shut door, a press does nothing", {0, 1}, {true, false, true}, 1, {0}},
        {"out of turn, the row goes back up and starts again", {0, 2}, {true, true, true}, 0, {}},
        {"the first again after a wrong one", {1, 0}, {true, true, true}, 1, {0}},
        {"a counted button again", {0, 0}, {true, true, true}, 0, {}},
        {"any press once the row is done", {0, 1, 2, 1}, {true, true, true}, 0, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Crossed side;
        for (const int pressed : each.presses) {
            // The doors stand as the case has them; the levers would move them by a step.
            for (int k = 0; k < 3; ++k) side.door(k)->current = each.open[k] ? 1.0f : 0.0f;
            side.press(pressed);
            side.arrive();
            // A wrong press is undone only on an event after its button has landed. This call
            // starts the way back up, and the next arrive finishes it.
            side.row.process();
            side.arrive();
        }
        EXPECT_EQ(side.row.count(), each.count);
        EXPECT_FALSE(side.row.isLocked());
        std::vector<int> in;
        for (int k = 0; k < 3; ++k) {
            if (side.button(k)->current == 1) in.push_back(k);
            EXPECT_EQ(side.light(k)->current, side.button(k)->current) << k;
        }
        EXPECT_EQ(in, each.in);
    }
}

// Follows one wrong press event by event: the count stays and the row locks while the button goes
// down, and only then does the row reset.
TEST(CrossedDoors, AWrongPressHoldsTheCountUntilItsButtonIsDown) {
    Crossed side;
    for (int k = 0; k < 3; ++k) side.door(k)->current = 1;
    EXPECT_TRUE(side.press(0));
    side.arrive();
    // False although the button goes in, because the count has not changed yet.
    EXPECT_FALSE(side.press(2));
    EXPECT_TRUE(side.row.isLocked());
    EXPECT_EQ(side.row.count(), 1);
    // Locked, the row takes no press, not even the one that was due.
    side.door(1)->current = side.door(2)->current = 1;
    EXPECT_FALSE(side.press(1));
    EXPECT_FALSE(side.button(1)->animating);
    side.arrive();
    // The wrong button is down now, so this event drops the count from 1 to 0 and reports the
    // change.
    EXPECT_TRUE(side.row.process());
    EXPECT_EQ(side.row.count(), 0);
    // Both buttons that were in run back to the start stop, the rightly pressed one included.
    for (int k : {0, 2}) EXPECT_EQ(side.button(k)->animTargetHotspot, 0) << k;
}

// Runs one event for each mix of hand, lamp and gauge. Holding moves the gauge up or down
// depending on the lamp, and letting go leaves it where it is.
TEST(LitHold, HeldWhileThePartnersLampIsLitTheGaugeRises) {
    struct Case {
        const char* what;
        bool held;
        bool lit;
        float gauge;
        float after;
    };
    // The distances of a single event; a wrong hold costs more than three times what a right one
    // gains.
    const float rise = 0.15f * Time::deltaTime, sink = 0.5f * Time::deltaTime;
    // The ends are special: a full gauge no longer sinks, so a finished puzzle stays finished, and
    // an empty one does not go below 0.
    const Case cases[]{
        {"held while lit", true, true, 0.5f, 0.5f + rise},
        {"held while the other lamp is lit", true, false, 0.5f, 0.5f - sink},
        {"let go", false, false, 0.5f, 0.5f},
        {"full, held while the other lamp is lit", true, false, 1, 1},
        {"empty, held while the other lamp is lit", true, false, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Element button, ring, gauge;
        button.current = 0.5f;
        button.focused = each.held;
        gauge.current = each.gauge;
        bool lit = each.lit;
        LitHold hold({.button = {&button, {&ring}},
                      .gauges = {&gauge},
                      .fillSpeed = 0.15f,
                      .drainSpeed = 0.5f,
                      .lit = [&] { return lit; },
                      .glideSpeed = 10});
        // A drag event, so what counts is that the button is held, not that it has just been
        // pressed.
        LevelBase::currentEventType = InteractionEvent::Drag;
        const PuzzleState state = hold.process();
        EXPECT_NEAR(gauge.current, each.after, 1e-5f);
        // The gauge is the one thing to solve, so solved is 1 when it is full and 0 otherwise.
        EXPECT_EQ(state.solved, each.gauge == 1);
        // The button glides on every event, in while held and out once let go, and its light follows.
        EXPECT_NEAR(button.current, 0.5f + (each.held ? 10 : -10) * Time::deltaTime, 1e-5f);
        EXPECT_EQ(ring.current, button.current);
    }
}

// Moves a pair of doors by one call, either open with a distance or follow with a target, and then
// checks the questions asked of doors at rest.
TEST(HeldDoors, OpenOnlyAsFarAsTheHandAndFallAsTheyAreTold) {
    using Motion = HeldDoors::Motion;
    using Which = HeldDoors::Which;
    struct Case {
        const char* what;
        Motion motion;
        std::array<float, 2> before;
        /// Opened by the hand, or else told to follow this opening.
        bool opens;
        // With opens set, a distance added to each door; otherwise the opening that both doors
        // head for.
        float by;
        std::array<float, 2> after;
    };
    // For Ease this is the share of the remaining way, for Glide a plain distance.
    const float step = 5 * Time::deltaTime;
    // From 0.5 down to 0, Ease takes off 0.5 * step and Glide a whole step. Opening 0.9 by 0.3
    // would give 1.2 and is cut to 1. In the last case the way left is shorter than a step, so
    // Glide stops on 1 instead of passing it.
    const Case cases[]{
        {"the hand opens them further", Motion::Ease, {0.2f, 0.2f}, true, 0.3f, {0.5f, 0.5f}},
        {"no further than wide open", Motion::Ease, {0.9f, 0.8f}, true, 0.3f, {1, 1}},
        {"let fall, a share of the way at a time", Motion::Ease, {1, 0.5f}, false, 0, {1 - step, 0.5f * (1 - step)}},
        {"following the holder's tenths", Motion::Ease, {0, 0}, false, 0.7f, {0.7f * step, 0.7f * step}},
        {"gliding shut", Motion::Glide, {1, 0.5f}, false, 0, {1 - step, 0.5f - step}},
        {"gliding lands on the opening", Motion::Glide, {0.99f, 1 - step / 2}, false, 1, {1, 1}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::array<Element, 2> parts;
        for (size_t k = 0; k < parts.size(); ++k) parts[k].current = each.before[k];
        const HeldDoors doors({.doors = {&parts[0], &parts[1]}, .motion = each.motion});
        each.opens ? doors.open(each.by) : doors.follow(each.by);
        for (size_t k = 0; k < parts.size(); ++k) EXPECT_NEAR(parts[k].current, each.after[k], 1e-5f) << k;
    }

    // What lies behind counts while the first door, or every door, stands open far enough.
    std::array<Element, 2> parts;
    parts[0].current = 0.8f;
    parts[1].current = 0.6f;
    const HeldDoors doors({.doors = {&parts[0], &parts[1]}});
    // Without a second argument just the first door is asked, so 0.8 is enough although the other
    // stands at 0.6. The limit itself counts as open, as the next line shows.
    EXPECT_TRUE(doors.standOpen(0.7f));
    EXPECT_TRUE(doors.standOpen(0.8f));
    // The lower door decides here: 0.6 fails 0.7 and passes 0.6.
    EXPECT_FALSE(doors.standOpen(0.7f, Which::All));
    EXPECT_TRUE(doors.standOpen(0.6f, Which::All));
    // The holder tells the opening in tenths, rounded down: at 0.76 the partner's doors follow it to 0.7.
    parts[0].current = 0.76f;
    EXPECT_EQ(doors.tenths(), 7);
    // Wide open must give the full 10, or the partner's doors would never open all the way.
    parts[0].current = 1;
    EXPECT_EQ(doors.tenths(), 10);
}

// Asks how far a part may go in one step, so that a fast one does not jump over a stop.
TEST(StopToStop, AStepGoesNoFurtherThanTheNextStopOnItsWay) {
    // Running right along x from the origin, in steps of 0.1, with stops within 0.01 of the line counting.
    struct Case {
        const char* what;
        std::vector<Vec3> stops;
        float step;
    };
    // A stop at {0.03, 0.005, 0} is 0.005 off the line and still counts, while one 0.05 off does
    // not. The stop 0.005 ahead is close enough to be the one stood on and is skipped; otherwise
    // the part would be held at the stop it is leaving. The step then ends at 0.06.
    const Case cases[]{
        {"no stop ahead", {{-0.3f, 0, 0}}, 0.1f},
        {"a stop farther than the step", {{0.5f, 0, 0}}, 0.1f},
        {"a stop nearer than the step", {{0.04f, 0, 0}}, 0.04f},
        {"the nearer of two ahead", {{0.08f, 0, 0}, {0.03f, 0.005f, 0}}, 0.03f},
        {"one beside the line", {{0.04f, 0.05f, 0}}, 0.1f},
        {"one behind", {{-0.04f, 0, 0}}, 0.1f},
        {"the one that it stands on", {{0.005f, 0, 0}, {0.06f, 0, 0}}, 0.06f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Compares axis by axis and strictly, so a difference of 0.01 on one axis is already too
        // far.
        const auto near = [](Vec3 a, Vec3 b) {
            return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f;
        };
        EXPECT_NEAR(StopToStop::stepTo(Vec3{0}, {1, 0, 0}, 0.1f, each.stops, near), each.step, 1e-6f);
    }
}

}  // namespace
}  // namespace hx
