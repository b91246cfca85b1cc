// Marks switched in and out to a pattern, with the moves that must not show it.
#include <gmock/gmock.h>

#include "levels/cage/CageBench.h"
#include "levels/cage/frame/TogglePattern.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

using Press = TogglePattern::Press;

ElementList members(const ElementList& family, std::initializer_list<int> numbers) {
    ElementList chosen;
    for (const int number : numbers) chosen.push_back(family[number]);
    return chosen;
}

/// Bare marks, set from a picture: 1 at its end, 0 at its start, m moving, h held at its end, l leaving its end.
struct Marks {
    // list() hands out pointers into this array, so the Marks must outlive the board built on them
    // and must not be copied or moved in between.
    std::array<Element, 6> parts;

    void set(std::string_view picture) {
        // A picture shorter than six sets the remaining marks to rest at their start, so "101"
        // also clears marks 3 to 5.
        for (size_t i = 0; i < parts.size(); ++i) {
            Element& mark = parts[i];
            const char c = i < picture.size() ? picture[i] : '0';
            // Both h and l stand at 1, the same position as a mark at rest at its end. Only the
            // focused or animating flag tells them apart, so a board that read the position alone
            // would take "h01" for "101".
            mark.current = c == '0' ? 0 : c == 'm' ? 0.5f : 1;
            mark.animating = c == 'm' || c == 'l';
            mark.focused = c == 'h';
        }
    }
    ElementList list(size_t from, size_t count) {
        ElementList marks;
        for (size_t i = from; i < from + count; ++i) marks.emplace_back(&parts[i]);
        return marks;
    }
};

TEST(TogglePattern, OnlyMarksAtRestShowAPattern) {
    struct Case {
        const char* what;
        bool inverse;
        std::string_view marks;
        int shown;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"all out", false, "000", -1},
             {"the first", false, "101", 0},
             {"the second", false, "110", 1},
             {"one mark off", false, "100", -1},
             {"a mark still moving", false, "10m", -1},
             {"a mark held in", false, "h01", -1},
             {"a mark that has just left its end", false, "l01", -1},
             {"the inverse is refused", false, "010", -1},
             {"the inverse of the first", true, "010", 0},
             {"the inverse of the second", true, "001", 1},
             {"nor is a moving mark out", true, "0m0", -1},
         }) {
        Marks marks;
        marks.set(each.marks);
        // Spaces within a pattern do not count when there is one layer: "1 0 1" reads as "101".
        // With the inverse allowed, "010" answers 0, the index of the pattern that it inverts.
        const TogglePattern board(
            {.layers = {marks.list(0, 3)}, .patterns = {"1 0 1", "110"}, .inverse = each.inverse});
        EXPECT_EQ(board.shown(), each.shown) << each.what;
    }
}

TEST(TogglePattern, LayersAreJudgedTogetherAndSelectorsPickThePattern) {
    Marks marks;
    // One pattern spans both layers, its first three digits for marks 0 to 2 and the rest for
    // marks 3 to 5. "011101" has the right digits in the wrong layers and must fail.
    const TogglePattern layered({.layers = {marks.list(0, 3), marks.list(3, 3)}, .patterns = {"101 011"}});
    marks.set("101011");
    EXPECT_TRUE(layered.shows(0));
    marks.set("101010");
    EXPECT_FALSE(layered.shows(0)) << "the second layer is off";
    marks.set("011101");
    EXPECT_FALSE(layered.shows(0)) << "the layers swapped";

    std::array<Element, 2> selectors;
    // Selector i belongs to pattern i. The marks show pattern 0 throughout, so only the selectors
    // change the answer. At the end both are in, and the other one does not spoil the match.
    const TogglePattern selected({.layers = {marks.list(0, 3)},
                                  .patterns = {"100", "010"},
                                  .selector = {.buttons = {&selectors[0], &selectors[1]}}});
    marks.set("100");
    EXPECT_EQ(selected.shown(), -1) << "no selector is in";
    selectors[1].current = 1;
    EXPECT_EQ(selected.shown(), -1) << "the other pattern's selector is in";
    selectors[0].current = 1;
    EXPECT_EQ(selected.shown(), 0);

    Element glow;
    // Selector 0 is still at 1 from above, and follow() brings the glow to the same value without
    // any layers or patterns.
    const TogglePattern alone({.selector = {.buttons = {&selectors[0]}, .followers = {&glow}}});
    alone.follow();
    EXPECT_EQ(glow.current, 1) << "selectors without marks, which only light their glows";
}

