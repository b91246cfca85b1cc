#include "support/OnTable.h"

namespace hx {
namespace {

enum NetInts { HintSequenceIndex, PairSequenceIndex, SequenceInProgress, PlayGemRPC };

/// The sixth two-player box, with a partner whose messages the test writes.
struct On121 : test::OnTable {
    On121() : OnTable("Level121", true) {}

    void press(const char* family, std::initializer_list<int> buttons) {
        for (const int button : buttons) tap(fmt::format("{}{}", family, button).c_str());
    }
    /// The buttons of the family that are in, or the rings that are lit.
    static std::vector<int> on(const char* family, int count) {
        std::vector<int> found;
        for (int k = 0; k < count; ++k) {
            if (lit(fmt::format("{}{}", family, k).c_str())) found.push_back(k);
        }
        return found;
    }
};

TEST_F(On121, TheDoorsOpenWhileTheSmallButtonIsHeldAndTheLeaderJudgesTheOrder) {
    face(0);
    player.fingerDown(pixelOf("p195RndButton0"));
    player.wait(0.5f);
    EXPECT_TRUE(lit("p195hint0") && lit("p195hint1"));
    player.fingerUp();
    player.wait(0.5f);
    EXPECT_FALSE(lit("p195hint0") || lit("p195hint1"));
    // A tap lets the button go in, and then closes them again.
    tap("p195RndButton0");
    player.wait(0.3f);
    EXPECT_FALSE(lit("p195hint0") || lit("p195hint1") || lit("p195RndButton0"));

    press("p195Button", {2, 4, 2});
    EXPECT_EQ(on("p195Button", 6), (std::vector<int>{2, 4}));
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{HintSequenceIndex, 1}, {HintSequenceIndex, 2}}));
    // A wrong one sends them all back out, and the count back to 0; those on their way out count nothing.
    press("p195Button", {0});
    player.wait(0.5f);
    EXPECT_TRUE(on("p195Button", 6).empty());
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{HintSequenceIndex, 0}}));
    player.wait(1);
    EXPECT_NEAR(Part("FrameLight0")->current, 0, 0.001f);

    press("p195Button", {2, 4, 3, 5, 0, 1});
    player.wait(0.5f);
    EXPECT_TRUE(played("GemShard0"));
    EXPECT_EQ(std::ranges::count(takeSentNumbers(), NetInt{PlayGemRPC, 0}), 1);
    EXPECT_FALSE(Part("p195RndButton0")->usable);
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(Part("p195Button", k)->usable) << k;
}

TEST_F(On121, ThePairsLightInTurnAndAButtonOutsideThePairStartsThemAgain) {
    face(90);
    // Before the start nothing takes a press.
    press("p194Button", {2});
    EXPECT_TRUE(on("p194Button", 9).empty());
    tap("p194RndButton0");
    EXPECT_EQ(on("p194ButtBlight", 9), (std::vector<int>{2, 6}));
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p194RndButton0").get()));

    // Either order; a button of a pair done counts nothing again; the partner's press counts too.
    press("p194Button", {6, 2});
    EXPECT_EQ(on("p194ButtBlight", 9), (std::vector<int>{1, 7}));
    press("p194Button", {6, 1});
    // The partner holds a button in for a quarter of a second, which this device sees only nearing its end, as each
    // report of it eases on from where the last one left it.
    for (int report = 0; report < 5; ++report) partnerMoves({{"p194Button7", 1}}, 0.05f);
    EXPECT_LT(Part("p194Button7")->current, 1);
    partnerMoves({{"p194Button7", 0.6f}}, 0.05f);
    EXPECT_EQ(on("p194ButtBlight", 9), (std::vector<int>{3, 5}));
    EXPECT_EQ(takeSentNumbers(),
              (std::vector<NetInt>{{SequenceInProgress, 1}, {PairSequenceIndex, 1}, {PairSequenceIndex, 2}}));
    partnerMoves({{"p194Button7", 0}});

    // A button of no pair: all back to the start, the start button out again, and the buttons still usable.
    press("p194Button", {4});
    player.wait(0.5f);
    EXPECT_TRUE(on("p194ButtBlight", 9).empty());
    EXPECT_TRUE(LevelBase::isAtStart(Part("p194RndButton0").get()));
    const auto reset = takeSentNumbers();
    EXPECT_GE(reset.size(), 2u);
    EXPECT_EQ(std::vector(reset.begin(), reset.begin() + 2),
              (std::vector<NetInt>{{PairSequenceIndex, 0}, {SequenceInProgress, 0}}));
    EXPECT_TRUE(game.log.contains("SYNCING"));
    EXPECT_TRUE(Part("p194Button4")->usable);

    tap("p194RndButton0");
    press("p194Button", {2, 6, 7, 1, 5, 3});
    player.wait(0.5f);
    EXPECT_TRUE(played("GemShard1"));
    EXPECT_EQ(std::ranges::count(takeSentNumbers(), NetInt{PlayGemRPC, 1}), 1);
    for (int k = 0; k < 9; ++k) EXPECT_FALSE(Part("p194Button", k)->usable) << k;
}

TEST_F(On121, ThePartnerOfTheLeaderShowsWhatItIsToldAndJudgesNothing) {
    NetClient::isKing = false;
    face(90);
    partnerSends(NetInt{SequenceInProgress, 1});
    EXPECT_TRUE(Part("p194Button3")->usable);
    EXPECT_EQ(on("p194ButtBlight", 9), (std::vector<int>{2, 6}));
    press("p194Button", {4});
    EXPECT_TRUE(takeSentNumbers().empty());
    partnerSends(NetInt{PairSequenceIndex, 2});
    EXPECT_EQ(on("p194ButtBlight", 9), (std::vector<int>{3, 5}));
    // Counts beyond the order are held to it.
    partnerSends(NetInt{HintSequenceIndex, 99});
    player.wait(2);
    EXPECT_NEAR(Part("FrameLight0")->current, 1, 0.001f);
    partnerSends(NetInt{HintSequenceIndex, 4});
    player.wait(2);
    EXPECT_NEAR(Part("FrameLight0")->current, 4 / 6.0f, 0.001f);
    EXPECT_FALSE(played("GemShard0"));
    // Told to start again, this device lets out the start button that its own player pressed.
    partnerSends(NetInt{SequenceInProgress, 0});
    tap("p194RndButton0");
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p194RndButton0").get()));
    partnerSends(NetInt{PairSequenceIndex, 0});
    player.wait(0.5f);
    EXPECT_TRUE(LevelBase::isAtStart(Part("p194RndButton0").get()));
}

TEST_F(On121, APressHeldOnThisDeviceIsNotPulledBackByTheLeadersEarlierWord) {
    NetClient::isKing = false;
    face(90);
    partnerSends(NetInt{SequenceInProgress, 1});
    player.fingerDown(pixelOf("p194Button2"));
    player.wait(0.05f);
    // The leader's reports of the button, sent before it saw the press, arrive while the finger holds it.
    for (int report = 0; report < 3; ++report) partnerMoves({{"p194Button2", 0}}, 0.05f);
    player.wait(0.1f);
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p194Button2").get()));
    EXPECT_EQ(Part("p194Button2")->owner, Owner::You);
    player.fingerUp();
    player.wait(0.5f);
    EXPECT_TRUE(LevelBase::isAtStart(Part("p194Button2").get()));
}

}  // namespace
}  // namespace hx
