#include <charconv>

#include "engine/core/Files.h"
#include "framework/WalkthroughSystem.h"
#include "game/Game.h"
#include "playtest/Command.h"
#include "playtest/HintCheck.h"
#include "playtest/HintRecorder.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

/// The cages are the scenes numbered up to this one.
constexpr int lastCage = 30;

bool isCage(std::string_view scene) {
    constexpr std::string_view prefix = "Level";
    if (!scene.starts_with(prefix)) return false;
    scene.remove_prefix(prefix.size());
    int number = 0;
    const auto [end, fault] = std::from_chars(scene.data(), scene.data() + scene.size(), number);
    return fault == std::errc() && end == scene.data() + scene.size() && number >= 1 && number <= lastCage;
}

/// The campaign's boxes, the secret one and the cages, as far as they have solutions. The tutorial explains itself.
std::vector<std::string> hintedScenes() {
    std::vector<std::string> scenes = Solutions::scenes();
    const auto boxes = std::span(Game::levelMapping).first(Game::TutorialLevelIndex);
    std::erase_if(scenes, [&](const std::string& scene) {
        return std::ranges::find(boxes, scene) == boxes.end() && !isCage(scene);
    });
    return scenes;
}

/// Prints the line that `action` gives for each scene, or why it failed.
bool forEachScene(const CommandOptions& options, const std::function<std::string(const GameSetup&)>& action) {
    bool allWell = true;
    for (const std::string& scene : options.scenesOr(hintedScenes())) {
        if (Solutions::isDuo(scene)) {
            // Each player sees only half of the box, and no recording shows both.
            fmt::print("{} records no hints: it is a box for two players\n", scene);
            continue;
        }
        try {
            fmt::print("{}\n", action(options.setup(scene)));
        } catch (const PlayFailure& failure) {
            fmt::print("{} failed: {}\n", scene, failure.what());
            allWell = false;
        }
    }
    return allWell;
}

std::string recordScene(const GameSetup& setup) {
    Playthrough game(setup);
    Player player(game);
    HintRecorder recorder(player);
    Solutions::play(setup.scene, player);

    const HintBundle bundle = recorder.bundle();
    const Bytes bytes = bundle.write();
    const auto path = Assets::path(HintBundle::pathFor(WalkthroughSystem::levelContainer->levelId));
    if (!writeFileSafely(path, bytes)) throw PlayFailure(fmt::format("cannot write {}", path.string()));
    return fmt::format("{} recorded hints={} bytes={}", setup.scene, bundle.assets.size(), bytes.size());
}

bool record(const CommandOptions& options) {
    return forEachScene(options, recordScene);
}

bool hints(const CommandOptions& options) {
    return forEachScene(options, [&](const GameSetup& setup) { return checkHints(setup, options.shots); });
}

using enum CommandOptions::Flag;
const Command recordCommand("record", "Record the hints of boxes and cages into the assets, as the build does", Scenes,
                            record);
const Command hintsCommand("hints", "Watch every hint through the interface, and check it", Scenes | Shots, hints);

}  // namespace
}  // namespace hx
