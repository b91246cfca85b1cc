#include "network/TarnAR.h"
#include "support/OnTable.h"

namespace hx {
namespace {

enum NetTypes {
    LabyrinthPlayer,
    LabyrinthToken,
    BlockerState,
    BarsCorrect,
    PlayGemRPC,
    TopRowButtons,
    BotRowButtons,
    TokenParent
};

constexpr int wayPoints = 28;

/// The seventh two-player box, with a partner whose messages the test writes.
struct On122 : test::OnTable {
    On122() : OnTable("Level122", true) {}

    /// Whether this device shows the hand-over card that locks its lever (0) or the one that opens it (1).
    static bool handOverCard(int k) {
        return Part("p196_LeverFrame0")->gameObject->require(fmt::format("p196HandOverRule{}", k))->activeInHierarchy();
    }
    static std::string way(int point) { return fmt::format("p196Way{}", point); }
    static Vec3 placeOf(int point) { return Part(way(point))->gameObject->position(); }
    static int pawnAt() {
        // The finger is followed on a plane that faces the device, not on the side's own: where the pawn comes to
        // rest lies a little off the point under the finger.
        const float near = 0.4f * distance(placeOf(0), placeOf(1));
        const Vec3 pawn = Part("p196_Mover0")->gameObject->position();
        for (int k = 0; k < wayPoints; ++k) {
            if (distance(pawn, placeOf(k)) < near) return k;
        }
        return -1;
    }
    /// The way points that a blocker stands on.
    static std::vector<int> covered() {
        std::vector<int> points;
        const float reach = 0.25f * distance(placeOf(4), placeOf(5));
        for (int k = 0; k < wayPoints; ++k) {
            for (int blocker = 0; blocker < 3; ++blocker) {
                const Vec3 place = Part(fmt::format("p196blocker{}", blocker))->gameObject->position();
                if (distance(place, placeOf(k)) < reach) points.push_back(k);
            }
        }
        std::ranges::sort(points);
        return points;
    }
    /// Leads the pawn from point to point up to `last`, without letting go, and lets go where it stops following.
    void walkTo(int last) {
        player.fingerDown(pixelOf("p196_Mover0"));
        for (int k = pawnAt() + 1; k <= last; ++k) {
            player.fingerGlide(Game::worldToPixels(placeOf(k)), 0.12f);
            player.wait(0.05f);
            if (pawnAt() != k) break;
        }
        player.fingerUp();
        player.wait(0.4f);
    }
    /// Slides the lever to a share of its slot, from its start on the left (0) to its end (1).
    void lever(float share) {
        const Vec3 right = placeOf(5) - placeOf(4);
        const Vec3 centre = Part("p196_LeverFrame0")->gameObject->position();
        player.fingerDown(pixelOf("p196_P1Lever0"));
        player.fingerGlide(Game::worldToPixels(centre + right * (3 * share - 1.5f)), 0.4f);
        player.wait(0.1f);
        player.fingerUp();
        player.wait(0.5f);
    }
    /// The partner's device reports that its player holds its buttons of these pairs in, and the others out.
    void partnerHolds(Vec3 row) { partnerSends(NetVector3{TopRowButtons, row.x, row.y, row.z}); }
};

/// The same on the partner's device: the leader's device stands the box, and this one waits for it.
struct PartnerOn122 : On122 {
    void SetUp() override {
        player.wait(12);
        NetClient::handshakeDone = true;
        NetClient::isKing = false;
        link->arrive({NetPackageType::SimulatedAnchorSend, std::nullopt});
        player.wait(TarnAR::SIMULATED_ANCHOR_PLACE + 0.5f);
        link->arrive({NetPackageType::BeginPlaying, SerializedNetStandHeight::write(NetStandHeight{0.5f, 0})});
        player.wait(5);
        link->sent.clear();
    }
};

TEST_F(On122, TheLeversEndsMoveTheBlockersOntoThePointsThatStopThePawn) {
    face(0);
    EXPECT_TRUE(Part("p1")->visible);
    EXPECT_FALSE(Part("p2")->visible);
    // At its start the lever leaves the blockers on the first point of each pair, and the pawn stops before them.
    EXPECT_EQ(covered(), (std::vector<int>{2, 8, 21}));
    walkTo(4);
    EXPECT_EQ(pawnAt(), 1);
    link->sent.clear();
    // Between its ends it moves nothing, and only at its end does it move all three.
    lever(0.7f);
    EXPECT_EQ(covered(), (std::vector<int>{2, 8, 21}));
    EXPECT_TRUE(takeSentNumbers().empty());
    lever(1);
    EXPECT_EQ(covered(), (std::vector<int>{5, 18, 24}));
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{BlockerState, 1}}));
    walkTo(7);
    EXPECT_EQ(pawnAt(), 4);
    // The partner hears where the pawn went, and where it rests.
    lever(0);
    EXPECT_EQ(covered(), (std::vector<int>{2, 8, 21}));
    link->sent.clear();
    walkTo(7);
    EXPECT_EQ(pawnAt(), 7);
    auto [numbers, places] = takeSent();
    EXPECT_FALSE(places.empty());
    for (const NetVector3& place : places) EXPECT_EQ(place.type, LabyrinthToken);
    EXPECT_EQ(numbers, (std::vector<NetInt>{{TokenParent, 7}}));
    player.wait(1);
    EXPECT_NEAR(Part("FrameLight0")->current, 7 / 28.0f, 0.02f);
}

