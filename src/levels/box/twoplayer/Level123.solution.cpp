#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "LevelBase123Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase123Parts;

namespace {

using hx::play::Player;

bool isLit(Player& player, std::string_view lamp) {
    return player.see(lamp).pose > 0.5f;
}
/// The shard is seen on its way home, or the light over its side is full: a shard that has flown is out of sight.
bool isSolved(Player& player, int puzzle) {
    return player.see(Box::GemShardList[puzzle]).pose > 0 || player.see(Box::FrameLightList[puzzle]).pose >= 0.99f;
}
int litCount(Player& player, std::span<const std::string_view> lamps) {
    return static_cast<int>(std::ranges::count_if(lamps, [&](std::string_view lamp) { return isLit(player, lamp); }));
}

/// Where the lamps want each lever: up where the lamp over it is lit, down where the one under it is. Empty while
/// they show none.
std::vector<float> wantedStops(Player& player) {
    const size_t levers = Box::p198_LeverList.size();
    std::vector<float> wanted;
    for (size_t k = 0; k < levers; ++k) {
        const bool up = isLit(player, Box::p198LedHintList[k]), down = isLit(player, Box::p198LedHintList[k + levers]);
        if (up == down) return {};
        wanted.push_back(up ? 1 : 0);
    }
    return wanted;
}
bool stands(Player& player, size_t lever, float stop) {
    return std::abs(player.see(Box::p198_LeverList[lever]).pose - stop) < 0.005f;
}

/// Slides the lever to the stop; with a `label`, looks with the finger still on it there, the fellow moved.
void slideLooking(Player& player, std::string_view lever, float stop, std::string_view label) {
    if (label.empty()) return player.slide(lever, stop);
    player.pullAndHold(lever, stop, [&] {
        player.look(label);
        return true;
    });
}

/// The leader sets each lever as its lamps show. Moving one moves another the other way; where they cannot both
/// stand where they are wanted, the leader holds the one out of place where it is wanted, for the partner to set its
/// fellow.
void setTheLevers(Player& player) {
    player.look("lever lamps");
    for (int tries = 0; tries < 40 && !isSolved(player, 0); ++tries) {
        const std::vector<float> wanted = wantedStops(player);
        if (wanted.empty()) {
            player.wait(0.2f);
            continue;
        }
        const auto changed = [&] { return isSolved(player, 0) || wantedStops(player) != wanted; };
        // Two passes over the levers, then a hold. Each move is looked at with the finger on the lever, and the
        // fellow that it took the other way.
        for (int pass = 0; pass < 2 && !changed(); ++pass) {
            for (size_t lever = 0; lever < wanted.size() && !changed(); ++lever) {
                if (stands(player, lever, wanted[lever])) continue;
                const bool lastRow = litCount(player, Box::p198LedList) == 2;
                const std::string_view label = lastRow ? "a lever and its fellow" : "a lever under this finger";
                slideLooking(player, Box::p198_LeverList[lever], wanted[lever], label);
            }
        }
        if (changed()) {
            if (!isSolved(player, 0)) {
                // Long enough for the light over the side to take the row, as the lamps of the count have.
                player.wait(0.6f);
                player.look(litCount(player, Box::p198LedList) == 1 ? "first row set" : "second row set");
            }
            continue;
        }
        for (size_t lever = 0; lever < wanted.size(); ++lever) {
            if (stands(player, lever, wanted[lever])) continue;
            player.look("a pair that two hands set");
            // Its fellow, which this pull takes the other way and the other player's finger brings back.
            const size_t fellowIndex = (lever + 2) % wanted.size();
            const std::string_view fellow = Box::p198_LeverList[fellowIndex];
            bool fellowAway = false, fellowLooked = false;
            float held = 0;
            player.pullAndHold(Box::p198_LeverList[lever], wanted[lever], [&] {
                held += 1 / 60.0f;
                const float off = std::abs(player.see(fellow).pose - wanted[fellowIndex]);
                fellowAway = fellowAway || off > 0.8f;
                if (fellowAway && !fellowLooked && off < 0.5f) {
                    player.look("its fellow under the other finger");
                    fellowLooked = true;
                }
                return changed() || held > 10;
            });
            break;
        }
    }
}

/// The partner sees no lamps of the levers, only how many rows are done. On the last row, once the levers have stood
/// still for a while, the partner tries each lever that is down: raises it and holds it a moment, for the leader,
/// who sees what the row wants, to set its fellow.
void holdForTheLeader(Player& player) {
    player.look("levers");
    player.waitUntil(
        "two rows of the levers done", [&] { return litCount(player, Box::p198LedList) >= 2 || isSolved(player, 0); },
        120);
    for (int tries = 0; tries < 20 && !isSolved(player, 0); ++tries) {
        std::vector<float> last;
        int stillFrames = 0;
        player.waitUntil(
            "the levers to rest",
            [&] {
                std::vector<float> poses;
                for (const std::string_view lever : Box::p198_LeverList) poses.push_back(player.see(lever).pose);
                stillFrames = poses == last ? stillFrames + 1 : 0;
                last = poses;
                return stillFrames > 120 || isSolved(player, 0);
            },
            60);
        for (size_t lever = 0; lever < Box::p198_LeverList.size() && !isSolved(player, 0); ++lever) {
            if (!stands(player, lever, 0)) continue;
            float held = 0;
            int frames = 0;
            player.pullAndHold(Box::p198_LeverList[lever], 1, [&] {
                held += 1 / 60.0f;
                if (++frames == 1) player.look("a lever under this finger");
                return isSolved(player, 0) || held > 2.5f;
            });
        }
    }
}

std::vector<size_t> litButtons(Player& player) {
    std::vector<size_t> lit;
    for (size_t k = 0; k < Box::p199LedHintList.size(); ++k) {
        if (isLit(player, Box::p199LedHintList[k])) lit.push_back(k);
    }
    return lit;
}
bool isIn(Player& player, size_t button) {
    return player.see(Box::p199ButtonList[button]).pose > 0.9f;
}

/// The partner holds a button whose lamp is lit, and is not in already, until the lamps change: where they show two,
/// the leader finds the other.
void holdTheLitButtons(Player& player) {
    player.look("button lamps");
    for (int steps = 0; steps < 40 && !isSolved(player, 1); ++steps) {
        std::vector<size_t> lit;
        player.waitUntil("a lamp over the buttons", [&] {
            lit = litButtons(player);
            return !lit.empty() || isSolved(player, 1);
        });
        if (isSolved(player, 1)) break;
        const auto free = std::ranges::find_if(lit, [&](size_t button) { return !isIn(player, button); });
        if (free == lit.end()) {
            player.wait(0.2f);
            continue;
        }
        if (lit.size() == 2) {
            // The light over the side follows the leader's count a moment after the lamps of the count.
            player.wait(0.5f);
            player.look("two lamps lit");
        }
        float held = 0;
        int frames = 0;
        player.holdUntil(Box::p199ButtonList[*free], [&] {
            held += 1 / 60.0f;
            // Each press, seen with this finger on the button and the button in.
            if (++frames == 20) player.look("a button under this finger");
            return litButtons(player) != lit || isSolved(player, 1) || held > 15;
        });
    }
}

/// The leader sees no lamps of the buttons. Where the partner holds a button in for long, the step wants a second
/// one: the leader tries the others in turn, a moment each, until the partner lets go.
void findTheSecondButton(Player& player) {
    player.look("buttons");
    int ownPressesLooked = 0;
    int groupsLooked = litCount(player, Box::p199LedList);
    std::optional<size_t> lastOwn;
    for (int tries = 0; tries < 60 && !isSolved(player, 1); ++tries) {
        std::optional<size_t> held;
        int framesIn = 0;
        bool lookLater = false;
        player.waitUntil(
            "the partner to hold a button for long",
            [&] {
                std::optional<size_t> in;
                for (size_t k = 0; k < Box::p199ButtonList.size(); ++k) {
                    if (isIn(player, k)) in = k;
                }
                // Each press of the other player, as it goes in, and each group that its presses end. A button that
                // this finger has just let go is the other player's only once this phone no longer takes the other
                // phone's reports of it for its own: looked at once it has been held a while.
                if (in && in != held) {
                    lookLater = in == lastOwn;
                    if (!lookLater) player.look("a button under the other finger");
                }
                if (const int groups = litCount(player, Box::p199LedList);
                    groups > groupsLooked && !isSolved(player, 1)) {
                    player.look("a group of the buttons done");
                    groupsLooked = groups;
                }
                framesIn = in && in == held ? framesIn + 1 : 0;
                held = in;
                return framesIn > 100 || isSolved(player, 1);
            },
            120);
        if (isSolved(player, 1)) break;
        if (lookLater) player.look("a button under the other finger");
        for (size_t k = 0; k < Box::p199ButtonList.size() && isIn(player, *held) && !isSolved(player, 1); ++k) {
            if (k == *held) continue;
            int frames = 0;
            // The first tries, seen with this finger on the button beside the other player's.
            const bool looks = ownPressesLooked < 2;
            player.holdUntil(Box::p199ButtonList[k], [&] {
                if (++frames == 20 && looks) {
                    player.look("a button under this finger");
                    ++ownPressesLooked;
                }
                // The pair taken: the other player lets go while this finger still holds its button in.
                if (!isIn(player, *held)) {
                    player.look("the other button let go");
                    lastOwn = k;
                    return true;
                }
                // The last pair: the box keeps both buttons in.
                if (isSolved(player, 1)) {
                    player.look("the last pair taken");
                    return true;
                }
                return frames > 45;
            });
        }
    }
}

/// The gem that a puzzle has let go, seen on its way to the crank's side.
void watchTheGemGo(Player& player, int puzzle) {
    player.waitUntil(
        "the gem on its way", [&] { return player.see(Box::GemShardList[puzzle]).pose > 0.3f; }, 10);
    player.look("the gem on its way");
}

/// Walks round to the crank's side, where the gems that have flown stand in its dial.
void goToTheCrank(Player& player) {
    player.walkToFace("BSide");
    player.stepNear();
}
/// From the crank's side, once the crank has sprung out.
void waitForTheCrank(Player& player) {
    goToTheCrank(player);
    player.waitUntil(
        "the crank", [&] { return player.see("handle0").pose >= 1; }, 30);
    player.look("crank");
}

}  // namespace

HX_DUO_SOLUTION(Level123) {
    if (seat == Seat::Alone) player.fail("the last row of the levers and the paired buttons need two players");
    const bool leads = seat == Seat::Leader;
    player.puzzle(0, [&] {
        leads ? setTheLevers(player) : holdForTheLeader(player);
        watchTheGemGo(player, 0);
    });
    goToTheCrank(player);
    player.look("the first gem home");
    player.puzzle(1, [&] {
        leads ? findTheSecondButton(player) : holdTheLitButtons(player);
        watchTheGemGo(player, 1);
    });
    // The leader winds the crank; the other player watches it from its side.
    if (leads) {
        goToTheCrank(player);
        player.openBox();
    } else {
        waitForTheCrank(player);
        player.watchOpening();
    }
}
