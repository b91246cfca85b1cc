/*
 * Plays scenes to their end by their stored solutions, or plays a recorded trace again. For each
 * scene, solve builds a Playthrough, lets a Player go through the solution and can write down the
 * trace; replay sets up a game from such a trace and feeds it back. Both finish in conclude, where
 * an empty failure text means success.
 */
#include "engine/core/Files.h"
#include "framework/LevelBase.h"
#include "playtest/Album.h"
#include "playtest/Command.h"
#include "playtest/SilentPartner.h"
#include "playtest/Solutions.h"
#include "playtest/Table.h"

namespace hx {
namespace {

/// Prints the scene's line, and what the game complained of.
bool conclude(const Playthrough& game, std::string_view failure) {
    for (const auto& entry : game.log.entries) {
        if (entry.level != LogLevel::Message) fmt::print(stderr, "{}: {}\n", game.trace().setup.scene, entry.text);
    }
    fmt::print("{}\n", game.report(failure));
    return failure.empty();
}

bool solveScene(const std::string& scene, const CommandOptions& options) {
    // A two-player box is played alone on the table. Alone, a device never gets past the placement, which only the
    // session's leader makes: one player plays with a partner who joins and never plays.
    const bool duo = Solutions::isDuo(scene);
    GameSetup setup = options.setup(scene);
    // A two-player box turns the table on even when the option is off; for other scenes the option
    // stands.
    setup.table |= duo;
    Playthrough game(setup, {}, [&setup, duo] {
        if (!setup.table) return;
        switchTableOn();
        if (duo) SilentPartner::install();
    });
    Player player(game);
    player.hesitation = options.late;
    player.reaction = options.reaction;
    Album album(options.shots, scene);
    album.follow(player);
    std::string failure;
    try {
        Solutions::play(scene, player);
    } catch (const PlayFailure& error) {
        failure = error.what();
        album.take("failure");
    }
    // Written after a failed play too, so that a failure can be replayed.
    if (!options.trace.empty()) writeFileIfChanged(options.trace, asBytes(game.trace().toText()));
    return conclude(game, failure);
}

bool solve(const CommandOptions& options) {
    const auto scenes = options.scenesOr(Solutions::scenes());
    // Every scene would write to the same file.
    if (!options.trace.empty() && scenes.size() != 1) throw std::invalid_argument("--trace takes one scene");
    bool allSolved = true;
    // The &= does not short-circuit, so the scenes after a failed one are still played.
    for (const std::string& scene : scenes) allSolved &= solveScene(scene, options);
    return allSolved;
}

bool replay(const CommandOptions& options) {
    const auto text = readFile(options.file, Assets::LARGEST);
    if (!text) throw std::invalid_argument(fmt::format("cannot read {}", options.file.string()));
    const Trace trace = Trace::fromText(std::string(asText(*text)));
    Playthrough game(trace.setup, {}, [&trace] {
        if (trace.setup.table) switchTableOn();
    });
    game.replay(trace);
    // No solution runs here that could throw on a loss, so the end state is asked whether the
    // scene was won.
    return conclude(game, Solutions::unwon(trace.setup.scene, "trace"));
}

bool list(const CommandOptions&) {
    for (const std::string& scene : Solutions::scenes()) fmt::print("{}\n", scene);
    return true;
}

using enum CommandOptions::Flag;
const Command listCommand("list", "List the scenes that have a solution", 0, list);
const Command solveCommand("solve", "Play scenes to their end",
                           Scenes | Seed | Size | Late | Reaction | TraceFile | Shots | Table, solve);
const Command replayCommand("replay", "Feed the game the raw input of a trace", File, replay);

}  // namespace
}  // namespace hx
