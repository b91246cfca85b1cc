#include "support/OnTable.h"

namespace hx {
namespace {

enum NetInts { ActiveLight, PlayGemRPC, LeaderCount, PartnerCount };

/// The tenth two-player box, with a partner whose messages and lever positions the test writes.
struct On125 : test::OnTable {
    On125() : OnTable("Level125", true) {}

    /// Makes this device the partner's, with the partner's half shown, as the partner's own device splits them.
    void beThePartner() {
        NetClient::isKing = false;
        for (const Ref<Element>& element : LevelBase::elements) {
            for (const char* own : {"p202_p2", "p203_p1_part2", "p203_p2_part2"}) {
                if (element->localName == own) element->visible = true;
            }
            for (const char* other : {"p202_p1", "p203_p1_part1", "p203_p2_part1"}) {
                if (element->localName == other) element->visible = false;
            }
        }
        player.wait(0.1f);
    }
    /// Drags the lever, which stands high, to that share of its slot and holds it there for that long.
    void holdLever(int lever, float share, float seconds) {
        const std::string name = fmt::format("p203_Lever{}", lever);
        const Vec2 from = pixelOf(name.c_str());
        const Vec2 middle = Game::worldToPixels(Part("p203_LeverFrame", lever)->gameObject->position());
        const float stands = Part(name.c_str())->current;
        player.fingerDown(from);
        player.fingerGlide(middle + (from - middle) * ((share - 0.5f) / (stands - 0.5f)), 0.4f);
        player.wait(seconds);
        player.fingerUp();
    }
    void hold(const char* part, float seconds) {
        player.fingerDown(pixelOf(part));
        player.wait(seconds);
        player.fingerUp();
    }
    /// The doors of the numbers given that stand open.
    static std::vector<int> open(std::initializer_list<int> doors) {
        std::vector<int> found;
        for (const int door : doors) {
            if (!LevelBase::isAtStart(Part("p203Door", door).get())) found.push_back(door);
        }
        return found;
    }
    static float current(const char* part) { return Part(part)->current; }
};

// Both devices name an element by its place in the binding: the scene's 161 in the order of its tree (button 5, whose
// base is not bound, among them), then the frame's cage.
TEST_F(On125, BindsTheSceneInTheOrderOfItsTree) {
    ASSERT_EQ(LevelBase::elementCount, 162);
    for (const auto& [place, name] : {std::pair{13, "p203"},
                                      {60, "p203p2FrameOther"},
                                      {71, "p203Button5"},
                                      {95, "p203ButtBase5"},
                                      {107, "p202"},
                                      {129, "HandleFrame"},
                                      {160, "TableTop"}}) {
        EXPECT_EQ(LevelBase::elements[static_cast<size_t>(place)], Part(name).get()) << name;
    }
    EXPECT_EQ(LevelBase::elements[161]->localName, "Cage");
}

TEST_F(On125, TheLeaderPressesItsRowWhileThePartnersLeversOpenItsDoors) {
    for (const char* own : {"p202_p1", "p203_p1_part1", "p203_p2_part1"}) EXPECT_TRUE(Part(own)->visible) << own;
    for (const char* other : {"p202_p2", "p203_p1_part2", "p203_p2_part2", "p203p1FrameOther", "p203p2FrameOther"}) {
        EXPECT_FALSE(Part(other)->visible) << other;
    }
    // The partner's levers rest high: the first door of the leader's row and the fifth stand open.
    partnerMoves({{"p203_Lever2", 1}, {"p203_Lever3", 1}}, 0.7f);
    EXPECT_EQ(open({6, 7, 8, 9, 10, 11}), (std::vector<int>{6, 7}));
    tap("p203Button6");
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{LeaderCount, 1}}));
    // Each of the rows' twelve presses lights a bulb of its own.
    player.wait(1);
    EXPECT_NEAR(current("FrameLight0"), 1.0f / 12, 0.001f);
    // Behind its shut door the second does nothing; lever 3 held low opens it.
    tap("p203Button11");
    EXPECT_TRUE(takeSentNumbers().empty());
    EXPECT_TRUE(LevelBase::isAtStart(Part("p203Button11").get()));
    partnerMoves({{"p203_Lever3", 0.1f}}, 0.7f);
    EXPECT_EQ(open({6, 7, 8, 9, 10, 11}), (std::vector<int>{6, 11}));
    tap("p203Button11");
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{LeaderCount, 2}}));
    player.wait(1);
    EXPECT_NEAR(current("FrameLight0"), 2.0f / 12, 0.001f);

    // The first again is a wrong press: it is down already, so the row goes back up at once.
    tap("p203Button6");
    player.wait(0.3f);
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{LeaderCount, 0}}));
    for (const char* button : {"p203Button6", "p203Button11", "p203ButtLight6", "p203ButtBlight11"}) {
        EXPECT_TRUE(LevelBase::isAtStart(Part(button).get())) << button;
    }

    // The whole row, the partner moving its levers as the doors ask; the gem waits for the partner's row.
    const std::pair<const char*, std::pair<float, float>> steps[]{
        {"p203Button6", {1, 1}},    {"p203Button11", {1, 0.1f}}, {"p203Button9", {1, 0.5f}},
        {"p203Button8", {0.5f, 1}}, {"p203Button7", {1, 1}},     {"p203Button10", {0.1f, 1}}};
    for (const auto& [button, levers] : steps) {
        partnerMoves({{"p203_Lever2", levers.first}, {"p203_Lever3", levers.second}}, 0.7f);
        tap(button);
    }
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{LeaderCount, 1},
                                                      {LeaderCount, 2},
                                                      {LeaderCount, 3},
                                                      {LeaderCount, 4},
                                                      {LeaderCount, 5},
                                                      {LeaderCount, 6}}));
    EXPECT_FALSE(played("GemShard0"));
    partnerSends(NetInt{PartnerCount, 6});
    player.wait(0.5f);
    EXPECT_TRUE(played("GemShard0"));
    EXPECT_EQ(std::ranges::count(takeSentNumbers(), NetInt{PlayGemRPC, 0}), 1);
    // Once the gem is played, levers and doors stay where they are.
    holdLever(0, 0.5f, 0.3f);
    player.wait(1);
    EXPECT_EQ(current("p203_Lever0"), 1);
    partnerMoves({{"p203_Lever2", 1}, {"p203_Lever3", 1}}, 0.7f);
    EXPECT_EQ(open({6, 7, 8, 9, 10, 11}), (std::vector<int>{7, 10}));
}

