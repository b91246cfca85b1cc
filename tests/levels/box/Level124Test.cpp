#include <set>

#include "support/OnTable.h"

namespace hx {
namespace {

enum NetInts { SequenceIndex, PlayGemRPC };

/// The ninth two-player box, led by this device, with a partner whose messages and moves the test writes.
struct On124 : test::OnTable {
    On124() : OnTable("Level124", true) {}

    void press(const char* family, std::initializer_list<int> buttons) {
        for (const int button : buttons) tap(fmt::format("{}{}", family, button).c_str());
    }
    /// The sequence buttons that are in.
    static std::vector<int> in() {
        std::vector<int> found;
        for (int k = 0; k < 8; ++k) {
            if (LevelBase::isAtEnd(Part("p200RndButton", k).get())) found.push_back(k);
        }
        return found;
    }
    /// The partner holds the part at its end for that long, as its device reports it every 50 ms.
    void partnerHolds(const char* part, float seconds) {
        for (float held = 0; held < seconds; held += 0.05f) partnerMoves({{part, 1}}, 0.05f);
    }
    /// The button whose symbol each slot shows, or -1.
    static std::vector<int> shown() {
        std::vector<int> slots;
        for (int slot = 0; slot < 3; ++slot) {
            int symbol = -1;
            for (int k = 0; k < 4; ++k) {
                if (Part(fmt::format("p201hint{}_hint{}", slot, k).c_str())->visible) symbol = k;
            }
            slots.push_back(symbol);
        }
        return slots;
    }
    static std::vector<int> litLamps() {
        std::vector<int> found;
        for (int k = 0; k < 3; ++k) {
            if (LevelBase::isAtEnd(Part("p201Led", k).get())) found.push_back(k);
        }
        return found;
    }
};

TEST_F(On124, TheLeaderJudgesTheOrderAndThePartnersPressesCountOnceTheyArrive) {
    face(0);
    // The final buttons answer nothing while the doors are shut.
    player.fingerDown(pixelOf("p200Button0"));
    player.wait(0.5f);
    player.fingerUp();
    EXPECT_TRUE(LevelBase::isAtStart(Part("p200Button0").get()));

    press("p200RndButton", {3, 5, 3});
    EXPECT_EQ(in(), (std::vector<int>{3, 5}));
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{SequenceIndex, 1}, {SequenceIndex, 2}}))
        << "one already in counts nothing again";
    // A wrong one sends them all back out, and the count to 0, once.
    press("p200RndButton", {6});
    player.wait(0.5f);
    EXPECT_EQ(in(), std::vector<int>{});
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{SequenceIndex, 0}}));

    // The partner presses the first and holds it in: each of its reports eases this device's button on from where
    // the last left it, and within 0.001 of the partner's value it takes the value, so the press arrives and counts.
    partnerHolds("p200RndButton3", 0.6f);
    EXPECT_EQ(Part("p200RndButton3")->current, 1.0f);
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{SequenceIndex, 1}}));
    // A wrong press of the partner's, in here until its device lets it out, starts the order again only once.
    partnerHolds("p200RndButton7", 0.6f);
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{SequenceIndex, 0}}));
    partnerMoves({{"p200RndButton3", 0}, {"p200RndButton7", 0}}, 0.6f);

    EXPECT_FALSE(played("p200Door0"));
    press("p200RndButton", {3, 5, 0, 7, 1, 4, 2, 6});
    EXPECT_EQ(takeSentNumbers().back(), (NetInt{SequenceIndex, 8}));
    player.wait(0.5f);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(LevelBase::isAtEnd(Part("p200Door", k).get())) << k;
    EXPECT_NEAR(Part("FrameLight0")->current, 8 / 9.0f, 0.001f);

    // One player alone: a let-go final button sinks back, so the two are never in at once.
    player.fingerDown(pixelOf("p200Button0"));
    player.wait(0.5f);
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p200Button0").get()));
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p200ButtLight0").get()));
    player.fingerUp();
    player.wait(0.3f);
    EXPECT_TRUE(LevelBase::isAtStart(Part("p200Button0").get()));
    tap("p200Button1");
    player.fingerDown(pixelOf("p200Button0"));
    player.wait(0.5f);
    EXPECT_FALSE(played("GemShard0"));

    // With the partner holding the other one, the hold is the ninth step and earns the gem, once.
    partnerHolds("p200Button1", 1);
    player.fingerUp();
    player.wait(1);
    EXPECT_TRUE(played("GemShard0"));
    const auto sent = takeSentNumbers();
    EXPECT_EQ(std::ranges::count(sent, NetInt{SequenceIndex, 9}), 1);
    EXPECT_EQ(std::ranges::count(sent, NetInt{PlayGemRPC, 0}), 1);
}

