#include "framework/PlayerSave.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "playtest/Solutions.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

// Box 46 stands in no pack. Its lamp maze has no light, locks or shard: it opens the secret glass in the frame of side
// C, behind which the jigsaw plate lies.
constexpr const char* lampWalk = "DDDDRRRLLLURRLUUURRRDDDLUULUDDDUURDDRD";

bool isOpen() {
    return Part("SecretGlass")->current >= 1;
}

TEST(BoxShell, ASecretGlassOpensOnlyWhenEveryLampIsLitOnTheWayOut) {
    struct Case {
        const char* what;
        const char* swipes;
        bool opens;
    };
    const Case cases[] = {
        {"to the exit too early", "DDDDRRRR", false},
        {"back onto a lit lamp", "DU", false},
        {"every lamp as often as its bulbs show", lampWalk, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Playthrough game({"Level46"}, {}, [] { GameDebug::stopTimeFlag = true; });
        Player player(game);
        player.zoomTo("CSide");
        // The plate takes no tap behind the glass, nor does the glass.
        EXPECT_FALSE(Part("ItemPlatePickup")->usable);
        player.tap("SecretGlass");
        player.swipe(each.swipes);
        player.wait(2);
        EXPECT_EQ(isOpen(), each.opens);
        EXPECT_EQ(HexcrateUtils::puzzleFinished[2], each.opens);
        // Once the glass is open the plate comes out by itself.
        EXPECT_EQ(Part("ItemPlatePickup")->visible, !each.opens);
        // The player stays on the side to see it.
        EXPECT_EQ(HexcrateUtils::GetCurrentCamera(), Part("camCSide").get());
        EXPECT_FALSE(Part("GemShard2")->visible);
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }
}

TEST(BoxShell, TheCrankOfABoxWithASecretGlassWaitsOnlyForItsShards) {
    Playthrough game({"Level46"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("ASide");
    player.swipe("RLRLRRDD");
    player.zoomTo("DSide");
    for (const char* roll : {"RRR", "RRD", "RDUDDRR", "RDUDDRD", "RDD", "DDD"}) {
        player.swipe(roll);
        player.wait(0.6f);
    }
    player.waitUntil("the crank", [] { return Part("handle0")->current >= 1; });
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(HexcrateUtils::puzzleFinished[2]);
    EXPECT_FALSE(Part("GemShard2")->visible);
    // The two lights of the frame are full, and the unsolved maze behind the glass leaves the box as it is.
    EXPECT_EQ(Part("FrameLight0")->current, 1);
    EXPECT_EQ(Part("FrameLight1")->current, 1);
}

TEST(UnlistedBoxes, Box46EndsInTheMenuAndWritesNoProgress) {
    Playthrough game({"Level46"});
    const PlayerSave before = *PlayerSave::current;
    Player player(game);
    Solutions::play("Level46", player);

    const PlayerSave& after = *PlayerSave::current;
    EXPECT_EQ(Game::currentSelectedLevel, -1);
    EXPECT_EQ(Game::instance->fadeScreenRefrence->fadeTo, FadeTo::Menu);
    EXPECT_EQ(after.levelsFinished, before.levelsFinished);
    EXPECT_EQ(after.gemsCollected, before.gemsCollected);
    EXPECT_EQ(after.notesCollected, before.notesCollected);
    EXPECT_EQ(after.jigsawCollected, before.jigsawCollected);
    EXPECT_EQ(after.jigsawPuzzleDone, before.jigsawPuzzleDone);
    EXPECT_EQ(after.secretFinished, before.secretFinished);
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

}  // namespace
}  // namespace hx
