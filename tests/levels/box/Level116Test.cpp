#include "engine/scene/MeshRenderer.h"
#include "support/OnTable.h"

namespace hx {
namespace {

enum NetTypes {
    DoorsHolding,
    LeverPosition,
    LastPointVisitedIndex,
    MoverPosition,
    LeverParent,
    ButtonsPressed,
    WoodHitCounter,
    PlayGemRPC
};

/// The second two-player box on the leader's device, with a partner whose messages the test writes.
struct On116 : test::OnTable {
    On116() : OnTable("Level116", true) {}

    static Vec3 at(const char* part) { return Part(part)->gameObject->position(); }
    static Vec3 at(const char* family, int k) { return Part(family, k)->gameObject->position(); }
    /// Puts the finger on the grip and rubs it to and fro, and leaves it there.
    void rubGrip(int strokes) {
        const Vec2 grip = pixelOf("p184Cutter");
        player.fingerDown(grip);
        for (int stroke = 0; stroke < strokes; ++stroke)
            player.fingerGlide(grip + Vec2{stroke % 2 ? -60.0f : 60.0f, 0}, 0.1f);
    }
    /// The partner reports its buttons in, each now refusing a press.
    void partnerPressed(std::initializer_list<int> buttons) {
        ByteWriter writer;
        writer.write(++partnerTick);
        writer.write(std::uint32_t{0});
        writer.write(static_cast<std::uint16_t>(buttons.size()));
        for (const int k : buttons) {
            const auto index =
                std::ranges::find(LevelBase::elements, Part("p184RndButton", k).get()) - LevelBase::elements.begin();
            writer.write(static_cast<std::uint16_t>(index | 0x8000));
            writer.write(1.0f);
        }
        link->arrive({NetPackageType::ElementDataNew, writer.bytes});
        player.wait(0.2f);
    }
    /// The red arrows on the block, one for each fall still to come, and whether it shows its crack.
    static int fallsLeftDrawn() {
        SceneObject& block = *Part("p184Wood0")->gameObject;
        return static_cast<int>(block.require("p184FallLeft0")->activeInHierarchy()) +
               static_cast<int>(block.require("p184FallLeft1")->activeInHierarchy());
    }
    static bool crackDrawn() { return Part("p184Wood0")->gameObject->require("p184Crack")->activeInHierarchy(); }
    static std::vector<int> buttonsIn() {
        std::vector<int> in;
        for (int k = 0; k < 6; ++k) {
            if (!Part("p184RndButton", k)->usable) in.push_back(k);
        }
        return in;
    }
    static int stopOfBall() {
        for (int k = 0; k < 14; ++k) {
            if (distance(at("p185MazeEmpty", k), at("p185Mover")) < 0.001f) return k;
        }
        return -1;
    }
};

TEST_F(On116, EachWayOfTheStickRollsTheBallFromItsStopsToTheNextAlongTheBallsOwnAxes) {
    // The scene and the rules agree: from every stop the way that it allows leads straight to the next stop.
    const SceneObject& ball = *Part("p185Mover")->gameObject;
    const std::pair<std::vector<int>, Vec3> ways[]{{{1, 3, 9}, -ball.up()},
                                                   {{2, 6, 12}, ball.forward()},
                                                   {{5, 7, 11}, ball.up()},
                                                   {{0, 4, 8, 10}, -ball.forward()}};
    // And the stick's arm ends lie the same way from its middle: right, up, left and down.
    const char* arms[]{"p185LeverEmpty1", "p185LeverEmpty2", "p185LeverEmpty3", "p185LeverEmpty4"};
    for (size_t way = 0; way < 4; ++way) {
        const auto& [stops, axis] = ways[way];
        EXPECT_GT(dot(normalized(at(arms[way]) - at("p185LeverEmpty0")), normalized(axis)), 0.999f) << arms[way];
        for (const int k : stops) {
            const Vec3 leg = at("p185MazeEmpty", k + 1) - at("p185MazeEmpty", k);
            EXPECT_GT(dot(normalized(leg), normalized(axis)), 0.999f) << k;
        }
    }
}

TEST_F(On116, TheBallRunsTheWayOfTheStickOnlyFromTheStopsThatAllowIt) {
    face(90);
    // Up, from the start, which only allows down: the ball stays.
    dragOnto("p185Lever0", "p185LeverEmpty2");
    player.wait(1);
    EXPECT_EQ(stopOfBall(), 0);
    dragOnto("p185Lever0", "p185LeverEmpty4");
    player.wait(2);
    EXPECT_EQ(stopOfBall(), 1);
    dragOnto("p185Lever0", "p185LeverEmpty1");
    player.wait(2);
    EXPECT_EQ(stopOfBall(), 2);
}

TEST_F(On116, TheGripRubbedOpensTheDoorsWhileItIsHeldAndThePartnerHearsItInTenths) {
    face(0);
    rubGrip(2);
    const float opened = Part("p184door0")->current;
    EXPECT_GT(opened, 0.05f);
    EXPECT_LT(opened, 1);
    // Held still, they stay; the partner heard each new tenth once.
    player.wait(1);
    EXPECT_EQ(Part("p184door0")->current, opened);
    rubGrip(0);
    for (int stroke = 0; stroke < 30; ++stroke) {
        player.fingerGlide(pixelOf("p184Cutter") + Vec2{stroke % 2 ? -60.0f : 60.0f, 0}, 0.1f);
    }
    for (const char* door : {"p184door0", "p184door3", "p184door5"}) EXPECT_EQ(Part(door)->current, 1) << door;
    const auto told = takeSentNumbers();
    ASSERT_FALSE(told.empty());
    for (size_t k = 0; k < told.size(); ++k) {
        EXPECT_EQ(told[k].type, DoorsHolding);
        if (k > 0) {
            EXPECT_GT(told[k].number, told[k - 1].number);
        }
    }
    EXPECT_EQ(told.back().number, 10);
    // The grip shows that it is held.
    SceneObject& gripLit = *Part("p184Cutter")->gameObject->require("p184GripLit");
    EXPECT_TRUE(gripLit.activeSelf());
    // Let go, they fall shut, and the partner hears it.
    player.fingerUp();
    player.wait(1.5f);
    EXPECT_LT(Part("p184door0")->current, 0.01f);
    EXPECT_FALSE(gripLit.activeSelf());
    const auto released = takeSentNumbers();
    EXPECT_FALSE(released.empty());
    for (const NetInt message : released) EXPECT_EQ(message, (NetInt{DoorsHolding, 0}));
}

TEST_F(On116, TheGripLightsWhileThePartnerHoldsItAndEachButtonsRingOnlyOncePressed) {
    face(0);
    SceneObject& gripLit = *Part("p184Cutter")->gameObject->require("p184GripLit");
    partnerSends(NetInt{DoorsHolding, 9});
    player.wait(0.5f);
    EXPECT_TRUE(gripLit.activeSelf());
    const float unlit = Part("p184RndLight", 2)->gameObject->get<MeshRenderer>()->material.emissionColor.r;
    partnerSends(NetInt{DoorsHolding, 10});
    player.wait(1);
    tap("p184RndButton2");
    player.wait(0.5f);
    EXPECT_GT(Part("p184RndLight", 2)->gameObject->get<MeshRenderer>()->material.emissionColor.r, unlit + 0.1f);
    partnerSends(NetInt{DoorsHolding, 0});
    player.wait(0.5f);
    EXPECT_FALSE(gripLit.activeSelf());
}

TEST_F(On116, TheButtonsCountOnlyBehindOpenDoorsAndPressesOnBothDevicesAllCount) {
    face(0);
    tap("p184RndButton0");
    EXPECT_TRUE(buttonsIn().empty());
    // The partner holds the doors: they follow its tenths here.
    partnerSends(NetInt{DoorsHolding, 7});
    player.wait(1);
    EXPECT_NEAR(Part("p184door0")->current, 0.7f, 0.01f);
    partnerSends(NetInt{DoorsHolding, 10});
    player.wait(1);
    tap("p184RndButton0");
    // The partner pressed two at the same time, and counted only its own.
    partnerPressed({3, 4});
    partnerSends(NetInt{ButtonsPressed, 1});
    EXPECT_EQ(buttonsIn(), (std::vector<int>{0, 3, 4}));
    player.wait(2);
    EXPECT_NEAR(Part("FrameLight0")->current, 3 / 7.0f, 0.001f);
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{ButtonsPressed, 1}}));
    for (const char* button : {"p184RndButton1", "p184RndButton2"}) tap(button);
    partnerPressed({5});
    partnerSends(NetInt{ButtonsPressed, 2});
    // All six are in, though neither device counted six: the block rises.
    player.wait(0.5f);
    EXPECT_TRUE(LevelBase::isAtEnd(Part("p184Wood0").get()));
    EXPECT_EQ(takeSentNumbers(), (std::vector<NetInt>{{ButtonsPressed, 4}, {ButtonsPressed, 5}}));
    // Let fall here, from the partner's hold, the doors strike nothing: only the holder counts.
    partnerSends(NetInt{DoorsHolding, 0});
    player.wait(1);
    EXPECT_FALSE(Part("p184Wood2")->visible);
}

