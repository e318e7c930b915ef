/*
 * Turns the built pack's sprites, sounds and files into plain pixels, samples and bytes that tests
 * can measure. PackResources points ResourceManager's static search lists at the pack and starts a
 * test application; PackSprites loads TEX data through it, decodes it once and keeps the cels.
 * Sheet blends those cels onto an opaque ground and hands the result over as a FrameBuffer for
 * golden images. The search lists are shared by the whole process, so destroying one PackResources
 * empties them for another still alive.
 */
#include "tools/pack_support.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "mkresources/kit/Kit.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/pixels/Tex.h"
#include "support/test_application.h"

namespace pack {

std::string Folder() { return CASINO_PACK_DIR; }
std::string PathOf(const std::string& file) { return Folder() + "/" + file; }

// Stops at the first pixel with any alpha; a cel without pixels counts as transparent.
bool Cel::Transparent() const {
    for (const RGBA& p : pixels)
        if (p.alpha != 0) return false;
    return true;
}

// Stricter than DecodePlacedLoops: bad data or a wrong loop count is recorded as a test failure
// here. A cel with a nonzero offset also fails the test, but is still decoded and returned.
std::vector<Cel> DecodeSprite(const std::vector<unsigned char>& data) {
    std::vector<LOOP> loops;
    const uint8_t* palette = nullptr;
    if (!TextureUnFlatten(data.data(), data.size(), &loops, &palette)) {
        ADD_FAILURE() << "not TEX data the engine reads";
        return {};
    }
    if (loops.size() != 1) {
        ADD_FAILURE() << "a kit sprite has one loop, not " << loops.size();
        return {};
    }
    TEX_PIXEL colours[256];
    // The palette holds three bytes a colour, red first: entry 5 is read from bytes 15, 16 and 17.
    for (int i = 0; i < 256; ++i) colours[i] = RGBtoTEX_PIXEL(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
    std::vector<Cel> cels;
    for (const CEL& c : loops[0].cels) {
        EXPECT_EQ(c.x, 0);
        EXPECT_EQ(c.y, 0);
        Cel cel{c.width, c.height, std::vector<RGBA>(static_cast<size_t>(c.width) * c.height)};
        // Each row is unpacked straight into its place in the flat pixel array; in a cel 10 wide,
        // row 3 starts at index 30.
        for (int y = 0; y < c.height; ++y)
            TextureExtractRowWithAlpha(&cel.pixels[static_cast<size_t>(y) * c.width], c.rows[static_cast<size_t>(y)],
                                       c.width, colours);
        cels.push_back(std::move(cel));
    }
    return cels;
}

// Alpha takes no part. The result runs from 0 to 765: (10, 20, 30) against (13, 18, 30) gives 3 +
// 2 + 0 = 5.
int ColourDistance(const RGBA& a, const RGBA& b) {
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

// Compares pixels by position within the cels, so their view offsets may differ. An empty row
// range succeeds once the size and range checks pass.
testing::AssertionResult RowsAlike(const PlacedCel& a, const PlacedCel& b, int top, int bottom, int tolerance) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size())
        return testing::AssertionFailure() << "sizes " << a.width << "x" << a.height << " and " << b.width << "x"
                                           << b.height;
    if (top < 0 || bottom > a.height) return testing::AssertionFailure() << "rows outside the cels";
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < a.width; ++x)
            if (const int d = ColourDistance(a.At(x, y), b.At(x, y)); d > tolerance)
                return testing::AssertionFailure() << x << "," << y << " differs by " << d;
    return testing::AssertionSuccess();
}

// An empty file and one that cannot be opened give the same empty result, and no test failure is
// recorded; callers that care must check.
std::vector<unsigned char> ReadWholeFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    unsigned char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

namespace {
// A read position in borrowed bytes, which must outlive the decoding.
struct OggMemory {
    const std::vector<unsigned char>* bytes;
    size_t at = 0;
};
}  // namespace

