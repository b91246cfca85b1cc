/*
 * Merges a cage's table of stages with its default rows and the scene's descriptions, checks the
 * result, and then runs it event by event. The constructor resolves names to row indices once, so
 * an inconsistent table throws before the first event. After that `run` walks the rows in order; a
 * row that ends is marked done and brings its effects, and that mark is what makes the rows
 * waiting for it live. The hint chain reads the same marks, or a row's own test in their place.
 */
#include "levels/cage/frame/CageStages.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/Game.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {
namespace {

/// Gives the row what the scene says of it.
void describe(std::vector<Stage>& stages, const SceneStage& scene) {
    const auto named = std::ranges::find(stages, scene.name, &Stage::name);
    if (named == stages.end())
        throw std::invalid_argument(fmt::format("The scene describes a stage {} that the rules lack", scene.name));
    Stage& stage = *named;
    // `run`, `each`, `then` and `hintTest` are not compared, since nothing below copies them from
    // the scene: a row may have its steps from the rules and its order and ends from here. A
    // second description of the same row is refused as well, once the first has filled in one of
    // these fields.
    if (!stage.after.empty() || !stage.unusable.empty() || !stage.plays.empty() || !stage.usable.empty() ||
        stage.camera || stage.view.from || stage.view.to || !stage.later.plays.empty() || !stage.hides.empty() ||
        !stage.shows.empty() || stage.hint >= 0)
        throw std::invalid_argument(
            fmt::format("The stage {} is described both by the scene and by the rules", scene.name));
    stage.after = scene.after;
    stage.unusable = scene.unusable;
    stage.plays = scene.plays;
    stage.usable = scene.usable;
    stage.camera = scene.camera;
    stage.view = {.from = scene.viewFrom, .to = scene.viewTo};
    stage.later = scene.later;
    stage.hides = scene.hides;
    stage.shows = scene.shows;
    stage.hint = scene.hint;
}

}  // namespace

CageStages::CageStages(std::vector<Stage> stages, std::vector<Stage> defaults, std::span<const SceneStage> scene) {
    for (Stage& fallback : defaults) {
        const auto named = std::ranges::find(stages, fallback.name, &Stage::name);
        if (named == stages.end()) {
            stages.push_back(std::move(fallback));
        } else if (!named->run && !named->each) {
            // Just the steps are taken over; whatever else the default row holds is dropped in
            // favour of the table's row.
            named->run = std::move(fallback.run);
            named->each = std::move(fallback.each);
        }
    }
    // Comes after the defaults are merged in, so that the scene can describe a default row too.
    for (const SceneStage& described : scene) describe(stages, described);
    for (Stage& stage : stages) {
        if (rowOf(stage.name) >= 0) throw std::invalid_argument(fmt::format("The stage {} comes twice", stage.name));
        // The two sides are equal when both functions are empty or both are set, so exactly one of
        // them must be given.
        if (!stage.run == !stage.each)
            throw std::invalid_argument(
                fmt::format("The stage {} needs either steps to run or a step for each event", stage.name));
        rows.push_back({.stage = std::move(stage)});
    }
    // Needs a second pass, because a stage may wait for one that stands further down the table.
    for (Row& row : rows) {
        for (const std::string_view before : row.stage.after) {
            const int index = rowOf(before);
            if (index < 0)
                throw std::invalid_argument(
                    fmt::format("{} comes after {}, which is no stage", row.stage.name, before));
            row.after.push_back(index);
        }
    }
    for (int index = 0; index < std::ssize(rows); ++index) {
        if (waitsFor(index, index))
            throw std::invalid_argument(fmt::format("The stage {} waits for itself", rows[index].stage.name));
    }

    for (int index = 0; index < std::ssize(rows); ++index) {
        const int rank = rows[index].stage.hint;
        if (rank < 0) continue;
        // Ranks may turn up in any order, and -1 marks those not taken yet. Hints 2 and 0 give
        // {-1, -1, a} and then {b, -1, a}; the -1 left at rank 1 is refused below.
        if (rank >= std::ssize(chain)) chain.resize(rank + 1, -1);
        if (chain[rank] >= 0) throw std::invalid_argument(fmt::format("Two stages have the hint {}", rank));
        chain[rank] = index;
    }
    if (std::ranges::count(chain, -1)) throw std::invalid_argument("The hints leave out a rank");
}

void CageStages::run() {
    for (Row& row : rows) {
        // Asked anew for each row during the pass, so that an end earlier in the table counts at
        // once. A stage that waits for one with `each` stays closed, since that one is not marked
        // done.
        if (row.done || !isLive(row)) continue;
        if (row.stage.each) {
            row.stage.each();
        } else if (row.stage.run()) {
            // Set before the effects, so that a `then` that asks about this stage finds it done.
            row.done = true;
            bringEnd(row.stage);
        }
    }
}

bool CageStages::done(std::string_view name) const {
    const int index = rowOf(name);
    if (index < 0) throw std::invalid_argument(fmt::format("There is no stage {}", name));
    return rows[index].done;
}

int CageStages::currentPuzzle() const {
    const auto passes = [this](int index) {
        const Row& row = rows[index];
        return row.stage.hintTest ? row.stage.hintTest() : row.done;
    };
    return static_cast<int>(std::ranges::find_if_not(chain, passes) - chain.begin());
}

int CageStages::rowOf(std::string_view name) const {
    const auto row = std::ranges::find(rows, name, [](const Row& each) { return each.stage.name; });
    return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

bool CageStages::waitsFor(int index, int other, int depth) const {
    // Ends the search in a circle that does not contain `other`: if A waits for B, and B and C
    // wait for each other, looking for A would go round B and C forever. Among three rows a circle
    // through A has at most three steps, so it is found before the depth passes 3.
    if (depth > std::ssize(rows)) return false;
    return std::ranges::any_of(rows[index].after,
                               [&](int before) { return before == other || waitsFor(before, other, depth + 1); });
}

bool CageStages::isLive(const Row& row) const {
    return std::ranges::all_of(row.after, [this](int index) { return rows[index].done; });
}

void CageStages::bringEnd(const Stage& stage) {
    // The order decides for a part in two lists: one in both `unusable` and `usable` ends up
    // usable, and one in both `hides` and `shows` ends up visible.
    setUsable(stage.unusable, false);
    playAll(stage.plays);
    setUsable(stage.usable, true);
    if (stage.camera) Game::switchZoomCamera(stage.camera);
    if (stage.view.to) changeView(stage.view);
    const LaterPlays& later = stage.later;
    if (!later.plays.empty()) playAll(later.plays, {.delay = later.delay, .target = later.back ? 0 : -1});
    for (Element* part : stage.hides) LevelBase::setVisible(part, false);
    for (Element* part : stage.shows) LevelBase::setVisible(part, true, false);
    if (stage.then) stage.then();
}

void changeView(const ViewChange& view) {
    // `view.to` must be set. The areas are swapped below even when no camera is found, so that the
    // close-up still changes without the flight.
    if (Element* camera = zoomCameraOf(view.to)) {
        Game::switchZoomCamera(camera);
    } else {
        Log::error("{} is no registered zoom area", view.to->name);
    }
    LevelBase::setVisible(view.from, false);
    LevelBase::setVisible(view.to, true);
}

}  // namespace hx
