/*
 * Runs one scene from a freshly reset process, step by step, and keeps a trace from which the same
 * run can be played again. The constructor sets screen size, save and seed before it loads the
 * scene, because the first step follows at once. After that, `post` records an event and passes it
 * to the input, and `step` advances the engine and takes in the results. `replay` works through
 * these same two calls, so a replayed run is itself recorded.
 */
#include "playtest/Playthrough.h"

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "frontend/Process.h"
#include "playtest/Ear.h"
#include "playtest/Solutions.h"

namespace hx {

Playthrough::Playthrough(GameSetup setup, const std::filesystem::path& dataFolder, const std::function<void()>& prepare)
    : trace_{std::move(setup)} {
    const GameSetup& game = trace_.setup;
    if (!Scenes::exists(game.scene)) throw std::invalid_argument(fmt::format("there is no scene '{}'", game.scene));
    Screen::width = game.size.x;
    Screen::height = game.size.y;
    PlayerSave::setDataFolder(dataFolder);
    resetProcess(game.seed);
    PlayerSave::init();
    if (PlayerSave::current->gameMode == GameMode::None && game.scene != "Loading") {
        // The menu, through which a player would have come, settles the mode.
        PlayerSave::current->gameMode = GameMode::Normal;
    }
    if (quality) PlayerSave::current->qualityLevel = static_cast<int16_t>(*quality);
    if (Solutions::startsWithIngredients(game.scene)) {
        auto& found = PlayerSave::current->secretIngredientsCollected;
        // The count is the enum value itself, so the entries before `GriffinQuill` are filled and
        // its own is left as it was.
        std::fill_n(found.begin(), static_cast<int>(SecretIngredient::GriffinQuill), 1);
    }
    levelFinished = false;
    if (prepare) prepare();
    if (Ear::wanted) ear_ = std::make_unique<Ear>();
    Scenes::load(game.scene);
    step();
}

Playthrough::~Playthrough() {
    resetProcess();
    PlayerSave::setDataFolder({});
}

void Playthrough::post(const InputEvent& event) {
    // `frames` counts steps begun, so an event posted between steps 5 and 6 is stamped 6.
    trace_.samples.push_back({trace_.frames + 1, event});
    Input::post(event);
}

void Playthrough::step() {
    ++trace_.frames;
    if (beforeStep) beforeStep();
    Engine::step();
    levelFinished |= LevelBase::levelCompleted;
    if (ear_) ear_->listen();
    if (afterStep) afterStep();
}

void Playthrough::replay(const Trace& trace) {
    auto sample = trace.samples.begin();
    while (frames() < trace.frames) {
        // The constructor has already run step 1, so a sample stamped 1 or 2 goes in before step
        // 2.
        for (; sample != trace.samples.end() && sample->frame <= frames() + 1; ++sample) post(sample->event);
        step();
    }
}

std::string Playthrough::report(std::string_view failure) const {
    return fmt::format("{} {} frames={} elements={} warnings={}{}{}", trace_.setup.scene,
                       failure.empty() ? "solved" : "failed", frames(), LevelBase::elementCount,
                       log.warningsAndErrors(), failure.empty() ? "" : ": ", failure);
}

}  // namespace hx
