/*
 * Plays the campaign in a data folder of its own, then loads the save anew and counts what it
 * holds. A PlayFailure is kept as text, so that the summary is still printed and the folder
 * removed.
 */
#include "playtest/Campaign.h"

#include <unistd.h>

#include "framework/PlayerSave.h"
#include "playtest/Command.h"

namespace hx {
namespace {

bool campaign(const CommandOptions& options) {
    const auto dataFolder = std::filesystem::temp_directory_path() / fmt::format("hexcrate-campaign-{}", getpid());
    // False means that the folder exists already: playing on would start from its contents, and
    // remove them at the end.
    if (!std::filesystem::create_directory(dataFolder))
        throw std::invalid_argument(fmt::format("{} is in the way", dataFolder.string()));
    Playthrough game(options.setup("Loading"), dataFolder);
    Album album(options.shots, "campaign");
    std::string failure;
    try {
        Campaign(game, album).play();
    } catch (const PlayFailure& error) {
        failure = fmt::format(" failed: {}", error.what());
        album.take("failure");
    }

    // What counts is what the next start of the game would find.
    PlayerSave::forget();
    // Must come before the folder is removed, as the save is read from there.
    PlayerSave::init();
    std::filesystem::remove_all(dataFolder);
    const PlayerSave& save = *PlayerSave::current;
    for (const auto& entry : game.log.entries) {
        if (entry.level != LogLevel::Message) fmt::print(stderr, "campaign: {}\n", entry.text);
    }
    // The campaign's boxes and the secret one.
    const auto levels = std::ranges::count(save.levelsFinished, 1) + (save.secretFinished ? 1 : 0);
    fmt::print("campaign levels={} pieces={} pictures={} warnings={}{}\n", levels, PlayerSave::getCollectedGemCount(),
               std::ranges::count(save.jigsawPuzzleDone, 1), game.log.warningsAndErrors(), failure);
    // Warnings are printed and counted, but only a failed play fails the command.
    return failure.empty();
}

using enum CommandOptions::Flag;
const Command command("campaign", "Play the game from an empty save, as far as its levels go", Seed | Size | Shots,
                      campaign);

}  // namespace
}  // namespace hx
