#include <malloc.h>
#include <sys/resource.h>

#include "engine/core/Time.h"
#include "engine/platform/Screenshot.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"
#include "playtest/Album.h"
#include "playtest/Allocations.h"
#include "playtest/Command.h"
#include "playtest/Solution.h"

namespace hx {
namespace {

constexpr int framesPerView = 7;
constexpr int idleSteps = 60;
constexpr int timedLoads = 5;
constexpr int leakLoads = 200;
constexpr double megabyte = 1024 * 1024;

void report(std::string_view scene, std::string_view figure, double value) {
    fmt::print("{} {} {:.4g}\n", scene, figure, value);
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

std::function<void()> atQuality(GraphicsQualityLevel level) {
    return [level] { PlayerSave::current->qualityLevel = static_cast<int16_t>(level); };
}

void measureSteps(const GameSetup& setup) {
    Playthrough game(setup);
    Player player(game);
    double began = 0, spent = 0;
    int steps = 0;
    game.beforeStep = [&] { began = Time::real(); };
    game.afterStep = [&] {
        spent += Time::real() - began;
        ++steps;
    };
    Solutions::play(setup.scene, player);
    report(setup.scene, "step_ms", spent * 1000 / steps);
}

// The second after the camera has come to rest, which is before the first shake or horror event.
void measureIdleAllocations(const GameSetup& setup) {
    Playthrough game(setup);
    Player(game).waitUntilFree();
    const int64_t before = allocationCount();
    for (int i = 0; i < idleSteps; ++i) game.step();
    report(setup.scene, "idle_allocations", static_cast<double>(allocationCount() - before) / idleSteps);
}

void reload(Playthrough& game, bool draw) {
    Scenes::load(game.trace().setup.scene);
    game.step();
    if (draw) Album::device().draw();
}

void measureLoading(const GameSetup& setup) {
    std::vector<double> times;
    for (int i = 0; i < timedLoads; ++i) {
        const double began = Time::real();
        const Playthrough game(setup);
        Album::device().draw();
        times.push_back((Time::real() - began) * 1000);
    }
    report(setup.scene, "load_ms", median(times));
}

void measureGrowth(const GameSetup& setup) {
    Playthrough game(setup);
    const auto heapAfter = [&](int loads) {
        for (int i = 1; i <= loads; ++i) reload(game, i % 10 == 0);
        game.log.entries = {};
        return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
    };
    const double settled = heapAfter(20);
    report(setup.scene, "growth_mb", (heapAfter(leakLoads) - settled) / megabyte);
}

void measureDrawing(const GameSetup& setup, GraphicsQualityLevel quality, std::string_view figure) {
    Playthrough game(setup, {}, atQuality(quality));
    Player player(game);
    std::vector<double> times;
    int drawCalls = 0;
    const auto drawSome = [&] {
        for (int i = 0; i < framesPerView; ++i) {
            game.step();
            const FrameCost cost = Album::device().draw();
            times.push_back(cost.milliseconds);
            drawCalls = std::max(drawCalls, cost.drawCalls);
        }
    };
    player.observer.onCloseUp = [&](const Element&) { drawSome(); };
    player.waitUntilFree();
    drawSome();
    Solutions::play(setup.scene, player);
    report(setup.scene, figure, median(times));
    if (quality == GraphicsQualityLevel::Medium) report(setup.scene, "draw_calls", drawCalls);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / megabyte;
}

bool bench(const CommandOptions& options) {
    const bool named = options.all || !options.scenes.empty();
    for (const std::string& scene :
         named ? options.scenesOr(Solutions::scenes()) : std::vector<std::string>{"Level51"}) {
        const GameSetup setup = options.setup(scene);
        measureSteps(setup);
        measureIdleAllocations(setup);
        measureDrawing(setup, GraphicsQualityLevel::Low, "low_ms");
        measureDrawing(setup, GraphicsQualityLevel::Medium, "medium_ms");
        measureLoading(setup);
        report(scene, "rss_mb", peakMegabytes());
        measureGrowth(setup);
    }
    return true;
}

const Command command("bench", "Measure speed and memory", CommandOptions::Scenes | CommandOptions::Size, bench);

}  // namespace
}  // namespace hx
