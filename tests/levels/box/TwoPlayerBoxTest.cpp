/*
 * Plays a stub level built on the two-player box template and checks how it fills frame lights,
 * plays gems, tells the partner, brings out the crank and hides a half. Tests write puzzle counts
 * into a static array that the level returns as its progress, then let game time pass so that the
 * level's own step picks them up. Partner messages go either into a fake link or straight into the
 * level's message queue. Because the counts are static, they must be reset before a level starts.
 */
#include "LevelBase972.h"
#include "levels/box/twoplayer/TwoPlayerBox.h"
#include "network/NetSerialized.h"
#include "support/FakeLink.h"
#include "support/WrongMoves.h"

namespace hx {

/// Three puzzles whose steps the tests set, and a half for each player.
class Level972 : public TwoPlayerBox<Level972, LevelBase972> {
public:
    // With 4 as the gem message, the pair {4, 1} on the wire means that gem 1 was played.
    static constexpr TwoPlayerOptions options{.gemMessage = 4, .hide = HideStep::First};
    /// What the puzzles count on this device.
    static inline std::array<PuzzleState, 3> counted;
    // Counted so that a test can tell one hiding from a repeated one, which the visible flags
    // alone would not show.
    static inline int hides = 0;

    std::array<PuzzleState, 3> progress() const { return counted; }
    void processSteps() {
        processBox();
        updateNets();
    }
    // The leading player keeps Half1 and the other keeps Half2.
    void hide(bool leading) {
        (leading ? Half2 : Half1)->visible = false;
        ++hides;
    }
};

HX_LEVEL(Level972)

namespace {

constexpr PuzzleState none{0, 3}, all{3, 3};

/// The box, shown after its intro, on a device that plays alone until the test pairs it.
struct TwoPlayerBoxTest : testing::Test {
    // The statics outlive a test, so they are cleared before the wait lets the intro run; a full
    // count left over could bring the crank out early.
    void SetUp() override {
        Level972::counted = {none, none, none};
        Level972::hides = 0;
        player.wait(5);
    }
    void TearDown() override { EXPECT_EQ(game.log.warningsAndErrors(), 0); }

    /// Pairs the device with a partner whose messages the test hands in.
    test::FakeLink& pair(bool leading) {
        // The handshake is set as done by hand, so a test that needs an unsettled pairing must
        // take it back before time passes.
        test::FakeLink& link = test::FakeLink::install();
        NetClient::handshakeDone = true;
        NetClient::isKing = leading;
        return link;
    }
    // True as soon as the part has left its start, even if its animation is still running.
    static bool played(const char* name) { return !LevelBase::isAtStart(Part(name).get()); }

