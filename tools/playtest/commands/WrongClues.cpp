#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include "engine/core/Files.h"
#include "framework/LevelBase.h"
#include "playtest/Command.h"
#include "playtest/Duo.h"
#include "playtest/Solutions.h"
#include "playtest/WrongClues.h"

// Each puzzle whose solution reads a drawn clue is played again with one of those clues drawn wrong, as a careless
// author would draw it: the solve must then fail. A puzzle that is won by trying, or by a walkthrough, reads none.
// A two-player box is played by two games together, as `playtest duo` plays it, and the clue is drawn wrong on
// whichever of them shows it: the box must then be lost, by either player's failure or by the time running out.

namespace hx {
namespace {

/// How many of a puzzle's clues are drawn wrong in turn, each alone, until one makes its solve fail.
constexpr size_t triesPerPuzzle = 3;
/// While every clue tried leaves the moves as they were, it went by none of them: more are tried, up to this many.
constexpr size_t triesWhileSame = 24;

/// A puzzle to break: the clues that its solution reads, in the order in which they are drawn wrong.
struct Break {
    std::string scene;
    int puzzle;
    std::vector<wrongClues::Read> clues;
    /// What each of them says as drawn.
    std::vector<std::string> drawnAs;
    /// What the solve does with every clue as drawn; nothing for a two-player box, whose two games keep no time
    /// with each other from one play to the next.
    const std::string* moves = nullptr;
    /// For a two-player box, who read each clue, and how long the two took to win it with every clue as drawn.
    std::vector<std::string> readers;
    float seconds = 0;
};

/// The two games of a box played with a clue drawn wrong are stopped after this many times as long as they took to
/// win it with every clue as drawn, and half a minute more.
constexpr float pairDeadline = 1.5f;

/// The clues that the scene's solution reads, puzzle by puzzle, and the moves that it makes; nothing when the honest
/// solve itself fails.
std::optional<std::map<int, std::vector<wrongClues::Read>>> cluesRead(const CommandOptions& options,
                                                                      const std::string& scene, std::string& moves) {
    Playthrough game(options.setup(scene));
    Player player(game);
    wrongClues::note(true);
    try {
        Solutions::play(scene, player);
    } catch (const PlayFailure& failure) {
        wrongClues::note(false);
        fmt::print("{} cannot be broken: its solve fails as drawn: {}\n", scene, failure.what());
        return std::nullopt;
    }
    moves = game.trace().toText();
    std::map<int, std::vector<wrongClues::Read>> byPuzzle;
    for (const wrongClues::Read& read : wrongClues::noted()) byPuzzle[read.puzzle].push_back(read);
    wrongClues::note(false);
    return byPuzzle;
}

/// The failure of the solve with the clue drawn wrong, or nothing when it still wins; `moves` becomes what it did.
std::optional<std::string> solveWrong(const CommandOptions& options, const std::string& scene,
                                      const wrongClues::Read& clue, std::string& moves) {
    Playthrough game(options.setup(scene));
    Player player(game);
    wrongClues::drawWrong(clue);
    std::optional<std::string> failure;
    try {
        Solutions::play(scene, player);
    } catch (const std::exception& error) {
        // Whatever stops the solution, as a wrong index into what it read, is a failure too.
        failure = error.what();
    }
    wrongClues::drawWrong(std::nullopt);
    moves = game.trace().toText();
    return failure;
}

/// The clues that the solutions of both seats read as the two games win the box, puzzle by puzzle, with who read
/// each; nothing when the two do not win it with every clue as drawn.
std::optional<std::map<int, std::vector<wrongClues::Read>>> cluesReadTogether(
    const CommandOptions& options, const std::string& scene, std::map<std::string, std::string>& readers,
    float& seconds) {
    const duo::Played played = duo::playTogether(options, scene, {.noteClues = true});
    if (!played.failure.empty() || played.warnings != 0) {
        fmt::print("{} cannot be broken: the two do not win it as drawn: {}\n", scene,
                   played.failure.empty() ? fmt::format("{} warnings", played.warnings) : played.failure);
        return std::nullopt;
    }
    seconds = played.seconds;
    std::map<int, std::vector<wrongClues::Read>> byPuzzle;
    std::map<std::string, std::map<int, int>> countBySeat;
    for (const auto& [seat, read] : played.reads) {
        ++countBySeat[seat][read.puzzle];
        std::string& who = readers[fmt::format("{} {} {}", read.puzzle, read.path, read.index)];
        if (who.empty()) {
            byPuzzle[read.puzzle].push_back(read);
            who = "the " + seat;
        } else if (who != "the " + seat) {
            who = "both";
        }
    }
    for (const char* seat : {"leader", "partner"}) {
        std::vector<std::string> counts;
        for (const auto& [puzzle, count] : countBySeat[seat])
            counts.push_back(fmt::format("{} in puzzle {}", count, puzzle));
        fmt::print("{}: the {} reads {}\n", scene, seat,
                   counts.empty() ? std::string("no drawn clue") : fmt::format("{}", fmt::join(counts, ", ")));
    }
    return byPuzzle;
}

/// Whether the two games still win the box with the clue drawn wrong: the failure when they do not.
std::optional<std::string> playWrongTogether(const CommandOptions& options, const Break& broken,
                                             const wrongClues::Read& clue) {
    wrongClues::drawWrong(clue);
    const duo::Played played =
        duo::playTogether(options, broken.scene, {.deadline = broken.seconds * pairDeadline + 30});
    wrongClues::drawWrong(std::nullopt);
    if (played.failure.empty()) return std::nullopt;
    return fmt::format("{} s: {}", roundToInt(played.seconds), played.failure);
}

bool breakClues(const CommandOptions& options) {
    std::mt19937_64 random(options.seed);
    std::vector<Break> breaks;
    int unbroken = 0, placed = 0;
    std::map<std::string, std::string> honestMoves;
    std::map<std::string, std::map<std::string, std::string>> readersOf;
    std::map<std::string, float> honestSeconds;
    // Under --all, the one-player scenes: a two-player box is played by two games in real time, and is named.
    std::vector<std::string> alone = Solutions::scenes();
    std::erase_if(alone, [](const std::string& scene) { return Solutions::isDuo(scene); });
    for (const std::string& scene : options.scenesOr(alone)) {
        const bool together = Solutions::isDuo(scene);
        std::string& moves = honestMoves[scene];
        const auto byPuzzle = together ? cluesReadTogether(options, scene, readersOf[scene], honestSeconds[scene])
                                       : cluesRead(options, scene, moves);
        if (!byPuzzle) {
            ++unbroken;
            continue;
        }
        const std::string file = fmt::format("clues/{}.clues", scene);
        const DrawnClues drawn = DrawnClues::read(asText(Assets::read(file)));
        // A kind whose marks all say the same, as every star of a maze, tells only by where its marks stand; a kind
        // that the scene draws once, as the one stop of a dial, tells by what it says.
        std::map<std::string, std::set<std::string>> valuesOfKind;
        std::map<std::string, int> marksOfKind;
        for (const DrawnClues::Object& object : drawn.objects) {
            for (const DrawnClues::Clue& clue : object.clues) {
                valuesOfKind[clue.kind].insert(clue.value);
                ++marksOfKind[clue.kind];
            }
        }
        for (auto [puzzle, reads] : *byPuzzle) {
            std::erase_if(reads, [&](const auto& read) {
                return marksOfKind[read.kind] > 1 && valuesOfKind[read.kind].size() < 2;
            });
            if (reads.empty()) {
                ++placed;
                fmt::print("{} puzzle {}: reads its marks only by where they stand\n", scene, puzzle);
                continue;
            }
            // A mark that the scene names for what it says is an answer; a character may only adorn, and is drawn
            // wrong only after the answers, where they are fewer than the tries.
            std::vector<wrongClues::Read> adornments;
            if (std::ranges::any_of(reads, [](const auto& read) { return read.kind != "symbol"; })) {
                std::ranges::copy_if(reads, std::back_inserter(adornments),
                                     [](const auto& read) { return read.kind == "symbol"; });
                std::erase_if(reads, [](const auto& read) { return read.kind == "symbol"; });
            }
            // Each puzzle draws its own lot, so that another scene's change moves none of it.
            std::mt19937_64 lot(options.seed ^ std::hash<std::string>()(fmt::format("{} {}", scene, puzzle)));
            std::ranges::shuffle(reads, lot);
            if (reads.size() < triesPerPuzzle && !adornments.empty()) {
                std::ranges::shuffle(adornments, lot);
                reads.insert(reads.end(), adornments.begin(), adornments.end());
            }
            if (reads.size() > triesWhileSame) reads.resize(triesWhileSame);
            std::vector<std::string> drawnAs;
            for (wrongClues::Read& read : reads) {
                drawnAs.push_back(read.value);
                read.value = wrongClues::changed(read, drawn);
            }
            std::vector<std::string> readers;
            for (const wrongClues::Read& read : reads)
                readers.push_back(
                    together ? readersOf[scene][fmt::format("{} {} {}", read.puzzle, read.path, read.index)] : "");
            breaks.push_back({scene, puzzle, std::move(reads), std::move(drawnAs), together ? nullptr : &moves,
                              std::move(readers), honestSeconds[scene]});
        }
    }
    if (options.sample > 0 && std::ssize(breaks) > options.sample) {
        std::ranges::shuffle(breaks, random);
        breaks.resize(static_cast<size_t>(options.sample));
        std::ranges::stable_sort(breaks, {}, [](const Break& each) { return each.scene.size(); });
    }
    int firstFailed = 0, solves = 0;
    std::vector<std::string> survivors;
    for (const Break& broken : breaks) {
        std::string tried;
        bool failed = false, moved = false;
        for (size_t k = 0; k < broken.clues.size() && !failed && (k < triesPerPuzzle || !moved); ++k) {
            const wrongClues::Read& clue = broken.clues[k];
            ++solves;
            std::string moves;
            const auto failure = broken.moves ? solveWrong(options, broken.scene, clue, moves)
                                              : playWrongTogether(options, broken, clue);
            // Read by whom, on a two-player box.
            const std::string by = broken.readers[k].empty() ? "" : fmt::format(" (read by {})", broken.readers[k]);
            if (failure) {
                failed = true;
                firstFailed += k == 0 ? 1 : 0;
                fmt::print("{} puzzle {}: {} {} drawn as {} on {}{}: fails{}: {}\n", broken.scene, broken.puzzle,
                           clue.kind, broken.drawnAs[k], clue.value, clue.path, by,
                           k == 0 ? "" : fmt::format(" (clue {}, after{})", k + 1, tried), *failure);
            } else {
                // Where the moves are the same, the solution looked at the clue but went by something else. The
                // moves of two games are not compared: they keep no time with each other from one play to the next.
                const bool same = broken.moves && moves == *broken.moves;
                moved = moved || !same;
                tried += fmt::format(" {} {} as {} on {}{} ({});", clue.kind, broken.drawnAs[k], clue.value, clue.path,
                                     by, broken.moves ? (same ? "the same moves" : "other moves") : "won together");
            }
        }
        if (!failed) {
            survivors.push_back(fmt::format("{} puzzle {}", broken.scene, broken.puzzle));
            fmt::print("{} puzzle {}: STILL WON with each of{}\n", broken.scene, broken.puzzle, tried);
        }
    }
    fmt::print(
        "wrong-clues puzzles={} solves={} failed_at_first={} failed={} still_won={} read_by_place={} "
        "unsolved_scenes={}\n",
        breaks.size(), solves, firstFailed, breaks.size() - survivors.size(), survivors.size(), placed, unbroken);
    return survivors.empty() && unbroken == 0;
}

using enum CommandOptions::Flag;
const Command wrongCluesCommand("wrong-clues",
                                "Break one drawn clue of each puzzle that reads one, and fail unless its solve fails; "
                                "--all takes the one-player scenes, and a two-player box named is played by two games",
                                Scenes | Seed | Sample, breakClues);

}  // namespace
}  // namespace hx
