// Bakes sound recipes into clips, and the mixer and the sound libraries into tables.

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "Synthesiser.h"
#include "engine/audio/WaveFile.h"
#include "engine/core/Data.h"
#include "engine/core/Files.h"

namespace hx::sound {
namespace {

namespace fs = std::filesystem;

// Writes frame by frame, left before right in stereo. Samples must lie within -1 and 1 to fit 16
// bits; the peak ceiling in synthesise holds them to about 0.56.
std::vector<std::int16_t> interleave(const Track& track) {
    constexpr float FullScale = 32767;
    std::vector<std::int16_t> samples;
    samples.reserve(track.size() * track[0].size());
    for (std::size_t frame = 0; frame < track[0].size(); ++frame) {
        for (const Samples& channel : track) {
            samples.push_back(static_cast<std::int16_t>(std::lrint(channel[frame] * FullScale)));
        }
    }
    return samples;
}

void bakeClips(const fs::path& recipes, const fs::path& instruments, const fs::path& folder) {
    // The recipes are all read before the first clip is made, so a mistake in either file stops
    // the run with no clip written.
    for (const Recipe& recipe : readRecipes(recipes, instruments)) {
        writeFileIfChanged(folder / (recipe.name + ".wav"),
                           writeWave(recipe.sampleRate, recipe.stereo ? 2 : 1, interleave(synthesise(recipe))));
    }
}

// The order of the attempts decides the type: number, then flag, then text. Quotes make no
// difference, so "12" becomes a number too. A null node, like an empty map or list, passes through
// the loop without a round and gives a default Data.
Data toData(const YAML::Node& node) {
    if (double number; YAML::convert<double>::decode(node, number)) return number;
    if (bool flag; YAML::convert<bool>::decode(node, flag)) return flag;
    if (node.IsScalar()) return node.Scalar();
    Data data;
    for (const auto& child : node) {
        if (node.IsMap()) {
            data.set(child.first.Scalar(), toData(child.second));
        } else {
            data.push(toData(child));
        }
    }
    return data;
}

void bakeTable(const fs::path& source, const fs::path& target) {
    ByteWriter writer;
    try {
        toData(YAML::LoadFile(source)).write(writer);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", source.string(), error.mark.line + 1, error.msg));
    }
    // Reached after the whole source has been converted, so a failure leaves the target as it was.
    writeFileIfChanged(target, writer.bytes);
}

}  // namespace
}  // namespace hx::sound

// The try spans the whole body, so the usage message takes the same way out as a mistake in a
// recipe: text to stderr and exit status 1.
int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 4 && arguments[0] == "clips") {
        hx::sound::bakeClips(arguments[1], arguments[2], arguments[3]);
    } else if (arguments.size() == 3 && arguments[0] == "table") {
        hx::sound::bakeTable(arguments[1], arguments[2]);
    } else {
        throw std::runtime_error("usage: bakesounds (clips RECIPES INSTRUMENTS FOLDER | table SOURCE TARGET)");
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
