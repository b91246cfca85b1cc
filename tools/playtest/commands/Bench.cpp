#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <ctime>
#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/platform/Screenshot.h"
#include "engine/scene/Scenes.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "playtest/Album.h"
#include "playtest/Allocations.h"
#include "playtest/Command.h"
#include "playtest/MenuVisitor.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

/// The first box, the heaviest box and the first cage.
const std::vector<std::string> usualScenes{"Level51", "Level73", "Level1"};

constexpr int timedFrames = 60;
constexpr float walkAroundRestSeconds = 3;
constexpr int idleSteps = 60;
constexpr float menuSettlingSeconds = 20;
constexpr int timedLoads = 5;
constexpr int settlingLoads = 20;
constexpr int leakLoads = 200;
constexpr int loadsPerFrame = 10;
constexpr double megabyte = 1024 * 1024;

/// Measures in a process of its own, so that nothing is loaded, compiled or allocated by what was measured before.
template <class Figures>
Figures apart(const GameSetup& setup, Figures (*measure)(const GameSetup&)) {
    Figures figures{};
    int ends[2];
    std::fflush(stdout);
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        try {
            figures = measure(setup);
            _exit(write(ends[1], &figures, sizeof figures) < 0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", setup.scene, error.what());
            _exit(1);
        }
    }
    close(ends[1]);
    const bool arrived = read(ends[0], &figures, sizeof figures) == sizeof figures;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!arrived) throw std::runtime_error(setup.scene + " could not be measured");
    return figures;
}

/// The value that this share of the others stay below.
double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size())));
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / megabyte;
}

/// A level is won; in the menu the table is watched as it turns, and the box looked at. A scene with no solution is
/// walked around.
void play(const std::string& scene, MenuVisitor& player) {
    if (scene == Game::MenuSceneName) {
        player.wait(menuSettlingSeconds);
        player.approachBox();
        player.examine('A');
    } else if (const auto solved = Solutions::scenes(); std::ranges::find(solved, scene) != solved.end()) {
        Solutions::play(scene, player);
    } else {
        player.waitUntilFree();
        for (float angle : {90.0f, 180.0f, 270.0f, 360.0f}) player.orbitTo(angle);
        player.wait(walkAroundRestSeconds);
    }
}

struct StepFigures {
    int steps = 0;
    double milliseconds = 0;
};

StepFigures measureSteps(const GameSetup& setup) {
    Playthrough game(setup);
    MenuVisitor player(game);
    StepFigures figures;
    double began = 0;
    game.beforeStep = [&] { began = Time::real(); };
    game.afterStep = [&] {
        figures.milliseconds += (Time::real() - began) * 1000;
        ++figures.steps;
    };
    play(setup.scene, player);
    figures.milliseconds /= figures.steps;
    return figures;
}

// The second after the camera has come to rest, which is before the first shake or horror event.
double measureIdleAllocations(const GameSetup& setup) {
    Playthrough game(setup);
    Player player(game);
    player.waitUntilFree();
    if (Game::isMenuScene()) player.wait(menuSettlingSeconds);
    const int64_t before = allocationCount();
    for (int i = 0; i < idleSteps; ++i) game.step();
    return static_cast<double>(allocationCount() - before) / idleSteps;
}

void showFrame(Playthrough& game, AudioDevice* audio) {
    game.step();
    if (audio) audio->update();
    Album::device().draw();
}

GameSetup menuOf(const GameSetup& setup) {
    return {std::string(Game::MenuSceneName), setup.seed, setup.size};
}

// The first level of a sitting, which finds only the menu's pictures and shaders on the device.
double measureLoad(const GameSetup& setup) {
    const auto audio = AudioDevice::openLoopback();
    Playthrough game(menuOf(setup));
    showFrame(game, audio.get());
    const double began = Time::real();
    Scenes::load(setup.scene);
    showFrame(game, audio.get());
    return (Time::real() - began) * 1000;
}

