/*
 * Turns the recorded input of a game into text and back. Writer and reader mirror each other: a
 * header, then a line for each sample, with typeNames giving the word for an event type in both
 * directions. The header's values are found by their order, so a change to one side needs the same
 * change to the other.
 */
#include "playtest/Trace.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/core/Bytes.h"

namespace hx {
namespace {

constexpr int largestScreenSide = 8192;
// In the order of InputEvent::Type. The only key that a player has is the back key.
constexpr std::array<std::string_view, 6> typeNames{"down", "move", "up", "cancel", "back", "back-up"};

// Holds only while the finger types stand before KeyDown in InputEvent::Type.
bool isFinger(InputEvent::Type type) {
    return type < InputEvent::Type::KeyDown;
}

std::optional<Trace::Sample> parseSample(const std::string& line) {
    std::istringstream words(line);
    Trace::Sample sample{};
    std::string name;
    words >> sample.frame >> name;
    const auto type = std::ranges::find(typeNames, name);
    if (type == typeNames.end()) return std::nullopt;
    InputEvent& event = sample.event;
    event.type = static_cast<InputEvent::Type>(type - typeNames.begin());
    if (isFinger(event.type)) words >> event.finger >> event.position.x >> event.position.y;
    // "451 down 0 360" fails here for want of a y; "900 back" needs no position and passes.
    return words ? std::optional(sample) : std::nullopt;
}

}  // namespace

glm::ivec2 parseScreenSize(const std::string& text) {
    std::istringstream words(text);
    glm::ivec2 size;
    char times = 0;
    words >> size.x >> times >> size.y;
    // The eof test refuses anything after the height, as in "720x1280p"; the clamp refuses a side
    // below 1 or above 8192.
    if (!words || !words.eof() || times != 'x' || glm::clamp(size, 1, largestScreenSide) != size) {
        throw std::invalid_argument(fmt::format("'{}' is not a screen size such as 720x1280", text));
    }
    return size;
}

std::string Trace::toText() const {
    std::string text = fmt::format("trace {} seed {} size {}x{}{} frames {}\n", setup.scene, setup.seed, setup.size.x,
                                   setup.size.y, setup.table ? " table" : "", frames);
    for (const auto& [frame, event] : samples) {
        text += fmt::format("{} {}", frame, typeNames.at(static_cast<size_t>(event.type)));
        if (isFinger(event.type)) text += fmt::format(" {} {} {}", event.finger, event.position.x, event.position.y);
        text += '\n';
    }
    return text;
}

Trace Trace::fromText(const std::string& text) {
    std::istringstream lines(text);
    Trace trace;
    std::string magic, label, size, line;
    // Each label overwrites the one before, so the last read is "table" or "frames".
    lines >> magic >> trace.setup.scene >> label >> trace.setup.seed >> label >> size >> label;
    if (label == "table") {
        trace.setup.table = true;
        lines >> label;
    }
    // Without std::ws the rest of the header's line would be taken for an empty first sample.
    lines >> trace.frames >> std::ws;
    if (lines.fail() || magic != "trace") throw FormatError("line 1 is not the header of a trace");
    trace.setup.size = parseScreenSize(size);
    while (std::getline(lines, line)) {
        const auto sample = parseSample(line);
        if (!sample) throw FormatError(fmt::format("line {} is not an input sample", trace.samples.size() + 2));
        trace.samples.push_back(*sample);
    }
    return trace;
}

}  // namespace hx
