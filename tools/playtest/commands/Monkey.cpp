#include "playtest/Monkey.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "playtest/Command.h"

namespace hx {
namespace {

constexpr int defaultFrames = 10 * 60 * Time::stepsPerSecond;
/// How long the monkey may play on in a scene that a button led it to.
constexpr int longestAbsence = 10 * Time::stepsPerSecond;

void checkLog(Playthrough& game) {
    for (const auto& entry : game.log.entries) {
        if (entry.level == LogLevel::Error) throw PlayFailure("logged the error: " + entry.text);
    }
    game.log.entries.clear();
}

bool survives(const GameSetup& setup, int frames) {
    Playthrough game(setup);
    Monkey monkey(game, setup.seed);
    int framesInScene = 0, absence = 0;
    game.afterStep = [&] {
        checkNumbers();
        checkLog(game);
        ++(Scenes::activeName() == setup.scene ? framesInScene : absence);
    };
    try {
        // A scene that only leads on to another would never get its share.
        while (framesInScene < frames && game.frames() < 3 * frames) {
            monkey.act();
            if (absence < longestAbsence) continue;
            absence = 0;
            Scenes::load(setup.scene);
        }
    } catch (const PlayFailure& failure) {
        fmt::print("{} failed frames={} in {}: {}\n", setup.scene, game.frames(), Scenes::activeName(), failure.what());
        return false;
    }
    fmt::print("{} survived frames={}\n", setup.scene, framesInScene);
    return true;
}

bool monkey(const CommandOptions& options) {
    std::vector<std::string> everyScene;
    for (int index = 0; index < Scenes::buildCount(); ++index) everyScene.push_back(Scenes::nameAt(index));
    bool allSurvived = true;
    for (const std::string& scene : options.scenesOr(everyScene)) {
        allSurvived &= survives(options.setup(scene), options.frames > 0 ? options.frames : defaultFrames);
    }
    return allSurvived;
}

using enum CommandOptions::Flag;
const Command command("monkey", "Play at random; fail on a NaN or a logged error", Scenes | Seed | Frames, monkey);

}  // namespace
}  // namespace hx
