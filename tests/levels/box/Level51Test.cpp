/*
 * Plays Level51 with scripted taps and slides and checks what its puzzles and the shell around
 * them make of the moves. The puzzle tests hand checkMoves a scene, a puzzle number and cases that
 * pair a move with the share of the puzzle it should leave solved. The shell tests start a
 * Playthrough of their own and then read LevelBase's elements, the light's timeline or the current
 * save. Those are shared statics, so the playthrough has to exist before they are read.
 */
#include "framework/AnimationSystem.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "playtest/Solutions.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

TEST(LitButtons, StayInAndCountOnce) {
    // Four buttons make a quarter each: the second tap on button 2 neither adds to its 0.25 nor
    // takes it away.
    checkMoves(
        "Level51", 0,
        {{"one button twice", taps("p1Button", {2, 2}), 0.25f}, {"any order", taps("p1Button", {3, 0, 2, 1}), 1}});
}

TEST(LeverStops, SnapToTheNearerStop) {
    const auto outAndBack = [](Player& p) {
        p.slide("p2Lever0", 1);
        p.slide("p2Lever0", 0);
    };
    // 0.45 and 0.55 lie just either side of the halfway point, so the one falls back for nothing
    // and the other runs on to the end for this lever's half of the puzzle.
    checkMoves("Level51", 1,
               {{"short of half way", [](Player& p) { p.slide("p2Lever0", 0.45f); }, 0},
                {"past half way", [](Player& p) { p.slide("p2Lever0", 0.55f); }, 0.5f},
                {"taken back", outAndBack, 0}});
}

TEST(SwapTiles, ExchangeOnlyAPickedTileWithAnother) {
    // Had the pick of tile 0 outlived the change of view, the tap on tile 4 would swap the two and
    // give 0.25, as in the first case.
    const auto leaveBetweenTaps = [](Player& p) {
        p.tap("p3Tile0");
        p.backOut();
        p.zoomTo("CSide");
        p.tap("p3Tile4");
    };
    // Tiles 0 and 4 start the swap; the quick taps on 1 and 3 must be lost, leaving the 0.25 of
    // that one swap.
    const auto tapDuringTheSwap = [](Player& p) {
        p.tap("p3Tile0");
        for (const char* tile : {"p3Tile4", "p3Tile1", "p3Tile3"}) p.tapQuickly(tile);
    };
    checkMoves("Level51", 2,
               {{"one tile home", [](Player& p) { p.swap("p3Tile0", "p3Tile4"); }, 0.25f},
                {"a pick taken back", taps("p3Tile", {0, 0, 4}), 0},
                {"leaving the side drops the pick", leaveBetweenTaps, 0},
                {"taps during a swap", tapDuringTheSwap, 0.25f}});
}

TEST(SwapTiles, HaveNoTimelineToPoseThemBack) {
    // A swap moves the tiles by their places alone; a timeline would put them back whenever their glow changes.
    const std::pair<const char*, std::string_view> boxes[] = {{"Level51", "p3Tile"},
                                                              {"Level52", "p6Tile"},
                                                              {"Level60", "p25Tile"},
                                                              {"Level66", "p26Tile"},
                                                              {"Level56", "t02_Tile"}};
    for (const auto& [scene, family] : boxes) {
        Playthrough game({scene});
        int tiles = 0;
        for (Element* element : LevelBase::elements) {
            const std::string_view name = Part(element).name();
            // Nothing but digits may follow the family name, so parts that merely share the prefix
            // are passed over.
            if (!name.starts_with(family) || name.find_first_not_of("0123456789", family.size()) != name.npos) continue;
            ++tiles;
            EXPECT_LT(element->timelineIndex, 0) << scene << " " << name;
        }
        // Without this count a renamed family would match nothing and the test would pass
        // unchecked.
        EXPECT_GE(tiles, 3) << scene;
    }
}

TEST(BoxShell, APlateThatWasTakenStaysAway) {
    // The save is marked in the playthrough's own callback, so that the box comes up with the
    // plate already taken.
    Playthrough game({"Level51"}, {}, [] { PlayerSave::current->jigsawCollected[0] = 1; });
    Player(game).waitUntilFree();
    EXPECT_FALSE(Part("ItemPlatePickup")->visible);
}

