/*
 * Tests how GameSync shares element values between two devices, with the partner played by
 * hand-made payloads. Time passes through syncElements, which counts ticks, sends changed elements
 * or a bare acknowledgement, and eases received values in. What goes out is taken from the fake
 * link and decoded; what comes in is encoded here and handed straight to the sync object. The
 * elements are reached through the static lists of LevelBase, so the fixture fills these and
 * resets the process around a test.
 */
#include <gtest/gtest.h>

#include <deque>

#include "framework/LevelBase.h"
#include "frontend/Process.h"
#include "game/GameSync.h"
#include "support/FakeLink.h"

namespace hx {
namespace {

// Three of these frames make up one tick interval of 0.05 seconds.
constexpr float FRAME = 1.0f / 60;

struct Entry {
    int index;
    bool usable, visible;
    float value;
    bool operator==(const Entry&) const = default;
};

struct Data {
    std::uint32_t maxTick, ack;
    std::vector<Entry> entries;
};

// Reads the layout independently of GameSync: two 32-bit ticks, a 16-bit count, then a 16-bit word
// and a float for each entry. The braces matter, since they fix the order of the reads from left
// to right.
Data decode(const Bytes& payload) {
    ByteReader reader(payload);
    Data data{reader.read<std::uint32_t>(), reader.read<std::uint32_t>(), {}};
    for (int n = reader.read<std::uint16_t>(); n > 0; --n) {
        const auto word = reader.read<std::uint16_t>();
        // Index 1 with both flags is 0xC001: the lower 14 bits give 1, 0x4000 is usable and 0x8000
        // is visible.
        data.entries.push_back({word & 0x3FFF, (word & 0x4000) != 0, (word & 0x8000) != 0, reader.read<float>()});
    }
    return data;
}

Bytes encode(std::uint32_t maxTick, std::uint32_t ack, const std::vector<Entry>& entries) {
    ByteWriter writer;
    writer.write(maxTick);
    writer.write(ack);
    writer.write(static_cast<std::uint16_t>(entries.size()));
    for (const Entry& entry : entries) {
        writer.write(
            static_cast<std::uint16_t>(entry.index | (entry.usable ? 0x4000 : 0) | (entry.visible ? 0x8000 : 0)));
        writer.write(entry.value);
    }
    return writer.bytes;
}

/// One device's synchronisation over a level of three elements: a lever, a dial and one that is never shared.
struct Sync : testing::Test {
    void SetUp() override {
        resetProcess();
        link = &test::FakeLink::install();
        for (Element& element : parts) {
            // The network copy starts equal to the element, so nothing counts as changed before a
            // test changes it.
            element.networkElement = {element.id, element.current, element.visible, element.usable};
            LevelBase::elements.emplace_back(&element);
        }
        LevelBase::elementCount = static_cast<int>(parts.size());
        dial.circular = true;
        local.dontSync = true;
    }
    // Runs before parts is destroyed, while the pointers given to LevelBase::elements are still
    // valid.
    void TearDown() override { resetProcess(); }

    /// The data packages sent, decoded, and the count of acknowledgements; then forgets them.
    std::vector<Data> takeData(int* acks = nullptr) {
        // Adds to acks without clearing it, so a caller that reuses its counter sets it to 0
        // first. Both kinds must be unreliable, as a lost one is made good by a later one.
        std::vector<Data> data;
        for (const auto& [package, reliable] : link->sent) {
            EXPECT_FALSE(reliable);
            if (package.type == NetPackageType::ElementDataNew) data.push_back(decode(*package.data));
            if (package.type == NetPackageType::ElementAck && acks) ++*acks;
        }
        link->sent.clear();
        return data;
    }
    void frames(int count, float dt = FRAME) {
        for (; count > 0; --count) sync.syncElements(dt);
    }

    GameSync sync;
    test::FakeLink* link = nullptr;
    // Declared before the references below, which are bound to its elements.
    std::deque<Element> parts = std::deque<Element>(3);
    Element& lever = parts[0];
    Element& dial = parts[1];
    Element& local = parts[2];
};

TEST_F(Sync, TicksCatchUpByWholeIntervals) {
    // 0.12 seconds hold two intervals of 0.05, and the remaining 0.02 is carried over to the next
    // call.
    sync.syncElements(0.12f);
    EXPECT_EQ(sync.tick, 2U);
    EXPECT_NEAR(sync.tickCounter, 0.02f, 1e-6f);
    GameSync fresh;
    fresh.syncElements(0.05f);
    EXPECT_EQ(fresh.tick, 0U) << "exactly one interval is not yet past it";
}

TEST_F(Sync, AChangeGoesOutEveryTickUntilThePartnerHasIt) {
    int acks = 0;
    // Two seconds without a change: no data, just a bare acknowledgement about three times a
    // second.
    frames(120);
    EXPECT_TRUE(takeData(&acks).empty()) << "nothing changed";
    EXPECT_GE(acks, 5);
    EXPECT_LE(acks, 6);

    lever.current = 0.4f;
    local.current = 0.9f;
    frames(3);
    acks = 0;
    std::vector<Data> sent = takeData(&acks);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].entries, (std::vector<Entry>{{0, true, true, 0.4f}})) << "never the unshared one";
    const std::uint32_t changedAt = sent[0].maxTick;
    // One second is 20 ticks; one fewer is allowed for rounding. The value goes out on each of
    // them, because a package may be lost and no acknowledgement has come.
    frames(60);
    sent = takeData(&acks);
    EXPECT_GE(sent.size(), 19U);
    EXPECT_EQ(acks, 0) << "the data carries the acknowledgement";
    for (const Data& data : sent) EXPECT_EQ(data.maxTick, changedAt) << "the tick of the change";

