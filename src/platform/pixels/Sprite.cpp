/*
 * Turns a resource's bytes into loops and cels, answers queries about them and draws them. Each
 * constructor ends in Init, which parses TEX data; when the bytes are something else,
 * LoadArtistFiles first builds TEX data from loose images and stores it with SetData. loops_ holds
 * row pointers into the resource's data rather than copies, so replacing that data calls for
 * another Init before the cels are used. Size and offset queries and CopyPixels look cels up
 * through FindCel, so a missing cel gives zeros or draws nothing. Once FallBackToOwnData has set
 * ignoreArtistFiles_, OpenOverrideFile offers no more artist files.
 */
#include "platform/pixels/Sprite.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/base/IniFile.h"
#include "platform/base/OSFunctions.h"
#include "platform/resources/ResourceManager.h"
#include "platform/base/SysInfo.h"
#include "platform/pixels/TexBuilder.h"
#include "platform/pixels/Tga.h"

namespace {

// Exclusive limits on the loop and cel numbers searched for artist images: 0 to 99 each.
constexpr int kArtistLoops = 100;
constexpr int kArtistCels = 100;

// A name takes precedence over the number: with a name given, the number is dropped, and the
// sprite may pick one up later from its artist file name.
Resource* MakeSprite(ResourceType type, int number, const char* name, ResourceManager* manager, bool) {
    if (name) return new TSprite(type, name, manager);
    return new TSprite(type, number, manager);
}

std::string Format(const char* format, int a, int b = 0, int c = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Reads from the current position to the end and leaves the file there, so a caller that wants the
// bytes again has to rewind.
std::vector<uint8_t> ReadAll(FILE* file) {
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    return bytes;
}

// One decoded artist image, kept between the pass that gathers colours for the shared palette and
// the pass that encodes the cels.
struct ArtistImage {
    int width = 0, height = 0;
    std::vector<RGBA> pixels;
};

// Makes an ini object through the application (a plain ini file without one).
VIniFile* OpenIni(const std::string& path, const char* section) {
    if (pApp) return pApp->NewIniFile(path.c_str(), section);
    return new IniFile(path.c_str(), section);
}

}  // namespace

void RegisterSpriteResources() { ResourceManager::RegisterResourceMaker(kResTEX, MakeSprite); }

TSprite::TSprite(ResourceType type, int number, const unsigned char* data, int size, ResourceManager* manager)
    : Resource(type, number, data, size, manager) {
    Init();
}

TSprite::TSprite(ResourceType type, const char* name, ResourceManager* manager)
    : Resource(DeferLoad{}, type, 0, name, manager) {
    // Loading waits for this body because a virtual call made while the base constructor runs
    // would not reach TSprite's OpenOverrideFile. By now ignoreArtistFiles_ is initialised as
    // well.
    LoadFromSources(true);
    Init();
}

TSprite::TSprite(ResourceType type, int number, ResourceManager* manager)
    : Resource(DeferLoad{}, type, number, nullptr, manager) {
    LoadFromSources(true);
    Init();
}

TSprite::~TSprite() { Clear(); }

// Drops the index before the data it points into can change. The colour table keeps its old
// values.
void TSprite::Clear() {
    loops_.clear();
    texData_ = nullptr;
}

// Leaves loops_ empty on every failure, so the sprite then reports no loops and draws nothing
// instead of stopping the load.
void TSprite::Init() {
    Clear();
    unsigned char* data = GetData();
    if (!data) return;
    if (!IsTexData(data, static_cast<size_t>(GetSize()))) {
        LoadArtistFiles(this);
        // LoadArtistFiles may have replaced the data, so the old pointer is fetched again. It may
        // also have found no images and changed nothing, hence the second test.
        data = GetData();
        if (!data || !IsTexData(data, static_cast<size_t>(GetSize()))) {
            DebugString("Sprite %d %s holds no TEX data\n", GetNumber(), GetName());
            return;
        }
    }
    char what[300];
    std::snprintf(what, sizeof what, "Sprite %d %s", GetNumber(), GetName());
    const uint8_t* palette = nullptr;
    // Checks every row before any is used; the drawing and query code relies on this and does not
    // check the runs again.
    if (!TextureUnFlatten(data, static_cast<size_t>(GetSize()), &loops_, &palette, what)) return;
    texData_ = data;
    // The palette is stored as three bytes per entry in red, green, blue order: entry 2 comes from
    // bytes 6, 7 and 8.
    for (int i = 0; i < 256; ++i) colours_[i] = RGBtoTEX_PIXEL(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
}

// The bounds check behind the size and offset queries and CopyPixels. The pointer is into loops_,
// so it is valid only until the next Clear or Init.
const CEL* TSprite::FindCel(int loop, int cel) const {
    if (loop < 0 || loop >= static_cast<int>(loops_.size())) return nullptr;
    const LOOP& l = loops_[loop];
    if (cel < 0 || cel >= static_cast<int>(l.cels.size())) return nullptr;
    return &l.cels[cel];
}

int TSprite::GetNumCels(int loop) const {
    return loop >= 0 && loop < static_cast<int>(loops_.size()) ? loops_[loop].celCount : 0;
}
int TSprite::GetWidth(int loop, int cel) const {
    const CEL* c = FindCel(loop, cel);
    return c ? c->width : 0;
}
int TSprite::GetHeight(int loop, int cel) const {
    const CEL* c = FindCel(loop, cel);
    return c ? c->height : 0;
}
int TSprite::GetX(int loop, int cel) const {
    const CEL* c = FindCel(loop, cel);
    return c ? c->x : 0;
}
int TSprite::GetY(int loop, int cel) const {
    const CEL* c = FindCel(loop, cel);
    return c ? c->y : 0;
}

bool TSprite::ClickSolidOnly(int loop, int cel, int x, int y, unsigned char threshold) const {
    return TextureIsPointOpaque(loop, cel, loops_, x, y, threshold);
}

void TSprite::GetPixel(int loop, int cel, int x, int y, RGBA& colour, unsigned char& op) const {
    unsigned char index = 0, alpha = 0;
    op = kOpTransparent;
    // Resets index, alpha and op itself when the point or cel does not exist. The colour is then
    // palette entry 0 with alpha 0, so callers should judge by op or alpha, not by the colour.
    TextureGetPixel(loop, cel, loops_, x, y, index, alpha, op);
    colour = TEX_PIXELtoRGBA(colours_[index]);
    switch (op) {
        case kOpPalette:
        case kOpPaletteSolid:
        case kOpAdd:
        case kOpMultiply:
            colour.alpha = 255;
            break;
        case kOpPaletteAlpha:
            colour.alpha = alpha;
            break;
        default:
            colour.alpha = 0;
            break;
    }
}

// Works in two scales. With magnification above 1 both rectangles and the cel bounds are enlarged
// to frame pixels for clipping, then contracted to cel pixels for the row loop. The frame buffer
// must have 4 bytes per pixel, or nothing is drawn. Alpha is clamped to 0..255 and a magnification
// below 1 counts as 1.
void TSprite::CopyPixels(int loop, int cel, FrameBuffer* frameBuffer, sRECT destRect, sRECT sourceRect, int alpha,
                         int magnification, bool coloredAlpha, const COLORMAPPING* /*mapping*/) const {
    const CEL* c = FindCel(loop, cel);
    if (!c || !frameBuffer || frameBuffer->GetBytesPerPixel() != 4) return;
    const int m = std::max(magnification, 1);
    alpha = std::clamp(alpha, 0, 255);
    const int frameWidth = frameBuffer->GetWidth();
    const int frameHeight = frameBuffer->GetHeight();
    sRECT celBounds{0, 0, c->width, c->height};
    const sRECT frameBounds{0, 0, frameWidth, frameHeight};
    // The rectangles as they were before enlarging and clipping; sContractRect needs them to get
    // back to cel units.
    const sRECT destOrigin = destRect;
    const sRECT sourceOrigin = sourceRect;
    if (m > 1) {
        // Enlarges around the top left corner, which stays put: a rectangle from 5 to 15 at
        // magnification 3 becomes 5 to 35. The source grows by the same factor, so one clip can
        // trim both sides equally.
        destRect.right = destRect.left + m * destOrigin.Width();
        destRect.bottom = destRect.top + m * destOrigin.Height();
        sourceRect.right = sourceRect.left + m * sourceOrigin.Width();
        sourceRect.bottom = sourceRect.top + m * sourceOrigin.Height();
        celBounds = sRECT{0, 0, m * c->width, m * c->height};
    }
    // False means nothing is left to draw, which is an ordinary case and not logged.
    if (!sClipSomeRects(destRect, frameBounds, sourceRect, celBounds)) return;
    // Clipping was done in frame pixels, but the rows and widths below count cel pixels, so both
    // rectangles go back to that scale before the checks.
    if (m > 1) {
        sContractRect(&destRect, destOrigin, m, false);
        sContractRect(&sourceRect, sourceOrigin, m, true);
        const int excess = destRect.top + m * destRect.Height() - frameHeight;
        if (excess > 0) {
            destRect.bottom -= excess;
            sourceRect.bottom -= excess;
        }
        if (destRect.left + m * destRect.Width() > frameWidth) {
            destRect.right -= 1;
            sourceRect.right -= 1;
        }
    }

    // Each check is logged; any failure draws nothing, so no row can land
    // outside the frame buffer or read past the cel.
    bool ok = true;
    // Takes the line number as an argument because __LINE__ inside the lambda would be the same
    // for every check. It does not stop at the first failure, so one bad call logs each condition
    // that broke.
    auto check = [&ok](bool holds, const char* expression, int line) {
        if (!holds) {
            OSAssert_(expression, __FILE__, line);
            ok = false;
        }
    };
    check(destRect.top < frameHeight, "destRect.top < frameBuffer->GetHeight()", __LINE__);
    check(destRect.left < frameWidth, "destRect.left < frameBuffer->GetWidth()", __LINE__);
    check(destRect.bottom <= frameHeight, "destRect.bottom <= frameBuffer->GetHeight()", __LINE__);
    check(destRect.right <= frameWidth, "destRect.right <= frameBuffer->GetWidth()", __LINE__);
    check(sourceRect.top < c->height, "sourceRect.top < GetHeight(loop, cel)", __LINE__);
    check(sourceRect.left < c->width, "sourceRect.left < GetWidth(loop, cel)", __LINE__);
    check(sourceRect.bottom <= c->height, "sourceRect.bottom <= GetHeight(loop, cel)", __LINE__);
    check(sourceRect.right <= c->width, "sourceRect.right <= GetWidth(loop, cel)", __LINE__);
    if (!ok) return;
    const int width = destRect.Width();
    const int height = destRect.Height();
    // Covers what the checks above leave open: negative origins, source and destination of
    // different size, and the magnified extent. For example, left 90 and width 5 at magnification
    // 3 reach 105, which fails for a frame 100 wide although the unmagnified right edge of 95
    // passed. The 64-bit product keeps the multiplication from overflowing.
    if (destRect.left < 0 || destRect.top < 0 || sourceRect.left < 0 || sourceRect.top < 0 ||
        sourceRect.Width() != width || sourceRect.Height() != height ||
        destRect.left + int64_t(m) * width > frameWidth || destRect.top + int64_t(m) * height > frameHeight) {
        OSAssertNamed("false");
        return;
    }
    if (width <= 0 || height <= 0) return;

    // Wraps rather than overflowing; the frame-rate display only takes differences.
    sysInfo.spritePixelsDrawn =
        static_cast<int32_t>(static_cast<uint32_t>(sysInfo.spritePixelsDrawn) + uint32_t(width) * uint32_t(height));

    using Renderer = void (*)(uint8_t*, const uint8_t*, int, int, const TEX_PIXEL*, int, int);
    // The plain renderer serves only full alpha at magnification 1. Coloured alpha, asked for
    // globally or by the caller, wins over both other choices.
    Renderer render = TextureRenderRow;
    if (sysInfo.showColoredAlpha || coloredAlpha)
        render = TextureRenderRowWithColoredAlpha;
    else if (alpha != 255 || m != 1)
        render = TextureRenderRowWithAlpha;
    // Prepares the table for this alpha once per draw, before the first row, and skips the work
    // for the plain renderer.
    if (render != TextureRenderRow) SetupAlphaArray(alpha);

    // Each cel row is rendered once per magnified frame row. At magnification 3, cel row 2 of the
    // rectangle lands on frame rows top + 6, top + 7 and top + 8.
    for (int i = 0; i < height; ++i) {
        const uint8_t* row = c->rows[sourceRect.top + i];
        for (int k = 0; k < m; ++k) {
            uint8_t* dst = reinterpret_cast<uint8_t*>(frameBuffer->PixelAt(destRect.left, destRect.top + i * m + k));
            render(dst, row, sourceRect.left, width, colours_, alpha, m);
        }
    }
}

// Cuts from "-l" to the extension, so that every cel of a sprite leads to the same base:
// "art/hero-l0c1.tga" gives "art/hero.tga", and "hero-l0c1" gives "hero". The search starts after
// the last slash, so folder names are left alone. It repeats until no marker remains; each pass
// shortens the name, so the loop ends.
std::string TSprite::ArtistBaseName() const {
    std::string base = ConvertWinPathToOSSafePath(std::string(GetName()));
    if (base.empty()) return base;
    for (;;) {
        const size_t slash = base.rfind('/');
        const size_t from = slash == std::string::npos ? 0 : slash + 1;
        const size_t marker = base.find("-l", from);
        if (marker == std::string::npos) break;
        const size_t dot = base.rfind('.');
        if (dot != std::string::npos && dot > marker)
            base.erase(marker, dot - marker);
        else
            base.erase(marker);
    }
    return base;
}

// Tries names from most to least specific: the resource's file name with the cel tag, that name
// untagged, then the numbered files in the debug folder. Untagged files stand for loop 0, cel 0
// only. The caller closes the returned file. A call can also change the sprite's number.
FILE* TSprite::GetArtistResourceFile(std::string& path, int loop, int cel) {
    if (GetName()[0]) {
        const std::string base = ArtistBaseName();
        const size_t slash = base.rfind('/');
        const size_t from = slash == std::string::npos ? 0 : slash + 1;
        // A dot counts only in the file name, not in a folder. The tag goes before the last one:
        // "art/hero.tga" for loop 1, cel 2 becomes "art/hero-l1c2.tga".
        const size_t dot = base.find('.', from) == std::string::npos ? std::string::npos : base.rfind('.');
        const std::string tag = Format("-l%dc%d", loop, cel);
        const std::string candidate =
            dot == std::string::npos ? base + tag : base.substr(0, dot) + tag + base.substr(dot);
        int noted = 0;
        // Takes leading digits of the file name as a number: "120.tga" gives 120, while "hero.tga"
        // leaves 0.
        std::sscanf(base.c_str() + from, "%d", &noted);
        FILE* file = OSFileOpen(candidate.c_str(), "rb", path);
        if (!file && loop == 0 && cel == 0) file = OSFileOpen(base.c_str(), "rb", path);
        if (file) {
            // Fills in a number only when the sprite has none. LoadArtistFiles later uses it to
            // pick the settings ini and its section.
            if (GetNumber() == 0) SetNumber(noted);
            return file;
        }
    }
    // Without a number there is no debug file name to build.
    if (GetNumber() == 0) return nullptr;
    const std::string numbered =
        ConvertWinPathToOSSafePath(Format("debug\\%d-l%dc%d.tga", GetNumber(), loop, cel));
    FILE* file = OSFileOpen(numbered.c_str(), "rb", path);
    if (!file && loop == 0 && cel == 0) {
        const std::string single = ConvertWinPathToOSSafePath(Format("debug\\%d.tga", GetNumber()));
        file = OSFileOpen(single.c_str(), "rb", path);
    }
    return file;
}

// Returns the cel 0 image of loop 0 or null, and accepts a file only if it holds TEX data or
// decodes as an image. The decoded pixels are thrown away; LoadArtistFiles decodes again when it
// builds the cels.
FILE* TSprite::OpenOverrideFile(std::string& path) {
    if (ignoreArtistFiles_) return nullptr;
    // GetArtistResourceFile may set the number from the file name, which has to be undone if the
    // file is then refused.
    const int numberBefore = GetNumber();
    FILE* file = GetArtistResourceFile(path, 0, 0);
    if (!file) return nullptr;
    // A damaged image must not stand in for the sprite's own data.
    std::vector<uint8_t> bytes = ReadAll(file);
    int width, height;
    std::vector<RGBA> pixels;
    if (IsTexData(bytes.data(), bytes.size()) ||
        loadImage(bytes.data(), bytes.size(), &width, &height, &pixels, path.c_str())) {
        // ReadAll left the position at the end; the caller expects to read from the start.
        std::rewind(file);
        return file;
    }
    DebugString("Artist file %s refused; the sprite keeps its own cels\n", path.c_str());
    std::fclose(file);
    SetNumber(numberBefore);
    return nullptr;
}

// The flag must be set before loading, or OpenOverrideFile could supply the same artist file
// again. It stays set for the life of the sprite.
void TSprite::FallBackToOwnData() {
    SetData(nullptr, 0);
    ignoreArtistFiles_ = true;
    LoadFromSources(true);
}

// Works in two passes because all cels share one palette: the first decodes every image and
// collects its colours, the second encodes cels against the finished palette. Ends with new data
// set, with the sprite's own data loaded again, or, when no image exists, with nothing changed.
// The caller has to fetch and parse the data afterwards.
void TSprite::LoadArtistFiles(const TSprite*) {
    TEX builder;
    std::map<std::pair<int, int>, ArtistImage> images;
    bool damaged = false;
    for (int loop = 0; loop < kArtistLoops; ++loop) {
        for (int cel = 0; cel < kArtistCels; ++cel) {
            std::string path;
            FILE* file = GetArtistResourceFile(path, loop, cel);
            // Cels are numbered without gaps: the first missing one ends the loop, and the search
            // goes on with the next loop.
            if (!file) break;
            ArtistImage image;
            const bool ok = loadImage(file, &image.width, &image.height, &image.pixels, path.c_str());
            std::fclose(file);
            if (!ok) {
                damaged = true;
                break;
            }
            builder.AddPaletteImage(image.pixels.data(), image.width, image.height);
            images[{loop, cel}] = std::move(image);
        }
    }
    // One damaged image rejects the whole set, so a sprite never mixes artist cels with its own.
    if (images.empty() && !damaged) return;
    if (damaged) {
        DebugString("Sprite %d %s: a damaged artist image; the sprite keeps its own cels\n", GetNumber(), GetName());
        FallBackToOwnData();
        return;
    }
    // Must come after the last AddPaletteImage and before the first AddCel.
    builder.SetPaletteFromStored();

    std::unique_ptr<VIniFile> ini;
    std::vector<std::string> iniPaths;
    if (GetName()[0]) {
        const std::string base = ArtistBaseName();
        const size_t slash = base.rfind('/');
        const size_t from = slash == std::string::npos ? 0 : slash + 1;
        const size_t dot = base.find('.', from) == std::string::npos ? std::string::npos : base.rfind('.');
        iniPaths.push_back((dot == std::string::npos ? base : base.substr(0, dot)) + ".ini");
        iniPaths.push_back(slash == std::string::npos ? "TEX.ini" : base.substr(0, slash + 1) + "TEX.ini");
    }
    if (GetNumber() != 0) {
        iniPaths.push_back(ConvertWinPathToOSSafePath(Format("debug\\%d.ini", GetNumber())));
        iniPaths.push_back(ConvertWinPathToOSSafePath(std::string("debug\\TEX.ini")));
    }
    // The first ini that confirms its own "exists" value wins, and the files are not merged. For
    // "art/hero.tga" numbered 12 the order is art/hero.ini, art/TEX.ini, debug/12.ini,
    // debug/TEX.ini.
    for (const std::string& path : iniPaths) {
        std::unique_ptr<VIniFile> candidate(OpenIni(path, "exists"));
        if (candidate && candidate->ReadValue("exists", false)) {
            ini = std::move(candidate);
            break;
        }
    }
    // Settings sit in a section named after the sprite's number, so one TEX.ini can serve many
    // sprites.
    if (ini) ini->SetSectionName(std::to_string(GetNumber()).c_str());

    for (int loop = 0; loop < kArtistLoops; ++loop) {
        if (!images.count({loop, 0})) break;  // a loop without cel 0 ends the pass
        // Loop 0 takes its cels without an AddLoop call; only later loops need one.
        if (loop > 0) builder.AddLoop();
        for (int cel = 0; cel < kArtistCels; ++cel) {
            auto found = images.find({loop, cel});
            if (found == images.end()) break;
            ArtistImage& image = found->second;
            // Keys look like "l0c2-mode". A missing key or a missing ini gives mode 4, and offsets
            // default to 0.
            const int mode = ini ? ini->ReadValue(Format("l%dc%d-mode", loop, cel).c_str(), 4) : 4;
            if (!builder.AddCel(image.pixels.data(), image.width, image.height, mode, false)) {
                DebugString("Sprite %d %s: artist image l%dc%d is beyond the TEX format; the sprite keeps its own cels\n",
                            GetNumber(), GetName(), loop, cel);
                FallBackToOwnData();
                return;
            }
            // Applies to the cel just added, so it has to follow its AddCel directly.
            if (ini)
                builder.SetLastCelOffsets(ini->ReadValue(Format("l%dc%d-x", loop, cel).c_str(), 0),
                                          ini->ReadValue(Format("l%dc%d-y", loop, cel).c_str(), 0));
        }
    }
    std::vector<uint8_t> tex = builder.Write();
    // Copied to the heap because the vector dies on return, while Init goes on to keep row
    // pointers into the resource's data.
    unsigned char* data = new unsigned char[tex.size()];
    std::memcpy(data, tex.data(), tex.size());
    SetData(data, static_cast<int>(tex.size()));
}
