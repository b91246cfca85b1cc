#include "support/OnTable.h"

namespace hx {
namespace {

/// The first two-player box on the leader's device, standing on the table. The partner is a link whose packages the
/// test writes: what the partner's device would send as its player moves the parts of the other half.
struct LeaderOn115 : test::OnTable {
    LeaderOn115() : OnTable("Level115", true) {}

    /// Holds the lever at the far end of its slot for that long.
    void holdDown(const char* lever, const char* slot, float seconds) {
        const Vec2 from = Game::worldToPixels(Part(lever)->gameObject->position());
        const Vec2 middle = Game::worldToPixels(Part(slot)->gameObject->position());
        player.fingerDown(from);
        player.fingerGlide(from + 2.4f * (middle - from), 0.5f);
        player.wait(seconds);
        player.fingerUp();
    }
};

TEST_F(LeaderOn115, TheLeaderSeesItsOwnHalfAndALeverPairLightsOnlyWhenBothAreHeld) {
    for (const char* own : {"p181FrameP1", "p182emptyP1", "p183emptyP1"}) EXPECT_TRUE(Part(own)->visible) << own;
    for (const char* other : {"p181FrameP2", "p182emptyP2", "p183emptyP2"}) EXPECT_FALSE(Part(other)->visible) << other;

    // Alone on its lever, the leader lights nothing, and the lever springs home when let go.
    holdDown("p182_P1Lever1", "p182_P1LeverFrame1", 1);
    player.wait(0.5f);
    EXPECT_TRUE(LevelBase::isAtStart(Part("p182_P1Lever1").get()));
    EXPECT_FALSE(lit("p182P1Led1") || lit("p182P2Led1"));

    partnerMoves({{"p182_P2Lever0", 1}});
    holdDown("p182_P1Lever0", "p182_P1LeverFrame0", 1);
    player.wait(1.5f);
    EXPECT_TRUE(lit("p182P1Led0") && lit("p182P2Led0"));
    EXPECT_FALSE(lit("p182P1Led1") || lit("p182P1Led2"));
    EXPECT_NEAR(Part("FrameLight0")->current, 1 / 3.0f, 0.001f);
}

TEST_F(LeaderOn115, TheSequenceTakesTurnsBetweenThePlayers) {
    face(180);
    tap("p181P1Button0");
    player.wait(1.5f);
    EXPECT_TRUE(lit("p181P2ButtBlight4"));
    EXPECT_FALSE(lit("p181P1ButtBlight2"));
    partnerMoves({{"p181P2Button4", 1}});
    player.wait(1.5f);
    EXPECT_TRUE(lit("p181P1ButtBlight2"));
    EXPECT_NEAR(Part("FrameLight2")->current, 2 / 6.0f, 0.001f);

    // The partner presses a wrong one: the leader's own pressed button comes back up.
    partnerMoves({{"p181P2Button7", 1}});
    player.wait(1.5f);
    EXPECT_TRUE(LevelBase::isAtStart(Part("p181P1Button0").get()));
    EXPECT_NEAR(Part("FrameLight2")->current, 0, 0.001f);
}

TEST_F(LeaderOn115, TheButtonsThatAWireJoinsLockWhenBothAreHeldDown) {
    face(90);
    const auto hold = [&](const char* button, float seconds) {
        player.fingerDown(Game::worldToPixels(Part(button)->gameObject->position()));
        player.wait(seconds);
        player.fingerUp();
    };
    // The partner's button of the leader's middle row is its lowest one, across the wires.
    partnerMoves({{"p183P2Button1", 1}});
    hold("p183P1Button1", 0.6f);
    player.wait(0.6f);
    EXPECT_TRUE(Part("p183P1Button1")->usable);
    EXPECT_TRUE(LevelBase::isAtStart(Part("p183P1Button1").get(), 0.01f));

    partnerMoves({{"p183P2Button1", 0}, {"p183P2Button2", 1}});
    hold("p183P1Button1", 0.6f);
    player.wait(1.2f);
    EXPECT_FALSE(Part("p183P1Button1")->usable);
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p183P1Button1").get(), 0.1f));
    EXPECT_TRUE(lit("p183P1ButtBlight1"));
    EXPECT_NEAR(Part("FrameLight1")->current, 1 / 3.0f, 0.001f);
    EXPECT_TRUE(LevelBase::isAtStart(Part("GemShard1").get()));
}

TEST_F(LeaderOn115, AGemThePartnerFoundCountsHereThoughItsPartsAreLetGo) {
    link->arrive({NetPackageType::Int, SerializedNetInt::write(NetInt{0, 2})});
    player.wait(2);
    EXPECT_FALSE(LevelBase::isAtStart(Part("GemShard2").get()));
    EXPECT_NEAR(Part("FrameLight2")->current, 1, 0.001f);
    for (const auto& [package, reliable] : link->sent) EXPECT_NE(package.type, NetPackageType::Int);
}

}  // namespace
}  // namespace hx
