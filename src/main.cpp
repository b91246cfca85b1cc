/*
 * Turns the command line into options, sets up what the whole process shares, and runs the
 * window's loop until it ends. `describe` binds the options, the parser fills them in, and `play`
 * acts on them; what is thrown on the way becomes a message on stderr and an exit status in
 * `main`. The order in `play` matters: data folder, language and table settings are in place
 * before the window opens, and the window is there before the first scene loads.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <random>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/scene/Scenes.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "frontend/Process.h"
#include "game/Game.h"
#include "network/TableSettings.h"
#include "network/TarnAR.h"

namespace {

using namespace hx;

// The exit status for a command line that cannot be parsed, so that a script can tell it from a
// game that failed to run.
constexpr int USAGE_ERROR = 2;
constexpr int SMALLEST_SIDE = WindowSettings::smallestSide;
constexpr int LARGEST_SIDE = WindowSettings::largestSide;
/// Beside the save, and not in it, so that every version of the game still reads the save.
constexpr std::string_view WINDOW_FILE = "window.txt";

// `code` is compared with the platform's language code; `name` is what `--language` accepts and
// what `Localization` is given.
struct Language {
    std::string_view code;
    std::string_view name;
};

constexpr std::array<Language, 6> LANGUAGES{
    {{"en", "English"}, {"fr", "French"}, {"de", "German"}, {"it", "Italian"}, {"ru", "Russian"}, {"es", "Spanish"}}};

// Empty paths and texts and a window of zero mean that nothing was asked for: `play` then falls
// back on the system or on what was kept.
struct Options {
    std::string scene = "Loading";
    bool debug = false;
    std::filesystem::path dataDir;
    glm::ivec2 window{0};
    std::string language;
    bool table = false;
};

// Reads "720x1280" as 720 by 1280. A side that is empty, too large for an int or not wholly a
// number counts as 0 and is left to the range check, so "720x12a" is judged as 720 by 0.
glm::ivec2 parseSize(const std::string& text) {
    const auto side = [](std::string_view digits) {
        int pixels = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pixels);
        // `from_chars` stops without an error at the first character that is no digit, so the end
        // is compared too: "12a" would otherwise pass as 12.
        return error == std::errc{} && end == digits.data() + digits.size() ? pixels : 0;
    };
    // Without an x, `find` gives npos. Cut down to the length, it leaves the second side empty;
    // npos + 1 would wrap round to 0, and "720" would be read as 720 by 720.
    const size_t cross = std::min(text.find('x'), text.size());
    const glm::ivec2 size{side(text.substr(0, cross)), side(text.substr(std::min(cross + 1, text.size())))};
    if (std::min(size.x, size.y) < SMALLEST_SIDE || std::max(size.x, size.y) > LARGEST_SIDE) {
        throw CLI::ValidationError(fmt::format("--window: expected a size such as 720x1280, each side from {} to {}",
                                               SMALLEST_SIDE, LARGEST_SIDE));
    }
    return size;
}

void describe(CLI::App& app, Options& options) {
    std::vector<std::string> languages;
    for (const Language& language : LANGUAGES) languages.emplace_back(language.name);

    app.set_version_flag("--version", "Hexcrate " HEXCRATE_VERSION);
    app.add_option("--scene", options.scene, "Start in this scene, such as Level51")->option_text("NAME");
    app.add_flag("--debug", options.debug, "Show the developers' tools");
    app.add_option("--data-dir", options.dataDir, "Keep the save here, not in the user's data folder")
        ->option_text("DIR");
    // Parsed in a callback, so that a bad size is thrown from within `app.parse` and ends as a
    // usage error like any other.
    app.add_option_function<std::string>(
           "--window", [&](const std::string& text) { options.window = parseSize(text); },
           "The window's size in pixels")
        ->option_text("WxH");
    // `transform` puts the listed spelling in place of the typed one: "french" is stored as
    // "French".
    app.add_option("--language", options.language,
                   fmt::format("{}; by default the system's", fmt::join(languages, ", ")))
        ->transform(CLI::IsMember(languages, CLI::ignore_case))
        ->option_text("NAME");
    app.add_flag("--table", options.table,
                 "Stand the puzzle on a simulated table, and play the two-player boxes with a second game");
}

std::string systemLanguage() {
    const auto known = std::ranges::find(LANGUAGES, Platform::languageCode(), &Language::code);
    return std::string(known == LANGUAGES.end() ? Localization::DEFAULT_LANGUAGE : known->name);
}

// An empty result means that there is no folder, and `play` then neither reads nor writes the
// table settings and the window file. A chosen folder that cannot be made is an error instead of a
// warning.
std::filesystem::path makeDataFolder(const std::filesystem::path& chosen) {
    if (chosen.empty()) {
        std::filesystem::path folder = Platform::dataFolder("hexcrate");
        if (folder.empty()) Log::warning("There is no folder for the save: progress will not be kept");
        return folder;
    }
    std::error_code error;
    // A folder that exists already is no error here.
    std::filesystem::create_directories(chosen, error);
    if (error) throw std::runtime_error(fmt::format("cannot keep data in {}: {}", chosen.string(), error.message()));
    return chosen;
}

/// Those whose absence would otherwise show late, or only as blanks on the screen.
void checkAssets() {
    if (!std::filesystem::is_directory(Assets::root())) throw AssetError("no assets in " + Assets::root().string());
    for (const std::string& scene : SceneLibrary::buildOrder()) {
        if (!Scenes::exists(scene))
            throw AssetError(fmt::format("the scene {} is missing from {}", scene, Assets::root().string()));
    }
}

/// The menu does the same, but `--scene` passes it by, and the level would wait for a table for ever.
void dropUnsupportedMode() {
    PlayerSave::init();
    // A reference, so that the assignment below changes the save's own mode and not a copy.
    GameMode& mode = PlayerSave::current->gameMode;
    if (mode == GameMode::AR && !TarnAR::isSupported()) mode = GameMode::Normal;
}

/// Plain messages are a running commentary for developers.
void printTroublesOnly(LogLevel level, std::string_view text) {
    if (level != LogLevel::Message) fmt::print(stderr, "hexcrate: {}\n", text);
}

void play(const Options& options) {
    if (!options.debug) Log::setSink(printTroublesOnly);
    checkAssets();
    if (!Scenes::exists(options.scene)) throw std::runtime_error("there is no scene called " + options.scene);
    const std::filesystem::path dataFolder = makeDataFolder(options.dataDir);
    PlayerSave::setDataFolder(dataFolder);
    RenderSettings::keepProgramsFor("hexcrate");
    Localization::systemLanguage = options.language.empty() ? systemLanguage() : options.language;
    resetProcess(std::random_device{}());
    Engine::debug = options.debug;
    if (!dataFolder.empty()) TableSettings::current = TableSettings::read(dataFolder / TableSettings::FILE_NAME);
    // Set only when asked for: leaving `--table` out switches nothing off.
    if (options.table) Game::table = true;

    const std::filesystem::path windowFile = dataFolder.empty() ? "" : dataFolder / WINDOW_FILE;
    const WindowSettings kept = windowFile.empty() ? WindowSettings{} : WindowSettings::read(windowFile);
    // The command line goes before the kept size, and zero is passed on when there is neither.
    // With 900x1600 kept, `--window 720x1280` opens at 720x1280.
    const glm::ivec2 size = options.window != glm::ivec2(0) ? options.window : kept.size.value_or(glm::ivec2(0));
    Window window({.title = "Hexcrate",
                   .size = size,
                   // A size that is asked for is a window's.
                   .fullscreen = kept.fullscreen && options.window == glm::ivec2(0),
                   .icon = "hud/icon",
                   .allowKeys = options.debug});
    // Null when there is no device: the hooks then stay empty and the game runs without sound.
    // Otherwise they hold `audio` by reference, so it has to live until `run` returns.
    const std::unique_ptr<AudioDevice> audio = AudioDevice::open();
    LoopHooks hooks;
    if (audio) {
        hooks.afterSteps = [&] { audio->update(); };
        hooks.onPause = [&](bool paused) { audio->setPaused(paused); };
    }
    dropUnsupportedMode();
    Scenes::load(options.scene);
    window.run(hooks);
    // Reached only when the loop ends without an exception. A failed write is ignored, as it costs
    // no more than the window's size and mode.
    if (!windowFile.empty()) (void)window.settings().write(windowFile);
}

int fail(const char* reason, int status) {
    std::fprintf(stderr, "hexcrate: %s\n", reason);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Hexcrate: open the cursed toy box before the clown does.", "hexcrate");
    Options options;
    describe(app, options);
    int status = EXIT_SUCCESS;
    // The handlers go from the narrowest type to the widest. In CLI11 `Success` is itself a
    // `ParseError`, which is a `std::exception`, so in another order `--help` would be reported as
    // a failure.
    try {
        app.parse(argc, argv);
        play(options);
    } catch (const CLI::Success& helpOrVersion) {
        status = app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        status = fail(error.what(), USAGE_ERROR);
    } catch (const std::exception& error) {
        status = fail(error.what(), EXIT_FAILURE);
    }
    // The scene must go before the static state that its components use.
    resetProcess();
    return status;
}
