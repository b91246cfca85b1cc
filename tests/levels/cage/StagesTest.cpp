/*
 * Runs a table of stages event by event and checks which steps were called, which stages are done
 * and which puzzle is current. Where no scene is needed, the steps are lambdas that leave a trace
 * or a count, and one run() of the table stands for one event. Broken tables have to throw from
 * the constructor, before any event. The tests on the bench hand a table to run(), tap a real
 * element and then read what the end of the stage did to the elements and the zoom camera.
 */
#include <gtest/gtest.h>

#include <set>

#include "levels/cage/CageBench.h"
#include "levels/cage/frame/CageStages.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {
namespace {

/// Stages whose steps write their names down, and end when the test says.
struct Scripted {
    // The trace of the latest event only, since event() clears it first. A stage that is closed or
    // done leaves no letter in it.
    std::string calls;
    // Names of the stages whose step answers true. A test may change it between events, because
    // the step looks its name up at each call.
    std::set<std::string_view> ending;

    // The step keeps a pointer to this object and a view of the name, so the Scripted must outlive
    // the table and stay where it is, and the name must be a literal or live as long. The default
    // hint of -1 leaves the stage out of the ranking.
    Stage stage(std::string_view name, std::vector<std::string_view> after = {}, int hint = -1) {
        return {.name = name,
                .after = std::move(after),
                .run =
                    [this, name] {
                        calls += name;
                        return ending.contains(name);
                    },
                .hint = hint};
    }

