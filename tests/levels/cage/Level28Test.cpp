// The twenty-eighth cage cannot be finished, so its boxes are played by pointer one stage after another, each to where
// it stops: box 2's chain to both depths, its balls and its released cube; box 3's disc and pieces after the spell;
// box 4's balls and its second chain.
#include <gtest/gtest.h>

#include <cmath>

#include "CageTest.h"

#include "engine/scene/MeshRenderer.h"

#include "levels/cage/level28/Level28.h"

namespace hx {
namespace {

class TwentyEighthCage : public CageTest<LevelBase28> {
protected:
    TwentyEighthCage() : CageTest("Level28") {}

    void SetUp() override {
        CageTest::SetUp();
        player->waitUntilFree();
        // Every bound object is found, and every item has its icon.
        for (const auto& entry : game->log.entries) EXPECT_LT(entry.level, LogLevel::Warning) << entry.text;
        EXPECT_EQ(elements.size(), 170u);
    }

    static float lastCubeZ() { return SmallBox2_3->gameObject->position().z; }

    /// Where the leader must stand for the last cube to come to that depth, found as a player finds it: two tries, and
    /// the depth that each leaves the cube at once it has settled.
    float leaderValueFor(float depth) {
        const auto settledAt = [this](float value) {
            player->slide("SmallBox2_0", value);
            player->wait(4);
            return lastCubeZ();
        };
        const float near = settledAt(0.2f), far = settledAt(0.8f);
        return 0.2f + 0.6f * (depth - near) / (far - near);
    }

    /// Leads the chain to the depth and holds the leader until the next depth counts; true if the last cube was then
    /// within the glow's threshold.
    bool holdChainAt(float depth) {
        const int need = Level28::currentFirstNeed;
        float reached = infinity;
        player->pullAndHold("SmallBox2_0", leaderValueFor(depth), [&] {
            reached = std::abs(lastCubeZ() - depth);
            return Level28::currentFirstNeed > need;
        });
        return reached < 0.009f;
    }

    static bool anythingEnded() {
        return levelCompleted || keySolved->visible ||
               std::ranges::any_of(gemList, [](const Element* gem) { return gem->flyTarget || !gem->visible; });
    }
};

TEST_F(TwentyEighthCage, BoxTwosChainMeetsBothDepthsItsBallsRollHomeAndItsCubeIsTaken) {
    EXPECT_EQ(Level28::firstCubesZ, (std::array{0.1f, -0.08f, -0.26f}))
        << "the followers' heights as the scene has them";
    // The lamps beside the rail's two marks light as the chain counts at each, and stay lit.
    MeshRenderer* box = Box2->gameObject->get<MeshRenderer>();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->materialCount(), 3u);
    const auto lampsLit = [box] {
        return std::array{box->materialAt(1).emissionColor.r > 0, box->materialAt(2).emissionColor.r > 0};
    };
    EXPECT_EQ(lampsLit(), (std::array{false, false}));
    player->zoomTo("Box2Zoom");
    EXPECT_TRUE(holdChainAt(-0.499f));
    EXPECT_EQ(Level28::currentFirstNeed, 1);
    EXPECT_FALSE(Level28::correctFirstCubes);
    EXPECT_TRUE(isAtStart(Box2));
    player->wait(1);
    EXPECT_EQ(lampsLit(), (std::array{true, false})) << "the first mark's lamp stays lit once its glow has gone";

    EXPECT_TRUE(holdChainAt(-0.455f));
    EXPECT_TRUE(Level28::correctFirstCubes);
    EXPECT_EQ(lampsLit(), (std::array{true, true}));
    player->watch("Box2");
    EXPECT_TRUE(isAtEnd(Box2));

    // The balls: each only along its own groove, to the ringed end.
    player->lead("BallBox1_1", {"EmpBox2_14"});
    EXPECT_TRUE(isAtEnd(Box2)) << "one ball home is not enough";
    player->lead("BallBox1_2", {"EmpBox2_12", "EmpBox2_11", "EmpBox2_10", "EmpBox2_09", "EmpBox2_08", "EmpBox2_07",
                                "EmpBox2_06", "EmpBox2_05", "EmpBox2_04", "EmpBox2_03", "EmpBox2_02", "EmpBox2_01"});
    player->watch("Box2");
    EXPECT_TRUE(isAtStart(Box2));
    EXPECT_FALSE(BallBox1_1->usable);

