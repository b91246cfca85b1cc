#include "LevelBase123.h"
#include "support/OnTable.h"

namespace hx {
namespace {

enum NetTypes { LeverIndex, ButtonGroup, ButtonSequence, PlayGemRPC };

/// The eighth two-player box, with a partner whose messages the test writes.
struct On123 : test::OnTable {
    On123() : OnTable("Level123", true) {}

    static std::vector<int> litOf(const char* family, int count) {
        std::vector<int> found;
        for (int k = 0; k < count; ++k) {
            if (lit(fmt::format("{}{}", family, k).c_str())) found.push_back(k);
        }
        return found;
    }
    static float at(const char* part) { return Part(part)->current; }
    /// Drags the lever from one end of its slot to the other, in that time.
    void flip(const char* lever, const char* slot, float seconds = 0.3f) {
        const Vec2 from = pixelOf(lever), middle = pixelOf(slot);
        player.fingerDown(from);
        player.fingerGlide(from + 2.4f * (middle - from), seconds);
        player.wait(0.1f);
        player.fingerUp();
        player.wait(0.2f);
    }
    /// The partner holds its button in for that long, reporting it with every tick.
    void partnerHolds(const char* button, float seconds) {
        for (float held = 0; held < seconds; held += 0.05f) partnerMoves({{button, 1}}, 0.05f);
    }
};

TEST_F(On123, TheCoupledLeversCountARowOnlyWhereEachStandsAtItsLamp) {
    EXPECT_FALSE(Part("p199p1")->visible);
    EXPECT_TRUE(Part("p198p1")->visible);
    EXPECT_EQ(litOf("p198LedHint", 8), (std::vector<int>{0, 1, 6, 7}));
    EXPECT_EQ(litOf("p199LedHint", 9), std::vector<int>{5});
    // The first row wants levers 0 and 1 up, 2 and 3 down. Each case starts from the levers as the box starts.
    using Levers = std::array<float, 4>;
    struct Case {
        const char* what;
        std::function<void(On123&)> moves;
        Levers after;
    };
    const Case cases[]{
        {"raising lever 0 lowers lever 2", [](On123& box) { box.flip("p198_Lever0", "p198_LeverFrame0"); },
         Levers{1, 0, 0, 1}},
        {"lever 2, just moved by the partner, stays",
         [](On123& box) {
             box.partnerMoves({{"p198_Lever2", 1}}, 0.05f);
             box.flip("p198_Lever0", "p198_LeverFrame0");
         },
         Levers{1, 0, 1, 1}},
        {"a lever left just short of its end holds the row back",
         [](On123& box) {
             box.flip("p198_Lever0", "p198_LeverFrame0");
             LevelBase123::p198_Lever0->current = 0.98f;
             LevelBase123::p198_Lever2->current = 0.02f;
             box.flip("p198_Lever1", "p198_LeverFrame1");
         },
         Levers{0.98f, 1, 0.02f, 0}},
        {"both levers of a pair moved the same way by the one player",
         [](On123& box) {
             box.flip("p198_Lever0", "p198_LeverFrame0");
             box.flip("p198_Lever2", "p198_LeverFrame2");
             box.flip("p198_Lever1", "p198_LeverFrame1");
         },
         Levers{0, 1, 1, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        player.wait(0.6f);
        const Levers start{0, 0, 1, 1};
        for (size_t k = 0; k < start.size(); ++k) LevelBase123::p198_LeverList[k]->current = start[k];
        player.wait(0.1f);
        each.moves(*this);
        for (size_t k = 0; k < start.size(); ++k) {
            EXPECT_NEAR(LevelBase123::p198_LeverList[k]->current, each.after[k], 0.001f) << k;
        }
        EXPECT_TRUE(takeSentNumbers().empty());
        EXPECT_TRUE(litOf("p198Led", 3).empty());
    }
}

TEST_F(On123, TheRowsCountInTurnAndTheLastWantsTwoHands) {
    flip("p198_Lever0", "p198_LeverFrame0");
    flip("p198_Lever1", "p198_LeverFrame1");
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{LeverIndex, 1}}));
    EXPECT_EQ(litOf("p198Led", 3), std::vector<int>{0});
    EXPECT_EQ(litOf("p198LedHint", 8), (std::vector<int>{0, 3, 5, 6}));

    flip("p198_Lever1", "p198_LeverFrame1");
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{LeverIndex, 2}}));
    flip("p198_Lever1", "p198_LeverFrame1");
    // The last row wants levers 0 and 2 both up: alone, raising 2 drops 0; while the partner has just moved 0, it
    // stays.
    flip("p198_Lever2", "p198_LeverFrame2");
    EXPECT_NEAR(at("p198_Lever0"), 0, 0.001f);
    flip("p198_Lever2", "p198_LeverFrame2");
    EXPECT_NEAR(at("p198_Lever0"), 1, 0.001f);
    EXPECT_TRUE(takeSentNumbers().empty());
    partnerMoves({{"p198_Lever0", 1}}, 0.05f);
    flip("p198_Lever2", "p198_LeverFrame2");
    EXPECT_NEAR(at("p198_Lever0"), 1, 0.001f);
    EXPECT_TRUE(played("GemShard0"));
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{PlayGemRPC, 0}, {LeverIndex, 3}}));
    // Done, the lamps go dark and the levers no longer follow a finger.
    EXPECT_TRUE(litOf("p198LedHint", 8).empty());
    flip("p198_Lever1", "p198_LeverFrame1");
    EXPECT_NEAR(at("p198_Lever1"), 1, 0.001f);
}