    std::string event(CageStages& stages) {
        calls.clear();
        stages.run();
        return calls;
    }
};

TEST(CageStages, RunInTheirOrderAndOpenLaterStagesInTheSameEvent) {
    Scripted script;
    // C stands before A although it waits for A. When A ends in the third event, the pass is
    // already beyond C but not yet at B, which gives "ABD", and C follows in the next event. E
    // stands behind both B and C, so it runs in the very event that ends them.
    CageStages stages({script.stage("C", {"A"}),
                       script.stage("A"),
                       script.stage("B", {"A"}),
                       {.name = "E", .after = {"B", "C"}, .each = [&] { script.calls += 'E'; }},
                       {.name = "D", .each = [&] { script.calls += 'D'; }}});
    EXPECT_EQ(script.event(stages), "AD");
    EXPECT_EQ(script.event(stages), "AD");
    script.ending = {"A"};
    EXPECT_EQ(script.event(stages), "ABD") << "B opens at once, C in the next event";
    EXPECT_EQ(script.event(stages), "CBD");
    script.ending = {"A", "B", "C"};
    EXPECT_EQ(script.event(stages), "CBED") << "E waits for both";
    EXPECT_EQ(script.event(stages), "ED");
    EXPECT_TRUE(stages.done("C"));
    EXPECT_FALSE(stages.done("E")) << "a step for every event is never done";
}

TEST(CageStages, StayDoneAndBringTheirEndOnce) {
    bool taken = false;
    int ends = 0;
    // The exchange answers true once and resets the flag, as a pick-up would. The run after that
    // would get false, so "pickup" can only stay done if the table remembers the end, and a second
    // call of the end would make the count 2.
    CageStages stages(
        {{.name = "pickup", .run = [&] { return std::exchange(taken, false); }, .then = [&] { ++ends; }}});
    stages.run();
    EXPECT_FALSE(stages.done("pickup"));
    taken = true;
    stages.run();
    stages.run();
    EXPECT_TRUE(stages.done("pickup")) << "a pick-up answers true only in its event";
    EXPECT_EQ(ends, 1);
}

TEST(CageStages, TheCurrentPuzzleFollowsTheHintRanksAndNotTheTable) {
    Scripted script;
    bool opened = false;
    // Ranks by row are 1, 0, none and 2. The current puzzle is the lowest rank that is not done:
    // ending "late" keeps it at 0, and ending "first" takes it to 2, because rank 1 is done
    // already. With every rank passed it is 3, the number of ranks.
    std::vector<Stage> table{script.stage("late", {}, 1), script.stage("first", {}, 0), script.stage("aside"),
                             script.stage("last", {}, 2)};
    // Has to be set before the table is moved into the stages. The test is asked when
    // currentPuzzle() is called, so the answer changes below without another run().
    table.back().hintTest = [&] { return opened; };
    CageStages stages(std::move(table));
    stages.run();
    EXPECT_EQ(stages.currentPuzzle(), 0);

    script.ending = {"late", "aside"};
    stages.run();
    EXPECT_EQ(stages.currentPuzzle(), 0) << "done out of turn";
    script.ending.insert("first");
    stages.run();
    EXPECT_EQ(stages.currentPuzzle(), 2);
    opened = true;
    EXPECT_EQ(stages.currentPuzzle(), 3) << "the chain asks its own test, and not the stage's end";
    EXPECT_FALSE(stages.done("last"));
}

TEST(CageStages, TheUsualRowsFollowTheTableUnlessItWritesThemItself) {
    Scripted script;
    const auto usual = [&](std::string_view name) {
        return Stage{.name = name, .each = [&script, name] { script.calls += "usual " + std::string(name) + ", "; }};
    };
    const std::vector<Stage> defaults{usual("x"), usual("y"), usual("z")};
    // The table's own z replaces the usual one, the bare y takes its steps from the usual row but
    // keeps its place after a, and x, which the table does not name, comes last. Stage a writes no
    // comma, hence "ausual y".
    CageStages stages({{.name = "z", .each = [&] { script.calls += "own z, "; }}, script.stage("a"), {.name = "y"}},
                      defaults);
    EXPECT_EQ(script.event(stages), "own z, ausual y, usual x, ") << "a row without steps places the usual one";
}

TEST(CageStages, TheSceneGivesRowsTheirOrderAndRanks) {
    Scripted script;
    const std::vector<SceneStage> scene{{.name = "b", .hint = 1}, {.name = "a", .after = {"b"}, .hint = 0}};
    // The rules give neither order nor ranks here. Row a stands first, so the event in which b
    // ends has already passed it, and a runs in the event after.
    CageStages stages({script.stage("a"), script.stage("b")}, {}, scene);
    EXPECT_EQ(script.event(stages), "b") << "a waits for b, as the scene says";
    script.ending = {"b"};
    EXPECT_EQ(script.event(stages), "b");
    EXPECT_EQ(stages.currentPuzzle(), 0) << "a is the first rank";
    EXPECT_EQ(script.event(stages), "a");

    const auto run = [] { return true; };
    const std::vector<SceneStage> unknown{{.name = "c", .hint = 0}};
    EXPECT_THROW((CageStages{{{.name = "a", .run = run}}, {}, unknown}), std::invalid_argument)
        << "the scene names a stage that the rules lack";
    const std::vector<SceneStage> twice{{.name = "a", .hint = 0}};
    EXPECT_THROW((CageStages{{{.name = "a", .run = run, .hint = 0}}, {}, twice}), std::invalid_argument)
        << "the rules and the scene both rank it";
}

TEST(CageStages, RefuseABrokenTable) {
    const auto run = [] { return true; };
    // Each table has a single fault, so the exception can have no other cause. The bare row is
    // refused because no usual rows are given from which it could take its steps.
    const std::vector<std::pair<std::string_view, std::vector<Stage>>> broken{
        {"a name twice", {{.name = "a", .run = run}, {.name = "a", .run = run}}},
        {"an unknown stage before", {{.name = "a", .after = {"b"}, .run = run}}},
        {"a stage after itself", {{.name = "a", .after = {"a"}, .run = run}}},
        {"stages after each other",
         {{.name = "a", .after = {"c"}, .run = run},
          {.name = "b", .after = {"a"}, .run = run},
          {.name = "c", .after = {"b"}, .run = run}}},
        {"no steps", {{.name = "a"}}},
        {"steps of both kinds", {{.name = "a", .run = run, .each = [] {}}}},
        {"a rank twice", {{.name = "a", .run = run, .hint = 0}, {.name = "b", .run = run, .hint = 0}}},
        {"a rank left out", {{.name = "a", .run = run, .hint = 0}, {.name = "b", .run = run, .hint = 2}}},
    };
    for (const auto& [fault, table] : broken) EXPECT_THROW(CageStages{table}, std::invalid_argument) << fault;

    const CageStages stages({{.name = "a", .run = run}});
    // An unknown name throws instead of answering false, so a misspelt name cannot pass for a
    // stage that is still open.
    EXPECT_THROW(stages.done("b"), std::invalid_argument);
}

using StagesOnTheBench = CageBench;

/// The bench processes a puzzle.
struct Table {
    CageStages stages;
    void process() { stages.run(); }
};

TEST_F(StagesOnTheBench, AZoomAreaTakesTheCameraOfItsNameAndAStageEndBringsEachOfItsEnds) {
    int ends = 0;
    run([&] {
        registerZoomAreas({Bench::nicheZoom});
        EXPECT_EQ(zoomCameraOf(Bench::nicheZoom), Bench::camNiche.get());
        // These three start in the opposite state to the one the end of the stage brings, so the
        // checks after the tap see a change and not the state of the scene.
        setVisible(Bench::nicheZoom, false, false);
        setVisible(Bench::light1, false, false);
        Bench::piece0->usable = false;
        return Table{CageStages({{.name = "button",
                                  .run = [] { return pressed(Bench::button0); },
                                  .unusable = {Bench::button0},
                                  .plays = {Bench::board},
                                  .usable = {Bench::piece0},
                                  .view = {.from = Bench::light0, .to = Bench::nicheZoom},
                                  .later = {.plays = {Bench::lever}, .delay = 2, .back = true},
                                  .hides = {Bench::piece1},
                                  .shows = {Bench::light1},
                                  .then = [&] { ++ends; }}})};
    });
    EXPECT_EQ(log().warningsAndErrors(), 0);
    player->tap("button0");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Bench::button0->usable);
    EXPECT_TRUE(Bench::piece0->usable);
    EXPECT_TRUE(Bench::board->animating);
    EXPECT_EQ(Bench::board->animDelay, 0);
    EXPECT_TRUE(Bench::lever->animating);
    EXPECT_GT(Bench::lever->animDelay, 1);  // Still waiting, a few frames after the end.
    EXPECT_EQ(Bench::lever->animTargetHotspot, 0);
    EXPECT_EQ(Game::getZoomCamera(), Bench::camNiche.get());
    EXPECT_FALSE(Bench::light0->visible);
    EXPECT_TRUE(Bench::nicheZoom->visible);
    EXPECT_FALSE(Bench::piece1->visible);
    EXPECT_TRUE(Bench::light1->visible);
}

TEST_F(StagesOnTheBench, AZoomAreaWithoutACameraOfItsNameIsReported) {
    run([] {
        registerZoomAreas({Bench::piece0, {Bench::window, Bench::camNiche}});
        EXPECT_EQ(zoomCameraOf(Bench::piece0), nullptr);
        EXPECT_EQ(zoomCameraOf(Bench::window), Bench::camNiche.get());
        // A row without steps would be refused, so the idle one gets a step that does nothing.
        return Table{CageStages({{.name = "idle", .each = [] {}}})};
    });
    EXPECT_TRUE(log().contains("The zoom area board/piece0 has no camera named after it"));
}

}  // namespace
}  // namespace hx