TEST_F(On116, TheDoorsLetFallFromWideOpenOntoTheBlockBreakItTheSecondTime) {
    face(0);
    partnerSends(NetInt{DoorsHolding, 10});
    player.wait(1);
    for (int k = 0; k < 6; ++k) tap(fmt::format("p184RndButton{}", k).c_str());
    partnerSends(NetInt{DoorsHolding, 0});
    player.wait(1.5f);
    takeSentNumbers();
    // Opened only half way and let go: no strike.
    rubGrip(1);
    EXPECT_LT(Part("p184door0")->current, 0.7f);
    player.fingerUp();
    player.wait(1.5f);
    EXPECT_FALSE(Part("p184Wood2")->visible);
    EXPECT_EQ(fallsLeftDrawn(), 2);
    EXPECT_FALSE(crackDrawn());
    rubGrip(30);
    player.fingerUp();
    player.wait(1.5f);
    EXPECT_TRUE(Part("p184Wood2")->visible);
    EXPECT_TRUE(game.log.contains("HIT THE WOOD: 1"));
    EXPECT_FALSE(played("GemShard0"));
    // Struck once, the block shows its crack and one fall still to come.
    EXPECT_EQ(fallsLeftDrawn(), 1);
    EXPECT_TRUE(crackDrawn());
    rubGrip(30);
    player.fingerUp();
    player.wait(1.5f);
    EXPECT_TRUE(played("GemShard0"));
    EXPECT_FALSE(Part("p184Cutter")->usable);
    const auto told = takeSentNumbers();
    for (const NetInt message :
         {NetInt{WoodHitCounter, 1}, NetInt{WoodHitCounter, 2}, NetInt{ButtonsPressed, 7}, NetInt{PlayGemRPC, 0}}) {
        EXPECT_EQ(std::ranges::count(told, message), 1) << message.type << " " << message.number;
    }
    player.wait(2);
    EXPECT_NEAR(Part("FrameLight0")->current, 1, 0.001f);
    EXPECT_FALSE(Part("p184Wood2")->visible);
}

