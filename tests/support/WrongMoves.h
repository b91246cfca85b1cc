#pragma once

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "boxgame/HexcrateUtils.h"
#include "engine/scene/SceneObject.h"
#include "framework/Audio.h"
#include "game/GameDebug.h"
#include "playtest/Player.h"

namespace hx {

using Moves = std::function<void(Player&)>;

inline Moves inTurn(std::vector<Moves> all) {
    return [=](Player& p) {
        for (const Moves& moves : all) moves(p);
    };
}

inline Moves waits(float seconds) {
    return [=](Player& p) { p.wait(seconds); };
}

inline Moves tap(const char* part) {
    return [=](Player& p) { p.tap(part); };
}

/// Among the numbers of `taps`: waits for whatever is turning or resetting.
constexpr int rest = -1;

/// Taps members of a family, whose numbers have that many digits.
inline Moves taps(const char* family, std::vector<int> numbers, int digits = 1) {
    return [=](Player& p) {
        for (const int number : numbers) {
            number == rest ? p.wait(1.5f) : p.tap(fmt::format("{}{:0{}}", family, number, digits));
        }
    };
}

/// Lets the lever go at each of the places, and waits that long.
inline Moves slides(const char* lever, std::vector<float> places, float pause = 0) {
    return [=](Player& p) {
        for (const float place : places) {
            p.slide(lever, place);
            if (pause > 0) p.wait(pause);
        }
    };
}

inline Moves swipes(const char* directions) {
    return [=](Player& p) { p.swipe(directions); };
}

/// Picks the tiles in turn and checks that no tile leaves the place the levers put it in: a picked tile only glows.
/// The last one picked must stand away from its authored place, so that a jump back to it would show.
inline Moves picksStay(const char* prefix, int count, std::vector<int> picks) {
    return [=](Player& p) {
        p.wait(1);
        const auto at = [&](int tile) { return Part(prefix, tile)->gameObject->localPosition(); };
        std::vector<Vec3> before;
        for (int tile = 0; tile < count; ++tile) before.push_back(at(tile));
        EXPECT_GT(distance(before[picks.back()], Part(prefix, picks.back())->originalLocalPosition), 0.01f);
        // Checked at every frame: the levers' glide would soon carry a tile that jumped back to its cell.
        for (const int picked : picks) {
            p.tap(Part(prefix, picked));
            for (int frame = 0; frame < 30; ++frame) {
                p.waitFrame();
                for (int tile = 0; tile < count; ++tile) {
                    if (distance(at(tile), before[tile]) < 0.001f) continue;
                    ADD_FAILURE() << "tile " << tile << " left its place once " << picked << " was picked";
                    return;
                }
            }
        }
    };
}

/// Moves on one puzzle of a real box, and where they leave it.
struct MoveCase {
    const char* what;
    Moves moves;
    /// The share of the puzzle that its light shows afterwards; it is finished at 1 and only then.
    float progress;
    /// How often they bring on the error sound.
    size_t errors = 0;
};

/// Plays each case from a fresh start, zoomed to the puzzle's side and undisturbed by shakes or horror events.
inline void checkMoves(const char* scene, int puzzle, std::initializer_list<MoveCase> cases) {
    for (const MoveCase& each : cases) {
        SCOPED_TRACE(each.what);
        Playthrough game({scene}, {}, [] { GameDebug::stopTimeFlag = true; });
        Player player(game);
        player.zoomTo(std::array{"ASide", "DSide", "CSide", "BSide"}[puzzle]);
        std::set<std::uint32_t> errors;
        game.afterStep = [&] {
            for (const auto& sound : Audio::sounds) {
                if (sound->group == MixerGroup::HX_SFX_FAILED) errors.insert(sound->id.value);
            }
        };
        each.moves(player);
        player.wait(2);
        EXPECT_NEAR(Part("FrameLight", puzzle)->current, each.progress, 0.001f);
        EXPECT_EQ(HexcrateUtils::puzzleFinished[puzzle], each.progress == 1);
        EXPECT_EQ(errors.size(), each.errors);
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }
}

}  // namespace hx
