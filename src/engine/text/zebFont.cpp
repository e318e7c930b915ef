/*
 * Selects a font by number and measures its characters. SetFont lets go of the previous font and
 * then takes one of three ways: a ready-made glyph sprite, a TrueType face rendered into a cached
 * glyph sprite, or a "FONT" resource with a glyph table and a sheet. The measuring functions
 * branch on kind_, which records the way taken. held_ is the reference to give back, while sprite_
 * is the same resource seen as a sprite, so the two are set and cleared together.
 */
#include "engine/text/zebFont.h"

#include <cstring>

#include "platform/base/DebugLog.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "platform/pixels/Sprite.h"

namespace {

// Gives a resource back to the manager that holds it (none when the
// manager has already gone and cut it loose).
void Give(Resource*& resource) {
    if (resource && resource->GetManager()) resource->GetManager()->FreeResource(resource);
    resource = nullptr;
}

constexpr int kDefaultPointSize = 11;
constexpr int kLargestPointSize = 63;  // the cache key keeps six bits of the size

}  // namespace

zebFont::~zebFont() { Release(); }

// The order matters: FreeType reads a memory face straight from the caller's buffer, so the face
// must be closed before the font resource is given back, and the library goes last. Each pointer
// is cleared, so a second call does nothing.
void zebFont::Release() {
    Give(held_);
    sprite_ = nullptr;
    if (m_hFTFace) FT_Done_Face(m_hFTFace);
    m_hFTFace = nullptr;
    Give(m_poFTFontResource);
    if (m_hFTLibrary) FT_Done_FreeType(m_hFTLibrary);
    m_hFTLibrary = nullptr;
}

// A resource that is not a sprite is still held, so that Release can give it back; sprite_ is then
// null and the glyph sizes count as 0.
void zebFont::HoldSprite(Resource* resource) {
    held_ = resource;
    sprite_ = dynamic_cast<TSprite*>(resource);
}

// Returns false when the font stays as it was, which includes font -1. True means a new selection
// was made, even if a fallback had to stand in.
bool zebFont::SetFont(int font, int pointSize, RGB colour) {
    if (font == -1) return false;
    if (font < 0 || font >= kNumFonts) {
        OSAssertNamed("font >= 0 && font < kNumFonts");
        font = kDefaultFont;
    }
    // Size and colour are left out for these two kinds, as only TrueType loading uses them.
    if ((kind_ == kFontResource || kind_ == kFontSprite) && font == number_) return false;
    if (kind_ == kFontTrueType && font == number_ && pointSize == pointSize_ && colour == colour_) return false;

    number_ = font;
    const FontRow& row = fonts[font];
    resource_ = row.resource;
    widthAdd_ = row.widthAdd;
    heightAdd_ = row.heightAdd;
    letterSpacing_ = row.letterSpacing;
    lineHeight_ = row.lineHeight;
    Release();
    pointSize_ = -1;
    kind_ = kFontNone;
    colour_ = defaultFTColor;
    m_rFTFontInfo = FTFontInfo{};

    ResourceManager* manager = DefaultResourceManager();
    // A row with a resource is a sprite font when its line height is 0 or more and a TrueType font
    // when it is negative. A row without a resource uses the font number itself as the "FONT"
    // number.
    if (row.resource != 0 && row.lineHeight >= 0) {
        if (manager) HoldSprite(manager->LoadResource(kResTEX, row.resource));
        kind_ = kFontSprite;
    } else if (row.resource != 0) {
        if (!LoadTrueType(row, font, pointSize, colour)) SetFont(kDefaultFont, -1, defaultFTColor);
    } else {
        LoadResourceFont(font);
    }
    return true;
}

