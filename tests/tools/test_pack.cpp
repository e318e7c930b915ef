// The default pack as the program meets it: every kit resource is found
// through the resource manager (archive, ZIP member or loose file) and has
// the shape the engine's code relies on.

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/text/zebFontTable.h"
#include "mkresources/kit/Kit.h"
#include "platform/base/ByteReader.h"
#include "platform/resources/PRF.h"
#include "platform/resources/StringManager.h"
#include "tools/pack_support.h"

using namespace pack;

namespace {

// Where the kit keeps each of its resources.
struct KitResource {
    ResourceType type;
    int number;
    std::string file;  // archive name, or "" for a loose file
};

std::vector<KitResource> KitResources() {
    std::vector<KitResource> all;
    for (int font : kit::kSpriteFonts) all.push_back({kResTEX, kit::kSpriteFontBase + font, kit::kKitArchive});
    for (int font : kit::kResourceFonts) {
        all.push_back({kResFONT, font, kit::kKitArchive});
        all.push_back({kResTEX, kit::ResourceFontSheet(font), kit::kKitArchive});
    }
    for (int n : kit::kTrueTypeFonts) all.push_back({kResTTF, n, kit::kKitArchive});
    std::vector<int> views(kit::kMenuBarButtons.begin(), kit::kMenuBarButtons.end());
    views.insert(views.end(), kit::kMenuItemViews.begin(), kit::kMenuItemViews.end());
    views.insert(views.end(), kit::kFrontMenuItemViews.begin(), kit::kFrontMenuItemViews.end());
    views.insert(views.end(), {kit::kSubMenuArrow, kit::kMenuCheckmark, kit::kMenuBarStrip, kit::kMessageBoxBackground,
                               kit::kSmallDialogBackground, kit::kOkButton, kit::kCancelButton, kit::kOdometerDigits});
    for (int n : views) all.push_back({kResTEX, n, kit::kKitArchive});
    for (int n : kit::kStringTables) all.push_back({kResTXT, n, kit::kStringArchive});
    all.push_back({kResTEX, kit::kBackdrop, ""});
    all.push_back({kResOGG, kit::kClickSound, ""});
    all.push_back({kResOGG, kit::kChipSound, kit::kKitArchive});
    all.push_back({kResOGG, kit::kDiceSound, kit::kKitArchive});
    for (int n : kit::kHumanCommentButtons) all.push_back({kResTEX, n, kit::kKitArchive});
    for (int n : kit::kAICommentButtons) all.push_back({kResTEX, n, kit::kKitArchive});
    all.push_back({kResTEX, kit::kRevengeButton, kit::kKitArchive});
    for (int k = 0; k < kit::kNumRevengeSounds; ++k) all.push_back({kResOGG, kit::kFirstRevengeSound + k, kit::kKitArchive});
    return all;
}

std::string Name(ResourceType type, int number) { return std::to_string(number) + "." + ResourceTypeText(type, true); }

// Decoded length in frames and the channel count of an Ogg Vorbis stream.
struct OggFacts {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    long frames = 0;
    int peak = 0;       // largest sample magnitude
    double rms = 0;     // of all samples, in 16-bit units
};

OggFacts Decode(const std::vector<unsigned char>& bytes) {
    const pack::DecodedOgg sound = pack::DecodeOgg(bytes);
    OggFacts facts;
    facts.ok = sound.ok;
    facts.channels = sound.channels;
    facts.rate = sound.rate;
    if (sound.channels > 0) facts.frames = static_cast<long>(sound.samples.size()) / sound.channels;
    double squares = 0;
    for (int16_t v : sound.samples) {
        facts.peak = std::max(facts.peak, std::abs(static_cast<int>(v)));
        squares += static_cast<double>(v) * v;
    }
    if (!sound.samples.empty()) facts.rms = std::sqrt(squares / static_cast<double>(sound.samples.size()));
    return facts;
}

}  // namespace

