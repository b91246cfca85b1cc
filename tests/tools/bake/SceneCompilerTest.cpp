/*
 * Checks the scene compiler from its YAML text to what comes out of it: the objects and meshes,
 * the generated C++ binding, the clues, the animation and the error messages. The fixture writes a
 * small library into a scratch folder, and the scenes that the tests spell out are compiled
 * against it. Generated C++ is compared as text and not compiled here, so a change of its layout
 * or spacing can break a test. Tests of places and meshes load the compiled scene into the
 * engine's global world, which is why the engine is reset before and after each test.
 */
#include <gmock/gmock.h>

#include "bake/scene/BindingWriter.h"
#include "bake/scene/Expression.h"
#include "bake/scene/ScriptCheck.h"
#include "bake/scene/TreeView.h"
#include "engine/Engine.h"
#include "engine/scene/Collider.h"
#include "engine/scene/DrawnClues.h"
#include "engine/scene/MeshRenderer.h"
#include "framework/AnimationSystem.h"
#include "framework/AnimationWriter.h"
#include "support/SceneSource.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kit = R"(
finishes:
  brass: {color: "c9a24a", metal: 1}
  dull: {base: brass, gloss: 0}
parts:
  button:
    params: {size: 0.1, light: ~Light}
    shapes: [{box: [$size, $size * 2, 0.05], at: [0, 0, 0.025], finish: brass}]
    clips: [{at: [0, 0, -0.02]}]
    children: ["+{light}", Label]
  bigButton: {part: button, params: {size: 0.3}}
  needy: {params: {label: required}}
  loop: {part: loop}
shells:
  box:
    params: {half: 0.5}
    sides:
      A: {position: [0, 0, $half], rotation: [-90, 0, 0]}
      D: {position: [$half, 0, 0], rotation: [-90, 90, 0]}
    objects: [Room]
    children:
      - CSide#area
      - camCSide
      - camDSide
      - P: {children: [Box: {children: [Handle, top, Frame: {children: [Gem]}]}]}
      - TableTop
)";

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y << ", " << arg.z;
    // The limit is on the whole distance, not on each coordinate, so that rounding in the turns
    // does not matter.
    return distance(arg, Vec3(x, y, z)) < 1e-3f;
}

struct SceneCompilerTest : testing::Test {
    void SetUp() override {
        Engine::reset();
        source.write("kit/kit.yaml", kit);
    }
    void TearDown() override { Engine::reset(); }

    static SceneObject& object(std::string_view name) { return *Scenes::world().require(name); }

    // Gives the bound objects in the order of the binding, which leaves out those that the scene
    // marks with `~`.
    std::vector<std::string> boundPaths(std::string_view text) const {
        std::vector<std::string> paths;
        for (const auto& bound : source.compile(text).binding.objects) paths.push_back(bound.path);
        return paths;
    }

    // The test framework makes a new fixture for each test, so each has a folder of its own and a
    // library written by one test does not reach the next. Within a test, every compile writes
    // over the same `Test.scene.yaml`.
    SceneSource source;
};