TEST_F(On124, TheHoldCardShowsOnceTheDoorsOpenAndThePartnersPressIsMarkedOverItsButton) {
    face(0);
    const auto shown = [](const char* name) {
        int count = 0;
        Part("Box")->gameObject->visit([&](SceneObject& object) {
            if (object.name == name && object.activeInHierarchy()) ++count;
        });
        return count;
    };
    const auto holdCard = [] { return Part("p200Frame5")->gameObject->require("HoldCardHere")->activeInHierarchy(); };
    EXPECT_FALSE(holdCard());
    // A button in the middle of the top row, between two others, the strip of the order over it and its shutter
    // under it: the mark stands over the button itself, with no line running through a neighbour.
    partnerHolds("p200RndButton1", 0.3f);
    EXPECT_EQ(shown("partnerTouchMark(Clone)"), 1);
    EXPECT_EQ(shown("partnerTouchLeader(Clone)"), 0);
    partnerMoves({{"p200RndButton1", 0}}, 0.6f);
    press("p200RndButton", {3, 5, 0, 7, 1, 4, 2, 6});
    player.wait(1);
    EXPECT_TRUE(holdCard());
}

TEST_F(On124, EachPressFillsTheNextSlotAndAFullRowEmptiesOnTheNextPress) {
    face(90);
    // This device leads: it keeps the buttons and hides the partner's slots and lamps.
    EXPECT_TRUE(Part("p201Frame0")->visible);
    EXPECT_FALSE(Part("p201Frame1")->visible || Part("p201Frame2")->visible);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(shown()[static_cast<size_t>(slot)], -1);

    press("p201Button", {0, 2});
    player.wait(0.3f);
    EXPECT_EQ(shown(), (std::vector<int>{0, 2, -1}));
    EXPECT_EQ(litLamps(), (std::vector<int>{1})) << "the second slot wants button 2";
    press("p201Button", {1});
    player.wait(0.3f);
    EXPECT_EQ(shown(), (std::vector<int>{0, 2, 1}));
    // Full: the next press empties the row, puts the lamps out, and shows its symbol nowhere.
    press("p201Button", {3});
    player.wait(0.3f);
    EXPECT_EQ(shown(), (std::vector<int>{-1, -1, -1}));
    EXPECT_TRUE(litLamps().empty());
    EXPECT_TRUE(LevelBase::isAtStart(Part("p201Button3").get())) << "every press comes back out";

    for (const int button : {3, 2, 3}) {
        press("p201Button", {button});
        player.wait(0.3f);
    }
    EXPECT_EQ(litLamps(), (std::vector<int>{0, 1, 2}));
    player.wait(0.5f);
    EXPECT_TRUE(played("GemShard1"));
    EXPECT_EQ(std::ranges::count(takeSentNumbers(), NetInt{PlayGemRPC, 1}), 1);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(Part("p201Button", k)->usable) << k;
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p201Button0").get())) << "the others stay pushed in";
}

// Each device brings its own crank out as its own view of the gems has both; shared, the partner's reports of its own
// crank coming out a moment later held this one short of its end, where it could not be turned.
TEST_F(On124, EachDeviceBringsOutItsOwnCrankAndSharesTheCrankThatIsTurned) {
    face(90);
    for (const int button : {3, 2, 3}) {
        press("p201Button", {button});
        player.wait(0.3f);
    }
    partnerSends(NetInt{PlayGemRPC, 0});
    player.wait(1);
    for (const char* part : {"handle0", "handle1", "handle2"})
        EXPECT_TRUE(LevelBase::isAtEnd(Part(part).get())) << part;
    const auto indexOf = [](const char* part) {
        return static_cast<int>(std::ranges::find(LevelBase::elements, Part(part).get()) - LevelBase::elements.begin());
    };
    std::set<int> shared;
    for (const auto& [package, reliable] : link->sent) {
        if (package.type != NetPackageType::ElementDataNew) continue;
        ByteReader reader(*package.data);
        reader.read<std::uint32_t>();
        reader.read<std::uint32_t>();
        for (int n = reader.read<std::uint16_t>(); n > 0; --n) {
            shared.insert(reader.read<std::uint16_t>() & 0x3FFF);
            reader.read<float>();
        }
    }
    for (const char* part : {"handle0", "handle1", "handle2"}) EXPECT_FALSE(shared.contains(indexOf(part))) << part;
    EXPECT_TRUE(Part("HandleCtrl")->usable);
    EXPECT_FALSE(Part("HandleCtrl")->dontSync);
}

TEST_F(On124, CountsFromThePartnerThatNoCountOfTheOrderCanBeAreDropped) {
    NetClient::isKing = false;
    face(0);
    // This device no longer leads: its player's press goes in and is judged by the partner.
    press("p200RndButton", {0});
    EXPECT_EQ(in(), (std::vector<int>{0}));
    EXPECT_TRUE(takeSentNumbers().empty());
    partnerSends(NetInt{SequenceIndex, 4});
    for (const int count : {-1, 10, 1 << 30}) partnerSends(NetInt{SequenceIndex, count});
    player.wait(2);
    EXPECT_NEAR(Part("FrameLight0")->current, 4 / 9.0f, 0.001f) << "the last count that any game sends";
    // Nor a gem of no puzzle.
    partnerSends(NetInt{PlayGemRPC, 2});
    EXPECT_FALSE(played("GemShard0") || played("GemShard1"));
    // Told to start again, it lets out what its own player pressed.
    partnerSends(NetInt{SequenceIndex, 0});
    player.wait(0.5f);
    EXPECT_TRUE(in().empty());
    partnerSends(NetInt{SequenceIndex, 9});
    player.wait(2);
    EXPECT_NEAR(Part("FrameLight0")->current, 1, 0.001f);
}

}  // namespace
}  // namespace hx
