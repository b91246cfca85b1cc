#include "support/OnTable.h"

namespace hx {
namespace {

enum NetInts { SequenceIndex, SecondSequenceIndex, MoverPosition, PlayGemRPC };

/// The fourth two-player box, alone or on the leader's device with a partner whose messages the test writes.
struct On118 : test::OnTable {
    explicit On118(bool paired = true) : OnTable("Level118", paired) {}

    void press(const char* family, std::initializer_list<int> buttons) {
        for (const int button : buttons) tap(fmt::format("{}{}", family, button).c_str());
    }
    /// The buttons tagged as those whose ring the other phone shows.
    static std::vector<int> taggedElsewhere() {
        std::vector<int> tagged;
        for (int k = 0; k < 6; ++k) {
            if (Part("p188Frame0")->gameObject->require(fmt::format("p188Elsewhere{}", k))->activeInHierarchy())
                tagged.push_back(k);
        }
        return tagged;
    }
    static std::vector<int> visibleRings() {
        std::vector<int> shown;
        for (int k = 0; k < 6; ++k) {
            if (Part("p188ButtBlight", k)->visible) shown.push_back(k);
        }
        return shown;
    }
    /// The buttons drawn with rays round their ring as the next to press.
    static std::vector<int> markedNext() {
        std::vector<int> marked;
        for (int k = 0; k < 6; ++k) {
            if (Part("p188Frame0")->gameObject->require(fmt::format("p188Next{}", k))->activeInHierarchy())
                marked.push_back(k);
        }
        return marked;
    }
    /// The members of the family that are lit, or in.
    static std::vector<int> on(const char* family) {
        std::vector<int> found;
        for (int k = 0; k < 6; ++k) {
            if (lit(fmt::format("{}{}", family, k).c_str())) found.push_back(k);
        }
        return found;
    }
};

/// The same box on the partner's device: the leader's device stands the box, and this one waits for it.
struct OnPartners118 : On118 {
    void SetUp() override { waitForTheLeadersBox(); }
};

/// The leader's device with its partner paired, while its player still places the box, before PLAY.
struct Placing118 : On118 {
    void SetUp() override {
        player.wait(12);
        NetClient::isKing = NetClient::handshakeDone = true;
        player.press("PlaceButton");
        player.wait(0.5f);
    }
};

TEST_F(Placing118, TheLeaderSeesOnlyHisOwnHalfWhileHePlacesTheBox) {
    ASSERT_NE(Game::currentSetupState2, SetupState::SetupDone);
    ASSERT_TRUE(Part("Box")->visible);
    EXPECT_TRUE(Part("p190P1")->visible);
    EXPECT_FALSE(Part("p190P2")->visible);
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(Part("p190P2Button", k)->visible) << k;
    EXPECT_TRUE(Part("p190")->gameObject->require("p190Elsewhere")->activeInHierarchy());
    EXPECT_EQ(visibleRings(), (std::vector<int>{1, 3, 5}));
}

TEST_F(OnPartners118, TheSixButtonsGoInInTheirOrderAndAWrongOneSendsThemAllBack) {
    // This device shows the buttons and every other ring, and not the leader's plaque.
    EXPECT_FALSE(Part("p190P1")->visible);
    EXPECT_TRUE(Part("p190P2")->visible);
    EXPECT_EQ(visibleRings(), (std::vector<int>{0, 2, 4}));
    face(0);
    press("p190P2Button", {0, 3, 1});
    EXPECT_EQ(on("p190P2Button"), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(on("p190P2ButtBlight"), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{SequenceIndex, 1}, {SequenceIndex, 2}, {SequenceIndex, 3}}));
    press("p190P2Button", {2});
    player.wait(0.5f);
    EXPECT_TRUE(on("p190P2Button").empty());
    EXPECT_TRUE(on("p190P2ButtLight").empty());
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{SequenceIndex, 0}}));
    // One that is in, pressed again, starts the order again too.
    press("p190P2Button", {0, 0});
    player.wait(0.5f);
    EXPECT_TRUE(on("p190P2Button").empty());
    press("p190P2Button", {0, 3, 1, 5, 4, 2});
    player.wait(0.5f);
    EXPECT_TRUE(played("GemShard0"));
    EXPECT_EQ(std::ranges::count(takeSentNumbers(), NetInt{PlayGemRPC, 0}), 1);
    player.wait(1);
    EXPECT_TRUE(on("p190P2Button").empty());
}

TEST_F(On118, TapsBehindTheDoorsThatThePartnersHoldOpensPushTheMoverToItsEnd) {
    face(180);
    // The doors are shut: a tap does nothing.
    tap("p189Button0");
    EXPECT_TRUE(LevelBase::isAtStart(Part("p189_Mover0").get()));
    // The partner holds the round button in: the doors open here.
    for (int report = 0; report < 4; ++report) partnerMoves({{"p189RndButton0", 1}}, 0.1f);
    EXPECT_GT(Part("p189Door0")->current, 0.5f);
    // Each tap pushes it on, and it slides back between taps, and faster while a finger is down.
    float last = 0;
    for (int taps = 0; taps < 60 && !played("GemShard2"); ++taps) {
        partnerMoves({{"p189RndButton0", 1}}, 0);
        player.tapAt(pixelOf("p189Button0"));
        EXPECT_LE(Part("p189_Mover0")->current, 1);
        last = Part("p189_Mover0")->current;
    }
    EXPECT_TRUE(played("GemShard2"));
    // No further than its end, which is all that the partner's device would take.
    EXPECT_EQ(last, 1);
    EXPECT_EQ(std::ranges::count(takeSentNumbers(), NetInt{MoverPosition, 1}), 1);
    player.wait(0.5f);
    EXPECT_LT(Part("p189Door0")->current, 0.01f);
    EXPECT_EQ(Part("p189RndLight0")->current, 0);
}