TEST(Pack, EveryKitResourceIsWhereTheKitSaysAndTheManagerFindsIt) {
    std::map<std::string, std::set<std::string>> held;  // archive -> its members
    for (const char* archive : {kit::kKitArchive, kit::kStringArchive}) {
        PRF prf;
        ASSERT_TRUE(prf.Open(PathOf(archive).c_str(), "rb")) << archive;
        EXPECT_EQ(prf.IsZip(), std::string(archive).ends_with(".pod"));
        EXPECT_EQ(prf.GetBadEntryCount(), 0);
        for (int i = 0; i < prf.GetNumEntries(); ++i) {
            ResourceType type;
            unsigned long number;
            ASSERT_TRUE(prf.GetIndexedResource(i, &type, &number));
            if (type != 0) held[archive].insert(Name(type, static_cast<int>(number)));
        }
    }
    PackResources resources;
    for (const KitResource& r : KitResources()) {
        const std::string name = Name(r.type, r.number);
        if (r.file.empty()) {
            EXPECT_TRUE(std::filesystem::is_regular_file(PathOf(name))) << name << " is not a loose file";
        } else {
            EXPECT_TRUE(held[r.file].count(name)) << name << " is not in " << r.file;
        }
        EXPECT_FALSE(resources.Load(r.type, r.number).empty()) << name << " is not found";
    }
}

TEST(Pack, RestoolListsEveryArchivedKitResource) {
    std::map<std::string, std::string> listings;
    for (const char* archive : {kit::kKitArchive, kit::kStringArchive}) {
        const std::string command = std::string(RESTOOL) + " list '" + PathOf(archive) + "'";
        FILE* out = popen(command.c_str(), "r");
        ASSERT_NE(out, nullptr);
        char line[256];
        while (std::fgets(line, sizeof line, out)) listings[archive] += line;
        EXPECT_EQ(pclose(out), 0) << command;
    }
    for (const KitResource& r : KitResources()) {
        if (r.file.empty()) continue;
        const std::string entry = ResourceTypeText(r.type, true) + " " + std::to_string(r.number) + " ";
        EXPECT_NE(listings[r.file].find(entry), std::string::npos) << entry << "missing from restool list " << r.file;
    }
}

TEST(Pack, SpriteFontsCoverTheFontTable) {
    // Every sprite-font row of the engine's table is in the kit.
    std::set<int> kitFonts(kit::kSpriteFonts.begin(), kit::kSpriteFonts.end());
    for (int n = 0; n < kNumFonts; ++n) {
        const FontRow& row = fonts[static_cast<size_t>(n)];
        if (row.resource != 0 && row.lineHeight >= 0) {
            EXPECT_TRUE(kitFonts.count(n)) << "sprite font " << n << " has no sprite in the kit";
        }
    }

    PackResources resources;
    for (int font : kit::kSpriteFonts) {
        SCOPED_TRACE("font " + std::to_string(font));
        const FontRow& row = fonts[static_cast<size_t>(font)];
        const std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, row.resource));
        ASSERT_EQ(cels.size(), static_cast<size_t>(kit::kSpriteFontCels));
        for (const Cel& cel : cels) EXPECT_EQ(cel.height, row.lineHeight);
        // Cel 0 is the space: blank but as wide as a space.
        EXPECT_TRUE(cels[0].Transparent());
        EXPECT_GT(cels[0].width + row.letterSpacing, 1);
        for (unsigned char c = '!'; c <= '~'; ++c) {
            const Cel& cel = cels[static_cast<size_t>(SpriteFontCel(GlyphIndexOf(kFontSprite, c)))];
            EXPECT_FALSE(cel.Transparent()) << "character " << c;
            EXPECT_GT(cel.width + row.letterSpacing, 0) << "character " << c;
        }
        // Figures share one advance, so amounts line up in columns.
        for (unsigned char d = '1'; d <= '9'; ++d)
            EXPECT_EQ(cels[static_cast<size_t>(d - 32)].width, cels['0' - 32].width) << "figure " << d;
        // Letters above 160 (here an e with acute accent) have glyphs of their own.
        EXPECT_FALSE(cels[static_cast<size_t>(SpriteFontCel(GlyphIndexOf(kFontSprite, 0xE9)))].Transparent());
    }
}

