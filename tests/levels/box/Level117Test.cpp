#include "support/OnTable.h"

namespace hx {
namespace {

enum NetTypes { ButtonSequence, CurrentButtonGlow, LeverPosition, LeverParent, PlayGemRPC };

/// The third two-player box on the leader's device, with a partner whose messages the test writes.
struct On117 : test::OnTable {
    On117() : OnTable("Level117", true) {}

    /// Drags the lever to the middle of its slot and lets it settle.
    void middle(int lever) {
        dragOnto(fmt::format("p187_Lever{}", lever).c_str(), fmt::format("p187_LeverFrame{}", lever).c_str());
        player.wait(0.6f);
    }
    static int pawnAt() {
        static constexpr const char* path[]{"p187LeverPos0", "p187Tile0", "p187Tile1", "p187Tile2", "p187LeverPos1"};
        const Vec3 pawn = Part("p187_LeverEnd")->gameObject->position();
        for (int k = 0; k < 5; ++k) {
            if (distance(pawn, Part(path[k])->gameObject->position()) < 0.003f) return k;
        }
        return -1;
    }
};

TEST_F(On117, ThePawnCrossesOnlyTheTilesThatLieInItsWay) {
    face(0);
    dragOnto("p187_LeverEnd", "p187LeverPos1");
    EXPECT_EQ(pawnAt(), 0);

    middle(0);
    EXPECT_NEAR(Part("p187_Lever0")->current, 0.5f, 0.001f);
    EXPECT_EQ(Part("p187Tile0")->current, Part("p187_Lever0")->current);
    link->sent.clear();
    dragOnto("p187_LeverEnd", "p187LeverPos1");
    EXPECT_EQ(pawnAt(), 1);
    player.wait(1);
    EXPECT_NEAR(Part("FrameLight0")->current, 1 / 4.0f, 0.001f);
    // The partner hears where it went, and where it rests.
    auto [numbers, places] = takeSent();
    EXPECT_FALSE(places.empty());
    for (const NetVector3& place : places) EXPECT_EQ(place.type, LeverPosition);
    EXPECT_EQ(numbers, (std::vector<NetInt>{{LeverParent, 1}}));

    // A lever let go past the middle settles at the top, and its tile leaves the way again.
    middle(1);
    middle(2);
    dragOnto("p187_Lever2", "p187Tile2");
    player.wait(1);
    EXPECT_NEAR(Part("p187_Lever2")->current, 1, 0.001f);
    dragOnto("p187_LeverEnd", "p187LeverPos1");
    EXPECT_EQ(pawnAt(), 2);
    EXPECT_FALSE(played("GemShard0"));

    middle(2);
    link->sent.clear();
    dragOnto("p187_LeverEnd", "p187LeverPos1");
    EXPECT_EQ(pawnAt(), 4);
    player.wait(0.5f);
    EXPECT_TRUE(played("GemShard0"));
    const auto told = takeSentNumbers();
    EXPECT_EQ(std::ranges::count(told, NetInt{PlayGemRPC, 0}), 1);
    // The puzzle is over: the levers no longer move.
    dragOnto("p187_Lever0", "p187Tile0");
    EXPECT_NEAR(Part("p187_Lever0")->current, 0.5f, 0.001f);
}

TEST_F(On117, WhileThePartnerHoldsThePawnItFollowsThePartnersWord) {
    face(0);
    middle(0);
    const Vec3 start = Part("p187_LeverEnd")->gameObject->localPosition();
    partnerMoves({{"p187_LeverEnd", 0}});
    partnerSends(NetVector3{LeverPosition, start.x + 0.06f, start.y, start.z});
    EXPECT_NEAR(Part("p187_LeverEnd")->gameObject->localPosition().x, start.x + 0.06f, 1e-5f);
    // Held by the partner, it does not take this player's finger, and what came is not sent back.
    link->sent.clear();
    partnerMoves({{"p187_LeverEnd", 0}});
    player.fingerDown(pixelOf("p187_LeverEnd"));
    player.fingerGlide(pixelOf("p187LeverPos0"), 0.15f);
    EXPECT_NEAR(Part("p187_LeverEnd")->gameObject->localPosition().x, start.x + 0.06f, 1e-5f);
    player.fingerUp();
    EXPECT_TRUE(takeSent().second.empty());

    // The partner lets go on the first tile; numbers beyond the way and messages of other kinds change nothing.
    for (const NetInt& stray : {NetInt{LeverParent, 5}, NetInt{LeverParent, -1}, NetInt{ButtonSequence, 2}}) {
        partnerSends(stray);
    }
    partnerSends(NetInt{LeverParent, 1});
    EXPECT_EQ(pawnAt(), 1);
    EXPECT_EQ(Part("p187_LeverEnd")->gameObject->parent(), Part("p187Tile0")->gameObject.get());
    // Its claim over, this player takes it on.
    player.wait(1);
    dragOnto("p187_LeverEnd", "p187LeverPos0");
    EXPECT_EQ(pawnAt(), 0);
}

TEST_F(On117, HeldTheGreenButtonShowsFiveButtonsInTurnAndTheyArePressedInThatOrder) {
    face(90);
    // The brightest ring, sampled while the hint button is held, in the order they came, and when each came.
    std::vector<int> shown;
    std::vector<float> when;
    player.fingerDown(pixelOf("p186RndButton0"));
    for (int sample = 0; sample < 130; ++sample) {
        player.wait(0.1f);
        int brightest = -1;
        for (int ring = 0; ring < 9; ++ring) {
            const float glow = Part(fmt::format("p186ButtBlight{}", ring).c_str())->current;
            if (glow > 0.5f &&
                (brightest < 0 || glow > Part(fmt::format("p186ButtBlight{}", brightest).c_str())->current)) {
                brightest = ring;
            }
        }
        if (brightest >= 0 && (shown.empty() || shown.back() != brightest)) {
            shown.push_back(brightest);
            when.push_back(static_cast<float>(sample) / 10);
        }
    }
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p186RndButton0").get()));
    player.fingerUp();
    player.wait(1.5f);
    EXPECT_EQ(shown, (std::vector<int>{5, 6, 1, 3, 4}));
    // Two seconds each, the first once the button is in.
    for (size_t k = 1; k < when.size(); ++k) EXPECT_NEAR(when[k] - when[k - 1], 2, 0.25f) << k;
    EXPECT_TRUE(LevelBase::isAtStart(Part("p186RndButton0").get()));

    // The order's first, pressed out of turn, counts nothing; the partner's count is taken up here.
    for (const int button : {5, 6, 5}) tap(fmt::format("p186Button{}", button).c_str());
    EXPECT_EQ(takeSentNumbers(),
              (std::vector<NetInt>{{CurrentButtonGlow, 1}, {CurrentButtonGlow, 2}, {CurrentButtonGlow, 0}}));
    partnerSends(NetInt{CurrentButtonGlow, 3});
    player.wait(1.5f);
    EXPECT_NEAR(Part("FrameLight1")->current, 3 / 5.0f, 0.001f);
    tap("p186Button3");
    tap("p186Button4");
    player.wait(0.5f);
    EXPECT_TRUE(played("GemShard1"));
    EXPECT_EQ(takeSentNumbers(),
              (std::vector<NetInt>{{CurrentButtonGlow, 4}, {PlayGemRPC, 1}, {CurrentButtonGlow, 5}}));
}

}  // namespace
}  // namespace hx