    // Must stay above the player, which is built from it.
    Playthrough game{{"Level972"}, {}, [] { GameDebug::stopTimeFlag = true; }};
    Player player{game};
};

TEST_F(TwoPlayerBoxTest, AloneTheDeviceSeesBothHalvesAndFillsItsOwnLights) {
    for (const char* side : {"ASide", "BSide", "CSide", "DSide"}) EXPECT_FALSE(Part(side)->visible) << side;
    for (const char* own : {"FrameLight1", "GemLockShiv05", "GemShard2", "Box"})
        EXPECT_TRUE(Part(own)->dontSync) << own;
    EXPECT_FALSE(Part("Half1")->dontSync);
    EXPECT_FALSE(LevelBase::cageElement->dontSync);

    Level972::counted = {PuzzleState{1, 3}, PuzzleState{2, 3}, none};
    player.wait(2);
    EXPECT_NEAR(Part("FrameLight0")->current, 1 / 3.0f, 0.001f);
    EXPECT_NEAR(Part("FrameLight1")->current, 2 / 3.0f, 0.001f);
    EXPECT_TRUE(Part("Half1")->visible && Part("Half2")->visible);
    EXPECT_EQ(Level972::hides, 0);
    EXPECT_TRUE(LevelBase::isPriviliged());
    EXPECT_TRUE(LevelBase::isAtStart(Part("handle0").get()));
}

TEST_F(TwoPlayerBoxTest, AGemPlayedHereOpensItsOwnLockAndTellsThePartner) {
    test::FakeLink& link = pair(true);
    // Drops whatever was sent before the gem, so that the exact comparison below sees just its
    // message.
    link.sent.clear();
    Level972::playGem(1, true);
    player.wait(1.5f);
    // Four shivs belong to a gem: gem 1 moves 4 to 7, and 3 and 8 stay.
    for (int shiv = 0; shiv < 12; ++shiv)
        EXPECT_EQ(played(fmt::format("GemLockShiv{:02}", shiv).c_str()), shiv / 4 == 1) << shiv;
    for (int shard = 0; shard < 3; ++shard)
        EXPECT_EQ(played(fmt::format("GemShard{}", shard).c_str()), shard == 1) << shard;
    std::vector<NetInt> told;
    for (const auto& [package, reliable] : link.sent) {
        if (package.type != NetPackageType::Int) continue;
        EXPECT_TRUE(reliable);
        told.push_back(*SerializedNetInt::read(*package.data));
    }
    EXPECT_EQ(told, (std::vector<NetInt>{NetInt{4, 1}}));
    // The count is still 0 of 3, so the full light comes from the played gem.
    EXPECT_NEAR(Part("FrameLight1")->current, 1, 0.001f);
}

TEST(TwoPlayerBox, TheCrankComesOutOnceEveryPuzzleIsSolvedOrItsGemPlayed) {
    struct Case {
        const char* what;
        std::array<PuzzleState, 3> counted;
        std::vector<NetInt> received;
        bool crank;
    };
    // The gem numbers run from 0 to 2. In the last case {0, 2} would complete the box if its kind
    // were ignored.
    const Case cases[]{
        {"every puzzle counted full", {all, all, all}, {}, true},
        {"two of three", {all, all, PuzzleState{5, 6}}, {}, false},
        // The partner let go of the parts before its message came: the gem alone counts.
        {"gems played on the partner's word, their parts since let go",
         {none, none, none},
         {{4, 0}, {4, 1}, {4, 2}},
         true},
        {"one counted, two played", {none, all, none}, {{4, 2}, {4, 0}}, true},
        {"numbers outside the box and messages of other kinds",
         {all, all, none},
         {{4, 3}, {4, -1}, {0, 2}, {4, 1 << 30}},
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Level972::counted = {none, none, none};
        Playthrough fresh{{"Level972"}, {}, [] { GameDebug::stopTimeFlag = true; }};
        Player p{fresh};
        p.wait(5);
        Level972::counted = each.counted;
        for (const NetInt& message : each.received) LevelBase::netInts.push_back(message);
        p.wait(2.5f);
        EXPECT_EQ(LevelBase::isAtEnd(Part("handle0").get()), each.crank);
        // Rejected messages must leave the queue too.
        EXPECT_TRUE(LevelBase::netInts.empty());
        EXPECT_EQ(fresh.log.warningsAndErrors(), 0);
    }
}

TEST_F(TwoPlayerBoxTest, ACrankThatCameOutStaysOutWhenTheCountDrops) {
    Level972::counted = {all, all, all};
    player.wait(2.5f);
    ASSERT_TRUE(LevelBase::isAtEnd(Part("handle0").get()));
    Level972::counted = {none, none, none};
    player.wait(1);
    EXPECT_TRUE(LevelBase::isAtEnd(Part("handle0").get()));
}

TEST_F(TwoPlayerBoxTest, EachPlayerHidesTheOtherHalfOnceThePairingHasSettled) {
    pair(false);
    // Undoes what pair has just set, before the level runs a step with it.
    NetClient::handshakeDone = false;
    player.wait(0.5f);
    EXPECT_EQ(Level972::hides, 0);
    NetClient::handshakeDone = true;
    player.wait(0.5f);
    EXPECT_TRUE(Part("Half2")->visible);
    EXPECT_FALSE(Part("Half1")->visible);
    // The roles may change later; the halves stay as they were.
    NetClient::isKing = true;
    // A second hiding with the new role would take Half2 away as well and leave this player with
    // nothing.
    player.wait(0.5f);
    EXPECT_EQ(Level972::hides, 1);
    EXPECT_TRUE(Part("Half2")->visible);
}

}  // namespace
}  // namespace hx