TEST(Pack, ResourceFontsDescribeGlyphsInsideTheirSheets) {
    PackResources resources;
    for (int font : kit::kResourceFonts) {
        SCOPED_TRACE("FONT " + std::to_string(font));
        const std::vector<unsigned char> record = resources.Load(kResFONT, font);
        ByteReader r(record.data(), record.size(), ByteOrder::Little);
        const int sheet = r.U16();
        r.I16();  // width add
        r.I16();  // height add
        r.I16();  // letter spacing
        const int lineHeight = r.U16();
        const int count = r.U16();
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(sheet, kit::ResourceFontSheet(font));
        ASSERT_EQ(count, kit::kResourceFontGlyphs);
        EXPECT_EQ(record.size(), 12u + 8u * static_cast<size_t>(count));
        const std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, sheet));
        ASSERT_EQ(cels.size(), 1u);
        struct Box {
            int top, left, bottom, right;
        };
        std::vector<Box> boxes;
        for (int i = 0; i < count; ++i) boxes.push_back({r.U16(), r.U16(), r.U16(), r.U16()});
        ASSERT_TRUE(r.ok());
        for (int i = 0; i < count; ++i) {
            const Box& b = boxes[static_cast<size_t>(i)];
            EXPECT_LE(b.left, b.right) << "glyph " << i;
            EXPECT_LT(b.right, cels[0].width) << "glyph " << i;
            EXPECT_LT(b.bottom, cels[0].height) << "glyph " << i;
            EXPECT_EQ(b.bottom - b.top + 1, lineHeight) << "glyph " << i;
        }
        // Control characters show as the space; a letter has ink in its box.
        EXPECT_EQ(boxes['\n'].left, boxes[0].left);
        bool ink = false;
        const Box& a = boxes['A'];
        for (int y = a.top; y <= a.bottom; ++y)
            for (int x = a.left; x <= a.right; ++x) ink |= cels[0].At(x, y).alpha > 0;
        EXPECT_TRUE(ink);
    }
}

TEST(Pack, TrueTypeResourcesOpenAsScalableFaces) {
    PackResources resources;
    std::set<int> numbers;
    for (int n = 0; n < kNumFonts; ++n)
        if (fonts[static_cast<size_t>(n)].lineHeight == -1) numbers.insert(fonts[static_cast<size_t>(n)].resource);
    EXPECT_EQ(numbers, std::set<int>(kit::kTrueTypeFonts.begin(), kit::kTrueTypeFonts.end()));
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (int number : numbers) {
        const std::vector<unsigned char> data = resources.Load(kResTTF, number);
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Memory_Face(library, data.data(), static_cast<FT_Long>(data.size()), 0, &face), 0) << number;
        EXPECT_TRUE(FT_IS_SCALABLE(face)) << number;
        EXPECT_NE(FT_Get_Char_Index(face, 'A'), 0u) << number;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

TEST(Pack, MenuViewsHoldEntriesCapsAndDivider) {
    PackResources resources;
    auto check = [&](const auto& views) {
        int previousWidth = 0;
        for (int view : views) {
            SCOPED_TRACE("view " + std::to_string(view));
            const std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, view));
            ASSERT_EQ(cels.size(), static_cast<size_t>(kit::kMenuItemCels));
            // The four entry states share one size; menus pick the first
            // view wide enough, so the widths grow along the list.
            for (int state = 0; state < 4; ++state) {
                EXPECT_EQ(cels[static_cast<size_t>(state)].width, cels[0].width);
                EXPECT_EQ(cels[static_cast<size_t>(state)].height, kit::kMenuItemHeight);
            }
            EXPECT_GT(cels[0].width, previousWidth);
            previousWidth = cels[0].width;
            // The label sits on the entry's opaque body: the full height.
            const sRECT body = OpaqueBox(cels[0]);
            EXPECT_EQ(body.top, 0);
            EXPECT_EQ(body.bottom, kit::kMenuItemHeight);
            EXPECT_GT(body.right - body.left, cels[0].width - 6);
            // The highlight differs from the normal entry; disabled looks normal.
            EXPECT_FALSE(cels[3] == cels[0]);
            EXPECT_FALSE(cels[1] == cels[3]);
            // Caps and divider: as wide as the entries, and lower.
            for (int cap : {4, 5, 6, 7}) {
                EXPECT_EQ(cels[static_cast<size_t>(cap)].width, cels[0].width);
                EXPECT_GT(cels[static_cast<size_t>(cap)].height, 0);
                EXPECT_LT(cels[static_cast<size_t>(cap)].height, kit::kMenuItemHeight);
            }
        }
    };
    check(kit::kMenuItemViews);
    check(kit::kFrontMenuItemViews);

    for (int view : {kit::kSubMenuArrow, kit::kMenuCheckmark}) {
        SCOPED_TRACE("view " + std::to_string(view));
        const std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, view));
        ASSERT_EQ(cels.size(), 3u);  // normal, highlighted, disabled
        EXPECT_FALSE(cels[0] == cels[1]);
        EXPECT_FALSE(cels[0] == cels[2]);
        for (const Cel& cel : cels) {
            EXPECT_EQ(cel.height, kit::kMenuItemHeight);
            EXPECT_FALSE(cel.Transparent());
        }
    }
}

