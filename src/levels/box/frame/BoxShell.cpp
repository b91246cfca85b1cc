/*
 * Runs what surrounds a box's puzzles, from the states that the puzzles report in each event.
 * `beginSetUp` and `endSetUp` bracket the level's own set-up, and `process` then takes its steps
 * in a fixed order over one shared span of states. That order matters, because `processGems`
 * rewrites the state of a puzzle whose lock has opened, and the crank and the box rules read the
 * result. Apart from the `miscounted` flags, how far each step has come is read back from the
 * positions of the elements.
 */
#include "levels/box/frame/BoxShell.h"

#include <utility>

#include "boxgame/HexcrateUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"

namespace hx {
namespace {

// The shivs lie in one flat list, so puzzle 2 owns entries 8 to 11.
constexpr size_t shivsPerLock = 4;

int platePiece() {
    return 2 * Game::currentSelectedLevel;
}

}  // namespace

bool BoxShell::plateWasTaken() {
    const int piece = platePiece();
    // The range is tested before the save is indexed: a level of -1 would give piece -2.
    return piece >= 0 && piece < PlayerSave::JIGSAW_COUNT && PlayerSave::current->jigsawCollected[piece] == 1;
}

void BoxShell::beginSetUp(const BoxOptions& options) const {
    for (size_t side = 0; side < sides.size(); ++side) registerZoomArea(sides[side], cameras[side]);
    registerZoomArea(nullptr, overview);
    if (options.crankSnaps) setHotspots(crank, 2, {.snapSpeed = 1});
    if (options.frameLightsGlow) {
        for (Element* light : lights) light->animateMaterialTo = 1;
    }
}

void BoxShell::endSetUp(const BoxOptions& options) const {
    // A plate at its end is hidden by `processPlate`, which then takes no press on it either.
    if (plate && options.remembersPlate && plateWasTaken()) setToHotspot(plate, 1);
    HexcrateUtils::Init({cameras[0], cameras[1], cameras[2], cameras[3]}, box, tableTop);
}

void BoxShell::process(std::span<PuzzleState> puzzles, const BoxOptions& options) const {
    if (glass) {
        processGlass(puzzles.back());
    } else {
        processPlate();
    }
    // This is a view of the same states, not a copy, so what `processGems` changes also reaches
    // `runBoxRules`. With a glass, four puzzles and three lights, it leaves out the fourth.
    const auto withShards = puzzles.first(tracked(puzzles.size()));
    processGems(withShards);
    processCrank(withShards, options);
    runBoxRules(puzzles);
}

void BoxShell::processPlate() const {
    if (!plate) return;
    plate->visible = !isAtEnd(plate);
    if (!pressed(plate) || !isAtStart(plate)) return;
    play(plate, {.speed = 5});
    HexcrateUtils::OnJigsawPickup(platePiece(), true);
}

void BoxShell::processGlass(const PuzzleState& behindGlass) const {
    // A shard without a light of its own never shows.
    for (Element* shard : std::span(shards).subspan(std::min(shards.size(), lights.size()))) shard->visible = false;
    if (behindGlass.solved && isAtStart(glass)) play(glass, {.speed = 2});
    if (!plate) return;
    // The piece is only shown: a box that no pack lists has no place for it in the save.
    const bool open = isAtEnd(glass);
    plate->usable = open;
    plate->visible = !isAtEnd(plate);
    if (open && isAtStart(plate)) play(plate, {.speed = 5});
}

void BoxShell::processGems(std::span<PuzzleState> puzzles) const {
    // The lights move by the frame's time, so further events in a frame must not move them again.
    if (currentEventType != InteractionEvent::Update) return;
    for (size_t k = 0; k < puzzles.size(); ++k) {
        PuzzleState& puzzle = puzzles[k];
        checkSteps(k, puzzle.total);
        const bool lockShut = shivs.empty() || isAtStart(shivs[k * shivsPerLock]);
        // An opened lock keeps its puzzle solved even if the parts are moved again: 2 of 5 becomes
        // 5 of 5, and `solved` follows from the equal counts.
        if (!lockShut) puzzle = {puzzle.total, puzzle.total};
        const float share = static_cast<float>(puzzle.progress) / static_cast<float>(puzzle.total);
        lights[k]->current = moveTowards(lights[k]->current, share, HexcrateUtils::frameLightSpeed * Time::deltaTime);
        // The shivs leave their start here, and `lockShut` then keeps the shard from being
        // released twice.
        if (puzzle.solved && lockShut && !shards.empty()) releaseShard(k);
    }
}

void BoxShell::checkSteps(size_t puzzle, int total) const {
    // Two hotspots are any element's own; more are the steps that the scene drew bulbs for.
    const size_t drawn = lights[puzzle]->hotspots.size() - 1;
    // A light with five hotspots has four bulbs, which fits only a puzzle of four steps.
    if (drawn < 2 || std::cmp_equal(drawn, total) || miscounted[puzzle]) return;
    miscounted[puzzle] = true;
    Log::error("The lock of puzzle {} has a bulb for each of {} steps, but the puzzle has {}", puzzle, drawn, total);
}

void BoxShell::releaseShard(size_t puzzle, float shardDelay) const {
    for (Element* shiv : std::span(shivs).subspan(puzzle * shivsPerLock, shivsPerLock)) play(shiv, {.speed = 3});
    Element* shard = shards[puzzle];
    play(shard, {.delay = shardDelay});
    HexcrateUtils::PlayGemShardAudio(shard);
    Game::spawnGemParticles(shard->gameObject);
}

void BoxShell::processCrank(std::span<const PuzzleState> puzzles, const BoxOptions& options) const {
    const auto ownShards = std::span(shards).first(std::min(shards.size(), puzzles.size()));
    const bool shardsHome =
        std::ranges::all_of(puzzles, &PuzzleState::solved) &&
        (!options.crankWaitsForShards || std::ranges::all_of(ownShards, [](Element* shard) { return isAtEnd(shard); }));
    // The first part stands for the whole crank, so `crankParts` must not be empty.
    if (options.crankComesOut && shardsHome && isAtStart(crankParts.front())) {
        for (Element* part : crankParts) play(part, {.speed = 2});
    }
    if (isAtEnd(crankParts.front())) HexcrateUtils::HandleUpdate(crank, crankFill, overview, lid, cameras[1]);
}

void BoxShell::runBoxRules(std::span<const PuzzleState> puzzles) const {
    std::array<int, maxPuzzles> percentages{}, totals{};
    for (size_t k = 0; k < puzzles.size(); ++k) {
        // Whole-number division rounds down, so 2 of 3 gives 66, and 100 is reached only with the
        // last step.
        percentages[k] = puzzles[k].progress * 100 / puzzles[k].total;
        totals[k] = puzzles[k].total;
    }
    // Behind a secret glass the last puzzle has no step count: the box rules count the glass instead.
    HexcrateUtils::Update(overview, box, lid, std::span(percentages).first(puzzles.size()),
                          std::span(totals).first(tracked(puzzles.size())));
}

}  // namespace hx