    // The slider opens and the middle cube drifts out, away from the chain.
    player->waitUntil("the cube to be free", [] { return SmallBox2_2->usable; });
    player->watch("BoxSlider2");
    const Vec3 before = SmallBox2_2->gameObject->position();
    player->wait(1);
    EXPECT_LT(distance(SmallBox2_2->gameObject->position(), EmpBox2_00->gameObject->position()),
              distance(before, EmpBox2_00->gameObject->position()));
    EXPECT_EQ(SmallBox2_3->current, 0) << "the last cube's glow dies away";
    player->take("SmallBox2_2");
    EXPECT_TRUE(hasItem(itemBox));
    EXPECT_FALSE(SmallBox2_2->visible);
    EXPECT_FALSE(anythingEnded());
}

// The timer grows only while the last cube glows past 0.9, and a cube that leaves the depth starts it again.
TEST_F(TwentyEighthCage, TheChainMustRestAtADepthForItToCount) {
    player->zoomTo("Box2Zoom");
    const float value = leaderValueFor(-0.499f);
    player->slide("SmallBox2_0", value);
    player->waitUntil("the last cube to glow", [] { return SmallBox2_3->current > 0.9f; });
    player->slide("SmallBox2_0", 0.9f);
    player->waitUntil("the glow to fade", [] { return SmallBox2_3->current <= 0.9f; });
    EXPECT_EQ(Level28::timeFirstCubeAtEnd, 0);
    EXPECT_EQ(Level28::currentFirstNeed, 0);
}

TEST_F(TwentyEighthCage, BoxThreesDiscAndPiecesWorkOnlyAfterTheUnlockSpell) {
    player->zoomTo("Box3Zoom");
    const Vec3 start = RotatoItem_0->gameObject->position();
    EXPECT_ANY_THROW(player->lead("RotatoItem_0", {"EmpOnRotator_1"})) << "the sign covers the puzzle";
    player->release();
    EXPECT_LT(distance(RotatoItem_0->gameObject->position(), start), 0.01f);

    player->castSpell("SpellHint", GestureType::Unlock);
    player->waitUntil("the sign to fade", [] { return SpellHint->current == 0; });
    EXPECT_FALSE(SpellHint->usable);

    // At the disc's first stop its place 1 meets place 4, which holds the first piece; places 2 and 3 are cut off.
    EXPECT_EQ(getHotspot(RotatorMain), 0);
    player->lead("RotatoItem_0", {"EmpOnRotator_1"});
    player->lead("RotatoItem_0", {"EmpOnRotator_0"});
    EXPECT_EQ(RotatoItem_0->gameObject->parent(), EmpOnRotator_0->gameObject.get()) << "it rides on the disc";
    EXPECT_ANY_THROW(player->lead("RotatoItem_1", {"EmpOnRotator_1"})) << "place 3 does not meet the disc here";
    player->release();

    // A third of a turn brings place 1 to place 3, and the second piece across onto the disc.
    player->turnTo("RotatorMain", 1 / 3.0f);
    player->waitUntilStill("RotatorMain");
    EXPECT_EQ(getHotspot(RotatorMain), 1);
    player->lead("RotatoItem_1", {"EmpOnRotator_1"});
    EXPECT_EQ(RotatoItem_1->gameObject->parent(), EmpOnRotator_1->gameObject.get());
    // Place 0 holds the first piece, so the second cannot go there.
    EXPECT_ANY_THROW(player->lead("RotatoItem_1", {"EmpOnRotator_0"}));
    player->release();
    EXPECT_FALSE(anythingEnded());
}

TEST_F(TwentyEighthCage, BoxFoursBallsOnTheirRingsOpenItOnTheSecondChain) {
    player->zoomTo("Box4Zoom");
    // The second ball may not pass the hub on which the first rests.
    player->lead("Box4Ball_0", {"EmpBox4_1"});
    EXPECT_ANY_THROW(player->lead("Box4Ball_1", {"EmpBox4_1"}));
    player->release();
    player->lead("Box4Ball_0", {"EmpBox4_0"});
    player->lead("Box4Ball_1", {"EmpBox4_1", "EmpBox4_4", "EmpBox4_6"});
    EXPECT_TRUE(isAtStart(Box4)) << "two balls on their rings are not enough";
    player->lead("Box4Ball_2", {"EmpBox4_4", "EmpBox4_7"});
    player->watch("Box4");
    EXPECT_TRUE(isAtEnd(Box4));

    // The second chain follows its leader at the heights of the first.
    player->slide("SmallBox4_0", 0.8f);
    player->wait(4);
    const Vec3 leader = SmallBox4_0->gameObject->localPosition();
    for (size_t k = 1; k < SmallBox4_List.size(); ++k) {
        const Vec3 follower = SmallBox4_List[k]->gameObject->localPosition();
        EXPECT_NEAR(follower.x, leader.x, 0.005f) << k;
        EXPECT_NEAR(follower.y, leader.y, 0.005f) << k;
        EXPECT_EQ(follower.z, Level28::firstCubesZ[k - 1]) << k;
    }
    EXPECT_FALSE(anythingEnded());
}

}  // namespace
}  // namespace hx