TEST(Pack, MenuBarButtonsAreOpaqueWhereTheyAreClicked) {
    PackResources resources;
    for (size_t i = 0; i < kit::kMenuBarButtons.size(); ++i) {
        SCOPED_TRACE("view " + std::to_string(kit::kMenuBarButtons[i]));
        const std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, kit::kMenuBarButtons[i]));
        ASSERT_EQ(cels.size(), static_cast<size_t>(kit::kButtonCels));
        for (const Cel& cel : cels) {
            EXPECT_EQ(cel.width, kit::kMenuBarButtonWidths[i]);
            EXPECT_EQ(cel.height, kit::kMenuBarHeight);
            const sRECT box = OpaqueBox(cel);
            EXPECT_EQ(box.right - box.left, cel.width);
            EXPECT_EQ(box.bottom - box.top, cel.height);
        }
        EXPECT_FALSE(cels[3] == cels[0]);
        EXPECT_FALSE(cels[2] == cels[0]);
    }
}

TEST(Pack, PushButtonsHaveFourDistinctStates) {
    PackResources resources;
    for (int view : {kit::kOkButton, kit::kCancelButton}) {
        SCOPED_TRACE("view " + std::to_string(view));
        std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, view));
        // The plain button carries the grouped panels' small OK after its own states.
        ASSERT_EQ(cels.size(), static_cast<size_t>(view == kit::kCancelButton ? 2 : 1) * kit::kButtonCels);
        cels.resize(kit::kButtonCels);
        for (size_t a = 0; a < cels.size(); ++a) {
            EXPECT_EQ(cels[a].width, cels[0].width);
            EXPECT_EQ(cels[a].height, cels[0].height);
            for (size_t b = a + 1; b < cels.size(); ++b) EXPECT_FALSE(cels[a] == cels[b]) << a << " and " << b;
        }
        // Room for a label in the tallest button font.
        const sRECT body = OpaqueBox(cels[0]);
        EXPECT_GE(body.bottom - body.top, fonts[75].lineHeight);
    }
}

