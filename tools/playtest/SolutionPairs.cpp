#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "playtest/Solution.h"

// Tiles to be matched in pairs, turned two at a time and remembered.

namespace hx::play {
namespace {

/// The face of a card that has come up. A card out of sight, while the camera is taken away, shows nothing.
std::string faceOf(Player& player, std::string_view card) {
    player.waitUntil("the card face up", [&] {
        if (!player.see(card).shown) player.waitUntilFree();
        const Seen seen = player.see(card);
        return seen.shown && seen.pose < 0.01f;
    });
    for (const Drawn& sign : player.drawn(card, "symbol")) {
        if (sign.value != "?") return sign.value;
    }
    player.fail("the card shows no face");
    return {};
}

/// A card that has turned back. Its face stays in view for a moment as it starts to turn, so stillness tells nothing.
void waitFaceDown(Player& player, std::string_view card) {
    player.waitUntil("the card face down", [&] {
        if (!player.see(card).shown) player.waitUntilFree();
        return player.see(card).pose > 0.49f;
    });
}

}  // namespace

void Player::matchPairs(std::span<const std::string_view> tiles) {
    std::map<std::string, std::string_view> seen;
    std::vector<std::string_view> matched;
    const auto isMatched = [&](std::string_view card) { return std::ranges::find(matched, card) != matched.end(); };
    const auto turnPair = [&](std::string_view first, std::string_view second) {
        tap(first);
        const std::string face = faceOf(*this, first);
        tap(second);
        const bool same = faceOf(*this, second) == face;
        if (same) {
            matched.insert(matched.end(), {first, second});
        } else {
            waitFaceDown(*this, first);
            waitFaceDown(*this, second);
        }
    };
    std::optional<std::string_view> pending;
    bool firstTurn = true;
    for (const std::string_view card : tiles) {
        if (isMatched(card)) continue;
        tap(card);
        const std::string face = faceOf(*this, card);
        if (!pending) {
            if (const auto known = seen.find(face); known != seen.end()) {
                // Its twin is known: turn that one too.
                tap(known->second);
                faceOf(*this, known->second);
                matched.insert(matched.end(), {card, known->second});
                continue;
            }
            seen[face] = card;
            pending = card;
            continue;
        }
        // The second of a turn: a pair, or two faces to remember.
        const std::string_view first = *pending;
        pending.reset();
        if (std::exchange(firstTurn, false)) look("two cards up");
        const auto twin = seen.find(face);
        if (twin != seen.end() && twin->second == first) {
            matched.insert(matched.end(), {first, card});
            continue;
        }
        waitFaceDown(*this, first);
        waitFaceDown(*this, card);
        if (twin == seen.end())
            seen[face] = card;
        else
            turnPair(card, twin->second);
    }
}

}  // namespace hx::play