// Pairs a faulty piece of a level with a part of the message it must bring. Many cases differ by a
// single letter or number from what is accepted, so a message has to name the key, the value or
// the range, and for a near miss also the name that was probably meant.
TEST_F(SceneCompilerTest, ReportsMistakesWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"- A: {positon: [0, 0, 0]}", ":4: unknown key 'positon' on the object 'A'"},
        {"- A: {at: [1, 2, 3, 4]}", ":4: expected three numbers"},
        {"- A:\n    part: buton", ":5: unknown part 'buton' (did you mean 'button'?)"},
        {"- A: {part: needy}", ":4: 'needy' needs a value for 'label'"},
        {"- A: {part: loop}", "kit.yaml:13: the part is built on itself"},
        {"- A: {side: E}", ":4: the shell has no side 'E'"},
        {"- A: {turn: $hlf * 2}", ":4: unknown variable 'hlf' (did you mean 'half'?)"},
        {"- A: {turn: $half * hlf}", ":4: unknown variable 'hlf' (did you mean 'half'?), and no text is expected here"},
        {"- A: {turn: \"=sin(hlf)\"}", ":4: unknown variable 'hlf'"},
        {"- A: {turn: \"=hlf ? 1 : 2\"}", ":4: unknown variable 'hlf'"},
        {"- A: {turn: =1 / 0}", ":4: the result is not a number"},
        {"- A: {turn: \"=[1, 2][2]\"}", ":4: no entry 2 in a list of 2"},
        {"- A:\n    shapes:\n      - {box: 1, finish: gold}", ":6: unknown finish 'gold'"},
        {"- A: {shapes: [{box: 1}]}", ":4: expected a 'finish'"},
        {"- A: {shapes: [{box: 1, bevle: 0, finish: brass}]}", ":4: unknown key 'bevle' on a shape"},
        {"- A: {shapes: [{box: 1, finish: {texture: none/such}}]}", ":4: unknown picture 'none/such'"},
        {"- A:\n    light:\n      intensty: 2", ":6: unknown key 'intensty'"},
        {"- A: {boundAfter: B}", ":4: no other bound object is named 'B'"},
        {"- A: {lights: [B]}", ":4: no bound object is named 'B'"},
        {"- A: {lights: [B]}\n- C: {children: [B]}\n- B", ":4: more than one bound object is named 'B'"},
        {"- ~A: {usable: false}", ":4: only a bound object can be made unusable"},
        {"- ~A: {visible: false}", ":4: only a bound object can have 'visible'"},
        {"- A: {area: B}", ":4: no bound object is named 'B'"},
        {"- A: {area: [B]}", ":4: expected the name of a bound object"},
        {"- A: {hotspots: 0}", ":4: expected a count of hotspots, or a list of them"},
        {"- A: {hotspots: [0, 1, 0.5]}", ":4: expected hotspots in rising order"},
        {"- A: {hotspots: [0, 1.5]}", ":4: expected a number from 0 to 1"},
        {"- A: {snap: 1}", ":4: expected 'hotspots' beside 'snap'"},
        {"- A: {hotspots: 3, stop: 3}", ":4: expected the number of one of its 3 hotspots, from 0"},
        {"- A: {stop: 1, current: 0.5}", ":4: expected 'stop' or 'current', not both"},
        {"- AZoom\nzooms: [AZoom]", ":5: the zoom area 'AZoom' has no camera named after it; expected {AZoom: camera}"},
        {"- A\nzooms: {A: A}", ":5: expected a list of names, each alone or as {name: other}"},
        {"- A\nitems: [{B: A}]", ":5: no bound object is named 'B'"},
        {"- A\nlists: {L: [A, 2]}", ":5: expected the name of a bound object, or null"},
        {"- A\nlists: {L: A}", ":5: expected a list of names of bound objects, or a list of such lists"},
        {"- A\nstages: {s: [A]}", ":5: expected a map of the stage's after"},
        {"- A\nstages: {s: {plays: [B]}}", ":5: no bound object is named 'B'"},
        {"- A\nstages: {s: {view: {from: A}}}", ":5: "},
        {"- A\nstages: {s: {opens: [A]}}", ":5: unknown key 'opens'"},
        {"- A\nstages: {s: {later: {plays: [A]}}}", ":5: expected the key 'delay'"},
        {"- A\nmechanisms: {m: [A]}", ":5: expected {Type: {the fields of its set-up}}"},
        {"- A\nmechanisms: {m: {DialCode: {dials: [b]}}}", ":5: no bound object is named 'b'"},
        {"- A\nmechanisms: {m: {\"Dial(); int\": {}}}", ":5: expected the name of a type, not 'Dial(); int'"},
        {"- A\nlists: {m: [A]}\nmechanisms: {m: {GemLock: {gem: A}}}", "the binding class has two members 'm'"},
        {"- A: {collider: fit}", ":4: the collider has no shapes to fit"},
        {"- A: {clips: [{keys: [{t: 0.6}, {t: 0.5}]}]}", ":4: expected keys in order"},
        {"- A:\n  turn: 3", ":4: expected one name with its keys"},
        {"- A: {turn: 1, turn: 2}", ":4: the key 'turn' is given twice"},
        {"- A: {turn: $half + [0]}", "Test.scene.yaml:4: "},
        {"- A: {part: button}\n- B: {children: [A]}", ":5: 'A' has clips, so it must be the only bound object"},
        {"- A#area\n- A#collisionBox", ":5: the binding class has two members 'P_Box_A'"},
        {"- A\nP/Bx: [B]", ":5: 'P' has no child 'Bx'"},
        {"- A\nwith: {hal: 1}", ":5: the shell 'box' has no parameter 'hal'"},
        {"- A\ntables: {rows: [[1, 2], [3]]}", ":5: expected entries of one kind, and rows of one length"},
        {"- A: {material: {metal: 2}}", ":4: expected a 'metal' from 0 to 1"},
        {"- A: {material: [{}, {gloss: -0.1}]}", ":4: expected a 'gloss' from 0 to 1"},
        {"- A: {material: [{}, {blend: alpha}]}", ":4: unknown key 'blend'"},
        {"- A: {material: [], shapes: [{box: 1, finish: brass}]}", ":4: expected a material, or a list of them"},
        {"- A: {material: [{}, {}], shapes: [{box: 1, finish: brass, material: 2}]}",
         ":4: expected the number of one of the object's materials, from 0 to 1"},
        {"- A:\n    shapes:\n      - {box: 1, finish: brass, material: 0.5}",
         ":6: expected the number of one of the object's materials, from 0 to 0"},
        // A clue is what is drawn.
        {"- A: {shapes: [{box: 1, finish: brass}, {clue: {mark: 1}}]}", ":4: a clue must be drawn"},
        {"- A: {clue: {mark: 1}}", ":4: a clue must be drawn"},
        {"- A: {shapes: [{clue: {mark: 1}, shapes: [{if: false, box: 1, finish: brass}]}]}",
         ":4: a clue must be drawn"},
    };
    for (const auto& [text, message] : cases) {
        const std::string level = "root: Cage_1\nshell: box\nP/Box:\n" + text;
        // The binding is written as well, so a case passes whether the mistake is caught while
        // compiling or only then. The error must be a DataError, and the message need only contain
        // the expected text.
        EXPECT_THAT([&] { bake::writeBinding(source.compile(level).binding); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)))
            << text;
    }
}