TEST_F(On123, ButtonsHeldTogetherOnBothDevicesCountOnceEachIsAllTheWayIn) {
    face(90);
    partnerSends(NetInt{ButtonGroup, 1});
    partnerSends(NetInt{ButtonSequence, 2});
    EXPECT_EQ(litOf("p199LedHint", 9), (std::vector<int>{6, 8}));
    player.fingerDown(pixelOf("p199Button6"));
    player.wait(0.5f);
    EXPECT_TRUE(takeSentNumbers().empty());
    // The partner's button, reported with every tick while it is held, comes all the way in here.
    partnerHolds("p199Button8", 0.8f);
    EXPECT_EQ(at("p199Button8"), 1);
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{ButtonGroup, 2}, {ButtonSequence, 0}}));
    player.fingerUp();
    partnerMoves({{"p199Button8", 0}}, 0.6f);
    EXPECT_EQ(litOf("p199Led", 3), (std::vector<int>{0, 1}));

    partnerSends(NetInt{ButtonSequence, 2});
    EXPECT_EQ(litOf("p199LedHint", 9), (std::vector<int>{4, 7}));
    player.fingerDown(pixelOf("p199Button7"));
    partnerHolds("p199Button4", 0.8f);
    player.fingerUp();
    player.wait(0.5f);
    EXPECT_TRUE(played("GemShard1"));
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{PlayGemRPC, 1}, {ButtonGroup, 3}, {ButtonSequence, 0}}));
    std::vector<std::string> said;
    for (const auto& entry : game.log.entries) {
        if (entry.text == "button down" || entry.text == "sequence finished") said.push_back(entry.text);
    }
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(std::vector(said.end() - 2, said.end()), (std::vector<std::string>{"button down", "sequence finished"}));
    // Done, the buttons stay as they are.
    tap("p199Button0");
    EXPECT_NEAR(at("p199Button0"), 0, 0.001f);
}

TEST_F(On123, ALeverThatThisPlayerLetGoIsMarkedAsThePartnersOnceItsEchoHasPassed) {
    const auto marksShown = [] {
        int shown = 0;
        Part("Box")->gameObject->visit([&](SceneObject& object) {
            if (object.name == "partnerTouchMark(Clone)" && object.activeInHierarchy()) ++shown;
        });
        return shown;
    };
    flip("p198_Lever1", "p198_LeverFrame1");
    // Just let go: the partner's device sends back what it took of this player's pull, and that is no other finger.
    partnerMoves({{"p198_Lever1", 0.6f}}, 0.2f);
    EXPECT_EQ(marksShown(), 0);
    player.wait(2);
    EXPECT_EQ(marksShown(), 0);
    // Long after, the same lever under the other player's finger is marked.
    partnerMoves({{"p198_Lever1", 0.2f}}, 0.2f);
    EXPECT_EQ(marksShown(), 1);
}

TEST_F(On123, AButtonThatThePartnerHoldsStillStaysMarkedUntilItIsLetGo) {
    face(90);
    const auto marked = [] {
        bool shown = false;
        Part("Box")->gameObject->visit([&](SceneObject& object) {
            shown = shown || (object.name == "partnerTouchMark(Clone)" && object.activeInHierarchy());
        });
        return shown;
    };
    // In, and then held there with every tick long after it stopped moving.
    partnerHolds("p199Button8", 2);
    EXPECT_EQ(at("p199Button8"), 1);
    EXPECT_TRUE(marked());
    // Let go: the reports stop, and the mark goes a moment later.
    player.wait(0.4f);
    EXPECT_TRUE(marked());
    player.wait(0.4f);
    EXPECT_FALSE(marked());
    // Taken by the other player just after this player let go of it: not marked while this phone may still be taking
    // the other's reports of it for this player's own press, and marked once that time has passed while it is held.
    player.fingerDown(pixelOf("p199Button8"));
    player.wait(0.3f);
    player.fingerUp();
    partnerHolds("p199Button8", 1);
    EXPECT_FALSE(marked());
    partnerHolds("p199Button8", 1);
    EXPECT_TRUE(marked());
}

TEST_F(On123, ThePartnerTakesTheLeadersCountsWithinTheTablesAndSetsTheLampsBySynchronisation) {
    NetClient::isKing = false;
    // Numbers off the tables are dropped.
    for (const NetInt& message : {NetInt{LeverIndex, 7}, NetInt{LeverIndex, -1}, NetInt{ButtonGroup, 4},
                                  NetInt{ButtonSequence, 3}, NetInt{ButtonSequence, -1}}) {
        partnerSends(message);
    }
    EXPECT_EQ(litOf("p199LedHint", 9), std::vector<int>{5});
    EXPECT_EQ(litOf("p198LedHint", 8), (std::vector<int>{0, 1, 6, 7}));
    partnerSends(NetInt{LeverIndex, 2});
    partnerSends(NetInt{ButtonGroup, 2});
    partnerSends(NetInt{ButtonSequence, 1});
    EXPECT_EQ(litOf("p198Led", 3), (std::vector<int>{0, 1}));
    EXPECT_EQ(litOf("p199LedHint", 9), (std::vector<int>{1, 4}));
    // Its frame lights are the leader's.
    player.wait(2);
    EXPECT_NEAR(at("FrameLight0"), 0, 0.001f);
    partnerMoves({{"FrameLight0", 0.5f}}, 0.6f);
    EXPECT_NEAR(at("FrameLight0"), 0.5f, 0.001f);
    // A row that this device sees set is not counted here.
    flip("p198_Lever2", "p198_LeverFrame2");
    EXPECT_TRUE(takeSentNumbers().empty());
}

}  // namespace
}  // namespace hx
