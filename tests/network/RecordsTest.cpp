/*
 * Pins down the byte layout of the network records, in memory and in a file. A helper compares
 * what Serialized writes with literal bytes and then reads those same bytes back, so both
 * directions are held to one layout. A typed suite puts the seven record types through the shared
 * rules on absence, version and short input. The remaining tests cover bool bytes, impossible
 * counts and records kept in a file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "network/NetSerialized.h"

namespace hx {
namespace {

using B = Bytes;

// Compares against literal bytes instead of only writing and reading back, because a writer and a
// reader that share the same mistake would still agree with each other.
template <class Record>
void expectBytes(const std::optional<Record>& record, const Bytes& bytes) {
    EXPECT_EQ(Serialized<Record>::write(record), bytes);
    EXPECT_EQ(Serialized<Record>::read(ByteSpan(bytes)), record);
}

TEST(NetRecords, EachRecordHasItsExactLayout) {
    // The common head is a presence byte of 1 and a four-byte version, here 0. The fields follow
    // with their low byte first, so two 32-bit fields give 1 + 4 + 4 + 4 = 13 bytes.
    expectBytes<NetInt>(NetInt{3, 7}, B{1, 0, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0});
    // The number comes before the timestamp on the wire, the reverse of the initializer: four
    // bytes of 0xFF for -1, then eight bytes for 1.
    expectBytes<Handshake>(Handshake{.menuOpenedTimestamp = 1, .number = -1},
                           B{1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0});
    // 1.0f is 00 00 80 3F, -2.5f is 00 00 20 C0.
    expectBytes<NetVector3>(NetVector3{-2, 1, -2.5f, 0},
                            B{1, 0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0x80, 0x3F, 0, 0, 0x20, 0xC0, 0, 0, 0, 0});
    expectBytes<NetStandHeight>(NetStandHeight{1, -2.5f}, B{1, 0, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0x20, 0xC0});
    // 258 is 0x0102, so its bytes are 2, 1, 0, 0; visible and usable close the record with a byte
    // each.
    expectBytes<NetElement>(NetElement{.id = 258, .current = 1, .visible = true, .usable = false},
                            B{1, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0x80, 0x3F, 1, 0});
    // Absent data and empty data stay distinct: the first ends in a presence byte of 0, the second
    // in a presence byte of 1 and a length of 0.
    expectBytes<NetPackage>(NetPackage{NetPackageType::ElementAck}, B{1, 0, 0, 0, 0, 6, 0, 0, 0, 0});
    expectBytes<NetPackage>(NetPackage{NetPackageType::IsReady, Bytes{}}, B{1, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0});
    expectBytes<NetPackageBatch>(NetPackageBatch{}, B{1, 0, 0, 0, 0, 0});
    // An absent entry is the single byte 0.
    expectBytes<NetPackageBatch>(
        NetPackageBatch{.packages =
                            std::vector<std::optional<NetPackage>>{std::nullopt, NetPackage{NetPackageType::Ping}}},
        B{1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 12, 0, 0, 0, 0});
}

TEST(NetRecords, AnIntPackageIsTwentySevenBytes) {
    // The inner record takes 13 bytes (0x0D). Around it stand presence 1, version 4, type 4, data
    // presence 1 and length 4, which makes 27.
    const NetPackage package{NetPackageType::Int, SerializedNetInt::write(NetInt{3, 7})};
    expectBytes<NetPackage>(package,
                            B{1, 0, 0, 0, 0, 0x0A, 0, 0, 0, 1, 0x0D, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0});
}

template <class Record>
class EveryRecord : public testing::Test {};
using Records = testing::Types<NetPackageBatch, NetPackage, Handshake, NetInt, NetVector3, NetElement, NetStandHeight>;
TYPED_TEST_SUITE(EveryRecord, Records);

TYPED_TEST(EveryRecord, IsAbsentAsOneZeroByteAndAnyOtherPresenceByte) {
    using S = Serialized<TypeParam>;
    EXPECT_EQ(S::write(std::nullopt), B{0});
    EXPECT_EQ(S::read(ByteSpan(B{0})), std::nullopt);
    const Bytes two{2, 1, 0, 0, 0};
    ByteReader reader(two);
    EXPECT_EQ(S::read(reader), std::nullopt);
    EXPECT_EQ(reader.position(), 1U) << "nothing after the presence byte is read";

    // A record at its zero values, after any version, and with bytes left over.
    Bytes bytes = S::write(TypeParam{});
    // The low byte of the version; the reader accepts any value there.
    bytes[1] = 9;
    bytes.push_back(0xAB);
    EXPECT_EQ(S::read(ByteSpan(bytes)), TypeParam{});
    // Takes off the extra byte and the record's own last byte.
    bytes.resize(bytes.size() - 2);
    EXPECT_THROW(S::read(ByteSpan(bytes)), FormatError) << "cut inside the record";
}

TEST(NetRecords, AnyNonZeroBoolByteIsTrue) {
    const auto element = SerializedNetElement::read(ByteSpan(B{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0}));
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->visible);
    EXPECT_FALSE(element->usable);
}

TEST(NetRecords, ACountBelowZeroOrBeyondTheBytesFails) {
    const B cases[] = {
        {1, 0, 0, 0, 0, 5, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF},  // data length -1
        {1, 0, 0, 0, 0, 5, 0, 0, 0, 1, 3, 0, 0, 0, 7, 7},        // 3 data bytes, 2 there
        {1, 0, 0, 0, 0, 1, 0x40, 0x42, 0x0F, 0},                 // a batch of a million packages in 4 bytes
        {1, 0, 0, 0, 0, 1, 0xFE, 0xFF, 0xFF, 0xFF},              // a batch of -2
    };
    EXPECT_THROW(SerializedNetPackage::read(ByteSpan(cases[0])), FormatError);
    EXPECT_THROW(SerializedNetPackage::read(ByteSpan(cases[1])), FormatError);
    EXPECT_THROW(SerializedNetPackageBatch::read(ByteSpan(cases[2])), FormatError);
    EXPECT_THROW(SerializedNetPackageBatch::read(ByteSpan(cases[3])), FormatError);
}

TEST(NetRecords, AFileIsWrittenFromItsStartAndKeepsItsTail) {
    const auto file = std::filesystem::path(testing::TempDir()) / "net-record.bin";
    std::filesystem::remove(file);
    EXPECT_EQ(SerializedNetInt::read(file), std::nullopt);
    // The record covers the first 13 of these 20 bytes; the other 7 stay, and the read that
    // follows ignores them.
    std::ofstream(file, std::ios::binary) << std::string(20, 'x');
    ASSERT_TRUE(SerializedNetInt::write(NetInt{1, 2}, file));
    EXPECT_EQ(std::filesystem::file_size(file), 20U);
    EXPECT_EQ(SerializedNetInt::read(file), (NetInt{1, 2}));
    std::filesystem::remove(file);
    ASSERT_TRUE(SerializedNetInt::write(std::nullopt, file));
    EXPECT_EQ(std::filesystem::file_size(file), 1U) << "made when missing";
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace hx