TEST_F(On116, TheBlockShowsTheStrikesThatThePartnerTells) {
    face(0);
    player.wait(0.5f);
    EXPECT_EQ(fallsLeftDrawn(), 2);
    partnerSends(NetInt{WoodHitCounter, 1});
    player.wait(0.5f);
    EXPECT_EQ(fallsLeftDrawn(), 1);
    EXPECT_TRUE(crackDrawn());
}

TEST_F(On116, NumbersOutsideTheirRangeFromThePartnerAreDropped) {
    face(90);
    for (const NetInt message :
         {NetInt{LastPointVisitedIndex, 14}, NetInt{LastPointVisitedIndex, -1}, NetInt{LeverParent, 5},
          NetInt{ButtonsPressed, 8}, NetInt{WoodHitCounter, 3}, NetInt{DoorsHolding, 11}, NetInt{PlayGemRPC, 2}}) {
        partnerSends(message);
    }
    player.wait(1);
    EXPECT_LT(Part("p184door0")->current, 0.01f);
    EXPECT_NEAR(Part("FrameLight0")->current, 0, 0.001f);
    EXPECT_FALSE(played("GemShard0") || played("GemShard1"));
    // The ball still starts from the first stop, and the stick from the middle.
    dragOnto("p185Lever0", "p185LeverEmpty4");
    player.wait(2);
    EXPECT_EQ(stopOfBall(), 1);
}

}  // namespace
}  // namespace hx
