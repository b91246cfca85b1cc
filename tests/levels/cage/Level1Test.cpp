#include <gtest/gtest.h>

#include "LevelBase1.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "frontend/Localization.h"
#include "game/Game.h"
#include "playtest/Sight.h"
#include "playtest/Solution.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

class FirstCage : public testing::Test, public LevelBase1 {
protected:
    struct Stop {};

    void SetUp() override { load(); }

    void load(const std::filesystem::path& saveFolder = {}, const std::function<void()>& prepare = {}) {
        game.emplace(GameSetup{"Level1"}, saveFolder, prepare);
        player.emplace(*game);
    }

    /// Follows the solution until it would begin that puzzle.
    void playUpTo(int puzzle) {
        player->observer.onPuzzleBegin = [puzzle](int next) {
            EXPECT_EQ(Game::currentPuzzle, next);
            if (next == puzzle) throw Stop();
        };
        EXPECT_THROW(Solutions::play("Level1", *player), Stop);
    }

    std::optional<Playthrough> game;
    std::optional<Player> player;
};

TEST_F(FirstCage, KeepsGemsAndNoteInItsOwnSlotAndLeavesTheCampaignAlone) {
    const ScratchFolder folder;
    load(folder.path, [] { PlayerSave::current->levelsFinished[0] = 1; });
    const auto campaign = PlayerSave::current->levelsFinished;
    std::string note;
    player->observer.onSight = [&](std::string_view label) {
        if (label == "note") note = Game::instance->secretNoteText->text;
    };
    // The solution waits for the notice of the new spell, which the finished box in slot 0 must not hold back.
    Solutions::play("Level1", *player);
    EXPECT_EQ(note, Localization::lookupInDictionary("secretNoteStory1"));
    EXPECT_EQ(Game::currentSelectedLevel, -1);
    player->waitUntil("the menu", [] { return Scenes::activeName() == Game::MenuSceneName; });

    load(folder.path);
    player->waitUntilFree();
    const PlayerSave& save = *PlayerSave::current;
    EXPECT_EQ(save.levelsFinished, campaign);
    EXPECT_EQ(std::ranges::count(save.gemsCollected, 1), 3);
    EXPECT_TRUE(save.gemsCollected[0] && save.notesCollected[0] && save.secretNotesCollected[0]);
    for (const Element* gem : gemList) EXPECT_FALSE(gem->visible);
    for (const Element* placed : {gem1Placed, gem2Placed, gem3Placed}) EXPECT_TRUE(placed->visible && isAtEnd(placed));
    EXPECT_TRUE(isAtEnd(noteDoor1));
    EXPECT_FALSE(noteSecret->visible);
    Solutions::play("Level1", *player);
    EXPECT_EQ(PlayerSave::current->levelsFinished, campaign);
}

TEST_F(FirstCage, OpensWithItsOwnNumber) {
    player->wait(2);
    EXPECT_EQ(sight::findShown("levelStartTxt")->get<ui::Text>()->text, "1");
}

TEST_F(FirstCage, ShowsAWayBackFromAZoomOfItsOwn) {
    player->zoomTo("jigsawZoom");
    player->swap("jig1", "jig4");
    player->wait(1);
    player->swap("jig2", "jig3");
    player->wait(1);
    player->tapQuickly("jig3");
    player->tapQuickly("jig4");
    player->press("UnzoomButton");
    ASSERT_FALSE(Game::cameraZoomed);

    player->watch("hidButton4");
    EXPECT_EQ(Game::getZoomCamera(), camBoxBot1.get());
    player->press("UnzoomButton");
    EXPECT_FALSE(Game::cameraZoomed);
}

TEST_F(FirstCage, HidesWhatIsBehindOrInsideFromEveryView) {
    ElementList hidden{castReveal, box1Slider1Zoom, box1Slider2Zoom};
    for (const ElementList* family : {&sliderp2_ZoomList, &bb1SliderList, &prog1_List, &prog3_List})
        hidden.insert(hidden.end(), family->begin(), family->end());
    const auto scan = [&](std::string_view view) {
        for (float y = 0; y < 1280; y += 20) {
            for (float x = 0; x < 720; x += 20) {
                const Element* touched = sight::elementAt({x, y});
                ASSERT_FALSE(contains(hidden, touched)) << touched->name << " from " << view;
            }
        }
    };
    for (const Element* area : zoomAreas) {
        if (!area || !area->visible) continue;
        player->zoomTo(area->name);
        scan(area->name);
        player->orbitTo(Game::cartesianToPolar(getPosition(area)).angle + 0.5f, Game::cameraHeightClamp);
        scan("above");
    }
}

TEST_F(FirstCage, SendsLeversAndButtonsBackWhenOutOfOrder) {
    const auto allAtStart = [&](const ElementList& parts) {
        player->wait(1.5f);
        return std::ranges::all_of(parts, [](const Element* part) { return isAtStart(part) && part->usable; });
    };
    playUpTo(3);
    player->zoomTo("p2Zoom");
    player->slide("romanLevers_01", 1);
    EXPECT_FALSE(allAtStart(romanLevers_List));
    player->slide("romanLevers_02", 1);
    EXPECT_TRUE(allAtStart(romanLevers_List));

    for (const int lever : romanLeverPullOrder) player->slide(romanLevers_List[lever], 1);
    player->watch("key1Door_01");
    player->useItem("itemKey3", "key1Place");
    EXPECT_TRUE(hasItem(itemKey3)) << "it is the wrong key";
    player->useItem("itemKey1", "key1Place");
    player->watch("empRmn_01");
    player->tapEach({"rmnButton_02", "rmnButton_03"});
    EXPECT_FALSE(allAtStart(rmnButton_List));
    player->tap("rmnButton_04");
    EXPECT_TRUE(allAtStart(rmnButton_List));
    EXPECT_EQ(Game::currentPuzzle, 4);
}

TEST_F(FirstCage, SlidersPassNeitherEachOtherNorAGapInTheTrack) {
    playUpTo(6);
    EXPECT_THROW(player->lead("bb2_slider2", {"empSlid5"}), PlayFailure);
    player->release();
    player->turnTo("rotatorBox2", 0.25f);
    EXPECT_THROW(player->lead("bb2_slider1", {"empSlid2", "empSlid6"}), PlayFailure);
    player->release();
    EXPECT_EQ(getClosestElement(bb2_slider1, empSlidList), empSlid2.get());
}

}  // namespace
}  // namespace hx