TEST_F(OnPartners118, ThePartnerJudgesNoneOfTheRingsAndShowsTheLeadersCount) {
    face(90);
    tap("p188Button5");
    EXPECT_TRUE(takeSentNumbers().empty());
    partnerSends(NetInt{SecondSequenceIndex, 3});
    player.wait(1);
    // Steps 0 to 3 done or due: the rings of buttons 5, 1, 0 and 4, of which this device shows 0 and 4.
    EXPECT_EQ(on("p188ButtBlight"), (std::vector<int>{0, 1, 4, 5}));
    std::vector<int> seen;
    std::ranges::set_intersection(on("p188ButtBlight"), visibleRings(), std::back_inserter(seen));
    EXPECT_EQ(seen, (std::vector<int>{0, 4}));
    // The buttons whose rings this device does not show are tagged as the other phone's.
    EXPECT_EQ(taggedElsewhere(), (std::vector<int>{1, 3, 5}));
    // Of the lit rings, the next step's (button 4) wears rays; the next after it is button 3's, which this device
    // does not show, and then none here does.
    EXPECT_EQ(markedNext(), (std::vector<int>{4}));
    partnerSends(NetInt{SecondSequenceIndex, 4});
    player.wait(0.5f);
    EXPECT_TRUE(markedNext().empty());
}

TEST_F(On118, TheLeaderSeesThePlaqueAndTheOtherRingsAndJudgesTheRingsInTheirOrder) {
    EXPECT_TRUE(Part("p190P1")->visible);
    EXPECT_FALSE(Part("p190P2")->visible);
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(Part("p190P2Button", k)->visible) << k;
    EXPECT_EQ(visibleRings(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(taggedElsewhere(), (std::vector<int>{0, 2, 4}));
    face(90);
    player.wait(1);
    // At first the ring of the first step is lit, with rays as the next; with each step the next lights too.
    EXPECT_EQ(on("p188ButtBlight"), (std::vector<int>{5}));
    EXPECT_EQ(markedNext(), (std::vector<int>{5}));
    press("p188Button", {5});
    player.wait(0.5f);
    EXPECT_EQ(markedNext(), (std::vector<int>{1}));
    press("p188Button", {1});
    player.wait(1);
    EXPECT_EQ(on("p188ButtBlight"), (std::vector<int>{0, 1, 5}));
    // A button of a step done changes nothing and tells nothing.
    takeSentNumbers();
    press("p188Button", {5});
    EXPECT_TRUE(takeSentNumbers().empty());
    // A wrong one starts again, and is told each time that it is judged while it is in.
    press("p188Button", {3});
    player.wait(1);
    EXPECT_EQ(on("p188ButtBlight"), (std::vector<int>{5}));
    const auto reset = takeSentNumbers();
    EXPECT_FALSE(reset.empty());
    for (const NetInt message : reset) EXPECT_EQ(message, (NetInt{SecondSequenceIndex, 0}));
    // The partner's press counts too, once the button is a tenth of the way in here.
    press("p188Button", {5, 1});
    partnerMoves({{"p188Button0", 0.15f}}, 0.1f);
    partnerMoves({{"p188Button0", 0}});
    press("p188Button", {4, 3, 2});
    player.wait(0.5f);
    EXPECT_TRUE(played("GemShard1"));
    const auto told = takeSentNumbers();
    for (int step = 1; step <= 6; ++step) EXPECT_EQ(std::ranges::count(told, NetInt{SecondSequenceIndex, step}), 1);
    EXPECT_EQ(std::ranges::count(told, NetInt{PlayGemRPC, 1}), 1);
    player.wait(1);
    EXPECT_TRUE(on("p188ButtBlight").empty());
    EXPECT_TRUE(markedNext().empty());
}

TEST_F(On118, CountsFromThePartnerBeyondTheirRangeAreDropped) {
    partnerSends(NetInt{SequenceIndex, 4});
    for (const NetInt message : {NetInt{SequenceIndex, 7}, NetInt{SequenceIndex, -1}, NetInt{SecondSequenceIndex, 9},
                                 NetInt{MoverPosition, 2}, NetInt{PlayGemRPC, 3}}) {
        partnerSends(message);
    }
    player.wait(2);
    EXPECT_NEAR(Part("FrameLight0")->current, 4 / 6.0f, 0.001f);
    EXPECT_NEAR(Part("FrameLight1")->current, 0, 0.001f);
    EXPECT_NEAR(Part("FrameLight2")->current, 0, 0.001f);
    EXPECT_FALSE(played("GemShard0") || played("GemShard1") || played("GemShard2"));
    // Told the last of the order, this device shows it done.
    partnerSends(NetInt{SequenceIndex, 6});
    player.wait(2);
    EXPECT_NEAR(Part("FrameLight0")->current, 1, 0.001f);
}

}  // namespace
}  // namespace hx