// Each row fixes a rule of the language. A power binds tighter than the minus before it, and
// division goes from the left: 1 + 2 * -9 - 1 is -18. A remainder takes the sign of the divisor,
// so -1 % 4 is 3. With `k` at 3, `[0][k]` has no such entry, so the fourth row works only if `&&`
// and `?:` leave alone what they do not need. In `[1, 2, 3] * 2 + [1, 1]` the shorter list runs
// out and the last 6 stays as it is.
TEST_F(SceneCompilerTest, ComputesExpressions) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1 + 2 * -3 ^ 2 - 8 / 4 / 2", "-18"},
        {"-1 % 4", "3"},
        {"4..2 + 0", "[4, 3, 2]"},
        {"k > 9 && [0][k] || k == 3 ? yes : [0][k]", "'yes'"},
        {"k != three ? [red, k] : no", "['red', 3]"},
        {"[1, 2, 3] * 2 + [1, 1]", "[3, 5, 6]"},
        {"[a * 10 + b for a in 0..2 if a != 1 for b in [$k, 4]]", "[3, 4, 23, 24]"},
        {"'a♠c'[-2] + pad(k, 2) + roman(14)", "'♠03XIV'"},
        {"polar(2, 90)", "[2, 0]"},
        {"cellCentres(3, 2, [1, 4])", "[[-1, 2], [0, 2], [1, 2], [-1, -2], [0, -2], [1, -2]]"},
    };
    const bake::Node place;
    // An empty node serves as the place, since these expressions come from no file. `k` is the one
    // variable in scope, and other bare words, such as `red`, count as text.
    const bake::Written where{&place, bake::Scope().with("k", 3)};
    for (const auto& [expression, value] : cases) {
        // The expected value is itself an expression and is computed in the same scope, which
        // allows lists and texts to be written as they are in a scene.
        EXPECT_TRUE(bake::areEqual(bake::compute(expression, where), bake::compute(value, where))) << expression;
    }
}

// The dots stand for the shell's children that the list does not name, in the shell's order:
// `camCSide` moves to the front, `CSide#area`, `P` and `TableTop` follow, and `Plane` ends the
// list. Without dots, as at `P/Box`, the child left unnamed comes last, here `Frame`. `camDSide`
// and `Screw` are unbound by their `~`, yet `Pin` below `Screw` is bound and its path still goes
// through it. `Handle` disappears because its condition is false, and `Key{1,0}` keeps the order
// of its braces. A button's own `Label` is not bound, while the light named for the keys is.
TEST_F(SceneCompilerTest, ALevelOrdersAndExtendsItsShell) {
    EXPECT_THAT(
        boundPaths(R"(
root: Cage_7
shell: box
/: [camCSide, ~camDSide, ..., Plane]
P/Box:
  - Key{1,0}#collisionBox: {part: button, light: Glow{n}, children: [~Screw: {children: [Pin{max(n, [0][0])}]}]}
  - top
  - Handle: {if: false}
  - Plain: {part: button}
P/Box/Frame: [..., Plate]
)"),
        ElementsAre("camCSide", "CSide#area", "P", "P/Box", "P/Box/Key1#collisionBox", "P/Box/Key1#collisionBox/Glow1",
                    "P/Box/Key1#collisionBox/Screw/Pin1", "P/Box/Key0#collisionBox", "P/Box/Key0#collisionBox/Glow0",
                    "P/Box/Key0#collisionBox/Screw/Pin0", "P/Box/top", "P/Box/Plain", "P/Box/Frame", "P/Box/Frame/Gem",
                    "P/Box/Frame/Plate", "TableTop", "Plane"));
}