TEST(Pack, ThePlainButtonsCelsFourToSevenAreASmallerLabelledOK) {
    PackResources resources;
    const std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, kit::kCancelButton));
    ASSERT_EQ(cels.size(), static_cast<size_t>(2 * kit::kButtonCels));
    for (size_t a = kit::kButtonCels; a < cels.size(); ++a) {
        SCOPED_TRACE("cel " + std::to_string(a));
        EXPECT_EQ(cels[a].width, 56);
        EXPECT_EQ(cels[a].height, cels[0].height);
        for (size_t b = a + 1; b < cels.size(); ++b) EXPECT_FALSE(cels[a] == cels[b]) << b;
        if (a == 6) continue;  // disabled: a grey word on a pale face
        // The word "OK", light on the button's face, across its middle.
        int lit = 0;
        for (int y = 8; y < 20; ++y)
            for (int x = 18; x < 38; ++x) {
                const RGBA& p = cels[a].At(x, y);
                lit += p.alpha == 255 && p.red > 190 && p.green > 190 && p.blue > 190;
            }
        EXPECT_GE(lit, 12);
    }
}

TEST(Pack, DialogBackgroundsCastATranslucentShadow) {
    PackResources resources;
    for (int view : {kit::kMessageBoxBackground, kit::kSmallDialogBackground}) {
        SCOPED_TRACE("view " + std::to_string(view));
        const std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, view));
        // The message box comes in growing heights for longer messages.
        const size_t heights = view == kit::kMessageBoxBackground ? kit::kMessageBoxHeights : 1;
        ASSERT_EQ(cels.size(), heights);
        for (size_t i = 0; i < cels.size(); ++i) {
            const Cel& cel = cels[i];
            if (view == kit::kMessageBoxBackground) {
                EXPECT_EQ(cel.width - kit::kDialogShadow, kit::kMessageBoxWidth) << i;
                EXPECT_EQ(cel.height - kit::kDialogShadow,
                          kit::kMessageBoxHeight + static_cast<int>(i) * kit::kMessageBoxHeightStep)
                    << i;
            }
            // The opaque body fills the picture but for the shadow's strip.
            const sRECT body = OpaqueBox(cel);
            EXPECT_EQ(body.left, 0);
            EXPECT_EQ(body.top, 0);
            EXPECT_EQ(body.right, cel.width - kit::kDialogShadow);
            EXPECT_EQ(body.bottom, cel.height - kit::kDialogShadow);
            // Beside and below the body: dark and partly transparent.
            for (const auto& [x, y] :
                 {std::pair{body.right + 2, cel.height / 2}, std::pair{cel.width / 2, body.bottom + 2}}) {
                const RGBA& p = cel.At(x, y);
                EXPECT_GT(p.alpha, 0) << x << "," << y;
                EXPECT_LT(p.alpha, 255) << x << "," << y;
                EXPECT_LT(p.red + p.green + p.blue, 60) << x << "," << y;
            }
            // The top right corner of the strip stays clear (the shadow falls
            // down and to the right).
            EXPECT_EQ(cel.At(cel.width - 1, 0).alpha, 0);
        }
    }
}

TEST(Pack, OdometerWheelHasDigitsHalfStepsAndABlank) {
    PackResources resources;
    const std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, kit::kOdometerDigits));
    ASSERT_EQ(cels.size(), static_cast<size_t>(kit::kOdometerCels));
    for (const Cel& cel : cels) {
        EXPECT_EQ(cel.width, cels[0].width);
        EXPECT_EQ(cel.height, cels[0].height);
    }
    for (size_t i = 0; i + 1 < cels.size(); ++i) {
        EXPECT_FALSE(cels[i] == cels[20]) << "cel " << i << " looks blank";
        EXPECT_FALSE(cels[i] == cels[i + 1]) << "cels " << i << " and " << i + 1;
    }
}

TEST(Pack, StringTablesLoadThroughTheStringManager) {
    PackResources resources;
    StringManager strings(&resources.Manager());
    for (int table : kit::kStringTables) EXPECT_TRUE(strings.LoadStrings(table)) << table;
    EXPECT_STREQ(strings.GetStringPtr("SID_GENERIC_OK"), "OK");
    EXPECT_STREQ(strings.GetStringPtr("SID_SHELL_ENTER"), "Enter");
    // Text is stored in Windows-1252: the copyright sign is one byte.
    const char* copyright = strings.GetStringPtr("SID_GENERIC_COPYRIGHTYEAR");
    ASSERT_NE(copyright, nullptr);
    EXPECT_NE(std::strchr(copyright, '\xA9'), nullptr);
}