/// Leaves behind what a player's way through the menu would.
void passThroughMenu(const GameSetup& setup, AudioDevice* audio, const std::function<void()>& prepare) {
    Playthrough game(menuOf(setup), {}, prepare);
    showFrame(game, audio);
    Scenes::load(setup.scene);
    showFrame(game, audio);
}

double measureGrowth(const GameSetup& setup) {
    Playthrough game(setup);
    const auto heapAfter = [&](int loads) {
        for (int i = 1; i <= loads; ++i) {
            Scenes::load(setup.scene);
            game.step();
            if (i % loadsPerFrame == 0) Album::device().draw();
        }
        game.log.entries = {};
        return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
    };
    const double settled = heapAfter(settlingLoads);
    return (heapAfter(leakLoads) - settled) / megabyte;
}

struct DrawingFigures {
    /// Processor time is of all threads, and the clock's less than it on a busy machine.
    double median = 0, slow = 0, processor = 0, peakMegabytes = 0;
    int drawCalls = 0, triangles = 0;
    /// The most heap allocations in one timed frame.
    int64_t allocations = 0;
};

// Frames are taken evenly from the whole solution, at rest and in motion as they come. The frame before each is drawn
// too, so that the timed one has as much to bring up to date as it would in play.
template <GraphicsQualityLevel quality>
DrawingFigures measureDrawing(const GameSetup& setup) {
    const int stride = std::max(apart(setup, measureSteps).steps / timedFrames, 2);
    const auto audio = AudioDevice::openLoopback();
    const auto setQuality = [] { PlayerSave::current->qualityLevel = static_cast<int16_t>(quality); };
    passThroughMenu(setup, audio.get(), setQuality);
    Playthrough game(setup, {}, setQuality);
    MenuVisitor player(game);
    DrawingFigures figures;
    std::vector<double> times, processorTimes;
    game.afterStep = [&] {
        if (audio) audio->update();
        if (game.frames() % stride == stride - 1) Album::device().draw();
        if (game.frames() % stride != 0) return;
        const int64_t before = allocationCount();
        const std::clock_t processorBefore = std::clock();
        const FrameCost cost = Album::device().draw();
        const std::clock_t processorAfter = std::clock();
        figures.allocations = std::max(figures.allocations, allocationCount() - before);
        processorTimes.push_back(static_cast<double>(processorAfter - processorBefore) * 1000 / CLOCKS_PER_SEC);
        times.push_back(cost.milliseconds);
        figures.drawCalls = std::max(figures.drawCalls, cost.drawCalls);
        figures.triangles = std::max(figures.triangles, cost.triangles);
    };
    play(setup.scene, player);
    figures.median = quantile(times, 0.5);
    figures.slow = quantile(times, 0.9);
    figures.processor = quantile(processorTimes, 0.5);
    figures.peakMegabytes = peakMegabytes();
    return figures;
}

using Figures = std::vector<std::pair<std::string, double>>;

Figures measure(const GameSetup& setup) {
    Figures figures;
    const auto report = [&](std::string figure, double value) {
        figures.emplace_back(std::move(figure), std::round(value * 1000) / 1000);
    };
    report("step_ms", apart(setup, measureSteps).milliseconds);
    report("idle_allocations", apart(setup, measureIdleAllocations));

    std::vector<double> loads;
    for (int i = 0; i < timedLoads; ++i) loads.push_back(apart(setup, measureLoad));
    report("load_ms", quantile(loads, 0.5));

    const DrawingFigures low = apart(setup, measureDrawing<GraphicsQualityLevel::Low>);
    report("low_ms", low.median);
    report("low_p90_ms", low.slow);
    report("low_cpu_ms", low.processor);
    const DrawingFigures medium = apart(setup, measureDrawing<GraphicsQualityLevel::Medium>);
    report("medium_ms", medium.median);
    report("medium_p90_ms", medium.slow);
    report("medium_cpu_ms", medium.processor);
    report("draw_calls", medium.drawCalls);
    report("triangles", medium.triangles);
    report("rss_mb", std::max(low.peakMegabytes, medium.peakMegabytes));
    report("frame_allocations", static_cast<double>(std::max(low.allocations, medium.allocations)));
    report("growth_mb", apart(setup, measureGrowth));
    return figures;
}

