#include <array>
#include <string>
#include <string_view>

#include "playtest/Solution.h"

// The guide says what to do next, and a mark glows on the station to go to: the player reads the one and follows the
// other. The way round the cage is found by trying: a stroke that turns nothing is the wrong way. On a table the player
// walks round to face the glowing station, and steps nearer until the guide takes it up.

namespace {

using hx::play::Part;
using hx::play::Player;

/// Long enough for a text to change and be read.
constexpr float readingTime = 1.2f;
constexpr int mostRounds = 60;
constexpr int mostStrokes = 8;
constexpr int mostSteps = 16;

/// The mark that glows on each station, and the station's zoom area.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> stations{{{"ghostCoins", "coinsZoom"},
                                                                                 {"ghostCoins2", "owlBoxZoom"},
                                                                                 {"ghostmagicZoom", "magicZoom"},
                                                                                 {"ghostSetKey", "doorZoom"}}};

std::string guide(const Player& player) {
    return player.shownText("TutorialText").value_or("");
}

bool says(const std::string& text, std::string_view words) {
    return text.find(words) != std::string::npos;
}

bool glows(const Player& player, std::string_view mark) {
    const hx::play::Seen seen = player.see(mark);
    return seen.shown && seen.pose > 0 && seen.pose < 1;
}

using Station = std::pair<std::string_view, std::string_view>;

/// Watches the marks for a moment, and answers the first station whose mark glows.
const Station* glowingStation(Player& player) {
    for (int look = 0; look < 120; ++look) {
        for (const Station& station : stations) {
            if (glows(player, station.first)) return &station;
        }
        player.wait(1 / 60.f);
    }
    return nullptr;
}

/// On a table the station may be behind the cage: the player steps back, walks round to each in turn and looks.
const Station& findGlowingStation(Player& player) {
    const Station* found = glowingStation(player);
    if (!found && player.isOnTable()) player.stepNear();
    for (size_t walks = 0; !found && walks < stations.size() && player.isOnTable(); ++walks) {
        player.walkToFace(stations[walks].first);
        found = glowingStation(player);
    }
    if (!found) player.fail("no station glows");
    return *found;
}

/// Gives the guide a moment to take up what was done.
void letSink(Player& player, const std::string& text) {
    for (int steps = 0; steps < 180 && guide(player) == text; ++steps) player.wait(1 / 60.f);
}

/// Strokes across the screen until the guide moves on. A stroke that leaves the cage where it stood went the wrong way.
void walkRound(Player& player, const std::string& text) {
    const hx::Vec2 size = player.screenSize();
    std::array stroke{size * hx::Vec2(0.75f, 0.25f), size * hx::Vec2(0.25f, 0.25f)};
    for (int strokes = 0; strokes < mostStrokes && guide(player) == text; ++strokes) {
        const hx::Vec2 before = player.see("mainCage").pixel + player.see("coinBox").pixel;
        player.draw(stroke, 0.6f);
        player.wait(0.3f);
        const hx::Vec2 after = player.see("mainCage").pixel + player.see("coinBox").pixel;
        if (hx::distance(before, after) < 2) std::swap(stroke[0], stroke[1]);
    }
}

void walkUpTo(Player& player, const std::string& text) {
    const std::string_view mark = findGlowingStation(player).first;
    player.walkToFace(mark);
    for (int steps = 0; steps < mostSteps && guide(player) == text; ++steps) {
        player.stepNearer();
        player.walkToFace(mark);
        player.wait(0.3f);
    }
}

/// The curtain says that the lesson is complete, on its way back to the menu, and the menu comes up by itself.
void watchTheEnd(Player& player) {
    player.wait(1.5f);
    player.look("complete");
    player.waitUntil(
        "the menu", [&] { return player.isShown("StartScreen") && !player.isShown("FadeScreen/background"); }, 30);
    player.wait(1.5f);
    player.look("menu");
}

/// Does what the guide says, and answers whether the cage is open.
bool obey(Player& player, const std::string& text) {
    if (says(text, "walk round")) {
        walkRound(player, text);
    } else if (says(text, "closer")) {
        player.zoomTo(findGlowingStation(player).second);
    } else if (says(text, "Walk up to")) {
        walkUpTo(player, text);
    } else if (says(text, "lever")) {
        player.slide("coinSlider", 1);
    } else if (says(text, "coin!")) {
        player.take("coinPickup");
    } else if (says(text, "step back")) {
        player.press("UnzoomButton");
    } else if (says(text, "coin from your bag")) {
        player.useItem("itemCoin2", "coin2Place");
    } else if (says(text, "the wand to take")) {
        player.take("wandPickup");
    } else if (says(text, "wand from your bag")) {
        player.useItem("itemWand", "magicCastZoom");
    } else if (says(text, "Draw the sign")) {
        // The screen for spells is up, and the guide's finger traces the sign: the player draws it after it.
        player.drawSpell(hx::GestureType::Reveal);
    } else if (says(text, "key!")) {
        player.take("Key");
    } else if (says(text, "key from your bag") && !player.isOnTable()) {
        player.openCage();
        watchTheEnd(player);
        return true;
    } else if (says(text, "key from your bag")) {
        // Near enough to the door, the device may still face another station: the map points round to the lock.
        player.walkToFace("doorCage");
        if (guide(player) == text) {
            player.look("door");
            player.useItem("itemKey", "keyHole");
        }
    } else if (says(text, "turn it")) {
        player.turnTo("keySolved", 1);
        // As the door opens, the buttons round the screen make way for the ending.
        player.waitUntil("the door to open", [&] { return !player.isShown("HelpButton"); });
        player.look("ending");
        watchTheEnd(player);
        return true;
    } else {
        // Nothing yet: the guide goes on by itself.
        player.waitUntil("the guide to go on", [&] { return guide(player) != text; });
    }
    letSink(player, text);
    return false;
}

}  // namespace

HX_SOLUTION(Level1000) {
    for (int rounds = 0;; ++rounds) {
        if (rounds == mostRounds) player.fail("the guide does not go on");
        player.wait(readingTime);
        const std::string text = guide(player);
        bool open = false;
        player.step(fmt::format("round {}", rounds), [&] {
            // With no text up, the picture shows what the last move did.
            player.look(text.empty() ? "result" : "guide");
            open = obey(player, text);
        });
        if (open) break;
    }
}