TEST_F(On122, AtTheMiddleOfTheWayTheLeverGoesOverToThePartnerWhoseLeverMovesTheBlockers) {
    face(0);
    lever(1);
    walkTo(7);
    lever(0);
    walkTo(8);
    lever(1);
    link->sent.clear();
    walkTo(9);
    EXPECT_EQ(pawnAt(), 9);
    // The leader's card told that this lever locks at a ring.
    EXPECT_TRUE(handOverCard(0));
    EXPECT_FALSE(handOverCard(1));
    EXPECT_FALSE(Part("p1")->visible);
    EXPECT_TRUE(Part("p2")->visible);
    const auto told = takeSentNumbers();
    EXPECT_EQ(std::ranges::count(told, NetInt{LabyrinthPlayer, 1}), 1);
    // The look-alike takes no finger; the partner's lever, as the partner moves it, still moves the blockers.
    walkTo(17);
    EXPECT_EQ(pawnAt(), 17);
    partnerMoves({{"p196_P1Lever0", 0.5f}}, 0.6f);
    EXPECT_EQ(covered(), (std::vector<int>{5, 18, 24}));
    partnerMoves({{"p196_P1Lever0", 0}}, 0.6f);
    EXPECT_EQ(covered(), (std::vector<int>{2, 8, 21}));
    walkTo(20);
    partnerMoves({{"p196_P1Lever0", 1}}, 0.6f);
    walkTo(23);
    partnerMoves({{"p196_P1Lever0", 0}}, 0.6f);
    link->sent.clear();
    walkTo(27);
    EXPECT_EQ(pawnAt(), 27);
    player.wait(0.5f);
    EXPECT_TRUE(played("GemShard0"));
    EXPECT_EQ(std::ranges::count(takeSentNumbers(), NetInt{PlayGemRPC, 0}), 1);
}