TEST_F(On125, TheLeaderHoldsTheButtonOfTheLampThatThePartnerSeesLit) {
    face(90);
    partnerSends(NetInt{ActiveLight, 0});
    // Lamp 0 is lit: held, the first lever rises, and the second sinks.
    hold("p202RndButton0", 1);
    EXPECT_NEAR(current("p202_Lever0"), 0.3f, 0.03f);
    hold("p202RndButton1", 0.5f);
    EXPECT_EQ(current("p202_Lever1"), 0);
    player.wait(0.5f);
    EXPECT_TRUE(LevelBase::isAtStart(Part("p202RndButton0").get()));
    EXPECT_TRUE(LevelBase::isAtStart(Part("p202RndLight0").get()));

    // The partner's word turns the lamps over.
    partnerSends(NetInt{ActiveLight, 1});
    hold("p202RndButton0", 0.2f);
    EXPECT_NEAR(current("p202_Lever0"), 0.1f, 0.04f);
    hold("p202RndButton1", 4);
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p202_Lever1").get()));
    // Full, the lever stays so, also while its button is held with the other lamp lit.
    partnerSends(NetInt{ActiveLight, 0});
    hold("p202RndButton1", 0.5f);
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p202_Lever1").get()));
    EXPECT_TRUE(takeSentNumbers().empty());

    hold("p202RndButton0", 4);
    EXPECT_TRUE(played("GemShard1"));
    EXPECT_EQ(std::ranges::count(takeSentNumbers(), NetInt{PlayGemRPC, 1}), 1);
    // After the gem both buttons come back out, even while held.
    player.fingerDown(pixelOf("p202RndButton0"));
    player.wait(0.5f);
    EXPECT_TRUE(LevelBase::isAtStart(Part("p202RndButton0").get()));
    player.fingerUp();
}

TEST_F(On125, ThePartnerKeepsTheLampsTimeAndWorksItsOwnRow) {
    beThePartner();
    // Every two seconds the lamps turn over, and the leader is told.
    const auto lampWords = [&] {
        std::vector<NetInt> words = takeSentNumbers();
        std::erase_if(words, [](const NetInt& word) { return word.type != ActiveLight; });
        return words;
    };
    std::vector<NetInt> first;
    for (int step = 0; step < 50 && first.empty(); ++step) {
        player.wait(0.05f);
        first = lampWords();
    }
    ASSERT_EQ(first.size(), 1u);
    const int lit1 = first[0].number;
    EXPECT_EQ(lit("p202Led1"), lit1 == 1);
    EXPECT_EQ(lit("p202Led0"), lit1 == 0);
    player.wait(1.85f);
    EXPECT_TRUE(lampWords().empty());
    player.wait(0.2f);
    EXPECT_EQ(lampWords(), (std::vector<NetInt>{{ActiveLight, 1 - lit1}}));
    EXPECT_EQ(lit("p202Led1"), lit1 == 0);

    // Its own lever follows the finger and springs back high; its doors follow the leader's levers.
    holdLever(2, 0, 0.5f);
    EXPECT_LT(current("p203_Lever2"), 0.3f);
    player.wait(1);
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p203_Lever2").get()));
    partnerMoves({{"p203_Lever0", 0.5f}, {"p203_Lever1", 0.2f}}, 0.7f);
    EXPECT_EQ(open({0, 1, 2, 3, 4, 5}), (std::vector<int>{2, 5}));
    partnerMoves({{"p203_Lever0", 1}, {"p203_Lever1", 1}}, 0.7f);
    takeSentNumbers();
    tap("p203Button0");
    EXPECT_EQ(std::ranges::count(takeSentNumbers(), NetInt{PartnerCount, 1}), 1);
    // The leader's count comes by message; the partner plays no gem of its own.
    partnerSends(NetInt{LeaderCount, 6});
    tap("p203Button1");
    partnerMoves({{"p203_Lever0", 0.5f}}, 0.7f);
    tap("p203Button2");
    EXPECT_FALSE(played("GemShard0"));
    player.wait(1);
    EXPECT_NEAR(current("FrameLight0"), 9.0f / 12, 0.001f);
}

