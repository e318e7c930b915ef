#pragma once
// What the pack tests share: the generated pack's folder, a resource
// manager that searches it the way the program does, and sprites decoded
// into pictures with the engine's own TEX reader.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/resources/ResourceType.h"

class FrameBuffer;
class ResourceManager;
class TestApplication;

namespace pack {

// The pack made by the build.
std::string Folder();
std::string PathOf(const std::string& file);

// One cel as straight-alpha pixels.
struct Cel {
    int width = 0;
    int height = 0;
    std::vector<RGBA> pixels;
    const RGBA& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Transparent() const;
    bool operator==(const Cel&) const = default;
};
// The cels of loop 0; fails the test (and gives none) when the data is not
// a TEX sprite of exactly one loop that the engine reads.
std::vector<Cel> DecodeSprite(const std::vector<unsigned char>& data);

// One cel with the offset that places it in its view.
struct PlacedCel {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<RGBA> pixels;
    const RGBA& At(int i, int j) const { return pixels[static_cast<size_t>(j) * width + i]; }
};
// Every loop's cels, offsets kept; none when the data is no TEX sprite the
// engine reads (the caller's checks then fail on what they miss).
std::vector<std::vector<PlacedCel>> DecodePlacedLoops(const std::vector<unsigned char>& data);
// The cels of loop 0, offsets kept; none unless the sprite has one loop.
std::vector<PlacedCel> DecodePlacedSprite(const std::vector<unsigned char>& data);

// The bounding box of a cel's fully opaque pixels (as the engine's views
// measure a label's area); an empty rectangle when there are none.
sRECT OpaqueBox(const Cel& cel);

// A rectangle of a cel, right and bottom exclusive.
struct PixelRect {
    int left, top, right, bottom;
};
int Luminance(const RGBA& p);
// Whether every pixel of `r` is opaque with a luminance in [low, high]
// (fails when `r` leaves the cel).
testing::AssertionResult GroundWithin(const PlacedCel& cel, PixelRect r, int low, int high);
// Whether every pixel of `r` has an alpha in [low, high].
testing::AssertionResult AlphaWithin(const PlacedCel& cel, PixelRect r, int low, int high);

// The summed difference of two pixels' colours.
int ColourDistance(const RGBA& a, const RGBA& b);
// Whether rows [top, bottom) of two cels of one size differ nowhere by more
// than `tolerance` (the first pixel that does is named).
testing::AssertionResult RowsAlike(const PlacedCel& a, const PlacedCel& b, int top, int bottom, int tolerance);

// A file's whole contents; empty when it cannot be read.
std::vector<unsigned char> ReadWholeFile(const std::string& path);

// An Ogg Vorbis stream decoded to 16-bit samples; ok when it read to its end.
struct DecodedOgg {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<int16_t> samples;  // interleaved
};
DecodedOgg DecodeOgg(const std::vector<unsigned char>& bytes);

// Contact sheets: `over` laid on `under` by its alpha (the sheet stays
// opaque), and a sheet's pixels as a frame to compare with a golden image.
void BlendOver(RGBA& under, const RGBA& over);
std::unique_ptr<FrameBuffer> SheetFrame(int width, int height, const std::vector<RGBA>& pixels);

class PackSprites;

// A contact sheet of `ground` on which cels are laid at their offsets,
// clipped to the sheet.
class Sheet {
public:
    Sheet(int width, int height, RGBA ground);
    void Place(const PlacedCel& cel, int x, int y);
    // Cel `cel` of the pack's sprite `number`; fails the test when the
    // sprite has no such cel.
    void PlaceSprite(PackSprites& sprites, int number, size_t cel, int x, int y);
    std::unique_ptr<FrameBuffer> Frame() const;

private:
    int width_, height_;
    std::vector<RGBA> pixels_;
};

// A started application whose default resource manager searches the pack
// as its only resource folder and archive folder, with its two archives.
class PackResources {
public:
    PackResources();
    ~PackResources();
    // The resource's bytes; empty when it cannot be found.
    std::vector<unsigned char> Load(ResourceType type, int number);
    ResourceManager& Manager();

private:
    std::unique_ptr<TestApplication> app_;
};

// The pack's sprites, each decoded (DecodePlacedSprite) the first time it
// is asked for.
class PackSprites {
public:
    const std::vector<PlacedCel>& Sprite(int number);

private:
    PackResources resources_;
    std::map<int, std::vector<PlacedCel>> sprites_;
};

}  // namespace pack