/// A drawn frame must not allocate: on a phone that is a stutter now and then.
bool allocates(const Figures& figures) {
    return std::ranges::any_of(
        figures, [](const auto& figure) { return figure.first == "frame_allocations" && figure.second > 0; });
}

/// The last number that the command printed, which is the peer's median frame.
double runPeer(const std::string& command) {
    std::fflush(stdout);
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot start the peer");
    std::optional<double> last;
    std::array<char, 256> line{};
    while (std::fgets(line.data(), line.size(), output)) {
        char* end = nullptr;
        const double value = std::strtod(line.data(), &end);
        if (end != line.data()) last = value;
    }
    if (pclose(output) != 0 || !last || *last <= 0) throw std::runtime_error("the peer printed no frame time");
    return *last;
}

std::string machineLoad() {
    double load[3] = {};
    return getloadavg(load, 3) == 3 ? fmt::format("{:.2f} {:.2f} {:.2f}", load[0], load[1], load[2]) : "unknown";
}

/// Frame times, whose ratio to the peer's is given.
bool isFrameTime(const std::string& figure) {
    return figure == "low_ms" || figure == "medium_ms" || figure == "low_p90_ms" || figure == "medium_p90_ms";
}

/// Takes turns with the peer, so that both see the same load, and gives each pair and then the ranges.
bool measureBesidePeer(const CommandOptions& options, const std::string& scene) {
    std::map<std::string, std::vector<double>> values, ratios;
    std::vector<std::string> order;
    std::vector<double> peerTimes;
    bool allocated = false;
    for (int pair = 1; pair <= options.pairs; ++pair) {
        fmt::print("{} pair {} load {}\n", scene, pair, machineLoad());
        const double peer = runPeer(options.peer);
        peerTimes.push_back(peer);
        fmt::print("{} pair {} peer_ms {:g}\n", scene, pair, peer);
        const Figures figures = measure(options.setup(scene));
        allocated = allocated || allocates(figures);
        for (const auto& [figure, value] : figures) {
            if (pair == 1) order.push_back(figure);
            values[figure].push_back(value);
            if (!isFrameTime(figure)) {
                fmt::print("{} pair {} {} {:g}\n", scene, pair, figure, value);
                continue;
            }
            ratios[figure].push_back(value / peer);
            fmt::print("{} pair {} {} {:g} ratio {:.2f}\n", scene, pair, figure, value, value / peer);
        }
    }
    const auto range = [](const std::vector<double>& all, int digits) {
        const auto [least, most] = std::ranges::minmax(all);
        return fmt::format("{:.{}f} to {:.{}f}", least, digits, most, digits);
    };
    fmt::print("{} peer_ms {}\n", scene, range(peerTimes, 1));
    for (const std::string& figure : order) {
        if (isFrameTime(figure)) {
            fmt::print("{} {} {} ratio {}\n", scene, figure, range(values[figure], 1), range(ratios[figure], 2));
        } else {
            fmt::print("{} {} {}\n", scene, figure, range(values[figure], 1));
        }
    }
    return !allocated;
}

bool bench(const CommandOptions& options) {
    const bool named = options.all || !options.scenes.empty();
    bool succeeded = true;
    for (const std::string& scene : named ? options.scenesOr(Solutions::scenes()) : usualScenes) {
        if (!options.peer.empty()) {
            succeeded = measureBesidePeer(options, scene) && succeeded;
            continue;
        }
        const Figures figures = measure(options.setup(scene));
        for (const auto& [figure, value] : figures) fmt::print("{} {} {:g}\n", scene, figure, value);
        succeeded = !allocates(figures) && succeeded;
    }
    if (!succeeded) fmt::print(stderr, "a drawn frame allocated\n");
    return succeeded;
}

const Command command("bench", "Measure speed and memory, and fail when a drawn frame allocates",
                      CommandOptions::Scenes | CommandOptions::Size | CommandOptions::Peer, bench);

}  // namespace
}  // namespace hx
