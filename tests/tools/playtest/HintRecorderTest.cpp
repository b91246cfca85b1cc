#include "playtest/HintRecorder.h"

#include <gtest/gtest.h>

#include "boxgame/HexcrateUtils.h"
#include "framework/FingerState.h"
#include "framework/PlayerSave.h"
#include "framework/walkthrough/RecordingStream.h"
#include "game/Game.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

TEST(HintRecorder, FilmsASlowPlayerUndisturbedAndShowsEveryPressLongEnough) {
    Playthrough game({"Level51"}, {}, [] { PlayerSave::current->clownTimer = 1; });
    Player player(game);
    HintRecorder recorder(player);
    player.waitUntilFree();
    for (int second = 0; second < 70; ++second) {
        player.wait(1);
        ASSERT_EQ(HexcrateUtils::clownPlayTime, 0);
        ASSERT_FALSE(HexcrateUtils::sanityEventPlaying || HexcrateUtils::boxElement->animating);
    }
    EXPECT_THROW(recorder.bundle(), PlayFailure) << "no puzzle has been filmed yet";
    Solutions::play("Level51", player);

    const HintBundle bundle = recorder.bundle();
    const auto finger = readRecording(bundle.assets.at("Level51_0_Compressed.bytes"))->finger;
    ASSERT_GT(finger.size(), 4u);
    for (size_t i = 1; i < finger.size(); ++i) {
        const bool endsTap = finger[i - 1].state == static_cast<uint8_t>(FingerState::Down);
        EXPECT_GE(finger[i].timestamp - finger[i - 1].timestamp, endsTap ? 0.25f : 0) << i;
    }

    // A hint is watched from its side, over and over: the flight there and the way back would make it swing in and
    // out on every round.
    for (const auto& [name, bytes] : bundle.assets) {
        const auto recording = readRecording(bytes);
        EXPECT_TRUE(recording->inventory.empty() && recording->spell.empty()) << name << ": a box has neither";
        const auto& camera = recording->camera;
        ASSERT_FALSE(camera.empty()) << name;
        EXPECT_LT(length(camera.front().position), Game::cameraUnzoomedDistance - 0.3f) << name << " starts far off";
        for (const auto& key : camera) EXPECT_LT(distance(key.position, camera.front().position), 0.01f) << name;
    }
}

// A cage's puzzles are the ranks of its chain. Its hints also show what the player holds and the screen on which the
// spell is drawn: the sixth cage's second rank reveals a seal with a spell and lays the moon from the inventory in it.
TEST(HintRecorder, FilmsEachRankOfACageWithTheInventoryAndTheSpellScreen) {
    Playthrough game({"Level6"});
    Player player(game);
    HintRecorder recorder(player);
    Solutions::play("Level6", player);

    const HintBundle bundle = recorder.bundle();
    EXPECT_EQ(bundle.assets.size(), 6u);
    const auto moon = readRecording(bundle.assets.at("Level6_1_Compressed.bytes"));
    ASSERT_TRUE(moon);
    const auto held = [&](const ItemData& key) { return key.selected != ItemData::NONE_SELECTED; };
    EXPECT_TRUE(std::ranges::any_of(moon->inventory, held)) << "the moon is dragged from the inventory";
    EXPECT_TRUE(std::ranges::any_of(moon->spell, &SpellData::spellScreenActive)) << "the spell is drawn";
    for (const ItemData& key : moon->inventory) EXPECT_NE(key.items, 0u) << "the wand is always there";
}

}  // namespace
}  // namespace hx
