#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CageTest.h"

#include "engine/scene/MeshRenderer.h"
#include "framework/PlayerSave.h"
#include "levels/cage/level18/Level18.h"

namespace hx {
namespace {

struct Rules : CageLevel<Level18, LevelBase18> {
    static const Level18& level() { return *CageLevel::level; }
};

class EighteenthCage : public CageTest<LevelBase18> {
protected:
    EighteenthCage() : CageTest("Level18") {}

    /// Taps the star buttons of a pattern, or of its inverse, and waits until they have arrived.
    void enterStars(int pattern, bool inverse) {
        player->zoomTo("buttonsZoom");
        for (size_t k = 0; k < buttonStar_List.size(); ++k) {
            if ((starPatterns[pattern][k] == 1) != inverse) player->tap(buttonStar_List[k]);
        }
        player->wait(1);
    }
};

TEST_F(EighteenthCage, BindsItsSceneInOrder) {
    player->waitUntilFree();
    EXPECT_EQ(elementCount, 236);
    EXPECT_EQ(elements.front().get(), itemRound.get());
    EXPECT_EQ(elements.back().get(), topMask.get());
    EXPECT_EQ(letters_List.size(), 40);
    EXPECT_EQ(letters_List[39].get(), letters_40.get());
    EXPECT_EQ(empPath_List.size(), 13);
    EXPECT_EQ(empPath_List[12].get(), empPath_13.get());
    EXPECT_EQ(mapGlowers_List[9].get(), mapGlowers_10.get());
}

// A completed press of the next button of the code counts on; any other sends the count back to nothing, even when it
// is the code's first button.
TEST_F(EighteenthCage, TheHiddenButtonsCountOnlyTheCodeInTurn) {
    player->waitUntilFree();
    const std::vector<int> code(rounderSolution.begin(), rounderSolution.end());
    struct Case {
        const char* what;
        std::vector<int> presses;
        int matched;
    };
    const std::vector<Case> cases{
        {"the code", code, 4},
        {"its first button twice", {code[0], code[0], code[1], code[2], code[3]}, 0},
        {"a wrong button first", {code[1], code[0], code[1], code[2], code[3]}, 4},
        {"the first button again after three right",
         {code[0], code[1], code[2], code[0], code[1], code[2], code[3]},
         0},
        {"a wrong button in the middle", {code[0], code[1], 6, code[2], code[3]}, 0},
    };
    for (const Case& each : cases) {
        int matched = 0;
        for (const int button : each.presses) matched = Level18::nextCodeEntry(matched, button);
        EXPECT_EQ(matched, each.matched) << each.what;
    }
}

// The inverse of the triangle draws back the triangle's bolt as the triangle does, and sends the stars back out; the
// gem's door and the other bolt stay shut.
TEST_F(EighteenthCage, TheInverseOfAPatternOpensAsThePatternDoes) {
    enterStars(1, true);
    player->waitUntil("the triangle's bolt draws back", [] { return isAtEnd(moveTri); });
    EXPECT_TRUE(Rules::level().buttonsTriSolved);
    player->waitUntil("the stars go back out", [] {
        return std::ranges::all_of(buttonStar_List, [](Element* star) { return isAtStart(star); });
    });
    EXPECT_TRUE(isAtStart(moveSquare));
    EXPECT_TRUE(isAtStart(moveDoor));
    EXPECT_TRUE(isAtStart(gem3Door));
    EXPECT_FALSE(gem3->usable);

    // Entered again, the triangle only leaves its stars pressed in.
    enterStars(1, false);
    player->wait(1);
    EXPECT_TRUE(isAtEnd(buttonStar_List[3]));
}

// With both bolts drawn back the magnet's door opens; before that the magnet cannot be taken.
TEST_F(EighteenthCage, TheMagnetWaitsForBothBolts) {
    enterStars(0, false);
    player->waitUntil("the square's bolt draws back", [] { return isAtEnd(moveSquare); });
    player->wait(1);
    EXPECT_TRUE(isAtStart(moveDoor));
    EXPECT_FALSE(magnetPickup->usable);
    enterStars(1, false);
    player->waitUntil("the magnet's door opens", [] { return isAtEnd(moveDoor); });
    EXPECT_TRUE(magnetPickup->usable);
}

// A ring's mark on the sun's ray lights while that ring's planet rests on it, and goes out when it leaves; the other
// marks, front and back, stay dark.
TEST_F(EighteenthCage, AMarkOnTheRayLightsWhileItsPlanetRestsThere) {
    player->waitUntilFree();
    MeshRenderer* box = rotatePlanets->gameObject->get<MeshRenderer>();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->materialCount(), 1 + 2 * RingBox::rings);
    const auto litMarks = [&] {
        std::vector<size_t> lit;
        for (size_t m = 1; m < box->materialCount(); ++m)
            if (box->materialAt(m).emissionColor.r > 0) lit.push_back(m);
        return lit;
    };
    EXPECT_TRUE(litMarks().empty());
    frontRing_2->current = static_cast<float>(ringSolution) / 8;
    player->wait(0.2f);
    EXPECT_EQ(litMarks(), std::vector<size_t>{2});
    frontRing_2->current = static_cast<float>(ringSolution - 1) / 8;
    player->wait(0.2f);
    EXPECT_TRUE(litMarks().empty());
}

// Each entry of the code taken lights its lamp over the dial; a wrong button puts every lamp out again.
TEST_F(EighteenthCage, TheCodesLampsCountTheEntriesTaken) {
    player->zoomTo("keyBoxZoom");
    player->waitUntilFree();
    MeshRenderer* box = boxKey->gameObject->get<MeshRenderer>();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->materialCount(), 1 + rounderSolution.size());
    const auto litLamps = [&] {
        std::vector<size_t> lit;
        for (size_t m = 1; m < box->materialCount(); ++m)
            if (box->materialAt(m).emissionColor.r > 0) lit.push_back(m);
        return lit;
    };
    const auto press = [&](int button) {
        rounder->current = static_cast<float>(button + 1) / 8;
        player->wait(0.3f);
        player->tap(buttonsHidden_List[static_cast<size_t>(button)]);
        player->wait(0.8f);
    };
    EXPECT_TRUE(litLamps().empty());
    press(rounderSolution[0]);
    press(rounderSolution[1]);
    EXPECT_EQ(litLamps(), (std::vector<size_t>{1, 2}));
    press(rounderSolution[0]);
    EXPECT_TRUE(litLamps().empty());
}

// The strip shows nothing until the glass lies on its frame, wherever the frame stands.
TEST_F(EighteenthCage, TheLettersWantTheGlass) {
    player->zoomTo("keyBoxZoom");
    for (const float place : {0.0f, 0.5f, 1.0f}) {
        letterSlider->current = place;
        player->wait(0.2f);
        EXPECT_TRUE(std::ranges::none_of(letters_List, [](Element* letter) { return letter->visible; })) << place;
    }
}

TEST_F(EighteenthCage, KeepsGemsNoteAndIngredientAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave(
        [] {
            EXPECT_EQ(std::ranges::count(PlayerSave::current->gemsCollected, 1), 3);
            EXPECT_EQ(
                PlayerSave::current->secretIngredientsCollected[static_cast<int>(SecretIngredient::ButterlyWings)], 1);
        },
        [] { EXPECT_FALSE(butterflyDust->visible); });
}

}  // namespace
}  // namespace hx
