#pragma once

#include "engine/core/Bytes.h"
#include "network/NetRecords.h"

namespace hx {

/// One message to the partner's device.
struct NetPackage {
    /// Its data is a `NetInt` whose number is the level.
    static constexpr int StartLevel = 9;
    /// Data: a `NetStandHeight`, while the leader sets the stand.
    static constexpr int StandHeight = 8;
    /// Data: a `NetStandHeight` with timestamp 0; the placement has ended.
    static constexpr int BeginPlaying = 14;
    /// Data: a `NetInt` whose number is the anchors added less those removed.
    static constexpr int AnchorReceived = 15;
    /// No data: the leader has placed the shared anchor.
    static constexpr int SimulatedAnchorSend = 16;

    int type = 0;
    Bytes data;
};

struct SerializedNetInt {
    /// A byte that says that the record is present, its version, and its two fields.
    static Bytes write(const NetInt& record) {
        ByteWriter writer;
        writer.write<uint8_t>(1);
        for (const int32_t field : {0, record.type, record.number}) writer.write(field);
        return writer.bytes;
    }
};

struct SerializedNetStandHeight {
    static Bytes write(const NetStandHeight& record) {
        ByteWriter writer;
        writer.write<uint8_t>(1);
        writer.write<int32_t>(0);
        writer.write(record.height);
        writer.write(record.timestamp);
        return writer.bytes;
    }
};

}  // namespace hx