    // The tick fits into the lowest byte, as some 41 ticks have passed by then. Once acknowledged,
    // the change is no longer sent.
    sync.receiveElementAck(Bytes{static_cast<std::uint8_t>(changedAt), 0, 0, 0});
    frames(30);
    EXPECT_TRUE(takeData().empty());
    // A touched element keeps being marked, so that the partner's hold does not run out.
    lever.focused = true;
    frames(30);
    sent = takeData();
    EXPECT_GE(sent.size(), 9U);
    // While the lever is focused its tick of change keeps rising, so an older acknowledgement
    // never covers it.
    EXPECT_GT(sent.back().maxTick, sent.front().maxTick);
}

TEST_F(Sync, OnlyNewerDataIsAppliedAndItsHoldRunsOutAtTheValue) {
    sync.tick = 10;  // what the partner acknowledges, we have sent
    sync.receiveElementData(encode(9, 4, {{0, true, true, 0.8f}}));
    EXPECT_EQ(lever.owner, Owner::Somebody);
    EXPECT_FLOAT_EQ(lever.claimLost, 0.5f);
    EXPECT_TRUE(lever.visible && lever.usable);
    // Tick 7 is older than 9, so its entry is ignored, yet its acknowledgement of 6 is newer than
    // 4 and still counts.
    sync.receiveElementData(encode(7, 6, {{0, false, false, 0.1f}}));
    EXPECT_EQ(sync.peerAck, 6U);
    EXPECT_EQ(sync.peerTick, 9U);
    EXPECT_FLOAT_EQ(lever.networkElement.current, 0.8f) << "the late package is not applied";

    lever.current = 0.2f;
    lever.previousCurrent = 0.2f;
    frames(1);
    // The easing takes 0.1 seconds, so one frame covers a sixth of the 0.6 between the values: 0.2
    // becomes 0.3.
    EXPECT_NEAR(lever.current, 0.2f + 0.6f * (FRAME / 0.1f), 1e-5f);
    frames(6);
    EXPECT_EQ(lever.current, 0.8f);
    // 31 frames in all are just over the half second of the hold.
    frames(24);
    EXPECT_LT(lever.claimLost, 0) << "free again after half a second";
    EXPECT_EQ(lever.current, 0.8f);
}

TEST_F(Sync, ADialGoesTheShortWayRound) {
    dial.current = 0.95f;
    // From 0.95 the short way to 0.05 is 0.1 upwards, through 1 to 1.05, and not 0.9 down. The
    // sixth frame ends the easing and brings the value back into range.
    sync.receiveElementData(encode(1, 0, {{1, true, true, 0.05f}}));
    float highest = 0;
    for (int frame = 0; frame < 5; ++frame) {
        frames(1);
        highest = std::max(highest, dial.current);
        EXPECT_GE(dial.current, 0.95f);
    }
    EXPECT_GT(highest, 1.0f) << "on through the top, not back round";
    frames(1);
    EXPECT_EQ(dial.current, 0.05f) << "arrived, and back within 0..1";
    frames(30);
    EXPECT_EQ(dial.current, 0.05f);
}

// The partner holds the lever at its end: a value every tick restarts the easing, yet the lever gets there, at any
// frame rate.
TEST_F(Sync, AValueThatThePartnerHoldsIsReached) {
    for (const int rate : {60, 100, 120, 144}) {
        // A new device for each rate, since the ticks start at 1 again and would look old to the
        // previous one.
        GameSync device;
        lever.current = lever.previousCurrent = 0;
        for (std::uint32_t tick = 1; tick < 60; ++tick) {
            device.receiveElementData(encode(tick, 0, {{0, true, true, 1}}));
            // About one tick interval, 3 frames at 60 and 7 at 144. That is half the easing time,
            // so the next value always arrives before an easing has run its full length.
            for (int frame = 0; frame < rate / 20; ++frame) device.syncElements(1.0f / static_cast<float>(rate));
        }
        EXPECT_EQ(lever.current, 1.0f) << rate << " frames a second";
        EXPECT_GE(lever.claimLost, 0);
    }
}

TEST_F(Sync, EntriesThatNameNoElementOrEndEarlyAreLeftOut) {
    Bytes payload =
        encode(5, 0, {{7, true, true, 0.5f}, {1, true, false, 0.25f}, {0, true, true, NAN}, {0, true, true, 0.75f}});
    // Cuts the float of the last entry in half. Index 7 is beyond the three elements and NAN is
    // refused, which leaves the dial's entry as the one applied.
    payload.resize(payload.size() - 2);
    sync.receiveElementData(payload);
    EXPECT_FLOAT_EQ(dial.networkElement.current, 0.25f);
    EXPECT_FALSE(dial.visible);
    EXPECT_LT(lever.claimLost, 0) << "neither the value that is no number nor the one cut short";
    // Too short for the two ticks and the count, so not even its tick of 9 is taken.
    sync.receiveElementData(Bytes{9, 0, 0, 0, 1});
    EXPECT_EQ(sync.peerTick, 5U);
}

}  // namespace
}  // namespace hx
