#include <array>
#include <string>
#include <string_view>

#include "playtest/Solution.h"

// The guide says what to do next, and a ghost glows on what to touch: the player reads the one and follows the other.

namespace {

using hx::play::Part;
using hx::play::Player;

/// Long enough for a text to change and be read.
constexpr float readingTime = 1.2f;
constexpr int mostRounds = 80;
/// The ghost on each side of the box, and that side's zoom area.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> sides{
    {{"GhostBoxSide0", "ASide"}, {"GhostBoxSide1", "DSide"}, {"GhostBoxSide2", "CSide"}, {"GhostBoxSide3", "BSide"}}};
constexpr int tiles = 3;

std::string guide(const Player& player) {
    return player.shownText("TutorialText").value_or("");
}

bool says(const std::string& text, std::string_view words) {
    return text.find(words) != std::string::npos;
}

/// A ghost is clear in the middle of its motion, and gone at either end.
bool glows(const Player& player, const Part& ghost) {
    const hx::play::Seen seen = player.see(ghost);
    return seen.shown && seen.pose > 0 && seen.pose < 1;
}

/// Watches the ghosts for a moment, and answers the first that glows, or -1.
template <size_t count>
int glowing(Player& player, const std::array<std::string_view, count>& ghosts) {
    int found = -1;
    for (int look = 0; look < 60 && found < 0; ++look) {
        for (int k = 0; k < static_cast<int>(count) && found < 0; ++k) {
            if (glows(player, ghosts[k])) found = k;
        }
        if (found < 0) player.wait(1 / 60.f);
    }
    return found;
}

/// Gives the guide a moment to take up what was done.
void letSink(Player& player, const std::string& text) {
    for (int steps = 0; steps < 180 && guide(player) == text; ++steps) player.wait(1 / 60.f);
}

void walkRound(Player& player, const std::string& text) {
    const hx::Vec2 size = player.screenSize();
    const std::array stroke{size * hx::Vec2(0.25f, 0.25f), size * hx::Vec2(0.75f, 0.25f)};
    for (int strokes = 0; strokes < 4 && guide(player) == text; ++strokes) player.draw(stroke, 0.6f);
}

/// Does what the guide says.
void obey(Player& player, const std::string& text) {
    if (says(text, "closer")) {
        std::array<std::string_view, sides.size()> ghosts;
        for (size_t k = 0; k < sides.size(); ++k) ghosts[k] = sides[k].first;
        const int side = glowing(player, ghosts);
        if (side < 0) player.fail("no side glows");
        player.zoomTo(sides[side].second);
    } else if (says(text, "lever")) {
        player.zoomTo("ASide");
        player.slide("t01_Lever0", 1);
    } else if (says(text, "press the button")) {
        player.zoomTo("ASide");
        player.tap("t01_Button0");
    } else if (says(text, "step back")) {
        player.press("UnzoomButton");
    } else if (says(text, "walk round")) {
        walkRound(player, text);
    } else if (says(text, "tiles")) {
        const int tile = glowing(player, std::array<std::string_view, tiles>{"GhostTile0", "GhostTile1", "GhostTile2"});
        if (tile < 0) return;
        player.zoomTo("DSide");
        player.tap({"t02_Tile", tile});
        return;
    } else if (says(text, "red ball")) {
        player.zoomTo("CSide");
        player.swipe("URDR");
    } else {
        // A warning, or nothing yet: the guide goes on by itself.
        player.waitUntil("the guide to go on", [&] { return guide(player) != text; });
    }
    letSink(player, text);
}

}  // namespace

HX_SOLUTION(Level56) {
    for (int rounds = 0;; ++rounds) {
        if (rounds == mostRounds) player.fail("the guide does not go on");
        player.wait(readingTime);
        const std::string text = guide(player);
        if (says(text, "crank")) break;
        player.step(fmt::format("round {}", rounds), [&] {
            if (!text.empty()) player.look("guide");
            obey(player, text);
        });
    }
    player.openBox();
}