using TogglePatterns = CageBench;

struct OneButton {
    // No areas are given, so the button is both the mark and the place to tap. The low speed
    // leaves time for a second tap while it is still moving.
    explicit OneButton(Press press) : board({.layers = {{LevelBase913::button0}}, .press = press, .speed = 0.1f}) {}
    TogglePattern board;
    void process() { board.process(); }
};

TEST_F(TogglePatterns, EachPressSendsAMarkTheWayOfItsKind) {
    // The button takes 5 seconds to go in.
    const Moves tapTwiceEarly = inTurn({hx::tap("button0"), waits(0.3f), hx::tap("button0")});
    // After 3 of the 5 seconds the button is about 60 percent in, nearer its end, while after 0.3
    // seconds it is only about 6 percent in. This is what separates the two cases of
    // Press::Nearest.
    const Moves tapTwiceLate = inTurn({hx::tap("button0"), waits(3), hx::tap("button0")});
    // Six seconds outlast the whole way in, so the second tap meets a button at rest at its end.
    const Moves tapInAndOut = inTurn({hx::tap("button0"), waits(6), hx::tap("button0")});
    struct Case {
        const char* what;
        Press press;
        Moves moves;
        int state;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"in", Press::Nearest, hx::tap("button0"), 1},
             {"in and out", Press::Nearest, tapInAndOut, 0},
             {"pressed again near its start, it goes on in", Press::Nearest, tapTwiceEarly, 1},
             {"pressed again near its end, it goes back", Press::Nearest, tapTwiceLate, 0},
             {"in, at rest", Press::AtRest, hx::tap("button0"), 1},
             {"in and out, at rest", Press::AtRest, tapInAndOut, 0},
             {"a moving mark takes no press", Press::AtRest, tapTwiceEarly, 1},
             {"nor near its end", Press::AtRest, tapTwiceLate, 1},
             {"in from its start", Press::FromStart, hx::tap("button0"), 1},
             {"in and out from its end", Press::FromStart, tapInAndOut, 0},
             {"on its way in it is sent back", Press::FromStart, tapTwiceEarly, 0},
         }) {
        SCOPED_TRACE(each.what);
        run([=] { return OneButton(each.press); });
        each.moves(*player);
        // Longer than a full way in or out, so the state is read at rest whichever way the last
        // press sent the button.
        wait(6);
        EXPECT_EQ(TogglePattern::stateOf(Bench::button0), each.state);
    }
}

/// Two layers of marks on the same three areas, as the X and O of a board, each taking taps while its selector is in.
struct TwoLayers {
    TogglePattern board{
        {.layers = {members(LevelBase913::markList, {0, 1, 2}), members(LevelBase913::markList, {3, 4, 5})},
         .areas = members(LevelBase913::pieceList, {0, 1, 2}),
         .patterns = {"101 010"},
         .press = Press::FromStart,
         .speed = 4,
         .selector = {.buttons = {LevelBase913::button0, LevelBase913::button1},
                      .followers = {LevelBase913::light7, LevelBase913::light8}}}};
    bool solved = false;
    void process() {
        // Once solved, process() no longer reaches the board, so later taps cannot change the
        // marks. It also means that nothing after deselect() drives the selectors or their lights
        // from here.
        if (solved) return;
        board.process();
        // As a board that opens its box: the selectors go out, and the marks stay as they are.
        if (board.shows(0)) {
            // Must come before later events are cut off by the flag, as this is the last call that
            // the board gets.
            board.deselect();
            solved = true;
        }
    }
};