// Looks for a finished glyph sprite in the cache before rendering one. On failure the library,
// face or font file may still be open; they stay in the members for the next Release to close.
bool zebFont::LoadTrueType(const FontRow& row, int font, int pointSize, RGB colour) {
    ResourceManager* manager = DefaultResourceManager();
    if (FT_Init_FreeType(&m_hFTLibrary) != 0 || !m_hFTLibrary) {
        m_hFTLibrary = nullptr;
        OSAssertNamed("m_hFTLibrary");
        return false;
    }
    kind_ = kFontTrueType;
    m_poFTFontResource = manager ? manager->LoadResource(kResTTF, row.resource) : nullptr;
    if (!m_poFTFontResource || !m_poFTFontResource->GetData() || m_poFTFontResource->GetSize() <= 0) {
        OSAssertNamed("m_poFTFontResource && m_poFTFontResource->GetData()");
        return false;
    }
    if (FT_New_Memory_Face(m_hFTLibrary, m_poFTFontResource->GetData(), m_poFTFontResource->GetSize(), 0,
                           &m_hFTFace) != 0 ||
        !m_hFTFace) {
        m_hFTFace = nullptr;
        OSAssertNamed("m_hFTFace");
        return false;
    }
    if (!FT_IS_SCALABLE(m_hFTFace)) OSAssertNamed("FT_IS_SCALABLE(m_hFTFace)");

    // In a TrueType row this field holds the number of an FTFontInfo record, and 0 means there is
    // none.
    const int infoId = row.widthAdd;
    FTFontInfo rowInfo;
    if (infoId != 0) {
        rowInfo = ::GetFTFontInfo(infoId);
        if (rowInfo.iFTInfoID == 0) OSAssertNamed("rFTFontInfo.iFTInfoID");
    }
    // The caller's size wins, then the record's, then 11. A size of -1 without a record gives 11,
    // and so does a record whose size is below 1.
    int size = pointSize >= 1 ? pointSize : infoId != 0 ? rowInfo.iPointSize : kDefaultPointSize;
    if (size < 1) size = kDefaultPointSize;
    FTFontInfo info;  // id -1 and kerning 0 stay
    // The default colour stands for "not given", so passing it lets the record's colour through.
    info.colour = !(colour == defaultFTColor) ? colour : infoId != 0 ? rowInfo.colour : defaultFTColor;
    info.antialias = infoId != 0 ? rowInfo.antialias : 1;

    if (font >= 256) OSAssertNamed("fontNumber < 256");
    if (size >= 64) {
        // Sizes from 64 on would share cache keys with small ones.
        OSAssertNamed("m_rFTFontInfo.iPointSize < 64");
        size = kLargestPointSize;
    }
    info.iPointSize = size;
    // FreeType takes sizes in 64ths of a point, so 11 is passed as 704. The zeros mean a width
    // equal to the height and a resolution of 72 dpi.
    if (FT_Set_Char_Size(m_hFTFace, static_cast<FT_F26Dot6>(size) * 64, 0, 0, 0) != 0)
        DebugString("TrueType font %d: size %d is refused\n", font, size);

    const int32_t key = FontSpriteCacheKey(font, size, info.colour);
    if (manager) {
        Resource* cached = manager->LoadResource(kResFNTS, key);
        if (cached && cached->GetData()) {
            FTFontInfo stored;
            int16_t height = 0;
            if (ReadFontSpriteUserData(cached, leftOffsets_, &height, &stored)) {
                HoldSprite(cached);
                lineHeight_ = height;
                // The stored values are taken over instead of the requested ones, because they
                // were saved with the glyphs being used.
                m_rFTFontInfo = stored;
                pointSize_ = stored.iPointSize;
                colour_ = stored.colour;
                return true;
            }
            DebugString("Resource %d.FNTS is not a glyph sprite; it is made again\n", key);
        }
        if (cached) {
            manager->FreeResource(cached);
            // Purged as well as freed, because the sprite built below uses the same key.
            manager->PurgeResource(cached);
        }
    }

    int16_t height = 0;
    FontSprite* built = manager ? BuildFontSprite(m_hFTFace, key, info, manager, leftOffsets_, &height) : nullptr;
    if (!built) return false;
    HoldSprite(built);
    lineHeight_ = height;
    m_rFTFontInfo = info;
    pointSize_ = size;
    colour_ = info.colour;
    return true;
}