DecodedOgg DecodeOgg(const std::vector<unsigned char>& bytes) {
    OggMemory file{&bytes};
    // Only reading is provided; with no seek callback, vorbisfile treats the data as a stream to
    // be read once from front to back.
    ov_callbacks io{};
    io.read_func = [](void* out, size_t size, size_t count, void* source) -> size_t {
        auto* f = static_cast<OggMemory*>(source);
        // Capped at what is left, so `at` never passes the end and a read there returns 0, which
        // means end of file.
        const size_t n = std::min(size * count, f->bytes->size() - f->at);
        std::memcpy(out, f->bytes->data() + f->at, n);
        f->at += n;
        return size ? n / size : 0;
    };
    OggVorbis_File vf;
    DecodedOgg sound;
    // Empty input is turned away before the decoder is opened. Either failure returns the default
    // result, with ok false and no samples.
    if (bytes.empty() || ov_open_callbacks(&file, &vf, nullptr, 0, io) != 0) return sound;
    sound.channels = ov_info(&vf, -1)->channels;
    sound.rate = ov_info(&vf, -1)->rate;
    char buffer[8192];
    int section = 0;
    long got;
    // Asks for little-endian, 16-bit, signed output. The bytes are joined low first: 0x34, 0x12
    // becomes 0x1234, and 0xFF, 0xFF becomes -1.
    while ((got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0)
        for (long i = 0; i + 1 < got; i += 2)
            sound.samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(buffer[i]) |
                                                         (static_cast<uint8_t>(buffer[i + 1]) << 8)));
    // ov_read gives 0 at the end of the stream and a negative number on an error or a gap, so a
    // damaged stream keeps its earlier samples but is not ok.
    sound.ok = got == 0;
    ov_clear(&vf);
    return sound;
}

std::vector<std::vector<PlacedCel>> DecodePlacedLoops(const std::vector<unsigned char>& data) {
    std::vector<LOOP> loops;
    const uint8_t* palette = nullptr;
    if (data.empty() || !TextureUnFlatten(data.data(), data.size(), &loops, &palette)) return {};
    TEX_PIXEL colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = RGBtoTEX_PIXEL(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
    std::vector<std::vector<PlacedCel>> out;
    for (const LOOP& loop : loops) {
        // Added before any cel is read, so a loop without cels still has its entry and indices
        // match the sprite's loops.
        std::vector<PlacedCel>& cels = out.emplace_back();
        for (const CEL& c : loop.cels) {
            PlacedCel cel{c.x, c.y, c.width, c.height, std::vector<RGBA>(static_cast<size_t>(c.width) * c.height)};
            for (int y = 0; y < c.height; ++y)
                TextureExtractRowWithAlpha(&cel.pixels[static_cast<size_t>(y) * c.width], c.rows[static_cast<size_t>(y)],
                                           c.width, colours);
            cels.push_back(std::move(cel));
        }
    }
    return out;
}

std::vector<PlacedCel> DecodePlacedSprite(const std::vector<unsigned char>& data) {
    std::vector<std::vector<PlacedCel>> loops = DecodePlacedLoops(data);
    if (loops.size() != 1) return {};
    // The move is needed: an element of a local vector, unlike the vector itself, would otherwise
    // be copied on return.
    return std::move(loops[0]);
}

void BlendOver(RGBA& under, const RGBA& over) {
    // Adding 127 rounds to the nearest value. With alpha 128, 200 over 100 gives (25600 + 12700 +
    // 127) / 255 = 150; alpha 0 leaves the lower value and alpha 255 replaces it exactly.
    auto blend = [&](uint8_t a, uint8_t b) { return uint8_t((a * over.alpha + b * (255 - over.alpha) + 127) / 255); };
    under = RGBA{blend(over.red, under.red), blend(over.green, under.green), blend(over.blue, under.blue), 255};
}

// `pixels` is read row by row and must hold at least width * height entries.
std::unique_ptr<FrameBuffer> SheetFrame(int width, int height, const std::vector<RGBA>& pixels) {
    auto frame = std::make_unique<FrameBuffer>(width, height, 4, true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) *frame->PixelAt(x, y) = RGBAtoTEX_PIXEL(pixels[size_t(y) * width + x]);
    return frame;
}

// The weights add up to 1000, so grey keeps its own value and white gives 255; pure green gives
// 149 after truncation.
int Luminance(const RGBA& p) { return (p.red * 299 + p.green * 587 + p.blue * 114) / 1000; }

testing::AssertionResult GroundWithin(const PlacedCel& cel, PixelRect r, int low, int high) {
    // Checked before the loop because At indexes the pixels without a range check.
    if (r.left < 0 || r.top < 0 || r.right > cel.width || r.bottom > cel.height)
        return testing::AssertionFailure() << "outside the cel (" << cel.width << "x" << cel.height << ")";
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const RGBA& p = cel.At(x, y);
            const int lum = Luminance(p);
            if (p.alpha != 255 || lum < low || lum > high)
                return testing::AssertionFailure()
                       << "pixel " << x << "," << y << " alpha " << int(p.alpha) << " luminance " << lum;
        }
    return testing::AssertionSuccess();
}