TEST_F(On122, APairLocksOnlyWhileBothPlayersHoldItsButtonsAndStaysUp) {
    face(90);
    // The leader's button of pair 0 raises the leader's bar of it, which falls back once it is let go.
    player.fingerDown(pixelOf("p197Button3"));
    player.wait(1.2f);
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p197Pump3").get()));
    EXPECT_TRUE(LevelBase::isAtStart(Part("p197Pump0").get()));
    EXPECT_EQ(takeSent().second, (std::vector<NetVector3>{{BotRowButtons, 1, 0, 0}}));
    player.fingerUp();
    player.wait(1.5f);
    EXPECT_TRUE(LevelBase::isAtStart(Part("p197Pump3").get()));
    EXPECT_EQ(takeSent().second, (std::vector<NetVector3>{{BotRowButtons, 0, 0, 0}}));
    // The partner's button of another pair, with this one held: nothing locks.
    partnerHolds({0, 1, 0});
    player.fingerDown(pixelOf("p197Button3"));
    player.wait(1.2f);
    EXPECT_TRUE(takeSentNumbers().empty());
    partnerHolds({1, 0, 0});
    player.wait(1.2f);
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{BarsCorrect, 1}}));
    player.fingerUp();
    partnerHolds({0, 0, 0});
    player.wait(1.5f);
    for (const char* bar : {"p197Pump0", "p197Pump3"}) EXPECT_TRUE(LevelBase::isAtEnd(Part(bar).get())) << bar;
    EXPECT_TRUE(lit("p197ButtBlight0") && lit("p197ButtBlight3"));
    EXPECT_FALSE(lit("p197ButtBlight1"));
    // The partner's mask takes the place of this one's; with all three the leader plays the gem, once.
    partnerSends(NetInt{BarsCorrect, 7});
    player.wait(0.5f);
    EXPECT_TRUE(played("GemShard1"));
    EXPECT_EQ(std::ranges::count(takeSentNumbers(), NetInt{PlayGemRPC, 1}), 1);
    player.wait(1.5f);
    for (int bar = 0; bar < 6; ++bar) EXPECT_TRUE(LevelBase::isAtEnd(Part("p197Pump", bar).get())) << bar;
}

TEST_F(On122, NumbersFromThePartnerBeyondTheWayOrTheGemsChangeNothing) {
    face(0);
    for (const NetInt& stray : {NetInt{TokenParent, wayPoints}, NetInt{TokenParent, -1}, NetInt{PlayGemRPC, 2},
                                NetInt{PlayGemRPC, -1}, NetInt{LabyrinthToken, 5}, NetInt{TopRowButtons, 1}}) {
        partnerSends(stray);
    }
    EXPECT_EQ(pawnAt(), 0);
    EXPECT_FALSE(played("GemShard0") || played("GemShard1"));
    // A vector of a kind that carries none is dropped too.
    partnerSends(NetVector3{BlockerState, 1, 1, 1});
    EXPECT_EQ(covered(), (std::vector<int>{2, 8, 21}));
    // The partner's player lets go on point 3: this device puts the pawn exactly there.
    partnerSends(NetInt{TokenParent, 3});
    EXPECT_EQ(pawnAt(), 3);
    EXPECT_EQ(Part("p196_Mover0")->gameObject->parent(), Part(way(3))->gameObject.get());
}

TEST_F(PartnerOn122, ThePartnerSeesItsOwnRowAndTheLookAlikeAndDecidesNothing) {
    face(90);
    EXPECT_FALSE(Part("P1Buttons")->visible);
    EXPECT_TRUE(Part("P2Buttons")->visible);
    EXPECT_EQ(Part("p197Pump0")->owner, Owner::Somebody);
    player.fingerDown(pixelOf("p197Button0"));
    player.wait(0.5f);
    EXPECT_EQ(takeSent().second, (std::vector<NetVector3>{{TopRowButtons, 1, 0, 0}}));
    player.fingerUp();
    face(0);
    EXPECT_FALSE(Part("p1")->visible);
    EXPECT_TRUE(Part("p2")->visible);
    // The partner's card tells that the lever opens at a ring.
    EXPECT_FALSE(handOverCard(0));
    EXPECT_TRUE(handOverCard(1));
    // Told that the lever is theirs, the partner moves it; the leader turns it into the blockers' state.
    partnerSends(NetInt{LabyrinthPlayer, 1});
    EXPECT_TRUE(Part("p1")->visible);
    lever(1);
    EXPECT_EQ(covered(), (std::vector<int>{2, 8, 21}));
    EXPECT_TRUE(takeSentNumbers().empty());
    partnerSends(NetInt{BlockerState, 1});
    player.wait(0.5f);
    EXPECT_EQ(covered(), (std::vector<int>{5, 18, 24}));
}

}  // namespace
}  // namespace hx
