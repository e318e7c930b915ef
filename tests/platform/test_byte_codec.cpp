/*
 * Checks that ByteWriter and ByteReader agree with each other in both byte orders and that the
 * reader copes with too little data. Values are read back in the order they were written, since
 * the stream carries no type marks. Fixed byte patterns then pin the actual layout, which a round
 * trip alone could not prove, and the last test covers failures, which stick to the reader.
 */
#include <gtest/gtest.h>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

TEST(ByteCodecTest, BothOrdersRoundTrip) {
    for (ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        ByteWriter w(order);
        w.U8(0xAB);
        w.I16(-2);
        w.U32(0xDEADBEEF);
        w.I32(-123456789);
        w.Bytes("hi", 2);
        // These two zeros end the text, so the 4-byte read below yields the C string "hi".
        w.Zeros(2);
        ByteReader r(w.Data().data(), w.Size(), order);
        EXPECT_EQ(r.U8(), 0xAB);
        EXPECT_EQ(r.I16(), -2);
        EXPECT_EQ(r.U32(), 0xDEADBEEFu);
        EXPECT_EQ(r.I32(), -123456789);
        char text[4] = {};
        EXPECT_TRUE(r.Bytes(text, 4));
        EXPECT_STREQ(text, "hi");
        EXPECT_EQ(r.Remaining(), 0u);
        EXPECT_TRUE(r.ok());
    }
}

TEST(ByteCodecTest, ByteOrderIsExplicit) {
    const uint8_t data[] = {0x01, 0x02, 0x03, 0x04};
    ByteReader little(data, 4, ByteOrder::Little);
    ByteReader big(data, 4, ByteOrder::Big);
    EXPECT_EQ(little.U32(), 0x04030201u);
    EXPECT_EQ(big.U32(), 0x01020304u);
    ByteWriter w(ByteOrder::Big);
    // Four bytes are reserved first and filled in afterwards; the patch at offset 0 uses the
    // writer's byte order and does not lengthen the data.
    w.U32(0);
    w.PatchU32(0, 0x11223344);
    EXPECT_EQ(w.Data(), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44}));
}

TEST(ByteCodecTest, ShortReadsFailAndStayFailed) {
    const uint8_t data[] = {0x01, 0x02, 0x03};
    ByteReader r(data, 3, ByteOrder::Little);
    // Four bytes are wanted and three exist, so the result is 0, not a value built from the part
    // that is there.
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_FALSE(r.ok());
    // One failure is final: even a single-byte read now yields 0.
    EXPECT_EQ(r.U8(), 0u);
    ByteReader s(data, 3, ByteOrder::Little);
    uint8_t out[4] = {9, 9, 9, 9};
    EXPECT_FALSE(s.Bytes(out, 4));
    // A failed block read does not leave the caller's old 9 in place; the output is cleared.
    EXPECT_EQ(out[0], 0);
    EXPECT_FALSE(s.ok());
    ByteReader t(data, 3, ByteOrder::Little);
    EXPECT_FALSE(t.Seek(4));
    EXPECT_EQ(t.View(5), nullptr);
    ByteReader empty(nullptr, 100, ByteOrder::Big);  // a null buffer has no bytes
    // The claimed length of 100 is ignored when the pointer is null.
    EXPECT_EQ(empty.Size(), 0u);
    EXPECT_EQ(empty.U8(), 0u);
    EXPECT_FALSE(empty.ok());
}
