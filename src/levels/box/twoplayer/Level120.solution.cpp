#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "LevelBase120Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase120Parts;

namespace {

using hx::play::Player;

/// A button let go still pushes its mover while it comes back out: a player lets go this far before the star at
/// first, and then sooner or later by as far as the mover came to rest past the star or short of it.
constexpr float letGoEarly = 0.04f;
/// How long the partner rests its lever on each stop, so that the leader sees the board at each.
constexpr float restSeconds = 1.5f;
/// How long the leader takes to find the button of a lit ring's figure.
constexpr float findSeconds = 0.8f;

float starOf(Player& player, size_t mover) {
    return player.drawn(Box::p192_LeverFrameList[mover], "mark").at(0).number();
}
float poseOf(Player& player, size_t mover) {
    return player.see(Box::p192LeverMoverList[mover]).pose;
}
/// The puzzle's shard is seen on its way home, or its light over the side is full: a shard that has flown is out of
/// sight.
bool isPlayed(Player& player, std::string_view shard) {
    const std::string_view light = shard == Box::GemShard0 ? Box::FrameLight0 : Box::FrameLight1;
    return player.see(shard).pose > 0 || player.see(light).pose >= 0.99f;
}

/// The button under the mover is held until the mover nears its star, going the way that the button's arrow points;
/// where the mover then comes to rest tells the player how much sooner or later to let go the next time. With a
/// label, the player looks at the box once on the way, the finger still on the button.
void pushToStar(Player& player, std::string_view button, size_t mover, bool raises, float& early,
                std::string_view label = {}) {
    const float star = starOf(player, mover);
    const float from = poseOf(player, mover);
    bool looked = label.empty();
    player.holdUntil(button, [&] {
        const float pose = poseOf(player, mover);
        if (!looked && std::abs(pose - from) > std::abs(star - from) / 2) {
            looked = true;
            player.look(label);
        }
        return raises ? pose >= star - early : pose <= star + early;
    });
    float last = -1;
    int stillFrames = 0;
    player.waitUntil(
        "the mover to come to rest",
        [&] {
            const float pose = poseOf(player, mover);
            stillFrames = pose == last ? stillFrames + 1 : 0;
            last = pose;
            return stillFrames > 10;
        },
        10);
    const float past = (poseOf(player, mover) - star) * (raises ? 1.0f : -1.0f);
    early = std::clamp(early + past, 0.0f, 0.3f);
}

/// A mover this far from its star is set again: it may have been pushed on since, or the partner's device, coming
/// back, may have told it as it stood when that device's box began.
constexpr float outOfPlace = 0.06f;
constexpr std::array<size_t, 2> outerMovers{0, 2};

bool isAbove(Player& player, size_t mover) {
    return poseOf(player, mover) > starOf(player, mover) + outOfPlace;
}
bool isBelow(Player& player, size_t mover) {
    return poseOf(player, mover) < starOf(player, mover) - outOfPlace;
}
bool anyBelow(Player& player) {
    return std::ranges::any_of(outerMovers, [&](size_t mover) { return isBelow(player, mover); });
}

/// The leader lowers each outer mover that stands above its star, and waits while one stands below it for the
/// partner to raise it; then holds the middle button as the swinging mover passes its star, until it stops there, and
/// tries again where it does not.
void leadTheMovers(Player& player) {
    player.look("movers");
    const float middleStar = starOf(player, 1);
    bool outerSet = false;
    float catchAhead = 0.03f;
    float early = letGoEarly;
    bool pushSeen = false;
    for (int tries = 0; tries < 40 && !isPlayed(player, Box::GemShard0); ++tries) {
        for (const size_t mover : outerMovers) {
            if (!isAbove(player, mover)) continue;
            pushToStar(player, Box::p192RndButtonList[mover], mover, false, early,
                       std::exchange(pushSeen, true) ? "" : "an outer button under this finger");
        }
        if (anyBelow(player)) {
            std::array<float, 2> last{-1, -1};
            int stillFrames = 0;
            player.waitUntil(
                "the partner to raise the outer movers",
                [&] {
                    const std::array<float, 2> poses{poseOf(player, 0), poseOf(player, 2)};
                    stillFrames = poses == last ? stillFrames + 1 : 0;
                    last = poses;
                    return !anyBelow(player) && stillFrames > 60;
                },
                60);
            continue;
        }
        if (!outerSet) player.look("outer movers at their stars");
        outerSet = true;
        // The swinging mover is caught as it comes toward its star, this far before it; where it stopped past the
        // star (or short of it), the player presses that much sooner (or later) the next time.
        float way = 0;
        float last = poseOf(player, 1);
        player.waitUntil(
            "the middle mover to come to its star",
            [&] {
                const float pose = poseOf(player, 1);
                if (pose != last) way = pose > last ? 1.0f : -1.0f;
                last = pose;
                const float before = (middleStar - pose) * way;
                return (way != 0 && before >= -0.01f && before <= catchAhead) || isPlayed(player, Box::GemShard0);
            },
            30);
        if (isPlayed(player, Box::GemShard0)) break;
        int framesHeld = 0;
        float stoppedAt = poseOf(player, 1);
        player.holdUntil(Box::p192RndButton1, [&] {
            ++framesHeld;
            stoppedAt = poseOf(player, 1);
            return isPlayed(player, Box::GemShard0) || (framesHeld > 30 && std::abs(stoppedAt - middleStar) > 0.05f) ||
                   framesHeld > 600;
        });
        if (isPlayed(player, Box::GemShard0)) break;
        if (way != 0) catchAhead = std::clamp(catchAhead + (stoppedAt - middleStar) * way, 0.0f, 0.4f);
    }
}

/// The partner raises each outer mover that stands below its star, and otherwise holds the middle button, until the
/// movers' gem flies.
void helpWithTheMovers(Player& player) {
    player.look("movers");
    float early = letGoEarly;
    bool looked = false;
    bool pushSeen = false;
    for (int tries = 0; tries < 40 && !isPlayed(player, Box::GemShard0); ++tries) {
        for (const size_t mover : outerMovers) {
            if (!isBelow(player, mover)) continue;
            pushToStar(player, Box::p192RndButtonList[mover + 3], mover, true, early,
                       std::exchange(pushSeen, true) ? "" : "an outer button under this finger");
        }
        float held = 0;
        player.holdUntil(Box::p192RndButton4, [&] {
            held += 1 / 60.0f;
            // The middle button, seen once with this finger on it.
            if (held > 0.5f && !std::exchange(looked, true)) player.look("the middle button under this finger");
            return isPlayed(player, Box::GemShard0) || anyBelow(player) || held > 15;
        });
    }
}

/// The player looks once at a puzzle's gem on its way from its lock to the crank's dial, where it has not already
/// landed.
void watchTheGemFly(Player& player, std::string_view shard) {
    for (float waited = 0; waited < 3 && player.see(shard).pose <= 0.3f; waited += 0.05f) player.wait(0.05f);
    if (const float pose = player.see(shard).pose; pose > 0.3f && pose < 0.8f) player.look("the gem on its way");
}

/// The bulbs of the order lit over side D: each press that counts lights one a moment after it.
int bulbsLit(Player& player) {
    return static_cast<int>(player.see(Box::FrameLight1).pose * 4 + 0.001f);
}

/// The figure drawn nearest to a place of the screen, on the board.
std::string figureAt(Player& player, hx::Vec2 pixel) {
    std::string nearest;
    float best = INFINITY;
    for (const auto& figure : player.drawn(Box::p193Frame0, "symbol")) {
        if (const float away = hx::distance(figure.pixel, pixel); away < best) {
            best = away;
            nearest = figure.value;
        }
    }
    return nearest;
}

/// The leader steps the red lever down the rows; on each row it waits until the partner's blue lever has stood at
/// all three stops. Whenever a ring lights round the cursor's cell, it presses the button that bears that cell's
/// figure.
void scanTheRows(Player& player) {
    player.look("board");
    const float stops[] = {0, 0.5f, 1, 0.5f};
    for (int round = 0; round < 24 && !isPlayed(player, Box::GemShard1); ++round) {
        // A lever that already stands at the row is left there: a stroke to its own stop moves nothing.
        if (std::abs(player.see(Box::p193_P1Lever0).pose - stops[round % 4]) > 0.05f) {
            player.slide(Box::p193_P1Lever0, stops[round % 4]);
        }
        std::set<int> columnsSeen;
        while (columnsSeen.size() < 3 && !isPlayed(player, Box::GemShard1)) {
            std::string_view lit;
            player.waitUntil(
                "the blue lever to stand at each of its stops",
                [&] {
                    const float column = player.see(Box::p193_P1Lever1).pose;
                    if (std::abs(column * 2 - std::round(column * 2)) < 0.05f) {
                        columnsSeen.insert(static_cast<int>(std::round(column * 2)));
                    }
                    for (const std::string_view ring : Box::p193HintList) {
                        if (player.see(ring).shown) lit = ring;
                    }
                    return !lit.empty() || columnsSeen.size() == 3 || isPlayed(player, Box::GemShard1);
                },
                30);
            if (lit.empty()) continue;
            player.look("ring lit");
            // A player reads the figure under the ring and finds its button before pressing it; meanwhile the
            // ring stands lit on the partner's screen too.
            const std::string figure = figureAt(player, player.see(lit).pixel);
            player.wait(findSeconds);
            // The partner's lever may have moved on meanwhile.
            if (!player.see(lit).shown) continue;
            const int before = bulbsLit(player);
            player.tap(player.bearerOf(Box::p191ButtonList, figure));
            // The press's bulb, seen as it lights over the side; the last one lights with the gem's flight.
            for (float waited = 0; waited < 2 && bulbsLit(player) == before; waited += 0.1f) player.wait(0.1f);
            if (const int lit = bulbsLit(player); lit > before && lit < 4) player.look("the press's bulb lit");
        }
    }
}

/// The partner rests the blue lever at each stop in turn, back and forth, until the board's gem flies.
void sweepTheColumns(Player& player) {
    player.look("board");
    const float stops[] = {0.5f, 1, 0.5f, 0};
    // The rings seen lit, each once: one for each step of the order, before its button is pressed.
    std::set<std::string_view> ringsSeen;
    // The buttons that the other player has been seen to press, each once, as it goes in.
    std::set<std::string_view> pressesSeen;
    int bulbsSeen = bulbsLit(player);
    for (int round = 0; round < 200 && !isPlayed(player, Box::GemShard1); ++round) {
        if (round == 0) {
            // The first stroke, seen with the finger still on the lever at its stop.
            player.pullAndHold(Box::p193_P2Lever0, stops[round % 4], [&] {
                player.look("the blue lever under this finger");
                return true;
            });
        } else {
            player.slide(Box::p193_P2Lever0, stops[round % 4]);
        }
        for (float rested = 0; rested < restSeconds; rested += 0.1f) {
            player.wait(0.1f);
            for (const std::string_view button : Box::p191ButtonList) {
                if (player.see(button).pose > 0.5f && pressesSeen.insert(button).second) {
                    player.look("a button under the other finger");
                }
            }
            if (const int lit = bulbsLit(player); lit > bulbsSeen) {
                bulbsSeen = lit;
                if (lit < 4) player.look("the press's bulb lit");
            }
            // A ring seen once the board's gem has begun is the last step's, left standing as the board stops.
            if (isPlayed(player, Box::GemShard1)) continue;
            for (const std::string_view ring : Box::p193HintList) {
                if (player.see(ring).shown && ringsSeen.insert(ring).second) player.look("ring lit");
            }
        }
    }
}

}  // namespace

HX_DUO_SOLUTION(Level120) {
    if (seat == Seat::Alone) player.fail("both puzzles of this box need two players, one at each half");
    const bool leads = seat == Seat::Leader;
    player.puzzle(0, [&] {
        leads ? leadTheMovers(player) : helpWithTheMovers(player);
        watchTheGemFly(player, Box::GemShard0);
    });
    player.puzzle(1, [&] {
        leads ? scanTheRows(player) : sweepTheColumns(player);
        watchTheGemFly(player, Box::GemShard1);
    });
    if (leads) {
        player.openBox();
    } else {
        player.watchOpening();
    }
}
