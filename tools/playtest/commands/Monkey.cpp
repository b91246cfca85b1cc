#include "playtest/Monkey.h"

#include <set>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "playtest/Command.h"
#include "playtest/SilentPartner.h"
#include "playtest/Table.h"

namespace hx {
namespace {

constexpr int defaultFrames = 10 * 60 * Time::stepsPerSecond;
/// How long the monkey may play on in a scene that a button led it to.
constexpr int longestAbsence = 10 * Time::stepsPerSecond;
/// A scene that the monkey soon leaves by its back button needs many visits for its share, up to this many times as
/// many frames in all...
constexpr int mostFramesPerShare = 16;
/// ...but one that leaves by itself, as the loader does, never gets it. It is given up when it has had less than a
/// tenth of its share after this many times as many frames.
constexpr int framesPerShareToLeaving = 3;

void checkLog(Playthrough& game) {
    for (const auto& entry : game.log.entries) {
        if (entry.level == LogLevel::Error) throw PlayFailure("logged the error: " + entry.text);
    }
    game.log.entries.clear();
}

/// How far into its scene the monkey got.
struct Reach {
    std::set<int> closeUps, touched;
    int framesCloseUp = 0;
    /// On a table: how often the box was stood on it, and for how many frames it stood.
    int placed = 0, framesPlaced = 0;
    SetupState lastState = SetupState::None;

    void note() {
        if (Game::table && Game::instance) {
            const SetupState state = Game::currentSetupState2;
            if (state == SetupState::SetupDone) ++framesPlaced;
            if (state == SetupState::SetupDone && lastState != SetupState::SetupDone) ++placed;
            lastState = state;
        }
        if (!Game::instance) return;
        if (const Element* camera = Game::cameraZoomed ? Game::getZoomCamera() : nullptr) {
            closeUps.insert(camera->id);
            ++framesCloseUp;
        }
        for (const Element* element : LevelBase::elements) {
            if (element && element->focused) touched.insert(element->id);
        }
    }
};

/// The jigsaws, the story and the sides of the menu's box are shut to a new player.
void unlockEverything() {
    PlayerSave& save = *PlayerSave::current;
    save.tutorialFinished = true;
    std::fill_n(save.levelsFinished.begin(), PlayerSave::getMaxLevelCount(), 1);
    save.jigsawCollected.fill(1);
    save.jigsawPuzzleDone.fill(1);
}

/// A two-player box stands on the table, and only the session's leader places it: the monkey plays it there, with a
/// partner who joins, lets it lead and reports the anchor of the box that it stands.
bool isTwoPlayerBox(std::string_view scene) {
    return std::ranges::find(Game::multiplayerMapping, scene) != Game::multiplayerMapping.end();
}

bool survives(const GameSetup& setup, int frames) {
    const bool onTable = isTwoPlayerBox(setup.scene);
    Playthrough game(setup, {}, [&] {
        if (setup.seed % 2 == 0) unlockEverything();
        if (!onTable) return;
        switchTableOn();
        SilentPartner::install();
    });
    Monkey monkey(game, setup.seed);
    int framesInScene = 0, absence = 0;
    Reach reach;
    game.afterStep = [&] {
        checkNumbers();
        checkLog(game);
        ++(Scenes::activeName() == setup.scene ? framesInScene : absence);
        if (Scenes::activeName() == setup.scene) reach.note();
    };
    try {
        const auto givenUp = [&] {
            const int played = game.frames();
            return played >= mostFramesPerShare * frames ||
                   (played >= framesPerShareToLeaving * frames && framesInScene < frames / 10);
        };
        while (framesInScene < frames && !givenUp()) {
            monkey.act();
            if (absence < longestAbsence) continue;
            absence = 0;
            Scenes::load(setup.scene);
        }
    } catch (const PlayFailure& failure) {
        fmt::print("{} failed frames={} in {}: {}\n", setup.scene, game.frames(), Scenes::activeName(), failure.what());
        return false;
    }
    fmt::print("{} survived frames={}{} close_up={} close_ups={} touched={}{}\n", setup.scene, framesInScene,
               framesInScene < frames ? fmt::format(" short_of={}", frames) : "", reach.framesCloseUp,
               reach.closeUps.size(), reach.touched.size(),
               onTable ? fmt::format(" placed={} frames_placed={}", reach.placed, reach.framesPlaced) : "");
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
