#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LevelBase73Parts.h"
#include "playtest/Solution.h"

namespace {

using Box = hx::LevelBase73Parts;

/// Counts the targets that the window shows of each place of the gallery's paper, keeping the most seen at once.
void noteTargets(const hx::play::Player& player, std::vector<int>& targets) {
    std::vector<int> shown;
    for (const hx::play::Drawn& target : player.drawn("p80", "target")) {
        const auto place = static_cast<size_t>(target.number());
        if (shown.size() <= place) shown.resize(place + 1);
        ++shown[place];
    }
    if (targets.size() < shown.size()) targets.resize(shown.size());
    for (size_t place = 0; place < shown.size(); ++place) targets[place] = std::max(targets[place], shown[place]);
}

/// The first place of the gallery whose last lamp is dark, or -1. The lamps go round with the places.
int firstOpenPosition(const hx::play::Player& player, const std::vector<int>& targets) {
    int lamps = 0;
    for (int position = 1; position < std::ssize(targets); ++position) {
        lamps += targets[position];
        if (player.see(Box::p80_LedList.at(lamps - 1)).pose < 0.5f) return position;
    }
    return -1;
}

/// A button of the card trick: its suit, and how often it bears it; a leader bears it once and large, as 0.
struct Suit {
    std::string symbol;
    int count = 0;
};

/// Nothing for a button that is not in sight.
std::optional<Suit> suitOn(const hx::play::Player& player, std::string_view button) {
    const std::vector<hx::play::Drawn> suits = player.drawn(button, "symbol");
    if (suits.empty()) return std::nullopt;
    const bool leader = suits.size() == 1 && suits[0].size > 0.05f;
    return Suit{suits[0].value, leader ? 0 : static_cast<int>(suits.size())};
}

/// The buttons in sight that bear the suit, by their counts.
std::map<int, std::string_view> bearersOf(const hx::play::Player& player, const std::string& symbol) {
    std::map<int, std::string_view> bearers;
    for (const std::string_view button : Box::p43ButtonList) {
        const std::optional<Suit> suit = suitOn(player, button);
        if (suit && suit->symbol == symbol) bearers[suit->count] = button;
    }
    return bearers;
}

}  // namespace

HX_SOLUTION(Level73) {
    player.puzzle(0, [&] {
        const Part mask("p80MaskRotator");
        // The window shows one place of the paper at a time: it is wound once round them all, and the targets of each
        // are counted as they pass.
        std::vector<int> targets;
        player.holdUntil("p80PnHButton0", [&] {
            noteTargets(player, targets);
            return player.see(mask).pose > 0.85f;
        });
        player.look("targets");
        // A shot that comes late lands on the place before and clears it, so the lamps say what is left to do.
        for (int move = 0; move < 60; ++move) {
            player.waitUntilFree();
            const int position = firstOpenPosition(player, targets);
            if (position < 0) break;
            const float place = static_cast<float>(position) / static_cast<float>(targets.size());
            const float window = player.see(mask).pose;
            if (window > place + 0.09f) {
                player.wait(0.5f);
            } else if (window > place - 0.07f) {
                player.tap("p80RndButton0");
            } else {
                // The window creeps back, so it is wound a little too far.
                player.holdUntil("p80PnHButton0", [&] { return player.see(mask).pose > place + 0.05f; });
                player.look("window");
            }
        }
    });
    player.puzzle(1, [&] {
        // An ace turns the cards over and brings out the buttons of its suit, which count up from one to three.
        std::vector<std::string> suits;
        for (const std::string_view button : Box::p43ButtonList) {
            const std::optional<Suit> suit = suitOn(player, button);
            if (suit && suit->count == 0) suits.push_back(suit->symbol);
        }
        for (const std::string& suit : suits) {
            player.waitUntilStill("p43Tile0");
            player.tap(bearersOf(player, suit).at(0));
            player.waitUntilStill("p43Tile0");
            player.look("suit");
            for (int count = 1; count <= 3; ++count) {
                const auto bearers = bearersOf(player, suit);
                if (!bearers.contains(count)) player.fail(fmt::format("no button shows {} {}", count, suit));
                player.waitUntilStill("p43Tile0");
                player.tap(bearers.at(count));
            }
        }
    });
    player.puzzle(2, [&] {
        // The cat is to be drawn in one stroke.
        player.strokeThrough(Box::p156ButtonList, Box::p156PathList);
    });
    player.openBox();
}
