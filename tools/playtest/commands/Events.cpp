/*
 * Puts on each entry of a fixed table of shows in each requested scene, taking pictures at set
 * moments and printing one result line per show. Every show gets a Playthrough of its own, so
 * neither its save changes nor its state carry over from the previous entry. Within one, the debug
 * panel's button is found by the operation it calls and pressed, the start time is caught, and the
 * pictures are timed from it. A PlayFailure ends only the current show, but makes the whole
 * command return false.
 */
#include "boxgame/HexcrateUtils.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "playtest/Album.h"
#include "playtest/Command.h"
#include "playtest/Player.h"

namespace hx {
namespace {

/// Something that the box rules put on.
struct Show {
    std::string name;
    /// The operation of the debug panel that starts it. The intro needs none.
    std::string operation;
    /// Seconds from its start at which pictures are taken.
    std::vector<float> moments;
    /// Sets up the save record.
    void (*prepare)(PlayerSave&, int position) = nullptr;
};

void lowerQuality(PlayerSave& save, int) {
    save.qualityLevel = static_cast<int16_t>(GraphicsQualityLevel::Low);
}

// Marks every level finished except the one at `position`: with 3, only entry 3 is false. A
// position of -1 matches no index, so all levels become finished.
void finishAllOthers(PlayerSave& save, int position) {
    for (int level = 0; level < PlayerSave::getMaxLevelCount(); ++level) save.levelsFinished[level] = level != position;
}

// Moments must ascend, since `watch` only waits forwards. Two entries may share an operation and
// differ in their save: "sway" is "lens" at low quality, "epilogue" is "ending" with all other
// levels finished.
const std::vector<Show> shows{
    {"intro", "", {0.2f, 2, 4.1f, 4.4f, 4.8f, 5.3f, 5.8f, 7.5f}},
    {"light", "BoxDebug.ButtonClickSanityLight", {0.1f, 0.8f, 1.5f, 2}},
    {"text", "BoxDebug.ButtonClickSanityText", {1.5f, 4, 8, 10.7f}},
    {"apparition", "BoxDebug.ButtonClickSanityClown", {0.8f, 1.4f, 2.2f, 3.2f}},
    {"levitation", "BoxDebug.ButtonClickSanityBox", {0.4f, 0.9f, 1.5f, 2.2f}},
    {"dirt", "BoxDebug.ButtonClickSanityDirt", {0.5f}},
    {"lens", "BoxDebug.ButtonClickSanityDrunk", {1, 2.3f, 3.7f, 5.2f}},
    {"sway", "BoxDebug.ButtonClickSanityDrunk", {0.3f, 0.9f, 2.5f, 4.8f}, lowerQuality},
    {"jump", "Game.ButtonClickClownPlay", {0.5f, 2, 2.35f, 2.6f, 3.2f, 4.2f, 4.6f, 5.1f}},
    {"ending", "Game.ButtonClickEnding", {0.4f, 1.2f, 2.5f, 4.5f, 7, 9, 11.2f, 13}},
    {"epilogue", "Game.ButtonClickEnding", {2, 4.3f, 5, 5.7f, 6.7f, 7.2f, 7.6f, 8.2f, 18}, finishAllOthers},
};

// Searches by click operation, so the table need not know button names. If several buttons call
// the operation, the last one visited wins.
std::string debugButtonFor(const std::string& operation) {
    std::string name;
    Game::instance->debugPanel->forEach<ui::Button>([&](const ui::Button& button) {
        if (std::ranges::count(button.onClick.calls, operation) > 0) name = button.object().name;
    });
    if (name.empty()) throw PlayFailure("the debug panel has no button for " + operation);
    return "DebugPanel/Buttons/" + name;
}

bool isRunning() {
    return HexcrateUtils::sanityEventPlaying || HexcrateUtils::clownPlayTime != 0 || HexcrateUtils::endingStarted;
}

/// Returns the time at which the show began.
float start(const Show& show, Player& player) {
    // Without a button to press, the moments count from this call.
    if (show.operation.empty()) return Time::now();

    player.waitUntilFree();
    float began = 0;
    // Checks after each step and keeps the first time something runs; 0 means not begun yet.
    player.game.afterStep = [&] {
        if (began == 0 && isRunning()) began = Time::now();
    };
    player.press("DebugToggle");
    player.press(debugButtonFor(show.operation));
    player.waitUntil(
        "it to begin", [&] { return began != 0; }, 1);
    player.game.afterStep = nullptr;
    return began;
}

void watch(const Show& show, Player& player, Album& album) {
    const float began = start(show, player);
    for (float moment : show.moments) {
        while (Time::now() < began + moment) player.waitFrame();
        // The label gives the time actually reached, which can be past the moment asked for: 2.35
        // reached at 2.37 is labelled "2.4s".
        album.take(fmt::format("{:.1f}s", Time::now() - began));
    }
    // Tied to the table entry's name, so renaming that entry would silently drop the wiping stroke
    // and its picture.
    if (show.name == "dirt") {
        player.draw(std::array{Vec2(0.2f, 0.6f) * Screen::size(), Vec2(0.8f, 0.4f) * Screen::size()}, 0.5f);
        album.take("wiped");
    }

    // An ending is waited out until the level counts as completed, any other show until the player
    // is free again.
    if (HexcrateUtils::endingStarted) {
        player.waitUntil("the level to be finished", [] { return LevelBase::levelCompleted; });
    } else {
        player.waitUntilFree();
    }
}

bool putOn(const Show& show, const std::string& scene, const CommandOptions& options) {
    Playthrough game(options.setup(scene), {}, [&] {
        Engine::debug = true;
        if (show.prepare) show.prepare(*PlayerSave::current, Game::positionOfScene(scene).value_or(-1));
    });
    Player player(game);
    Album album(options.shots, fmt::format("{}-{}", scene, show.name));
    // Stays empty when the show plays through, which decides both the printed line and the result.
    std::string failure;
    try {
        watch(show, player, album);
    } catch (const PlayFailure& error) {
        failure = error.what();
        album.take("failure");
    }
    fmt::print("{} {} {} warnings={}\n", scene, show.name, failure.empty() ? "played" : "failed: " + failure,
               game.log.warningsAndErrors());
    return failure.empty();
}

bool events(const CommandOptions& options) {
    bool allPlayed = true;
    for (const std::string& scene : options.scenes.empty() ? std::vector<std::string>{"Level51"} : options.scenes) {
        // `&=` does not short-circuit, so the remaining shows still run after a failure.
        for (const Show& show : shows) allPlayed &= putOn(show, scene, options);
    }
    return allPlayed;
}

using enum CommandOptions::Flag;
const Command eventsCommand("events", "Play a box's intro, horror events, clown and endings from the debug panel",
                            Scenes | Seed | Size | Shots, events);

}  // namespace
}  // namespace hx