TEST(Pack, SoundsDecode) {
    PackResources resources;
    const OggFacts click = Decode(resources.Load(kResOGG, kit::kClickSound));
    ASSERT_TRUE(click.ok);
    EXPECT_EQ(click.channels, 1);
    EXPECT_GT(click.frames, click.rate / 50);  // longer than 20 ms
    EXPECT_LT(click.frames, click.rate / 4);   // and short
    EXPECT_LT(click.peak, 32767);              // not clipped

    const OggFacts chip = Decode(resources.Load(kResOGG, kit::kChipSound));
    ASSERT_TRUE(chip.ok);
    EXPECT_EQ(chip.channels, 1);
    EXPECT_GT(chip.frames, chip.rate / 20);  // a clack and its settling
    EXPECT_LT(chip.frames, chip.rate / 4);
    EXPECT_LT(chip.peak, 32767);
    EXPECT_GT(chip.peak, 3000);              // audible

    const OggFacts dice = Decode(resources.Load(kResOGG, kit::kDiceSound));
    ASSERT_TRUE(dice.ok);
    EXPECT_EQ(dice.channels, 1);
    EXPECT_GT(dice.frames, dice.rate / 4);  // a rattle, not a click
    EXPECT_LT(dice.frames, dice.rate);
    EXPECT_LT(dice.peak, 32767);
    EXPECT_GT(dice.peak, 3000);

    long length = -1;
    for (int song : kit::kMedleySongs) {
        SCOPED_TRACE("song " + std::to_string(song));
        const OggFacts facts = Decode(pack::ReadWholeFile(PathOf(std::string(kit::kStreamFolder) + "/" + std::to_string(song) + ".ogg")));
        ASSERT_TRUE(facts.ok);
        EXPECT_EQ(facts.channels, 2);
        EXPECT_GT(facts.frames, 10 * facts.rate);
        // Heard but not clipped.
        EXPECT_LT(facts.peak, 32767);
        EXPECT_GT(facts.rms, 600);
        if (length >= 0) {
            EXPECT_EQ(facts.frames, length);  // the parts of a medley share one length
        }
        length = facts.frames;
    }
}

TEST(Pack, PlateButtonsAreRoundGemsWithFourStatesAndTheRevengeSoundsAreShort) {
    PackResources resources;
    std::vector<int> views(kit::kHumanCommentButtons.begin(), kit::kHumanCommentButtons.end());
    views.insert(views.end(), kit::kAICommentButtons.begin(), kit::kAICommentButtons.end());
    views.push_back(kit::kRevengeButton);
    for (int view : views) {
        SCOPED_TRACE("view " + std::to_string(view));
        const std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, view));
        ASSERT_EQ(cels.size(), static_cast<size_t>(kit::kButtonCels));
        for (size_t a = 0; a < cels.size(); ++a) {
            EXPECT_EQ(cels[a].width, cels[0].width);
            EXPECT_EQ(cels[a].height, cels[a].width);
            for (size_t b = a + 1; b < cels.size(); ++b) EXPECT_FALSE(cels[a] == cels[b]) << a << " and " << b;
        }
        // The comment buttons fit between the plate's rim and its bottom edge.
        if (view != kit::kRevengeButton) {
            EXPECT_LE(cels[0].height, kit::kPlaqueHeight - 33 - 2);
        }
    }
    for (int k = 0; k < kit::kNumRevengeSounds; ++k) {
        SCOPED_TRACE("sound " + std::to_string(kit::kFirstRevengeSound + k));
        const OggFacts facts = Decode(resources.Load(kResOGG, kit::kFirstRevengeSound + k));
        ASSERT_TRUE(facts.ok);
        EXPECT_EQ(facts.channels, 1);
        EXPECT_GT(facts.frames, facts.rate / 5);
        EXPECT_LT(facts.frames, facts.rate);
        EXPECT_LT(facts.peak, 32767);
        EXPECT_GT(facts.peak, 3000);
    }
}
