#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/LevelBase.h"
#include "framework/SceneStage.h"

namespace hx {

/// A zoom area that takes over from another: the close-up flies to the camera of `to`, `from` is hidden and `to` shown.
struct ViewChange {
    Ref<Element> from;
    Ref<Element> to;
};

/// One row of a cage's table: what the player does at one place, and what its end opens.
struct Stage {
    std::string_view name;
    /// The stages that must be done before this one runs. Without any, it runs from the start.
    std::vector<std::string_view> after = {};
    /// Its steps for one event, run while it is live; true when it is done, after which it runs no more.
    std::function<bool()> run = {};
    /// Instead of `run`: a step for every event once the stage is live. Such a stage is never done.
    std::function<void()> each = {};

    // What its end brings, in the event in which it is done, in this order.
    ElementList unusable = {};
    ElementList plays = {};
    ElementList usable = {};
    Ref<Element> camera = {};  ///< The close-up it flies to.
    ViewChange view = {};
    LaterPlays later = {};
    ElementList hides = {};
    ElementList shows = {};  ///< Silently.
    std::function<void()> then = {};

    /// Its rank in the chain of the current puzzle, which is the first rank not done; -1 leaves it out of the chain.
    int hint = -1;
    /// What the chain asks of it, where that is not its end.
    std::function<bool()> hintTest = {};
};

/// The stages of a cage in the order in which they run within an event. A stage that ends in an event opens the
/// stages after it in the table in that same event, and those before it in the next.
class CageStages {
public:
    /// Refuses a name that is given twice, an `after` that names no stage, a stage that waits for itself, and hints
    /// whose ranks leave a gap. `defaults` are rows that every table has: a row of the table with the same name stands
    /// in for one, and takes its steps where it has none of its own; the others follow the table. `scene` gives rows
    /// their `after`, their ends and their ranks; it refuses a name that no row has, and a row that has them already.
    explicit CageStages(std::vector<Stage> stages, std::vector<Stage> defaults = {},
                        std::span<const SceneStage> scene = {});

    /// One event.
    void run();
    /// Refuses an unknown name.
    bool done(std::string_view name) const;
    /// The rank of the first stage of the chain that is not done, or the chain's length.
    int currentPuzzle() const;
    int chainLength() const { return static_cast<int>(chain.size()); }

private:
    struct Row {
        Stage stage;
        std::vector<int> after;
        bool done = false;
    };

    int rowOf(std::string_view name) const;
    /// Whether the stage at `index` waits, through the stages that it waits for, for the stage at `other`.
    bool waitsFor(int index, int other, int depth = 0) const;
    bool isLive(const Row& row) const;
    static void bringEnd(const Stage& stage);

    std::vector<Row> rows;
    std::vector<int> chain;  ///< Rows by rank.
};

/// Shows the zoom area `to` in place of `from`, and flies to its camera.
void changeView(const ViewChange& view);

}  // namespace hx