TEST_F(TogglePatterns, ALayerTakesTapsOnlyWhileItsSelectorIsIn) {
    // A selector takes half a second to go in.
    const Moves x = inTurn({hx::tap("button0"), waits(0.5f)}), o = inTurn({hx::tap("button1"), waits(0.5f)});
    struct Case {
        const char* what;
        Moves moves;
        std::string_view marks;  ///< Of the six marks, when all have come to rest.
        bool shows;
    };
    // Digits 0 to 2 are the first layer and 3 to 5 the second. With x and then o, taps on pieces 0
    // and 2 give "000101", since only the second selector is still in. Both layers together make
    // "101" and "010", which is the pattern.
    for (const Case& each : std::initializer_list<Case>{
             {"no layer is chosen", taps("piece", {0, 2}), "000000", false},
             {"the first layer", inTurn({x, taps("piece", {0, 2})}), "101000", false},
             {"both layers", inTurn({x, taps("piece", {0, 2}), o, hx::tap("piece1")}), "101010", true},
             {"a second tap switches back", inTurn({x, taps("piece", {0, 2, 2}), o, hx::tap("piece1")}), "100010",
              false},
             {"a selector pressed again lets its layer go", inTurn({x, taps("piece", {0, 2}), x, hx::tap("piece1")}),
              "101000", false},
             {"the other selector sends the first out", inTurn({x, o, taps("piece", {0, 2})}), "000101", false},
         }) {
        SCOPED_TRACE(each.what);
        auto& layers = run([] { return TwoLayers(); });
        each.moves(*player);
        wait(1.5f);
        std::string marks;
        // Adds one digit for each mark in the order of the list, 1 for in and 0 for out, to
        // compare with the picture in the case.
        for (const Element* mark : Bench::markList) marks += static_cast<char>('0' + TogglePattern::stateOf(mark));
        EXPECT_EQ(marks, each.marks);
        EXPECT_EQ(layers.solved, each.shows);
        EXPECT_EQ(Bench::light7->current, Bench::button0->current) << "a selector's light follows it";
        if (each.shows) {
            EXPECT_EQ(Bench::button1->current, 0) << "a solved board sends its selectors out";
            EXPECT_EQ(Bench::light8->current, 0);
        }
    }
}

/// A selector for each pattern, which starts the marks afresh when pressed in and stays in until another is.
struct Fields {
    TogglePattern board{
        {.layers = {members(LevelBase913::markList, {0, 1, 2})},
         .areas = members(LevelBase913::pieceList, {0, 1, 2}),
         .patterns = {"010", "011"},
         .followers = {members(LevelBase913::lightList, {0, 1, 2})},
         .selector = {.buttons = {LevelBase913::button0, LevelBase913::button1}, .clears = true, .letsOut = false}}};
    void process() { board.process(); }
};

TEST_F(TogglePatterns, ASelectorPicksThePatternAndStartsTheMarksAfresh) {
    struct Case {
        const char* what;
        Moves moves;
        int shown;
    };
    // A selector clears the marks when it goes in, but a second press on one that is already in
    // changes nothing, so pattern 0 stays shown. Pieces 1 and 2 make "011", which is pattern 1: it
    // answers -1 under the first selector and 1 under the second.
    for (const Case& each : std::initializer_list<Case>{
             {"no field chosen", hx::tap("piece1"), -1},
             {"the first field", inTurn({hx::tap("button0"), hx::tap("piece1")}), 0},
             {"a field pressed again stays in", inTurn({hx::tap("button0"), hx::tap("piece1"), hx::tap("button0")}), 0},
             {"set before its field was chosen", inTurn({hx::tap("piece1"), hx::tap("button0")}), -1},
             {"the second field's pattern on the first", inTurn({hx::tap("button0"), taps("piece", {1, 2})}), -1},
             {"choosing the second starts afresh", inTurn({hx::tap("button0"), hx::tap("piece1"), hx::tap("button1")}),
              -1},
             {"the second field", inTurn({hx::tap("button0"), hx::tap("button1"), taps("piece", {1, 2})}), 1},
         }) {
        SCOPED_TRACE(each.what);
        auto& fields = run([] { return Fields(); });
        each.moves(*player);
        wait(1.5f);
        EXPECT_EQ(fields.board.shown(), each.shown);
        EXPECT_EQ(Bench::light1->current, Bench::mark1->current);
    }
}

