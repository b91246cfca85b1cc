#include <algorithm>
#include <array>
#include <string_view>

#include "LevelBase116Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase116Parts;

namespace {

using hx::play::Player;

/// Whether a gem has been seen to fly. It leaves the screen soon after, so the player remembers.
struct GemWatch {
    std::string_view shard;
    bool flew = false;
    bool operator()(Player& player) {
        flew = flew || player.see(shard).pose > 0;
        return flew;
    }
};

/// Where the gem goes: a look at it on its way from its lock, so that it does not simply vanish.
void watchTheGemFly(Player& player, std::string_view shard) {
    player.waitUntil(
        "the gem to fly", [&] { return player.see(shard).pose >= 0.3f; }, 20);
    player.look("the gem flies");
}

/// Walks round to the crank's side once the gem has landed in its dial, as a player turns to see where it went.
void seeTheGemHome(Player& player, std::string_view shard) {
    player.waitUntil(
        "the gem to land", [&] { return player.see(shard).pose >= 1; }, 20);
    player.walkToFace("BSide");
    player.stepNear();
    player.look("the gem home");
}

bool doorsStandOpen(Player& player, float share) {
    return std::ranges::all_of(Box::p184doorList,
                               [&](std::string_view door) { return player.see(door).pose >= share; });
}

/// Whether every button's ring has come up to its full glow, as a player waits for it before he counts them.
bool ringsLit(Player& player) {
    return std::ranges::all_of(Box::p184RndLightList,
                               [&](std::string_view light) { return player.see(light).pose >= 0.99f; });
}

/// The partner rubs the grip until the doors stand wide open, and holds it while the leader presses the buttons
/// behind them; once the block has risen, lets the doors fall onto it, and opens them wide and lets go again until
/// it breaks.
void holdTheDoors(Player& player) {
    GemWatch gem{Box::GemShard0};
    const auto wideOpen = [&] { return doorsStandOpen(player, 0.95f); };
    // Two looks while rubbing, as the doors come open.
    int rubLooks = 0;
    const auto rubbedOpen = [&] {
        if (rubLooks < 2 && doorsStandOpen(player, 0.3f + 0.3f * static_cast<float>(rubLooks))) {
            player.look("rubbing the grip");
            ++rubLooks;
        }
        return wideOpen();
    };
    bool looked = false;
    hx::play::OthersMoves presses{
        {Box::p184RndButtonList.begin(), Box::p184RndButtonList.end()}, "a button pressed there", 3, 60};
    player.rubAndHold(
        Box::p184Cutter, rubbedOpen,
        [&] {
            if (!looked) player.look("holding the grip");
            looked = true;
            presses(player);
            if (player.see(Box::p184Wood0).pose < 1 || !ringsLit(player)) return false;
            // Still held, before the doors fall onto it, and a moment longer, so that the other player sees the
            // rings lit behind the open doors too.
            player.look("the block risen");
            player.wait(1.5f);
            return true;
        },
        120);
    for (int falls = 0; falls < 4; ++falls) {
        player.waitUntil("the doors to fall", [&] { return gem(player) || player.see(Box::p184door0).pose < 0.05f; });
        if (gem(player)) return;
        if (falls == 0) {
            // Let go a while, so that the other player too sees the grip dark and the block struck.
            player.look("the block struck");
            player.wait(2);
        }
        player.rubAndHold(Box::p184Cutter, wideOpen, [] { return true; });
    }
    player.fail("the block does not break");
}

/// The leader watches the block rise and the partner's first fall strike it.
void watchTheBlock(Player& player) {
    GemWatch gem{Box::GemShard0};
    player.waitUntil(
        "the block to rise", [&] { return gem(player) || player.see(Box::p184Wood0).pose >= 1; }, 60);
    if (gem(player)) return;
    // The rings come up to their glow, and the partner still holds the doors open over them.
    player.waitUntil(
        "the rings lit", [&] { return gem(player) || (ringsLit(player) && doorsStandOpen(player, 0.9f)); }, 60);
    if (gem(player)) return;
    player.look("the block risen");
    player.waitUntil(
        "the block struck", [&] { return gem(player) || player.see(Box::p184Wood2).shown; }, 120);
    if (gem(player)) return;
    // The count of strikes comes a moment after the piece that the strike loosened.
    player.wait(0.5f);
    player.look("the block struck");
}

/// The leader presses each button that is still out while the partner holds the doors open.
void pressBehindTheDoors(Player& player) {
    for (int tries = 0; tries < 30; ++tries) {
        const auto out = std::ranges::find_if(Box::p184RndButtonList,
                                              [&](std::string_view button) { return player.see(button).pose < 0.9f; });
        if (out == Box::p184RndButtonList.end()) return watchTheBlock(player);
        player.waitUntil(
            "the doors to stand open", [&] { return doorsStandOpen(player, 0.8f); }, 60);
        if (tries == 0) player.look("doors held open");
        if (tries == 3) player.look("three buttons in");
        player.tap(*out);
    }
    player.fail("the buttons do not stay in");
}

/// The stick rolls the ball only the way that the groove goes on from its stop: at each stop the leader pushes the
/// stick each way in turn until the ball rolls, and waits until it comes to rest.
void rollTheBall(Player& player) {
    GemWatch gem{Box::GemShard1};
    const std::array<std::string_view, 4> arms{Box::p185LeverEmpty1, Box::p185LeverEmpty2, Box::p185LeverEmpty3,
                                               Box::p185LeverEmpty4};
    const auto ball = [&] { return player.see(Box::p185Mover).pixel; };
    player.look("the maze");
    for (int tries = 0; tries < 80 && !gem(player); ++tries) {
        bool rolled = false;
        for (const std::string_view arm : arms) {
            // It may have run all the way while the finger lets go.
            const hx::Vec2 before = ball();
            player.dragThrough(Box::p185Lever0, {Box::p185LeverEmpty0, arm});
            int frames = 0;
            player.waitUntil("a moment",
                             [&] { return gem(player) || hx::distance(ball(), before) > 2 || ++frames > 20; });
            if (gem(player)) return;
            if (hx::distance(ball(), before) <= 2) continue;
            rolled = true;
            hx::Vec2 last = ball();
            int still = 0;
            player.waitUntil("the ball to come to rest", [&] {
                const hx::Vec2 now = ball();
                still = hx::distance(now, last) < 0.5f ? still + 1 : 0;
                last = now;
                return gem(player) || still > 10;
            });
            break;
        }
        if (tries % 2 == 0 && tries < 12) player.look("the ball rolled");
        if (!rolled && !gem(player)) player.fail("the ball rolls no way from here");
    }
}

}  // namespace

HX_DUO_SOLUTION(Level116) {
    if (seat == Seat::Alone) {
        player.fail(
            "the doors stand open only while a player holds the grip, and the buttons behind them count only "
            "then: this box needs two players");
    }
    const bool leads = seat == Seat::Leader;
    player.puzzle(0, [&] {
        leads ? pressBehindTheDoors(player) : holdTheDoors(player);
        watchTheGemFly(player, Box::GemShard0);
    });
    seeTheGemHome(player, Box::GemShard0);
    player.puzzle(1, [&] {
        // Either may steer the ball; the leader does, and the partner watches.
        if (leads) {
            rollTheBall(player);
        } else {
            GemWatch gem{Box::GemShard1};
            hx::play::OthersMoves stick{{Box::p185Lever0}, "the stick moved there", 5};
            player.waitUntil(
                "the leader's gem",
                [&] {
                    stick(player);
                    return gem(player);
                },
                180);
        }
        watchTheGemFly(player, Box::GemShard1);
    });
    if (leads) {
        player.openBox();
    } else {
        player.watchOpening();
    }
}
