#include "LevelBase120.h"
#include "support/OnTable.h"

namespace hx {
namespace {

enum NetTypes { MoverIndex, SequenceIndex, PlayGemRPC, midPressedUp, midPressedDown };

/// The fifth two-player box, with a partner whose messages the test writes.
struct On120 : test::OnTable {
    On120() : OnTable("Level120", true) {}

    static float at(const char* part) { return Part(part)->current; }
    /// The cell that the cursor stands on.
    static int cursorCell() {
        const Vec3 cursor = Part("p193Mover")->gameObject->position();
        for (int k = 0; k < 9; ++k) {
            if (distance(Part("p193magMover", k)->gameObject->position(), cursor) < 0.001f) return k;
        }
        return -1;
    }
    static bool shown(const char* holder, const std::string& name) {
        return Part(holder)->gameObject->require(name)->activeInHierarchy();
    }
    /// The rows whose movers' stars are lit.
    static std::vector<int> litStars() {
        std::vector<int> rows;
        for (int k = 0; k < 3; ++k) {
            if (shown(fmt::format("p192_LeverFrame{}", k).c_str(), fmt::format("p192StarsLit{}", k))) rows.push_back(k);
        }
        return rows;
    }
    static std::vector<int> litRings() {
        std::vector<int> rings;
        for (int k = 0; k < 9; ++k) {
            if (Part("p193Hint", k)->visible) rings.push_back(k);
        }
        return rings;
    }
};

TEST_F(On120, EachPlayerSeesOnlyTheirOwnLeverAndButtonsAndTheOtherLeverAsItStands) {
    for (const char* own : {"p193_P1LeverFrame0", "p193_P1LeverFrame1", "LeversP1"}) EXPECT_TRUE(Part(own)->visible);
    for (const char* other : {"p193_P2LeverFrame0", "p193_P2LeverFrame1", "LeversP2"}) {
        EXPECT_FALSE(Part(other)->visible) << other;
    }
    face(90);
    partnerMoves({{"p193_P2Lever0", 0.5f}});
    EXPECT_NEAR(at("p193_P1Lever1"), 0.5f, 0.001f);
    // Where the partner's buttons stand on the other phone, this one shows what they do, and only those.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(shown("p192", fmt::format("p192Other{}", k)), k >= 3) << k;
}

TEST_F(On120, TheTwoLeversPickTheCellAndTheLeaderTellsIt) {
    face(90);
    // The leader's lever picks the row from the top, the partner's the column from the right; a lever between its
    // stops picks the nearest, and the partner's word of a cell off the board changes nothing.
    struct Case {
        const char* what;
        float row, column;
        int cell;
    };
    const Case cases[]{
        {"both at their starts", 0, 0, 2},
        {"the partner's lever at its end", 0, 1, 0},
        {"the leader's lever at its middle", 0.5f, 1, 3},
        {"both at their ends", 1, 1, 6},
        {"the partner's lever at its middle", 1, 0.5f, 7},
        {"the leader's lever short of its end", 0.8f, 0.5f, 7},
        {"the leader's lever nearer its middle", 0.7f, 0.5f, 4},
    };
    int told = 2;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Stood there by the leader's finger.
        LevelBase120::p193_P1Lever0->current = each.row;
        partnerMoves({{"p193_P2Lever0", each.column}}, 0.6f);
        EXPECT_EQ(cursorCell(), each.cell);
        EXPECT_NEAR(at("p193_P1Lever1"), each.column, 0.001f);
        // The partner's lever glides over, and may pass a cell on its way: the last one told is where it rests.
        const auto sent = takeSentNumbers();
        EXPECT_EQ(sent.empty(), each.cell == told);
        for (const NetInt& message : sent) EXPECT_EQ(message.type, MoverIndex);
        if (!sent.empty()) {
            EXPECT_EQ(sent.back().number, each.cell);
        }
        told = each.cell;
    }
}

TEST_F(On120, TheRingLightsOnTheNextButtonsCellAndEitherPlayerPressesInTheOrder) {
    face(90);
    NetClient::isKing = false;
    // The partner's device takes the cell that it is told, and lets numbers off the board go.
    for (const int cell : {5, 9, -1}) partnerSends(NetInt{MoverIndex, cell});
    player.wait(0.5f);
    EXPECT_EQ(cursorCell(), 5);
    EXPECT_TRUE(litRings().empty());
    partnerSends(NetInt{MoverIndex, 0});
    EXPECT_EQ(litRings(), std::vector<int>{0});

    tap("p191Button0");
    EXPECT_TRUE(litRings().empty());
    // Pressed again, the button that counted last counts nothing; a wrong one starts the order again, and the first
    // of the order counts once more as its first step.
    tap("p191Button0");
    tap("p191Button4");
    tap("p191Button3");
    tap("p191Button4");
    tap("p191Button0");
    // A wrong one tells its count in every event in which it stands in.
    auto counts = takeSentNumbers();
    EXPECT_EQ(std::ranges::count(counts, NetInt{SequenceIndex, 0}), 4);
    counts.erase(std::ranges::unique(counts).begin(), counts.end());
    EXPECT_EQ(counts,
              (std::vector<NetInt>{{SequenceIndex, 1}, {SequenceIndex, 2}, {SequenceIndex, 0}, {SequenceIndex, 1}}));
    // The leader's counts are taken, within the order.
    for (const int count : {3, 5, -2}) partnerSends(NetInt{SequenceIndex, count});
    partnerSends(NetInt{MoverIndex, 7});
    EXPECT_EQ(litRings(), std::vector<int>{7});
    player.wait(2);
    EXPECT_NEAR(at("FrameLight1"), 0.75f, 0.001f);
    tap("p191Button7");
    player.wait(0.5f);
    EXPECT_TRUE(played("GemShard1"));
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{SequenceIndex, 4}, {PlayGemRPC, 1}}));
    // Solved, the board takes no more presses.
    tap("p191Button7");
    EXPECT_TRUE(takeSentNumbers().empty());
}

