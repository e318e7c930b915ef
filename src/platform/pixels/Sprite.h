#pragma once
// TSprite: the resource of type "TEX ". It indexes its TEX data into loops
// and cels, answers size, offset and pixel queries, and draws part of a cel
// into a frame buffer with clipping, alpha and integer magnification.
//
// Artist override files: loose TGA images dropped beside the resources
// ("debug\N-lLcC.tga", "debug\N.tga", or the resource's file name with
// "-lLcC" before its extension) replace the sprite's cels. They are compiled
// with the TEX builder when the sprite loads, with an optional settings ini
// giving each cel's mode and offsets. A damaged artist image is refused and
// the sprite keeps its own cels.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/resources/Resource.h"
#include "platform/pixels/Tex.h"

class FrameBuffer;

// A colour remapping list; accepted by CopyPixels and not applied.
struct COLORMAPPING {
    int32_t count = 0;
    const RGBA (*pairs)[2] = nullptr;  // from, to
};

class TSprite : public Resource {
public:
    // From data in memory (copied); the font sprites use it.
    TSprite(ResourceType type, int number, const unsigned char* data, int size, ResourceManager* manager);
    TSprite(ResourceType type, const char* name, ResourceManager* manager);
    TSprite(ResourceType type, int number, ResourceManager* manager);
    ~TSprite() override;

    // All 0 while the sprite has no loops, and for a loop or cel it lacks.
    int GetNumLoops() const { return static_cast<int>(loops_.size()); }
    int GetNumCels(int loop) const;
    int GetWidth(int loop, int cel) const;
    int GetHeight(int loop, int cel) const;
    int GetX(int loop, int cel) const;
    int GetY(int loop, int cel) const;
    TEX_PIXEL GetColor(int i) const { return i >= 0 && i < 256 ? colours_[i] : TEX_PIXEL{}; }
    const TEX_PIXEL* GetColorTable() const { return colours_; }
    const std::vector<LOOP>& GetLoops() const { return loops_; }

    bool ClickSolidOnly(int loop, int cel, int x, int y, unsigned char threshold) const;
    // Colour from the colour table and the run op at a point; alpha 0 for op
    // 1, 255 for ops 2, 8, 16 and 32, the pixel's own for op 4, else 0.
    void GetPixel(int loop, int cel, int x, int y, RGBA& colour, unsigned char& op) const;

    // Draws sourceRect of the cel at destRect (same size; frame buffer
    // coordinates), each sprite pixel magnification x magnification frame
    // pixels. Whatever the rectangles, nothing is written outside the frame
    // buffer: a failed clipping check is logged and nothing is drawn.
    void CopyPixels(int loop, int cel, FrameBuffer* dst, sRECT destRect, sRECT sourceRect, int alpha,
                    int magnification, bool coloredAlpha, const COLORMAPPING* mapping) const;

    // Opens the artist image of a cel for reading, or returns null; `path`
    // receives the path it opened.
    FILE* GetArtistResourceFile(std::string& path, int loop, int cel);
    // Compiles all artist images of this sprite into TEX data (the argument
    // is not used).
    void LoadArtistFiles(const TSprite* unused);

protected:
    FILE* OpenOverrideFile(std::string& path) override;

private:
    void Init();
    void Clear();
    const CEL* FindCel(int loop, int cel) const;
    // The artist file's base name (an artist name cut back to its resource
    // name), converted to host separators; empty without a file name.
    std::string ArtistBaseName() const;
    // Drops the artist images and loads the sprite's own data again.
    void FallBackToOwnData();

    std::vector<LOOP> loops_;
    const uint8_t* texData_ = nullptr;
    TEX_PIXEL colours_[256] = {};
    bool ignoreArtistFiles_ = false;
};

// Makes "TEX " resources sprites in every resource manager.
void RegisterSpriteResources();
