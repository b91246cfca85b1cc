#pragma once

#include "engine/core/Bytes.h"
#include "network/NetRecords.h"

namespace hx {

/// One message to the partner's device.
struct NetPackage {
    /// Its data is a `NetInt` whose number is the level.
    static constexpr int StartLevel = 9;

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

}  // namespace hx