// A family is gathered by number, whatever the order in the braces: 10, 08, 7 becomes 7, 08, 10,
// and the leading zero stays in the name. `Cutter` stands under both signs, so its member carries
// the path, as in `Sign1_01_Cutter`, while the registered name keeps its slash and suffix. A table
// becomes floats as soon as one entry is written with a point, so `[1, 0.5]` and `[2.0]` do and
// the cells remain integers.
TEST_F(SceneCompilerTest, WritesFieldsListsAndTables) {
    const std::string header = bake::writeBinding(source
                                                      .compile(R"(
root: Cage_12
tables: {stops: [1, 0.5], whole: [2.0], cells: [[1, 2], [3, 4]]}
children:
  - peg_{10,08,7}#area.001
  - Fill0L
  - Sign{1..1}_{00..01}: {children: [Cutter#area]}
)")
                                                      .binding);
    for (const char* line : {
             "struct LevelBase12 : LevelBase",
             R"(peg_08 = registerElement("peg_08#area.001");)",
             "peg_List = gatherFamily({peg_7, peg_08, peg_10});",
             "Sign1_List = gatherFamily({Sign1_00, Sign1_01});",
             R"(Sign1_01_Cutter = registerElement("Sign1_01/Cutter#area");)",
             "std::array<float, 2> stops = {{1.0f, 0.5f}};",
             "std::array<float, 1> whole",
             "std::array<std::array<int, 2>, 2> cells = {{{{1, 2}}, {{3, 4}}}};",
         }) {
        EXPECT_THAT(header, HasSubstr(line));
    }
    // The number in `Fill0L` is not at the end of the name, and no list is made of it.
    EXPECT_THAT(header, Not(HasSubstr("FillList")));
}

// Follows the clues from the drawn shapes through the bytes of their file and back. The glyphs
// take their value from the table: `order` is [2, 0], so they read 3 and 1. A wall gives one clue
// for each of its rows, which makes six clues in all and puts the turn at index 5.
TEST_F(SceneCompilerTest, KeepsWhatItDrawsOnEachObjectAndHandsSolutionsNamesOnly) {
    const bake::CompiledScene compiled = source.compile(R"(
root: Cage_12
tables: {order: [2, 0]}
children:
  - Plaque:
      shapes:
        - {for: {k: 0..1}, glyph: "=order[k] + 1", size: 0.05, at: [0.1 * $k, 0], finish: brass}
        - {circle: 0.02, depth: 0.01, clue: {mark: 0.5, wall: [[1, 2], [3, 4]]}, at: [0, 0.2], finish: brass}
        - {circle: 0.05, border: 0.01, depth: 0.02, clue: {turn: 1}, at: [0.3, 0], finish: brass}
      children:
        - "Tile#area": {shapes: [{box: 0.1, finish: brass}], clue: {piece: 'a\tb'}}
  - Plain: {shapes: [{box: 0.1, finish: brass}]}
)");
    const DrawnClues drawn = DrawnClues::read(compiled.clues.write());
    // `Plaque` and its `Tile` draw clues; `Plain` draws a shape without one and so gets no entry.
    ASSERT_EQ(drawn.objects.size(), 2);
    EXPECT_EQ(drawn.objects[0].path, "Plaque");
    std::vector<std::string> clues;
    for (const DrawnClues::Clue& clue : drawn.objects[0].clues) clues.push_back(clue.kind + " " + clue.value);
    EXPECT_THAT(clues, ElementsAre("symbol 3", "symbol 1", "mark 0.5", "wall 1 2", "wall 3 4", "turn 1"));
    EXPECT_EQ(drawn.objects[0].clues[1].size, 0.05f);
    // The shape lies at 0.1 * 1 to the player's right, which is -x in the object's own space. The
    // second coordinate of a shape goes to z, and what stands out of the panel goes to -y.
    EXPECT_THAT(drawn.objects[0].clues[1].at, IsAt(-0.1f, 0, 0));
    // Seen from out of the panel, on the face of what draws it: over its place, or round a ring nearest to it.
    EXPECT_THAT(drawn.objects[0].clues[2].facing, IsAt(0, -1, 0));
    EXPECT_THAT(drawn.objects[0].clues[2].seenAt, IsAt(0, -0.01f, 0.2f));
    const DrawnClues::Clue& ring = drawn.objects[0].clues[5];
    EXPECT_NEAR(ring.seenAt.y, -0.02f, 1e-4f);
    // The place is moved to the depth of the seen point, so that only the distance within the
    // panel counts. The ring runs from 0.05 - 0.01 = 0.04 to 0.05 and its middle is at 0.045; the
    // tolerance takes in its whole width, but not the empty centre.
    EXPECT_NEAR(glm::distance(ring.seenAt, ring.at + Vec3(0, ring.seenAt.y, 0)), 0.045f, 0.006f);
    EXPECT_EQ(drawn.objects[1].path, "Plaque/Tile#area");
    // The value holds a backslash and a `t`, not a tab. Tabs part the fields of the clue file, so
    // the two characters must come back as they were written.
    EXPECT_EQ(drawn.objects[1].clues[0].value, R"(a\tb)");

    const std::string parts = bake::writeParts(compiled.binding);
    EXPECT_THAT(parts, HasSubstr(R"(static constexpr std::string_view Tile = "Tile";)"));
    // The names for the solutions must not carry the level's tables, since `order` holds the very
    // numbers that the plaque shows.
    EXPECT_THAT(parts, Not(HasSubstr("order")));
    // The first group of numbers has two where a point takes three; such a line is refused and not
    // filled up with a zero.
    EXPECT_THROW(DrawnClues::read("Plaque\tsymbol\t1\t0 0\t0\t0 0 0\t0 0 0\n"), DataError);
}

// A button and the lights it names form a group, and the groups of a family are listed by number,
// so `Key0Group` comes first although the scene begins with 1. `Half1` names null and gets no
// group, which leaves its family incomplete, and therefore `HalfGroups` must not appear.
TEST_F(SceneCompilerTest, MakesAGroupOfEachButtonAndTheLightsThatItNames) {
    const bake::CompiledScene compiled = source.compile(R"(
root: Cage_13
children:
  - Key{1,0}#collisionBox: {part: button, light: "Glow{n}", lights: ["Glow{n}", "Ring{n}"]}
  - Ring{0,1}
  - Half{0,1}: {lights: "=n == 0 ? 'Ring0' : null"}
  - Cutter#area: {usable: false}
)");
    const std::string header = bake::writeBinding(compiled.binding);
    for (const char* line : {
             "Key1Group = {Key1, {Glow1, Ring1}};",
             "KeyGroups = {Key0Group, Key1Group};",
             "Half0Group = {Half0, {Ring0}};",
             "Cutter->usable = false;",
         }) {
        EXPECT_THAT(header, HasSubstr(line));
    }
    EXPECT_THAT(header, Not(HasSubstr("HalfGroups")));
    // `usable` is written only where the scene sets it, so an object that says nothing of it gets
    // no line.
    EXPECT_THAT(header, Not(HasSubstr("Ring0->usable")));
    // Only the binding knows of groups and flags: the cutter still has no collider to stop a touch with.
    EXPECT_EQ(compiled.scene.objects.back().collider.kind, SceneFile::ColliderKind::None);
}

// The longer strings run over several lines of the header and so check the order too: the hotspots
// must exist before a dial can be set to one of them. `stop: "=n"` takes the number from the name,
// which puts `Dial1` at hotspot 1. A count of hotspots is handed on as a number, a list as its
// values.
TEST_F(SceneCompilerTest, SetsUpHowTheRulesFindAnObjectAtTheStart) {
    const std::string header = bake::writeBinding(source
                                                      .compile(R"(
root: Cage_13
children:
  - Dial{1,2}: {hotspots: 4, circular: true, snap: 0.5, stop: "=n", area: "Dial{n}Click"}
  - Dial{1,2}Click#area
  - Door: {hotspots: [0, 0.25, 1], current: 0.5, visible: false, glowsTo: 1, dissolves: true}
  - Hint: {spellHintFade: true, usable: false}
)")
                                                      .binding);
    for (const char* line : {
             "setHotspots(Dial1, 4, {.circular = true, .snapSpeed = 0.5f});\n        setToHotspot(Dial1, 1);\n"
             "        Dial1->area = Dial1Click;",
             "Dial2->area = Dial2Click;",
             "setHotspots(Door, {0.0f, 0.25f, 1.0f}, {});\n        Door->current = 0.5f;\n        Door->visible = "
             "false;\n"
             "        Door->animateMaterialTo = 1.0f;\n        Door->animateDissolve = true;",
             "Hint->usable = false;",
             "Hint->animateSpellHintFade = true;",
         }) {
        EXPECT_THAT(header, HasSubstr(line));
    }
    // The areas are bound after the dials, so the set-up waits until every object is.
    EXPECT_LT(header.find("Dial2Click = registerElement"), header.find("Dial1->area"));
    // An object that sets nothing gets no line of set-up.
    EXPECT_THAT(header, Not(HasSubstr("Dial1Click->")));
}

// `itemWand` has no pickup and gives a nullptr, so that both lists of `initItems` stay in step. A
// zoom area alone in the list finds its camera by name: `doorZoom` drops its ending and becomes
// `camDoor`, whereas `boxZoom` names its camera. The areas are registered in the order of `zooms`,
// not in that of the children, where `lidZoom` stands first. The rows of `tracks` may differ in
// length, which a table does not allow.
TEST_F(SceneCompilerTest, GivesTheListsItemsAndZoomAreasInTheirOrder) {
    const std::string header = bake::writeBinding(source
                                                      .compile(R"(
root: Cage_13
items: [itemWand, {itemKey: KeyPickup}]
zooms: [doorZoom, {boxZoom: camBox}, lidZoom]
lists:
  order: [doorZoom, null, camBox]
  tracks: "=[['cam' + k for k in row] for row in [[Lid, Door], [Box]]]"
children: [itemWand, itemKey, KeyPickup, lidZoom#area, camLid, doorZoom#area, boxZoom#area, camDoor, camBox]
)")
                                                      .binding);
    EXPECT_THAT(header, HasSubstr("static inline ElementList order;"));
    EXPECT_THAT(header, HasSubstr("static inline std::vector<ElementList> tracks;"));
    EXPECT_THAT(header, HasSubstr("order = {doorZoom, nullptr, camBox};\n"
                                  "        tracks = {{camLid, camDoor}, {camBox}};\n"
                                  "        initItems({nullptr, KeyPickup}, {itemWand, itemKey});\n"
                                  "        registerZoomArea(doorZoom, camDoor);\n"
                                  "        registerZoomArea(boxZoom, camBox);\n"
                                  "        registerZoomArea(lidZoom, camLid);\n"));
}

// The stages keep the order of the scene, so `lid` stands before `lock` although it comes after it
// in play. That works because `after` holds names as text, while the parts are given as elements.
// Fields that the scene leaves out are left out of the initializer as well and keep their
// defaults.
TEST_F(SceneCompilerTest, GivesTheStagesOfACageWhatTheSceneSaysOfThem) {
    const std::string header = bake::writeBinding(source
                                                      .compile(R"(
root: Cage_13
stages:
  lid: {after: [lock], plays: [Lid, Door], hides: [lidZoom], view: {from: lidZoom, to: doorZoom}, hint: 1}
  lock: {usable: [Lid], camera: camLid, later: {plays: [Door], delay: 2, back: true}}
children: [Lid, Door, lidZoom#area, doorZoom#area, camLid]
)")
                                                      .binding);
    EXPECT_THAT(header, HasSubstr("#include \"framework/SceneStage.h\""));
    EXPECT_THAT(header, HasSubstr("static inline std::vector<SceneStage> sceneStages;"));
    EXPECT_THAT(
        header,
        HasSubstr("sceneStages = {{.name = \"lid\", .after = {\"lock\"}, .plays = {Lid, Door}, .hides = {lidZoom}, "
                  ".viewFrom = lidZoom, .viewTo = doorZoom, .hint = 1}, "
                  "{.name = \"lock\", .usable = {Lid}, .camera = camLid, "
                  ".later = {.plays = {Door}, .delay = 2.0f, .back = true}}};\n"));
}

// How a word is written depends on what it names. `wheels` and `WheelList` are lists of the
// binding and stay as they are, `=code` is computed and gives {2, 0}, and null becomes nullptr.
// `Linear`, `Gold` and `Up` name nothing in the scene, so they are taken as values of the field's
// own type, which the header spells with `decltype`; for a list that is the type of its entries.
// The patterns remain text, so `0110` keeps its leading zero.
TEST_F(SceneCompilerTest, MakesTheMechanismsOfACageFromTheirSetUps) {
    const std::string header = bake::writeBinding(source
                                                      .compile(R"(
root: Cage_13
tables: {code: [2, 0]}
lists: {wheels: [Wheel1, Wheel2]}
mechanisms:
  dials: {DialCode: {dials: wheels, code: "=code", areas: [Area, null], turn: Linear, radius: 0.1, resting: false}}
  rings: {Ring: {parts: WheelList, colors: [Gold], motion: {lift: 1, way: Up}, patterns: ["0110", "1 0"]}}
children: [Wheel1, Wheel2, Area]
)")
                                                      .binding);
    EXPECT_THAT(header, HasSubstr("#include \"levels/cage/frame/Mechanisms.h\""));
    EXPECT_THAT(header, HasSubstr("    DialCode dials{DialCode::Setup{.dials = wheels, .code = {2, 0}, .areas = {Area, "
                                  "nullptr}, .turn = decltype(DialCode::Setup::turn)::Linear, .radius = 0.1f, "
                                  ".resting = false}};\n"));
    EXPECT_THAT(header,
                HasSubstr("    Ring rings{Ring::Setup{.parts = WheelList, .colors = "
                          "{decltype(Ring::Setup::colors)::value_type::Gold}, .motion = {.lift = 1, .way = "
                          "decltype(decltype(Ring::Setup::motion)::way)::Up}, .patterns = {\"0110\", \"1 0\"}}};\n"));
}

TEST_F(SceneCompilerTest, AMistakeInAPartNamesTheWayToTheLevel) {
    source.write("kit/more.yaml", R"(
parts:
  inner: {shapes: [{box: 1, finish: gold}]}
  outer:
    children:
      - Pin: {part: inner}
)");
    const std::string level = "root: Cage_1\nshell: box\nP/Box:\n  - A:\n      children:\n        - B: {part: outer}\n";
    try {
        source.compile(level);
        FAIL() << "the mistake went unnoticed";
    } catch (const DataError& error) {
        // The expression must match the whole message, hence the `.*` for the scratch folder
        // before each file name. The brackets are escaped because they are meant as characters
        // here.
        EXPECT_THAT(error.what(), testing::MatchesRegex(".*more.yaml:3: unknown finish 'gold'\n"
                                                        "    in 'Pin' \\(part 'inner'\\) at .*more.yaml:6\n"
                                                        "    in 'B' \\(part 'outer'\\) at .*Test.scene.yaml:6"));
    }
}

// The numbers count the bound objects from 0 in the order of the tree: `CSide#area`, the two
// cameras and `P` take 0 to 3, `Box` is 4 and `Key0` is 5. `Light` and `Label` have none, so
// `Key1` goes on with 6. A place 0.25 to the player's right appears as -0.25 on x.
TEST_F(SceneCompilerTest, ExpandsToATreeOfObjects) {
    const std::string tree = bake::describeTree(source
                                                    .compile(R"(
root: Cage_2
shell: box
P/Box:
  - Key{0,1}#collisionBox: {part: button, at: [0.25, 0], active: false}
)")
                                                    .scene);
    EXPECT_THAT(tree, HasSubstr("Room\nCage_2: LevelContainer\n  CSide#area #0\n"));
    EXPECT_THAT(tree, HasSubstr("\n    Box #4\n      Key0#collisionBox #5 at [-0.25, 0, 0]: inactive, mesh, collider\n"
                                "        Light\n        Label\n      Key1#collisionBox #6"));
}

// Seen from side A the player's right is -x, and from side D it is +z.
TEST_F(SceneCompilerTest, LaysOutAsThePlayerSeesASide) {
    source.load(R"(
shell: box
objects:
  - Tile{5..0}: {side: A, at: [0, 1, 0.1], grid: {columns: 3, gap: [0.2, 0.1]}}
  - Lever{7,2}: {side: D, row: {gap: 0.4}}
  - Hour{0..3}: {side: A, ring: {radius: 1, face: true}, children: [Tip: {at: [0, 1]}]}
  - Flap: {side: A, tilt: 90, children: [Edge: {at: [0, 1]}]}
)");
    // Grids and rows go by the number in the name, not by the order of the braces. `Tile0` is at
    // the top left: 0.2 to the left is +x on side A, half of the 0.1 between the rows gives 1 +
    // 0.05, and 0.5 + 0.1 gives the depth. `Tile5` is at the bottom right.
    EXPECT_THAT(object("Tile0").position(), IsAt(0.2, 1.05, 0.6));
    EXPECT_THAT(object("Tile5").position(), IsAt(-0.2, 0.95, 0.6));
    // Two levers 0.4 apart stand 0.2 on either side of the middle, with the higher number at the
    // right.
    EXPECT_THAT(object("Lever7").position(), IsAt(0.5, 0, 0.2));
    // The second of four is a quarter round clockwise, at x = -1. It faces outwards, so its tip
    // lies one further out, at -2.
    EXPECT_THAT(object("Hour1/Tip").position(), IsAt(-2, 0, 0.5));
    // Tilted by 90, the flap's upper edge points away from the player, into the box: 0.5 - 1 is
    // -0.5.
    EXPECT_THAT(object("Edge").position(), IsAt(0, 0, -0.5));
}

// `bigButton` passes its size of 0.3 down to `button`, whose box becomes 0.3 by 0.6 by 0.05. The
// collider shows this in the object's own axes, where the depth is y and the height is z.
TEST_F(SceneCompilerTest, JoinsShapesByFinishAndSharesEqualMeshes) {
    source.load(R"(
objects:
  - A{0,1}#collisionBox: {part: bigButton}
  - Mixed:
      finish: dull
      shapes: [{part: button}, {box: 1, scale: [-1, 1, 1]}, {part: button, row: {gap: 1, count: 2}}]
)");
    EXPECT_EQ(object("A0#collisionBox").get<MeshRenderer>()->mesh, object("A1#collisionBox").get<MeshRenderer>()->mesh);
    EXPECT_THAT(object("A0#collisionBox").get<Collider>()->size, IsAt(0.3, 0.05, 0.6));
    EXPECT_THAT(object("A0#collisionBox").get<Collider>()->center, IsAt(0, -0.025, 0));

    const Mesh& mesh = *object("Mixed").get<MeshRenderer>()->mesh;
    ASSERT_EQ(mesh.sections.size(), 2u);
    // Three buttons in brass and one box in dull make two sections, the first with three times as
    // many indices. A part's shape that names its finish keeps it, and the object's `dull` goes to
    // the box that names none. `dull` inherits its metal of 1 from `brass`.
    EXPECT_EQ(mesh.sections[0].indexCount, 3 * mesh.sections[1].indexCount);
    EXPECT_EQ(mesh.sections[1].finish.metal, 1);
    for (size_t k = 0; k < mesh.indices.size(); k += 3) {
        const auto corner = [&](int offset) { return mesh.vertices[mesh.indices[k + offset]]; };
        // A scale of -1 turns the corners of a triangle the other way round, so the mirrored box
        // would face inwards if its indices were not reversed. The cross product tells which way
        // the corners run, and the normal must agree.
        const Vec3 facing = cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        ASSERT_GT(dot(facing, corner(0).normal), 0) << "triangle " << k / 3 << " is inside out";
    }
}

// A shape without a number takes material 0, and a group passes its number on to the shapes
// within.
TEST_F(SceneCompilerTest, ShapesTakeTheObjectsMaterialsByNumber) {
    source.load(R"(
objects:
  - Eyes:
      material: [{metal: 0.25}, {}, {}, {color: "204080", gloss: 0.5, emission: "101010"}]
      finish: brass
      shapes:
        - {box: 1}
        - {material: 3, shapes: [{box: 1, at: [1, 0]}, {box: 1, at: [2, 0], finish: dull}]}
        - {box: 1, at: [3, 0], material: 0}
)");
    const MeshRenderer& eyes = *object("Eyes").get<MeshRenderer>();
    EXPECT_EQ(eyes.material.metal, 0.25f);
    EXPECT_FALSE(eyes.material.gloss);
    ASSERT_EQ(eyes.materialCount(), 4u);
    // The first material is kept apart, so number 3 of the scene is entry 2 here.
    EXPECT_EQ(eyes.moreMaterials[2].color, rgb(0x204080));
    EXPECT_EQ(eyes.moreMaterials[2].gloss, 0.5f);
    EXPECT_EQ(eyes.moreMaterials[2].emissionColor, rgb(0x101010));
    std::vector<std::pair<uint32_t, uint32_t>> sections;
    for (const Mesh::Section& section : eyes.mesh->sections)
        sections.emplace_back(section.material, section.indexCount);
    const uint32_t box = sections.at(1).second;
    // Shapes share a section if both material and finish are equal. The first and the last box
    // join under 0 although others stand between them; the two under 3 differ in finish and stay
    // apart.
    EXPECT_THAT(sections, ElementsAre(std::pair(0u, 2 * box), std::pair(3u, box), std::pair(3u, box)));
    EXPECT_EQ(eyes.mesh->sections[2].finish.gloss, 0);
}

// The clips follow one another, so the file has their ends at 2 and 2 + 4 = 6 seconds. On side D
// the player's right is +z, which puts the start of the first clip at z = 0.1; the scene holds the
// object there too.
TEST_F(SceneCompilerTest, KeyframesSurviveTheirFile) {
    const bake::CompiledScene compiled = source.compile(R"(
root: Cage_1
shell: box
children:
  - Dial#area:
      side: D
      clips:
        - {time: 2, from: {at: [0.1, 0]}}
        - {time: 4, pivot: [0, -1], keys: [{t: 0.5, turn: 720}]}
)");
    const Bytes bytes = writeAnimation(compiled.animation);
    ByteReader reader(bytes);
    const AnimationFile file = AnimationSystem::loadAnimationFromStream(reader);
    EXPECT_EQ(reader.remaining(), 0u);
    ASSERT_THAT(file.names, ElementsAre("Dial#area"));
    EXPECT_THAT(file.timelines[0].splits, ElementsAre(2, 6));

    const auto at = [&](float time) { return AnimationSystem::sampleFrameAtTime(file, time, 0); };
    EXPECT_THAT(compiled.scene.objects.back().pose.position, IsAt(0.5, 0, 0.1));
    EXPECT_THAT(at(0).position, IsAt(0.5, 0, 0.1));
    EXPECT_THAT(at(2).position, IsAt(0.5, 0, 0));
    // A turn and a quarter about a hinge below it: it has swung to the right, and its top points that way.
    EXPECT_THAT(at(3.25f).position, IsAt(0.5, -1, 1));
    EXPECT_THAT(at(3.25f).rotation * axis::forward, IsAt(0, 0, 1));
    EXPECT_THAT(at(5).position, IsAt(0.5, 0, 0));
}

// A second library lies in the same folder, but no part of it is used, and so it must be missing
// from the sources.
TEST_F(SceneCompilerTest, DependsOnlyOnTheLibrariesThatItUses) {
    source.write("kit/other.yaml", "parts: {unused: {}}");
    EXPECT_THAT(source.compile("objects: [A: {part: button}]").sources,
                testing::UnorderedElementsAre(testing::EndsWith("Test.scene.yaml"), testing::EndsWith("kit.yaml")));
}

// Whatever the length, down to no bytes at all, reading must end in a FormatError. The odd step
// makes the cuts fall within numbers as well as between them.
TEST_F(SceneCompilerTest, ACompiledSceneThatIsCutShortIsRefused) {
    const Bytes bytes = source.compile("objects: [A: {part: button}, B: {light: {range: 2}}]").scene.write();
    for (size_t size = 0; size < bytes.size(); size += 7) {
        EXPECT_THROW(SceneFile::read({bytes.data(), size}), FormatError) << size;
    }
}

TEST_F(SceneCompilerTest, AScriptMustBeDeclaredInTheCode) {
    // A folder of its own, since the check searches it for the code that declares the script.
    const SceneSource project;
    project.write("src/Lamp.cpp", "HX_SCRIPT(Lamp);");
    const auto check = [&](const std::string& script) {
        bake::checkScripts(project.compile("objects:\n  - A:\n      scripts: {" + script + ": {}}").scene,
                           std::array{project.folder.path});
    };
    EXPECT_NO_THROW(check("Lamp"));
    EXPECT_THAT([&] { check("Lump"); }, testing::ThrowsMessage<DataError>(
                                            testing::HasSubstr(":3: unknown script 'Lump' (did you mean 'Lamp'?)")));
}

}  // namespace
}  // namespace hx