TEST(BoxShell, ProgressLightsWholeBulbsFromTheMiddleOut) {
    // The light behind a side's lock plate, 0.82 wide at its full size, and the bulbs on either side of the shard. A
    // puzzle of fewer than ten steps has a bulb for each; a longer one a bulb for each tenth.
    constexpr float halfWidth = 0.41f, bulbRadius = 0.0205f;
    constexpr std::array bulbs{0.155f, 0.213f, 0.271f, 0.329f, 0.387f};
    struct Case {
        const char* scene;
        const char* light;
        int bulbs;
    };
    for (const Case& each : {Case{"Level51", "FrameLight0", 4}, Case{"Level53", "FrameLight0", 10}}) {
        SCOPED_TRACE(each.scene);
        Playthrough game({each.scene});
        const Part light(each.light);
        const Timeline& timeline = Game::levelAnimationShared->timelines.at(light->timelineIndex);
        // Turns a share of the puzzle into a time within clip 0, which need not start at zero on
        // the timeline.
        const auto frameAt = [&](float share) {
            const float time = timeline.clipStart(0) + timeline.clipLength(0) * share;
            return AnimationSystem::sampleFrameAtTime(time, timeline, AnimationClamp::Clamp);
        };
        const float middle = frameAt(0).position.x;
        // The half step keeps samples off the moments at which a bulb lights: step 50 reads
        // 0.2525, not 0.25, where rounding could tip the count either way.
        for (int step = 0; step <= 200; ++step) {
            // Between the steps of the clip, and its end.
            const float share = step < 200 ? (static_cast<float>(step) + 0.5f) / 200 : 1;
            const Frame frame = frameAt(share);
            const float reach = halfWidth * std::abs(frame.scale.x), shift = frame.position.x - middle;
            std::array<int, 2> lit{};
            for (const int side : {0, 1}) {
                // The light may slide as well as grow, so a shift brings one edge further from the
                // middle and the other nearer by the same amount.
                const float edge = reach + (side ? shift : -shift);
                for (const float bulb : bulbs) {
                    EXPECT_FALSE(edge > bulb - bulbRadius && edge < bulb + bulbRadius) << "half a bulb at " << share;
                    // A bulb counts as lit once the edge is past its outer rim; the check above
                    // rules out an edge that stops within it.
                    lit[side] += edge >= bulb + bulbRadius;
                }
            }
            // With four bulbs, a share of 0.7525 gives 3.01, so three whole bulbs: two on one side
            // and one on the other. Taking the larger and the smaller count leaves open which side
            // leads.
            const int whole = static_cast<int>(share * static_cast<float>(each.bulbs));
            EXPECT_EQ(std::max(lit[0], lit[1]), (whole + 1) / 2) << share;
            EXPECT_EQ(std::min(lit[0], lit[1]), whole / 2) << share;
        }
    }
}

TEST(BoxShell, TheFirstBoxBindsInItsOrderAndGivesBothPieces) {
    Playthrough game({"Level51"});
    Player player(game);
    Solutions::play("Level51", player);

    std::string order;
    for (Element* element : LevelBase::elements) {
        // The GemLock elements are left out of the compared names, but the total of 85 still
        // covers them.
        if (!element->localName.starts_with("GemLock")) order += std::string(Part(element).name()) + " ";
    }
    EXPECT_EQ(LevelBase::elementCount, 85);
    EXPECT_EQ(order,
              "CSide camCSide camDSide DSide ASide camASide camBSide camOverview BSide Collider1 Collider2 P Box "
              "p2LeverFrame1 p2LeverCutter1 p2Lever1 HandleFrame HandleCutter HandleFill0L HandleFill0R HandleCtrl "
              "handle0 handle1 handle2 top p3SwapperFrame p3SwaperCutter p3Tile0 p3CardSymbol0 p3Tile1 p3CardSymbol1 "
              "p3Tile3 p3CardSymbol2 p3Tile4 p3CardSymbol3 ItemPlatePickup p2LeverFrame0 p2Lever0 p2LeverCutter0 "
              "p1Frame p1Button1 p1ButtLight1 p1Button0 p1ButtLight0 p1ButtBLight1 p1ButtBLight0 p1ButtonCutter0 "
              "p1ButtBLight2 p1ButtBLight3 p1Button2 p1ButtLight2 p1Button3 p1ButtLight3 Frame FrameLight0 FrameLight1 "
              "FrameLight2 GemShard0 GemShard1 GemShard2 TableTop ");
    EXPECT_EQ(PlayerSave::getCollectedGemCount(), 2);
    EXPECT_TRUE(PlayerSave::current->levelsFinished[0]);
}

}  // namespace
}  // namespace hx