// Fills the glyph table from the "FONT" resource, then holds the sheet its header names. If the
// font cannot be read, the fallback is tried and number_ changes to match it.
void zebFont::LoadResourceFont(int font) {
    ResourceManager* manager = DefaultResourceManager();
    if (!glyphs_) glyphs_ = std::make_unique<GlyphBox[]>(kMaxFontGlyphs);
    FontResourceHeader header;
    // Reads "FONT" n into the glyph table; false when it is missing, empty
    // or too short for its header.
    auto read = [&](int n) {
        Resource* data = manager ? manager->LoadResource(kResFONT, n) : nullptr;
        bool parsed = false;
        if (data && data->GetData() && data->GetSize() > 0) {
            // Parsed into a local table first, so a failed read leaves the glyphs already stored
            // unchanged.
            GlyphBox table[kMaxFontGlyphs] = {};
            parsed = ParseFontResource(data->GetData(), static_cast<size_t>(data->GetSize()), &header, table);
            if (parsed) std::memcpy(glyphs_.get(), table, sizeof table);
        }
        Give(data);
        return parsed;
    };
    kind_ = kFontResource;
    bool parsed = read(font);
    if (!parsed && font != kFallbackFontResource) {
        number_ = kFallbackFontResource;
        parsed = read(kFallbackFontResource);
    }
    if (!parsed) {
        // No usable "FONT": no glyphs, only the text's background.
        glyphs_.reset();
        kind_ = kFontNone;
        resource_ = 0;
        widthAdd_ = heightAdd_ = letterSpacing_ = lineHeight_ = 0;
        if (manager) HoldSprite(manager->LoadResource(kResTEX, 0));
        return;
    }
    widthAdd_ = header.widthAdd;
    heightAdd_ = header.heightAdd;
    letterSpacing_ = header.letterSpacing;
    lineHeight_ = header.lineHeight;
    if (manager) HoldSprite(manager->LoadResource(kResTEX, header.sheet));
}

// An index outside the table gives a default box instead of reading past the end.
GlyphBox zebFont::GetGlyph(int index) const {
    if (!glyphs_ || index < 0 || index >= kMaxFontGlyphs) return GlyphBox{};
    return glyphs_[index];
}

int zebFont::GetGlyphCel(unsigned char c) const {
    switch (kind_) {
        case kFontSprite:
            return SpriteFontCel(GetCharIdx(c));
        case kFontTrueType:
            return c;
        default:
            return 0;
    }
}

// A next value outside 0 to 255, such as -1, means that no character follows, so there is no pair
// to adjust.
int zebFont::GetPairKerning(unsigned char c, int next) const {
    if (!IsKerning() || next < 0 || next > 255) return 0;
    return FreeTypePairKerning(m_hFTFace, c, static_cast<unsigned char>(next));
}

int zebFont::GetWidthOfChar(unsigned char c, int next) const {
    switch (kind_) {
        case kFontSprite:
            return (sprite_ ? sprite_->GetWidth(0, GetGlyphCel(c)) : 0) + widthAdd_;
        case kFontTrueType: {
            // With kerning the result runs to the next glyph's start: cel width 12, no added
            // width, pair kerning -2 and a next left offset of 1 give 11.
            int w = (sprite_ ? sprite_->GetWidth(0, c) : 0) + widthAdd_;
            if (IsKerning() && next >= 0 && next <= 255)
                w += GetPairKerning(c, next) + leftOffsets_[static_cast<unsigned char>(next)];
            return w;
        }
        case kFontResource: {
            if (!glyphs_) return widthAdd_;
            GlyphBox g = GetGlyph(GetCharIdx(c));
            // Both edges belong to the glyph, hence the 1: left 10 and right 17 make 8 pixels
            // before widthAdd_.
            return g.right - g.left + 1 + widthAdd_;
        }
        default:
            return 0;
    }
}

int zebFont::GetHeightOfChar(unsigned char c) const {
    switch (kind_) {
        case kFontSprite:
            return (sprite_ ? sprite_->GetHeight(0, GetGlyphCel(c)) : 0) + heightAdd_;
        case kFontTrueType:
            return (sprite_ ? sprite_->GetHeight(0, c) : 0) + heightAdd_;
        case kFontResource: {
            if (!glyphs_) return heightAdd_;
            GlyphBox g = GetGlyph(GetCharIdx(c));
            // The bottom row is included too: top 20 and bottom 31 make 12 rows before heightAdd_.
            return g.bottom - g.top + 1 + heightAdd_;
        }
        default:
            return 0;
    }
}
