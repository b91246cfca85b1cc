#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "framework/LevelBase.h"
#include "levels/box/frame/PuzzleState.h"

namespace hx {

/// The ways in which a box may differ from the usual one.
struct BoxOptions {
    /// A crank that is let go runs to its nearer end.
    bool crankSnaps = true;
    bool frameLightsGlow = true;
    /// A jigsaw plate that was taken in an earlier play stays away.
    bool remembersPlate = true;
    /// Once every puzzle is solved and its shard home, the crank springs out. A test bed keeps it in.
    bool crankComesOut = true;
    /// The crank waits until every shard has come home. Without, it comes out as soon as every puzzle is solved.
    bool crankWaitsForShards = true;
};

/// What every box has around its puzzles: sides and cameras, progress lights, gem locks and shards, the jigsaw plate
/// and the crank. A box without a crank opens itself, and calls the steps of `process` that it needs.
struct BoxShell : private LevelBase {
    static constexpr size_t maxPuzzles = 4;

    /// Takes the parts from a binding class whose `initLevel` has run.
    template <class Binding>
    static BoxShell of() {
        BoxShell shell;
        shell.sides = {Binding::ASide, Binding::BSide, Binding::CSide, Binding::DSide};
        shell.cameras = {Binding::camASide, Binding::camBSide, Binding::camCSide, Binding::camCSide};
        // A box with three sides to see stands camera C in for D.
        if constexpr (requires { Binding::camDSide; }) shell.cameras[3] = Binding::camDSide;
        shell.overview = Binding::camOverview;
        shell.box = Binding::Box;
        shell.lid = Binding::top;
        shell.tableTop = Binding::TableTop;
        if constexpr (requires { Binding::HandleCtrl; }) {
            shell.crank = Binding::HandleCtrl;
            shell.crankFill = Binding::HandleFill0R;
            shell.crankParts = Binding::handleList;
        }
        shell.lights = Binding::FrameLightList;
        // A box without gem locks shows its puzzles' progress on its lights alone.
        if constexpr (requires { Binding::GemShardList; }) {
            shell.shivs = Binding::GemLockShivList;
            shell.shards = Binding::GemShardList;
        }
        if constexpr (requires { Binding::ItemPlatePickup; }) shell.plate = Binding::ItemPlatePickup;
        if constexpr (requires { Binding::SecretGlass; }) shell.glass = Binding::SecretGlass;
        return shell;
    }

    /// Whether the plate piece of the campaign position was found in an earlier play; never outside the campaign.
    static bool plateWasTaken();

    /// The set-up before the level's own, and after it.
    void beginSetUp(const BoxOptions& options) const;
    void endSetUp(const BoxOptions& options) const;

    /// All of the steps below, in their order, once the puzzles have been judged.
    void process(std::span<PuzzleState> puzzles, const BoxOptions& options = {}) const;
    void processPlate() const;
    /// Opens the glass once the puzzle behind it is solved, and then lets the plate out.
    void processGlass(const PuzzleState& behindGlass) const;
    /// Fills the lights and opens the locks. A puzzle whose lock has begun to open is turned into a solved one.
    void processGems(std::span<PuzzleState> puzzles) const;
    void processCrank(std::span<const PuzzleState> puzzles, const BoxOptions& options = {}) const;
    void runBoxRules(std::span<const PuzzleState> puzzles) const;
    /// Opens the puzzle's lock and lets its shard go after that delay, with its sound and sparks.
    void releaseShard(size_t puzzle, float shardDelay = 1) const;

    /// Sides A, B, C and D.
    std::array<Ref<Element>, 4> sides, cameras;
    Ref<Element> overview, box, lid, tableTop, crank, crankFill;
    /// Null in a box that hides no jigsaw piece.
    Ref<Element> plate;
    /// Null in a box without one. In a box with a secret glass the last puzzle has no light, locks or shard of its own:
    /// solving it opens the glass, which the box rules count as that puzzle finished, and the jigsaw plate that lies
    /// behind the glass comes out by itself. The crank waits only for the puzzles with shards.
    Ref<Element> glass;
    /// Shivs and shards are empty in a box without gem locks.
    ElementList crankParts, lights, shivs, shards;

    /// Logs, once for each light, a light drawn with a bulb for each step of a puzzle that has another count of steps.
    void checkSteps(size_t puzzle, int total) const;

private:
    /// The puzzles that have a light, locks and a shard.
    size_t tracked(size_t puzzles) const { return glass ? std::min(puzzles, lights.size()) : puzzles; }

    mutable std::array<bool, maxPuzzles> miscounted{};
};

}  // namespace hx