// `r` must lie within the cel; unlike GroundWithin, this does not test its edges. An empty
// rectangle succeeds.
testing::AssertionResult AlphaWithin(const PlacedCel& cel, PixelRect r, int low, int high) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const int a = cel.At(x, y).alpha;
            if (a < low || a > high) return testing::AssertionFailure() << "pixel " << x << "," << y << " alpha " << a;
        }
    return testing::AssertionSuccess();
}

Sheet::Sheet(int width, int height, RGBA ground)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, ground) {}

void Sheet::Place(const PlacedCel& cel, int x, int y) {
    for (int j = 0; j < cel.height; ++j)
        for (int i = 0; i < cel.width; ++i) {
            // The cel's own offset is added to the given point: placed at x = 100 with offset 5,
            // its column 2 lands on sheet column 107.
            const int sx = x + cel.x + i, sy = y + cel.y + j;
            if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
            BlendOver(pixels_[static_cast<size_t>(sy) * width_ + sx], cel.At(i, j));
        }
}

void Sheet::PlaceSprite(PackSprites& sprites, int number, size_t cel, int x, int y) {
    const std::vector<PlacedCel>& cels = sprites.Sprite(number);
    // A sprite that could not be loaded or decoded has no cels, so it is reported here too.
    if (cels.size() <= cel) {
        ADD_FAILURE() << "sprite " << number << " has " << cels.size() << " cels, not cel " << cel;
        return;
    }
    Place(cels[cel], x, y);
}

std::unique_ptr<FrameBuffer> Sheet::Frame() const { return SheetFrame(width_, height_, pixels_); }

sRECT OpaqueBox(const Cel& cel) {
    // Starts inside out so that the first opaque pixel sets every edge. In a 10 by 10 cel, a lone
    // opaque pixel at (3, 4) gives left 3, top 4, right 4, bottom 5.
    sRECT box{cel.width, cel.height, 0, 0};
    for (int y = 0; y < cel.height; ++y)
        for (int x = 0; x < cel.width; ++x)
            if (cel.At(x, y).alpha == 255) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    // Without an opaque pixel the box is still inside out.
    if (box.right <= box.left) return sRECT{};
    return box;
}

const std::vector<PlacedCel>& PackSprites::Sprite(int number) {
    auto it = sprites_.find(number);
    // A failed decode is kept as an empty list and not tried again. References handed out stay
    // valid as more sprites are added, because map entries do not move.
    if (it == sprites_.end()) it = sprites_.emplace(number, DecodePlacedSprite(resources_.Load(kResTEX, number))).first;
    return it->second;
}

PackResources::PackResources() : app_(std::make_unique<TestApplication>()) {
    // Entries left by earlier code are cleared first, so that the pack is the only place searched.
    ResourceManager::DeleteDynamicResourcePaths();
    ResourceManager::DeleteDynamicPrfPaths();
    ResourceManager::DeleteDynamicPrfs();
    ResourceManager::AddDynamicResourcePath(Folder().c_str());
    ResourceManager::AddDynamicPrfPath(Folder().c_str());
    ResourceManager::AddDynamicPrf(kit::kKitArchive);
    ResourceManager::AddDynamicPrf(kit::kStringArchive);
    app_->Start();
}

ResourceManager& PackResources::Manager() { return *DefaultResourceManager(); }

PackResources::~PackResources() {
    // The application is stopped and the former pApp restored while the search lists are still
    // filled; they are emptied afterwards so later tests do not search the pack.
    app_.reset();
    ResourceManager::DeleteDynamicResourcePaths();
    ResourceManager::DeleteDynamicPrfPaths();
    ResourceManager::DeleteDynamicPrfs();
}

std::vector<unsigned char> PackResources::Load(ResourceType type, int number) {
    Resource* r = Manager().LoadResource(type, number);
    std::vector<unsigned char> bytes;
    // The bytes are copied out before the resource is freed, so the result does not depend on the
    // manager's memory.
    if (r && r->GetData() && r->GetSize() > 0) bytes.assign(r->GetData(), r->GetData() + r->GetSize());
    if (r) Manager().FreeResource(r);
    return bytes;
}

}  // namespace pack
