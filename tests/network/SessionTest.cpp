/*
 * Plays the partner's side of a multiplayer session through a fake link and checks how the game
 * answers. The Session tests run NetClient and TarnAR outside a scene and cover the handshake, the
 * election of the leader, pings and dropped packages. The TwoPlayerBench tests load a level and
 * step whole frames, so that packages reach the stand, the anchors, the elements and the level's
 * queues. Arriving packages go in through link->arrive, and what the game sends is read from
 * link->sent. Much of the state is static and shared by the whole process, which is why Session
 * resets it before and after a test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "LevelBase900.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "frontend/Process.h"
#include "frontend/menu/Menu.h"
#include "network/NetSerialized.h"
#include "network/TarnAR.h"
#include "support/FakeLink.h"
#include "support/GameFixture.h"

namespace hx {
namespace {

using Type = NetPackageType;
using Types = std::vector<NetPackageType>;

// Builds the IsReady that carries the two values of the election: the time the menu was opened,
// and the number that breaks a tie.
NetPackage readyFrom(std::int64_t timestamp, std::int32_t number) {
    return {Type::IsReady, SerializedHandshake::write(Handshake{timestamp, number})};
}

/// The client and the dispatcher with a link that the test feeds, outside any scene.
struct Session : testing::Test {
    // The order counts: the reset clears what an earlier test left, and the fake link is in place
    // before init opens the session.
    void SetUp() override {
        resetProcess();
        link = &test::FakeLink::install();
        NetClient::init();
    }
    void TearDown() override { resetProcess(); }

    /// The packages arrive, and the next frame's steps handle them.
    void receive(std::initializer_list<NetPackage> packages) {
        // All of them arrive before the one update, so a list passed here is handled within a
        // single frame, in its order.
        for (const NetPackage& package : packages) link->arrive(package);
        NetClient::update();
        TarnAR::pollPackages();
    }

    test::FakeLink* link = nullptr;
};

TEST_F(Session, OpensTheHandshakeOnceThePartnerIsThere) {
    // Without a partner on the link nothing is sent, however many frames pass.
    link->partners = 0;
    for (int frame = 0; frame < 3; ++frame) NetClient::update();
    EXPECT_EQ(link->takeSentTypes(), Types{});
    link->partners = 1;
    // Three frames with a partner still give a single IsInited: the opening is not repeated while
    // its answer is awaited.
    for (int frame = 0; frame < 3; ++frame) NetClient::update();
    EXPECT_EQ(link->takeSentTypes(), Types{Type::IsInited});
    EXPECT_TRUE(link->sent.empty() || link->sent[0].second);
}

TEST_F(Session, TheHandshakeRunsToTheElection) {
    // Lets our own opening go out and forgets it, so that the next check sees just what the
    // partner's packages bring about.
    NetClient::update();
    link->sent.clear();
    // The partner answers ours, and opens its own twice.
    receive({{Type::IsInited}, {Type::IsInitedAck}, {Type::IsInited}});
    // The partner's two openings draw one acknowledgement and one IsInited between them; the
    // repeat adds no further answer.
    EXPECT_EQ(link->takeSentTypes(), (Types{Type::IsInitedAck, Type::IsInited}));
    EXPECT_TRUE(NetClient::isOtherInited && NetClient::sentInitedAck);

    // Has to be set before the updates, since the IsReady they send carries it.
    Menu::menuOpenedTimestamp = 1000;
    for (int frame = 0; frame < 5; ++frame) NetClient::update();
    ASSERT_EQ(link->sent.size(), 1U) << "IsReady goes out once";
    EXPECT_EQ(link->sent[0].first, readyFrom(1000, NetClient::myNumber));
    EXPECT_TRUE(link->sent[0].second);
    link->sent.clear();

    // 1000 is earlier than 2000, so this side leads. Both sides reach the result from the values
    // exchanged, and no further package is needed to settle it.
    receive({readyFrom(2000, 0)});
    EXPECT_TRUE(NetClient::handshakeDone && NetClient::isKing);
    EXPECT_EQ(link->takeSentTypes(), Types{});
}

TEST_F(Session, TheEarlierOpenerLeadsAndATieGoesToTheSmallerNumber) {
    // One election: the timestamps and numbers of both sides, and whether this side is to lead.
    struct Case {
        std::int64_t own, partner;
        std::int32_t ownNumber, partnerNumber;
        bool leads;
    };
    // The number counts just when the timestamps are equal: in the second case -5 is below 0, yet
    // 2000 against 1000 still loses. Timestamps compare as signed values, so -1 leads over 0 in
    // the last case.
    const Case cases[] = {
        {1000, 2000, 5, 0, true},   {2000, 1000, -5, 0, false}, {3000, 3000, -5, 7, true},
        {3000, 3000, 7, -5, false}, {-1, 0, 0, 0, true},
    };
    for (const Case& test : cases) {
        // The session must end first, because init leaves an open one as it is and the result of
        // the previous case would remain.
        NetClient::endSession();
        NetClient::init();
        // Put in after init, so that the start of the session cannot replace the values of the
        // case.
        Menu::menuOpenedTimestamp = test.own;
        NetClient::myNumber = test.ownNumber;
        receive({readyFrom(test.partner, test.partnerNumber)});
        EXPECT_TRUE(NetClient::handshakeDone) << test.own << " " << test.partner;
        EXPECT_EQ(NetClient::isKing, test.leads) << test.own << " " << test.partner;
        // With a partner on the link, the privilege follows the election.
        EXPECT_EQ(LevelBase::isPriviliged(), test.leads);
    }
}

TEST_F(Session, ATieOfBothValuesDrawsANewNumberAndAsksAgain) {
    Menu::menuOpenedTimestamp = 5;
    NetClient::myNumber = 42;
    // Marks our opening as sent already, so that the new IsReady is the one package on the link.
    NetClient::sendIsInited = true;
    receive({readyFrom(5, 42)});
    // Equal timestamps and equal numbers leave no leader, so the handshake stays open until
    // another exchange decides it.
    EXPECT_FALSE(NetClient::handshakeDone || NetClient::isKing);
    ASSERT_EQ(link->sent.size(), 1U);
    EXPECT_NE(NetClient::myNumber, 42);
    // The timestamp stays at 5 and the redrawn number takes the place of 42, which gives the next
    // comparison something to decide by.
    EXPECT_EQ(link->sent[0].first, readyFrom(5, NetClient::myNumber));
}

// Each game sends its IsInited before its IsReady: one that comes after is the partner's new session, from a game that
// started again or came back from its menu, and the handshake runs again, as does the election.
TEST_F(Session, APartnerThatOpensItsSessionAnewIsTakenInAgain) {
    Menu::menuOpenedTimestamp = 1000;
    NetClient::update();
    // The second IsInited still precedes the partner's IsReady, so it belongs to this handshake
    // and does not count as a return.
    receive({{Type::IsInited}, {Type::IsInitedAck}, {Type::IsInited}});
    receive({readyFrom(2000, 0)});
    ASSERT_TRUE(NetClient::handshakeDone && NetClient::isKing);
    EXPECT_FALSE(NetClient::takingPartnerIn) << "the partner's second IsInited came before its IsReady";
    link->sent.clear();

    // After the IsReady, the same package means a new session. The result of the old election is
    // dropped at once, and the partner gets an acknowledgement and a fresh IsInited.
    receive({{Type::IsInited}});
    EXPECT_FALSE(NetClient::handshakeDone || NetClient::isKing || NetClient::isOtherInited);
    EXPECT_TRUE(NetClient::takingPartnerIn);
    EXPECT_EQ(link->takeSentTypes(), (Types{Type::IsInitedAck, Type::IsInited}));
    // The partner's repeated opening comes before its new IsReady, so it does not start the
    // handshake over a second time.
    receive({{Type::IsInitedAck}, {Type::IsInited}});
    NetClient::update();
    ASSERT_EQ(link->sent.size(), 1U);
    // Our timestamp is still the 1000 of the first handshake, so this side leads again, now
    // against 3000.
    EXPECT_EQ(link->sent[0].first, readyFrom(1000, NetClient::myNumber));
    receive({readyFrom(3000, 0)});
    EXPECT_TRUE(NetClient::handshakeDone && NetClient::isKing);
    EXPECT_FALSE(NetClient::takingPartnerIn);

    // The link sees the partner's game start again before it says anything.
    link->restarts = 1;
    // No package arrives in this frame: the raised count of restarts is enough to drop the
    // handshake and take the partner in again.
    NetClient::update();
    EXPECT_TRUE(NetClient::takingPartnerIn && !NetClient::handshakeDone);
    // Outside a session, the partner's new one is no return.
    NetClient::endSession();
    // Both signs of a return are given, a higher count and an IsInited, but with no session open
    // neither may set the flag. It is cleared by hand first, since the step before had set it.
    link->restarts = 2;
    NetClient::takingPartnerIn = false;
    receive({{Type::IsInited}});
    EXPECT_FALSE(NetClient::takingPartnerIn);
}

TEST_F(Session, InitKeepsAnOpenSessionAndStartsAnewAfterItsEnd) {
    const std::int32_t number = NetClient::myNumber;
    // Puts the session into a finished state by hand, so that any field init resets would show.
    NetClient::isOtherInited = NetClient::handshakeDone = NetClient::isKing = NetClient::sentInitedAck = true;
    NetClient::init();
    EXPECT_EQ(NetClient::myNumber, number);
    EXPECT_TRUE(NetClient::isOtherInited && NetClient::handshakeDone && NetClient::isKing);

    LogCapture log;
    NetClient::endSession();
    // Ending twice is harmless: the second call finds no open session and writes no second line to
    // the log.
    NetClient::endSession();
    EXPECT_EQ(log.entries.size(), 1U);
    EXPECT_TRUE(log.contains("Ending multiplayer session"));
    EXPECT_TRUE(NetClient::isKing) << "still readable after the end";

    // What an earlier session left waiting is not taken for the new one's.
    link->arrive({Type::IsInitedAck});
    link->update();
    // init has to discard the waiting acknowledgement. Taken over, it would count as the answer to
    // an opening that the new session has not sent yet.
    NetClient::init();
    EXPECT_FALSE(NetClient::isOtherInited || NetClient::handshakeDone || NetClient::isKing || NetClient::sentInitedAck);
    EXPECT_EQ(NetClient::pollPackage(), std::nullopt);
}

TEST_F(Session, WithTheSwitchOffNothingGoesOutOrComesIn) {
    // Undoes what SetUp installed, so that init starts with the table switch off and without the
    // fake link.
    resetProcess();
    ASSERT_FALSE(Game::table);
    NetClient::init();
    for (int frame = 0; frame < 10; ++frame) {
        NetClient::update();
        TarnAR::pollPackages();
    }
    EXPECT_EQ(NetClient::link, nullptr);
    EXPECT_EQ(NetClient::partnerCount(), 0);
    EXPECT_EQ(NetClient::pollPackage(), std::nullopt);
    EXPECT_FALSE(NetClient::handshakeDone || NetClient::isKing || NetClient::isOtherInited);
    // A game without a partner is privileged although isKing is false, as checked just before;
    // otherwise a single player could not do what is left to the leader.
    EXPECT_TRUE(LevelBase::isPriviliged());
    NetClient::isKing = false;
}

TEST_F(Session, OnlyTheLeaderOfAPairIsPrivileged) {
    for (const int partners : {0, 1}) {
        for (const bool king : {false, true}) {
            link->partners = partners;
            NetClient::isKing = king;
            // Of the four combinations just one partner with isKing false gives no privilege.
            EXPECT_EQ(LevelBase::isPriviliged(), partners == 0 || king) << partners << king;
        }
    }
}

TEST_F(Session, PingsGoOutInPairsReliableFirst) {
    NetClient::pingEnabled = true;
    // Keeps the opening off the link, so that the loop below stops at the first ping.
    NetClient::sendIsInited = true;
    int frames = 0;
    // The limit of 200 frames ends the loop even if no ping goes out; the checks after it then
    // fail instead of the test hanging.
    while (link->sent.empty() && frames < 200) {
        NetClient::update();
        ++frames;
    }
    EXPECT_GT(frames, 60) << "not before a whole second";
    ASSERT_EQ(link->sent.size(), 2U);
    for (const auto& [package, reliable] : link->sent) {
        EXPECT_EQ(package.type, Type::Ping);
        ASSERT_TRUE(package.data && package.data->size() == 5);
        // The last of the five bytes names the channel, 1 for reliable and 0 for unreliable, so
        // the receiver can tell the two pings of a pair apart.
        EXPECT_EQ(package.data->back(), reliable ? 1 : 0);
    }
    EXPECT_TRUE(link->sent[0].second && !link->sent[1].second);
}

TEST_F(Session, TheRingOfDatagramsOverwritesItsOldest) {
    // Exactly as many reports as the ring has places, which brings the index round to 0. The byte
    // counts are the loop's own numbers, so place 1 holds 1.
    for (int i = 0; i < NetClient::PACKET_STATS; ++i) NetClient::debugReportPacketInfo(i, NetPacketInfoIds::Receive);
    EXPECT_EQ(NetClient::packetStatsIndex, 0);
    // One more report replaces the oldest in place 0 and leaves its neighbour alone.
    NetClient::debugReportPacketInfo(77, NetPacketInfoIds::SendUnreliable);
    EXPECT_EQ(NetClient::packetStats[0].bytes, 77);
    EXPECT_EQ(NetClient::packetStats[1].bytes, 1);
}

// Outside a two-player level, nothing that belongs to one may act; outside the menu, no level may be started.
TEST_F(Session, PackagesThatDoNotFitTheSceneAreDropped) {
    const SetupState state = Game::currentSetupState2;
    // The payloads fit their types, so what stops them is the scene and not a failure to read
    // them.
    receive({
        {Type::Int, SerializedNetInt::write(NetInt{1, 2})},
        {Type::Vector3, SerializedNetVector3::write(NetVector3{1, 2, 3, 4})},
        {Type::StandHeight, SerializedNetStandHeight::write(NetStandHeight{1, 9})},
        {Type::BeginPlaying, SerializedNetStandHeight::write(NetStandHeight{1, 0})},
        {Type::PlaceCageNonCollaboration},
        {Type::AnchorReceived, SerializedNetInt::write(NetInt{0, 1})},
        {Type::SimulatedAnchorSend},
        {Type::ElementAck, Bytes{1, 0, 0, 0}},
        {Type::StartLevel, SerializedNetInt::write(NetInt{0, 119})},
    });
    EXPECT_TRUE(LevelBase::netInts.empty() && LevelBase::netVector3.empty());
    // PlaceCageNonCollaboration and BeginPlaying would both move the setup state on, so an
    // unchanged state shows that neither acted.
    EXPECT_EQ(Game::currentSetupState2, state);
    EXPECT_EQ(TarnAR::lastHeightTimestamp, 0);
    EXPECT_EQ(TarnAR::anchorReceivedCount, 0);
    EXPECT_EQ(TarnAR::anchorPlaceCounter, 0);
    EXPECT_EQ(link->takeSentTypes(), Types{Type::IsInited}) << "nothing but our own opening";
}

/// The bench scene as a two-player level on a table.
struct TwoPlayerBench : GameFixture {
    void SetUp() override {
        // The hooks are set before load, so that they are there while the scene comes up. They
        // select the level and the AR mode, then initialise the level and its two-player base.
        prepare = [] {
            Game::currentSelectedLevel = 119;
            PlayerSave::current->gameMode = GameMode::AR;
        };
        onInit = [] {
            LevelBase900::initLevel();
            initBaseMP();
        };
        load({.scene = "Bench"});
        // As in Session, the link is in place before init; a first frame then passes before a test
        // sends anything.
        link = &test::FakeLink::install();
        NetClient::init();
        step();
    }
    void receive(std::initializer_list<NetPackage> packages) {
        // Unlike the helper in Session, this one steps a whole frame, so the level also acts on
        // what the packages brought.
        for (const NetPackage& package : packages) link->arrive(package);
        step();
    }

    test::FakeLink* link = nullptr;
};

TEST_F(TwoPlayerBench, ThePlacementFollowsTheLeader) {
    const auto height = [](float value, float timestamp) {
        return NetPackage{Type::StandHeight, SerializedNetStandHeight::write(NetStandHeight{value, timestamp})};
    };
    // Packages of one frame may come out of order: 0.2 carries time 1.5, older than the 2.0 just
    // applied, so 0.5 stands.
    receive({height(0.5f, 2.0f), height(0.2f, 1.5f)});
    EXPECT_FLOAT_EQ(Game::cageFloorHeight, 0.5f);
    // Both are newer than 2.0 and rise in time, so both are taken and the later one, 1.5 at time
    // 3, remains.
    receive({height(0.7f, 2.5f), height(1.5f, 3)});
    EXPECT_FLOAT_EQ(Game::cageFloorHeight, 1.5f);
    EXPECT_FLOAT_EQ(TarnAR::lastHeightTimestamp, 3);

    receive({{Type::PlaceCageNonCollaboration}});
    EXPECT_EQ(Game::currentSetupState2, SetupState::MovingCage);
    receive({{Type::AnchorReceived, SerializedNetInt::write(NetInt{0, 2})},
             {Type::AnchorReceived, SerializedNetInt::write(NetInt{0, 2})},
             {Type::SimulatedAnchorSend}});
    // The numbers in the two packages add up, 2 + 2, and do not replace each other.
    EXPECT_EQ(TarnAR::anchorReceivedCount, 4);
    EXPECT_EQ(TarnAR::anchorPlaceCounter, 1);
    // Read one frame after the package arrived, so the timer has just begun to run.
    EXPECT_GT(TarnAR::anchorPlaceTimer, 4.9f);

    // The stand's last word is the leader's, whatever the timestamps said.
    receive({{Type::BeginPlaying, SerializedNetStandHeight::write(NetStandHeight{0.3f, 0})}});
    EXPECT_FLOAT_EQ(Game::cageFloorHeight, 0.3f);
    EXPECT_EQ(Game::currentSetupState2, SetupState::SetupDone);
}

// What no game sends: a value that is not a number, out of its range, or a count that would overflow. Each is dropped
// with a line of its own, and what is sound in the same frame is taken.
TEST_F(TwoPlayerBench, ValuesThatNoGameSendsAreDroppedWithALineEach) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const auto height = [](Type type, float value, float timestamp) {
        return NetPackage{type, SerializedNetStandHeight::write(NetStandHeight{value, timestamp})};
    };
    const auto anchors = [](int number) {
        return NetPackage{Type::AnchorReceived, SerializedNetInt::write(NetInt{0, number})};
    };
    const auto ack = [](std::uint32_t tick) {
        ByteWriter payload;
        payload.write(tick);
        return NetPackage{Type::ElementAck, std::move(payload.bytes)};
    };
    // Builds element data with a single entry: the tick, an acknowledgement of 0, a count of 1, a
    // word that holds the index and both flags, and the value.
    const auto elementData = [](std::uint32_t tick, std::uint16_t index, float value) {
        ByteWriter payload;
        payload.write(tick);
        payload.write(std::uint32_t{0});
        payload.write(std::uint16_t{1});
        payload.write(static_cast<std::uint16_t>(index | GameSync::USABLE_BIT | GameSync::VISIBLE_BIT));
        payload.write(value);
        return NetPackage{Type::ElementDataNew, std::move(payload.bytes)};
    };
    const int lever = indexOf(elements, LevelBase900::lever);
    // Sound values first, so that the checks below compare with a known state: height 0.4 at time
    // 1, and one anchor.
    receive({height(Type::StandHeight, 0.4f, 1), anchors(1)});
    ASSERT_FLOAT_EQ(Game::cageFloorHeight, 0.4f);
    const Vec3 box = Game::instance->cage->position();
    const int warnings = log().warningsAndErrors();

    // Each entry breaks one rule. A time of infinity would make later heights look old, and the
    // highest possible tick would do the same to later element data. The largest anchor number
    // would overflow when added to the 1 already counted. An acknowledgement of the current tick
    // plus one names a tick that this side has not reached. The heights 9, -0.5 and 1.6 lie
    // outside the range, whereas 1.5 is accepted in the test above.
    const NetPackage dropped[] = {
        height(Type::StandHeight, nan, 2),
        height(Type::StandHeight, 9, 2),
        height(Type::StandHeight, -0.5f, 2),
        height(Type::StandHeight, 0.5f, inf),
        height(Type::StandHeight, 0.5f, nan),
        height(Type::BeginPlaying, nan, 0),
        height(Type::BeginPlaying, 1.6f, 0),
        anchors(std::numeric_limits<int>::max()),
        anchors(std::numeric_limits<int>::min()),
        anchors(65),
        {Type::Vector3, SerializedNetVector3::write(NetVector3{2, nan, 0, 0})},
        {Type::Vector3, SerializedNetVector3::write(NetVector3{2, 0, inf, 0})},
        ack(Game::instance->tick + 1),
        elementData(std::numeric_limits<std::uint32_t>::max(), static_cast<std::uint16_t>(lever), 0.5f),
        elementData(5, static_cast<std::uint16_t>(lever), nan),
        elementData(6, static_cast<std::uint16_t>(lever), 1.5f),
        elementData(7, static_cast<std::uint16_t>(lever), -inf),
    };
    for (const NetPackage& package : dropped) link->arrive(package);
    step();
    // One line for each dropped package, with none left silent and none reported twice.
    EXPECT_EQ(log().warningsAndErrors() - warnings, std::ssize(dropped));
    EXPECT_TRUE(log().contains("Dropped from the partner a StandHeight of height nan"));
    EXPECT_FLOAT_EQ(Game::cageFloorHeight, 0.4f);
    EXPECT_EQ(Game::instance->cage->position(), box);
    EXPECT_FLOAT_EQ(TarnAR::lastHeightTimestamp, 1);
    // A BeginPlaying with a bad height is dropped whole: it must not end the setup while its
    // height is ignored.
    EXPECT_NE(Game::currentSetupState2, SetupState::SetupDone);
    EXPECT_EQ(TarnAR::anchorReceivedCount, 1);
    EXPECT_TRUE(LevelBase::netVector3.empty());
    EXPECT_EQ(Game::instance->peerAck, 0U);
    // A claimLost below 0 means that no hold is running.
    EXPECT_LT(LevelBase900::lever->claimLost, 0) << "the partner took no hold of the lever";

    // The partner's data is still taken after the tick that was dropped.
    receive({elementData(8, static_cast<std::uint16_t>(lever), 0.75f), anchors(1)});
    EXPECT_EQ(Game::instance->peerTick, 8U);
    EXPECT_FLOAT_EQ(LevelBase900::lever->networkElement.current, 0.75f);
    EXPECT_EQ(TarnAR::anchorReceivedCount, 2);
}

// A partner that sends anything at all, of every kind and with every value: the game plays on, its poses and elements
// numbers, under the sanitizers too.
TEST_F(TwoPlayerBench, APartnerThatSendsAnythingLeavesAGameThatPlaysOn) {
    // A fixed seed, so that a failure comes back with the same sequence of packages.
    Random dice(7);
    // Sound values stand beside the ends of ranges, huge ones, a denormal and values that are not
    // finite, so that accepted and refused packages mix.
    const float floats[] = {0,
                            0.5f,
                            1,
                            1.5f,
                            -1,
                            1e30f,
                            -1e30f,
                            std::numeric_limits<float>::quiet_NaN(),
                            1e-40f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    const std::int32_t ints[] = {
        0, 1, -1, 2, 64, 65, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
    const auto anyFloat = [&] { return floats[dice.index(std::size(floats))]; };
    const auto anyInt = [&] { return ints[dice.index(std::size(ints))]; };
    // Of the four draws, 0 gives no data and 1 gives up to 23 random bytes, which try the reading
    // itself. The other two give the layout that fits the type, so that odd values get past the
    // reading and reach the checks behind it.
    const auto anyPayload = [&](Type type) -> std::optional<Bytes> {
        switch (dice.index(4)) {
            case 0: return std::nullopt;
            case 1: {
                Bytes bytes(static_cast<size_t>(dice.index(24)));
                for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(dice.next());
                return bytes;
            }
            default: break;
        }
        switch (type) {
            case Type::IsReady: return SerializedHandshake::write(Handshake{anyInt(), anyInt()});
            case Type::StandHeight:
            case Type::BeginPlaying: return SerializedNetStandHeight::write(NetStandHeight{anyFloat(), anyFloat()});
            case Type::Vector3:
                return SerializedNetVector3::write(NetVector3{anyInt(), anyFloat(), anyFloat(), anyFloat()});
            case Type::ElementDataNew: {
                ByteWriter payload;
                payload.write(static_cast<std::uint32_t>(anyInt()));
                payload.write(static_cast<std::uint32_t>(anyInt()));
                const int count = dice.index(6);
                payload.write(static_cast<std::uint16_t>(count));
                for (int k = 0; k < count; ++k) {
                    // A random word sets the index and both flags at once, so many entries name an
                    // element that the level does not have.
                    payload.write(static_cast<std::uint16_t>(dice.next()));
                    payload.write(anyFloat());
                }
                return payload.bytes;
            }
            // The remaining types all get a NetInt, including those that expect another payload or
            // none.
            default: return SerializedNetInt::write(NetInt{anyInt(), anyInt()});
        }
    };
    for (int frame = 0; frame < 400; ++frame) {
        // Between 0 and 11 packages a frame, so quiet frames occur too.
        for (int k = dice.index(12); k > 0; --k) {
            // All but IsInited, which after an IsReady starts the box again (a test of its own).
            const auto type = static_cast<Type>(1 + dice.index(18));
            link->arrive({type, anyPayload(type)});
        }
        step();
        // A fade would mean that the box starts again, which none of these types may cause.
        ASSERT_FALSE(Game::isFadingToBlack());
        const Vec3 box = Game::instance->cage->position();
        // One check covers all three: a component that is infinite or not a number makes the sum
        // so as well, and opposite infinities add up to NaN.
        ASSERT_TRUE(std::isfinite(box.x + box.y + box.z)) << "frame " << frame;
        ASSERT_TRUE(std::isfinite(Game::cageFloorHeight));
        for (const Element* element : elements) ASSERT_TRUE(std::isfinite(element->current)) << element->name;
        for (const NetVector3& vector : LevelBase::netVector3)
            ASSERT_TRUE(std::isfinite(vector.x + vector.y + vector.z));
        // Nothing here polls the queues, so they are emptied by hand; otherwise they would grow
        // over the 400 frames and old entries would be checked again.
        LevelBase::netInts.clear();
        LevelBase::netVector3.clear();
    }
}

TEST_F(TwoPlayerBench, APartnerThatSendsNothingElseCannotFillTheLog) {
    const int warnings = log().warningsAndErrors();
    for (int k = 0; k < 3 * NetClient::LOGGED_DROPS; ++k) {
        link->arrive({Type::AnchorReceived, SerializedNetInt::write(NetInt{0, -1000})});
    }
    step();
    // Of three times LOGGED_DROPS packages, the first LOGGED_DROPS have a line each and one
    // further line stands for the rest.
    EXPECT_EQ(log().warningsAndErrors() - warnings, NetClient::LOGGED_DROPS + 1);
    EXPECT_EQ(TarnAR::anchorReceivedCount, 0);
}

// In a level, a partner that came back has none of it: the box starts again, and what the partner sends meanwhile
// waits for the new start, while nothing of the old play goes out.
TEST_F(TwoPlayerBench, APartnerThatCameBackStartsTheBoxAgain) {
    Menu::menuOpenedTimestamp = 1000;
    receive({{Type::IsInited}, {Type::IsInitedAck}});
    // 2000 is later than our 1000, so this side leads, and it is the leader that has to bring the
    // partner back into the level later on.
    receive({readyFrom(2000, 0)});
    ASSERT_TRUE(NetClient::isKing);
    // Gives the old play a change to share, so that there would be element data to send while the
    // box starts again.
    LevelBase900::lever->current = 0.5f;
    step(4);
    link->sent.clear();

    // Both arrive in one frame, but handling stops at the IsInited: what follows belongs to the
    // new start and has to stay in the inbox until then.
    receive({{Type::IsInited}, {Type::IsInitedAck}});
    EXPECT_TRUE(Game::isFadingToBlack());
    EXPECT_TRUE(log().contains("The partner came back: the box starts again for both"));
    EXPECT_TRUE(TarnAR::restartingForPartner);
    EXPECT_EQ(link->inbox.size(), 1U) << "the partner's IsInitedAck waits for the new start";
    // Changed again during the fade, and ten frames go by: without the stop, this value would
    // reach a partner that has no level to put it in.
    LevelBase900::lever->current = 0.7f;
    step(10);
    for (const auto& [package, reliable] : link->sent) EXPECT_NE(package.type, Type::ElementDataNew);

    // The level's new start: the handshake goes on, and the device that leads brings the partner into the level.
    TarnAR::restartingForPartner = false;
    // With the restart over, the waiting IsInitedAck is handled at last and the handshake moves
    // on.
    step();
    EXPECT_TRUE(NetClient::isOtherInited);
    link->sent.clear();
    receive({readyFrom(3000, 0)});
    EXPECT_TRUE(NetClient::isKing && !NetClient::takingPartnerIn);
    // The new election is won with 1000 against 3000. The leader then names the level in a
    // reliable StartLevel, and the count of 1 guards against starting it twice.
    const NetPackage start{Type::StartLevel, SerializedNetInt::write(NetInt{0, Game::currentSelectedLevel})};
    EXPECT_EQ(std::ranges::count(link->sent, std::pair(start, true)), 1);
}

TEST_F(TwoPlayerBench, MessagesReachTheLevelInOrderAndBadOnesAreSkipped) {
    // The bad Ints stand between sound ones on purpose: a package that cannot be read must not
    // hold back those behind it.
    receive({
        {Type::Int, SerializedNetInt::write(NetInt{1, 10})},
        {Type::Int, Bytes{1, 0, 0}},  // cut short
        {Type::Int},                  // no data
        {Type::Vector3, SerializedNetVector3::write(NetVector3{2, 1, 2, 3})},
        {Type::Int, SerializedNetInt::write(NetInt{1, 20})},
        {Type::Ping, Bytes{0, 0, 0, 0, 1}},
        {Type::WorldData},
    });
    // Ints and vectors wait in queues of their own, so the second Int is next although a vector
    // arrived before it. An empty queue gives nullopt.
    EXPECT_EQ(LevelBase::pollNetInt(), (NetInt{1, 10}));
    EXPECT_EQ(LevelBase::pollNetInt(), (NetInt{1, 20}));
    EXPECT_EQ(LevelBase::pollNetInt(), std::nullopt);
    EXPECT_EQ(LevelBase::pollNetVector3(), (NetVector3{2, 1, 2, 3}));
    EXPECT_EQ(LevelBase::pollNetVector3(), std::nullopt);

    link->sent.clear();
    // The way out matches the way in: the key comes first, then the value, and the package goes
    // over the reliable channel since a level message is sent just once.
    LevelBase::syncNetInt(4, -3);
    LevelBase::syncNetVector3(5, {1, 2, 3});
    ASSERT_EQ(link->sent.size(), 2U);
    EXPECT_EQ(link->sent[0], std::pair(NetPackage{Type::Int, SerializedNetInt::write(NetInt{4, -3})}, true));
    EXPECT_EQ(link->sent[1],
              std::pair(NetPackage{Type::Vector3, SerializedNetVector3::write(NetVector3{5, 1, 2, 3})}, true));
}

// The puzzle root is shared like any element, and posed from its value whoever turned it.
TEST_F(TwoPlayerBench, TheSharedTableTurnsTheRootOnBothDevices) {
    ASSERT_NE(cageElement, nullptr);
    EXPECT_TRUE(cageElement->controlsOwnVisibility);
    Game::cageFloorRotation = euler(0, 30, 0);
    cageElement->current = 0.25f;
    processCageBaseRotationMP(LevelBase900::cover);
    // The value is a share of a full turn: 0.25 is 90 degrees, applied on top of the floor's own
    // 30.
    const Quat expected = Game::cageFloorRotation * euler(0, 90, 0);
    // A quaternion and its negative describe the same rotation, hence the absolute value; close to
    // 1 means equal.
    EXPECT_GT(std::abs(glm::dot(cageElement->gameObject->localRotation(), expected)), 1 - 1e-6f);

    link->sent.clear();
    step(4);
    bool sent = false;
    for (const auto& [package, reliable] : link->sent) {
        if (package.type != Type::ElementDataNew) continue;
        ByteReader reader(*package.data);
        // Skips the tick, the acknowledgement and the count, 4 + 4 + 2 bytes, to reach the word of
        // the first entry. Its lower 14 bits are the index, the upper two the flags.
        reader.take(10);
        sent |= (reader.read<std::uint16_t>() & 0x3FFF) == indexOf(elements, cageElement);
    }
    EXPECT_TRUE(sent) << "its turn goes to the partner";
}

TEST_F(TwoPlayerBench, TheNextLevelStartsWithEmptyQueues) {
    receive({{Type::Int, SerializedNetInt::write(NetInt{1, 10})}});
    ASSERT_EQ(LevelBase::netInts.size(), 1U);
    // A message left over from one level must not be read by the next, which may use the same key
    // for something else.
    LevelBase::initBase();
    EXPECT_TRUE(LevelBase::netInts.empty());
}

}  // namespace
}  // namespace hx
