/*
 * Builds TGA files in memory and checks what loadImage makes of them: the pixels and sizes of
 * well-formed files, and a refusal for damaged ones. Header gives a starting header, MakeTga
 * serialises it with its id, colour map and pixels, and Load hands the bytes to the decoder. The
 * last test goes the other way round, encoding an image with EncodeTGA32 and decoding it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"
#include "platform/pixels/Tga.h"
#include "support/log_capture.h"

namespace {

// A TGA with the given header fields, id text, colour map bytes and pixel bytes.
std::vector<uint8_t> MakeTga(TGAHeader h, const std::string& id, const std::vector<uint8_t>& map,
                             const std::vector<uint8_t>& body) {
    // The count comes from the id text and replaces what the caller's header held; it is one byte,
    // so an id may have at most 255 characters.
    h.idLength = static_cast<uint8_t>(id.size());
    ByteWriter out(ByteOrder::Little);
    WriteTGAHeader(out, h);
    out.Bytes(id.data(), id.size());
    out.Bytes(map.data(), map.size());
    out.Bytes(body.data(), body.size());
    return out.Take();
}

TGAHeader Header(int w, int h, int depth, uint8_t descriptor = 0) {
    TGAHeader t;
    t.imageType = 2;
    t.width = static_cast<uint16_t>(w);
    t.height = static_cast<uint16_t>(h);
    t.pixelDepth = static_cast<uint8_t>(depth);
    t.imageDescriptor = descriptor;
    return t;
}

bool Load(const std::vector<uint8_t>& bytes, int* w, int* h, std::vector<RGBA>* px) {
    // The heap block has the file's exact length, so a memory checker can catch a read one byte
    // past the end; an empty file still gets one byte.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size() ? bytes.size() : 1]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    return loadImage(exact.get(), bytes.size(), w, h, px);
}

}  // namespace

TEST(Tga, BottomUpTwentyFourBitRowsAreFlipped) {
    // Stored rows: bottom row first, blue-green-red per pixel.
    const auto bytes = MakeTga(Header(2, 2, 24), "hello", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    int w = 0, h = 0;
    std::vector<RGBA> px;
    ASSERT_TRUE(Load(bytes, &w, &h, &px));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    // The second stored row comes out first: its bytes 7, 8, 9 become red 9, green 8, blue 7, and
    // alpha is filled in as 255.
    EXPECT_EQ(px, (std::vector<RGBA>{{9, 8, 7, 255}, {12, 11, 10, 255}, {3, 2, 1, 255}, {6, 5, 4, 255}}));
}

TEST(Tga, TopDownThirtyTwoBitWithAColourMapToSkip) {
    TGAHeader hd = Header(1, 2, 32, kTGATopDown);
    hd.colourMapType = 1;
    hd.colourMapLength = 3;
    hd.colourMapEntrySize = 15;  // two bytes an entry
    // Three entries of two bytes make six map bytes; rounding 15 bits down to one byte would start
    // the pixels three bytes early.
    const auto bytes = MakeTga(hd, "", {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}, {1, 2, 3, 4, 5, 6, 7, 8});
    int w, h;
    std::vector<RGBA> px;
    ASSERT_TRUE(Load(bytes, &w, &h, &px));
    EXPECT_EQ(px, (std::vector<RGBA>{{3, 2, 1, 4}, {7, 6, 5, 8}}));
}

TEST(Tga, BadFilesAreRefusedWithOneLine) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    TGAHeader rle = Header(1, 1, 24);
    rle.imageType = 10;
    TGAHeader badMap = Header(1, 1, 24);
    badMap.colourMapType = 2;
    TGAHeader hugeMap = Header(1, 1, 24);
    hugeMap.colourMapType = 1;
    hugeMap.colourMapLength = 60000;
    hugeMap.colourMapEntrySize = 32;
    // The 4 by 4 picture needs 64 bytes and gets 63. The huge one needs 65535 * 65535 * 4, about
    // 17 billion, which does not fit in 32 bits.
    const Case cases[] = {
        {"compressed", MakeTga(rle, "", {}, {1, 2, 3})},
        {"16 bits", MakeTga(Header(1, 1, 16), "", {}, {1, 2})},
        {"no pixels", MakeTga(Header(0, 5, 24), "", {}, {})},
        {"unknown colour map type", MakeTga(badMap, "", {}, {1, 2, 3})},
        {"colour map past the end", MakeTga(hugeMap, "", {}, {1, 2, 3})},
        {"pixels cut short", MakeTga(Header(4, 4, 32), "", {}, std::vector<uint8_t>(63, 1))},
        {"huge size, few bytes", MakeTga(Header(65535, 65535, 32), "", {}, {1, 2, 3, 4})},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        int w = -1, h = -1;
        std::vector<RGBA> px;
        EXPECT_FALSE(Load(c.bytes, &w, &h, &px)) << c.name;
        EXPECT_EQ(log.lines.size(), 1u) << c.name;
        EXPECT_EQ(w, -1) << c.name;
    }
}

TEST(Tga, EveryTruncationAndRandomBytesAreSafe) {
    std::vector<uint8_t> body(3 * 2 * 4);
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i);
    const auto whole = MakeTga(Header(3, 2, 32), "id", {}, body);
    int w, h;
    std::vector<RGBA> px;
    ASSERT_TRUE(Load(whole, &w, &h, &px));
    LogCapture quiet;
    // The pixels come last, so each shorter prefix, from the empty one up, lacks something and
    // must be refused.
    for (size_t n = 0; n < whole.size(); ++n)
        EXPECT_FALSE(Load(std::vector<uint8_t>(whole.begin(), whole.begin() + n), &w, &h, &px)) << n;

    OSRandom rng(7);
    for (int round = 0; round < 2000; ++round) {
        std::vector<uint8_t> bytes(rng.GetRandom(64u));
        for (auto& b : bytes) b = static_cast<uint8_t>(rng.GetRandom(256u));
        // Random bytes would seldom pass the header checks, so odd rounds get image type 2, a
        // depth of 24 or 32, and a width and height below 256.
        if (bytes.size() > 16 && round % 2) {
            bytes[2] = 2;
            bytes[16] = round % 4 == 1 ? 24 : 32;
            bytes[13] = bytes[15] = 0;  // small sizes, so some are whole
        }
        if (Load(bytes, &w, &h, &px)) {
            ASSERT_EQ(px.size(), size_t(w) * h);
        }
    }
}

TEST(Tga, WrittenImagesReadBack) {
    const std::vector<RGBA> image = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20}, {21, 22, 23, 24}};
    const auto bytes = EncodeTGA32(image.data(), 3, 2);
    // An 18-byte header and six pixels of four bytes, with nothing after them.
    EXPECT_EQ(bytes.size(), 18u + 24u);
    EXPECT_EQ(bytes[17] & kTGATopDown, kTGATopDown);
    int w, h;
    std::vector<RGBA> px;
    ASSERT_TRUE(Load(bytes, &w, &h, &px));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(px, image);
}