// A partner that holds a light lever at its end reports it every 50 ms: each report starts the easing again, and the
// partner's view must still reach the end for its progress light to fill.
TEST_F(On125, ThePartnerSeesTheLeadersLeverAtItsEnd) {
    beThePartner();
    for (int report = 0; report < 10; ++report) partnerMoves({{"p202_Lever0", 1}}, 0.05f);
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p202_Lever0").get()));
    player.wait(1.5f);
    EXPECT_NEAR(current("FrameLight1"), 0.5f, 0.001f);
}

// The leader's gem message may come before the parts that solved the puzzle reach this device, or after they have
// been let go: the played gem fills its light all the same. The seat that a gem has left shows where it is kept, with
// every gem played so far in its socket of the dial, and a seat whose gem is still in it shows nothing of that.
TEST_F(On125, APlayedGemFillsItsLightWhateverThePartsShowHere) {
    beThePartner();
    const SceneObject& box = *Part("GemShard0")->gameObject->parent();
    const auto seatShows = [&box](int gem) {
        return box.findDescendant(fmt::format("GemHome{}", gem))->activeInHierarchy();
    };
    const auto dialHolds = [&box](int seat, int gem) {
        const SceneObject* sign = box.findDescendant(fmt::format("GemHome{}", seat));
        return sign->findDescendant(fmt::format("HomeGem{}", gem))->activeInHierarchy();
    };
    partnerSends(NetInt{LeaderCount, 3});
    partnerSends(NetInt{PlayGemRPC, 1});
    player.wait(1);
    EXPECT_TRUE(seatShows(1));
    EXPECT_FALSE(seatShows(0));
    EXPECT_TRUE(dialHolds(1, 1));
    EXPECT_FALSE(dialHolds(1, 0));
    partnerSends(NetInt{PlayGemRPC, 0});
    player.wait(3);
    EXPECT_TRUE(played("GemShard0") && played("GemShard1"));
    EXPECT_TRUE(seatShows(0));
    for (const int seat : {0, 1}) EXPECT_TRUE(dialHolds(seat, 0) && dialHolds(seat, 1)) << "seat " << seat;
    EXPECT_NEAR(current("FrameLight0"), 1, 0.001f);
    EXPECT_NEAR(current("FrameLight1"), 1, 0.001f);
}

TEST_F(On125, NumbersThatTheOtherDeviceNeverSendsAreDropped) {
    partnerSends(NetInt{ActiveLight, 0});
    for (const NetInt message :
         {NetInt{PartnerCount, 7}, NetInt{PartnerCount, -1}, NetInt{LeaderCount, 1 << 30}, NetInt{PlayGemRPC, 2},
          NetInt{PlayGemRPC, -1}, NetInt{ActiveLight, 2}, NetInt{ActiveLight, -1}, NetInt{9, 1}}) {
        partnerSends(message);
    }
    player.wait(1);
    EXPECT_EQ(current("FrameLight0"), 0);
    EXPECT_FALSE(played("GemShard0") || played("GemShard1"));
    // Lamp 0 still counts as lit.
    face(90);
    hold("p202RndButton0", 0.5f);
    EXPECT_GT(current("p202_Lever0"), 0.1f);
    // A count within the row is taken.
    partnerSends(NetInt{PartnerCount, 6});
    player.wait(1.5f);
    EXPECT_NEAR(current("FrameLight0"), 0.5f, 0.001f);
}

// As alone, where no partner's device keeps the lamps' time or lifts its levers.
TEST_F(On125, WithoutThePartnerNeitherGemCanBeEarned) {
    partnerSends(NetInt{ActiveLight, 0});
    // The partner's levers stand low: of the leader's doors only those two open, and the first button is shut in.
    partnerMoves({{"p203_Lever2", 0}, {"p203_Lever3", 0}}, 1);
    takeSentNumbers();
    EXPECT_EQ(open({6, 7, 8, 9, 10, 11}), (std::vector<int>{10, 11}));
    tap("p203Button6");
    EXPECT_TRUE(LevelBase::isAtStart(Part("p203Button6").get()));
    face(90);
    hold("p202RndButton1", 1);
    EXPECT_EQ(current("p202_Lever1"), 0);
    hold("p202RndButton0", 5);
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p202_Lever0").get()));
    EXPECT_FALSE(played("GemShard1"));
    EXPECT_TRUE(takeSentNumbers().empty());
}

}  // namespace
}  // namespace hx