/// Three marks that show and take the row of the stop on which a wheel rests. The level turns the wheel.
struct WheelRows {
    // Members are built before this body runs, so the board exists before the wheel gets its six
    // stops. They are in place before the first process().
    WheelRows() { LevelBase::setHotspots(LevelBase913::knob0, 6, {.circular = true}); }
    TogglePattern board{{.layers = {members(LevelBase913::markList, {0, 1, 2})},
                         .areas = members(LevelBase913::buttonList, {1, 2, 3}),
                         .patterns = {"100 011 000 000 000 000"},
                         .rows = {.wheel = LevelBase913::knob0, .stops = 6}}};
    void process() { board.process(); }
};

TEST_F(TogglePatterns, AWheelKeepsARowOfPressesAtEachStop) {
    auto& rows = run([] { return WheelRows(); });
    const auto marks = [&] {
        // The marks need time to move to the row of the current stop. Read too early, a moving
        // mark would not yet tell its row.
        wait(1.5f);
        std::string shown;
        for (const Element* mark : members(Bench::markList, {0, 1, 2}))
            shown += static_cast<char>('0' + TogglePattern::stateOf(mark));
        return shown;
    };
    // The position runs from 0 to 1 over the whole turn, so stop 3 is 0.5, and 3.5 gives about
    // 0.583, halfway between two stops.
    const auto restOn = [](float stop) { Bench::knob0->current = stop / 6; };
    player->tap("button1");
    EXPECT_EQ(marks(), "100");
    restOn(1);
    EXPECT_EQ(marks(), "000") << "the next stop has a row of its own";
    player->tapEach("button", {2, 3});
    EXPECT_EQ(marks(), "011");
    // The marks show only the row of stop 1, yet the pattern is complete, because the row 100
    // pressed at stop 0 is kept.
    EXPECT_TRUE(rows.board.shows(0));
    restOn(3);
    EXPECT_EQ(marks(), "000");
    EXPECT_TRUE(rows.board.shows(0)) << "every row is judged, wherever the wheel rests";

    restOn(3.5f);
    // Had these taps counted, the row of stop 3 or of stop 4 would no longer be 000 and the
    // pattern would be lost.
    player->tapEach("button", {1, 2});
    restOn(3);
    EXPECT_EQ(marks(), "000") << "taps between stops change nothing";
    EXPECT_TRUE(rows.board.shows(0));

    player->tap("button1");
    EXPECT_FALSE(rows.board.shows(0)) << "a press on a stop that wants none";
    // The same button switches the digit of this row back, from 100 to 000, which restores the
    // pattern.
    player->tap("button1");
    restOn(0);
    EXPECT_EQ(marks(), "100") << "back to the first stop";

    // The row goes from 100 to 000 and back to 100 while the mark may still be moving. Both
    // presses have to count in the row: if one were dropped, the mark would come to rest at 000.
    player->tapQuickly("button1");
    player->tapQuickly("button1");
    EXPECT_EQ(marks(), "100") << "two presses on a moving mark: it follows its row once it has arrived";
    EXPECT_TRUE(rows.board.shows(0));
}

}  // namespace
}  // namespace hx
