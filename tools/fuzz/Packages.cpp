/*
 * Feeds arbitrary bytes to the reader of package batches, both inflated and as they stand.
 * Whatever batch comes out has its payloads read too, and is then written, read and deflated again
 * to show that nothing changes on the way. Refused input ends quietly; a broken claim ends the
 * run.
 */
#include "fuzz/Target.h"
#include "network/DatagramTransport.h"
#include "network/NetSerialized.h"

namespace hx::fuzz {
namespace {

/// Reads the payload as each record that a package may carry, as the dispatcher would.
void readPayload(const Bytes& data) {
    try {
        (void)SerializedHandshake::read(ByteSpan(data));
        (void)SerializedNetInt::read(ByteSpan(data));
        (void)SerializedNetVector3::read(ByteSpan(data));
        (void)SerializedNetStandHeight::read(ByteSpan(data));
        (void)SerializedNetElement::read(ByteSpan(data));
    } catch (const FormatError&) {
    }
}

void readBatch(ByteSpan bytes) {
    std::optional<NetPackageBatch> batch;
    try {
        batch = SerializedNetPackageBatch::read(bytes);
    } catch (const FormatError&) {
        // Malformed input is expected to end in a FormatError; an exception of another type passes
        // through and ends the run.
        return;
    }
    if (!batch || !batch->packages) return;
    for (const std::optional<NetPackage>& package : *batch->packages) {
        if (package && package->data) readPayload(*package->data);
    }
    const Bytes written = SerializedNetPackageBatch::write(batch);
    // The batches are compared, not the input's bytes, since the input need not be what write
    // would have produced.
    require(SerializedNetPackageBatch::read(ByteSpan(written)) == batch, "a batch read back is the same batch");
    require(DatagramTransport::decompress(DatagramTransport::compress(written)) == written, "deflating loses nothing");
}

}  // namespace

std::vector<Bytes> samples() {
    // Covers a package with a payload, a missing package, a negative number and a package without
    // data.
    const NetPackageBatch batch{.packages = std::vector<std::optional<NetPackage>>{
                                    NetPackage{NetPackageType::Int, SerializedNetInt::write(NetInt{3, 7})},
                                    std::nullopt,
                                    NetPackage{NetPackageType::IsReady, SerializedHandshake::write(Handshake{1, -1})},
                                    NetPackage{NetPackageType::IsInited},
                                }};
    const Bytes bytes = SerializedNetPackageBatch::write(batch);
    // One sample for each of the two ways in which feed reads its input.
    return {bytes, DatagramTransport::compress(bytes)};
}

// A datagram as it arrives: inflated and read, and also read as it stands, for the reader alone.
void feed(ByteSpan bytes) {
    if (const std::optional<Bytes> inflated = DatagramTransport::decompress(bytes)) {
        require(inflated->size() <= DatagramTransport::LARGEST_BATCH, "inflating stops at the limit");
        readBatch(*inflated);
    }
    readBatch(bytes);
}

}  // namespace hx::fuzz