TEST_F(On120, TheButtonsMoveTheOuterMoversAndBothMiddleButtonsStopTheSwingingOne) {
    const auto holdUntil = [&](const char* button, const std::function<bool()>& isTime) {
        player.fingerDown(pixelOf(button));
        while (!isTime()) player.wait(1 / 60.0f);
        player.fingerUp();
        player.wait(0.3f);
    };
    const auto movedOver = [&](const char* mover, float seconds) {
        const float from = at(mover);
        player.wait(seconds);
        return at(mover) - from;
    };
    // The leader's button lowers the right-hand mover, the partner's raises it, both together hold it still.
    EXPECT_NEAR(at("p192LeverMover2"), 1, 0.001f);
    EXPECT_TRUE(litStars().empty());
    holdUntil("p192RndButton2", [&] { return at("p192LeverMover2") < 0.8f; });
    partnerMoves({{"p192RndButton5", 1}}, 0.1f);
    EXPECT_NEAR(movedOver("p192LeverMover2", 0.4f), 0.2f, 0.02f);
    player.fingerDown(pixelOf("p192RndButton2"));
    EXPECT_NEAR(movedOver("p192LeverMover2", 0.4f), 0, 0.02f);
    partnerMoves({{"p192RndButton5", 0}}, 0.3f);
    while (at("p192LeverMover2") > 0.52f) player.wait(1 / 60.0f);
    player.fingerUp();
    player.wait(0.3f);
    partnerMoves({{"p192RndButton3", 1}}, 0.1f);
    while (at("p192LeverMover0") < 0.47f) partnerMoves({{"p192RndButton3", 1}}, 1 / 60.0f);
    partnerMoves({{"p192RndButton3", 0}}, 0.6f);
    for (const char* mover : {"p192LeverMover0", "p192LeverMover2"}) EXPECT_NEAR(at(mover), 0.5f, 0.05f) << mover;
    // A mover's stars light while it stands within reach of them.
    const std::vector<int> lit = litStars();
    EXPECT_TRUE(std::ranges::find(lit, 0) != lit.end() && std::ranges::find(lit, 2) != lit.end());
    takeSentNumbers();

    // The middle one swings alone at one stop a second, and half as fast while one middle button is held.
    const auto swing = [&] {
        player.wait(0.05f);
        while (std::abs(at("p192LeverMover1") - 0.5f) > 0.2f) player.wait(1 / 60.0f);
        return std::abs(movedOver("p192LeverMover1", 0.1f));
    };
    EXPECT_NEAR(swing(), 0.1f, 0.01f);
    partnerSends(NetInt{midPressedDown, 1});
    EXPECT_NEAR(swing(), 0.05f, 0.01f);
    // Stopped off its star, the gem waits.
    while (std::abs(at("p192LeverMover1") - 0.5f) < 0.3f) player.wait(1 / 60.0f);
    player.fingerDown(pixelOf("p192RndButton1"));
    player.wait(0.1f);
    EXPECT_NEAR(movedOver("p192LeverMover1", 0.3f), 0, 0.001f);
    EXPECT_FALSE(played("GemShard0"));
    player.fingerUp();
    player.wait(0.2f);
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{midPressedUp, 1}, {midPressedUp, 0}}));
    // Stopped at its star, with the others at theirs: the gem.
    while (std::abs(at("p192LeverMover1") - 0.5f) > 0.02f) player.wait(1 / 60.0f);
    player.fingerDown(pixelOf("p192RndButton1"));
    player.wait(0.5f);
    player.fingerUp();
    EXPECT_TRUE(played("GemShard0"));
    EXPECT_EQ(std::ranges::count(takeSentNumbers(), NetInt{PlayGemRPC, 0}), 1);
}

TEST_F(On120, GemsTheLeaderFoundFillTheLightsHereThoughTheMiddleButtonsAreLetGo) {
    NetClient::isKing = false;
    // The leader's gem arrives after both players have let their middle buttons go again.
    partnerSends(NetInt{midPressedUp, 1});
    partnerSends(NetInt{midPressedUp, 0});
    partnerSends(NetInt{PlayGemRPC, 0});
    partnerSends(NetInt{PlayGemRPC, 1});
    // A gem that this box has not is dropped.
    partnerSends(NetInt{PlayGemRPC, 2});
    player.wait(3);
    EXPECT_NEAR(at("FrameLight0"), 1, 0.001f);
    EXPECT_NEAR(at("FrameLight1"), 1, 0.001f);
    EXPECT_FALSE(LevelBase::isAtStart(Part("handle0").get()));
    EXPECT_TRUE(takeSentNumbers().empty());
}

}  // namespace
}  // namespace hx
