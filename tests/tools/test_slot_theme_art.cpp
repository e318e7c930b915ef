// The reel slot themes' symbol sheets: every symbol a theme's reels carry
// has a picture of its own, so two symbols that pay differently never look
// alike on the reels or on the printed pay table. And the generator's
// printed texts are Latin-1, as its text raster reads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "games/slots/SlotThemeStrips.h"
#include "tools/pack_support.h"

namespace {

bool SamePicture(const pack::PlacedCel& a, const pack::PlacedCel& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

}  // namespace

TEST(SlotThemeArt, NoTwoSymbolsOfAThemeShareAPicture) {
    // Each symbol sheet and the machines that show it (a multi-line
    // machine shows its one-line sister's).
    struct Sheet {
        int view;
        std::vector<int> machines;
    };
    const Sheet sheets[] = {{90016, {1}},          {90019, {2}},          {90018, {3}},
                            {90024, {4}},          {90020, {5}},          {90023, {6}},
                            {90031, {7}},          {90032, {8}},          {90021, {9}},
                            {3207254, {11}},       {3207278, {12}},       {3207262, {13}},
                            {3207266, {14}},       {3207250, {15}},       {3207268, {16}},
                            {3207252, {17}},       {3207258, {18, 19, 20, 21}},
                            {3207276, {22, 23, 24, 25}}, {3207270, {26, 27, 28, 29}}};
    pack::PackSprites sprites;
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(testing::Message() << "symbol sheet " << sheet.view);
        const std::vector<pack::PlacedCel>& cels = sprites.Sprite(sheet.view);
        std::set<int> symbols;
        for (int id : sheet.machines)
            for (int reel = 0; reel < 3; ++reel)
                for (const int8_t* s = SlotThemeSymbolSet(id, reel); *s >= 0; ++s) symbols.insert(*s);
        ASSERT_GE(symbols.size(), 5u);
        for (int a : symbols) {
            ASSERT_LT(static_cast<size_t>(a), cels.size()) << "symbol " << a;
            for (int b : symbols)
                if (b > a) { EXPECT_FALSE(SamePicture(cels[a], cels[b])) << "symbols " << a << " and " << b; }
        }
    }
}

// The raster takes one character a byte: a cent sign written in UTF-8
// (two bytes) came out as "5Â¢" on the machines' plates.
TEST(SlotThemeArt, GeneratorTextsAreOneByteACharacter) {
    int files = 0;
    const std::string generator = std::string(CASINO_SOURCE_DIR) + "/tools/mkresources";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(generator)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            bool quoted = false;
            for (size_t k = 0; k < line.size(); ++k) {
                if (!quoted && line.compare(k, 2, "//") == 0) break;
                if (line[k] == '"' && (k == 0 || line[k - 1] != '\\')) quoted = !quoted;
                if (quoted && static_cast<unsigned char>(line[k]) >= 0x80) {
                    ADD_FAILURE() << entry.path().filename() << ":" << n << ": " << line;
                    break;
                }
            }
        }
    }
    EXPECT_GT(files, 10);
}

// The idle chase, loop 1 of every theme's light view, lights a lamp on
// each edge of the pay table beside one printed row after another and
// nothing inside the table, where each of a win's cels (loop 0) lights its
// row or cell: a chasing row cannot pass for a win.
TEST(SlotThemeArt, TheIdleChaseLightsNothingInsideTheTable) {
    const int lights[] = {90061,   90062,   90063,   90065,   90103,   3207282, 3207285, 3207288, 3207297,
                          3207309, 3207319, 3207321, 3207323, 3207325, 3207326, 3207328, 3207330, 3207332,
                          3207334, 3207336, 3207338, 3207340, 3207342, 3207344};
    // The plaque's inside, clear of its edges (screen x 14 to 184).
    constexpr int kInsideLeft = 20, kInsideRight = 178;
    constexpr int kLit = 64;
    const auto litInside = [&](const pack::PlacedCel& cel) {
        int n = 0;
        for (int j = 0; j < cel.height; ++j)
            for (int i = 0; i < cel.width; ++i)
                n += cel.At(i, j).alpha >= kLit && cel.x + i >= kInsideLeft && cel.x + i < kInsideRight;
        return n;
    };
    pack::PackResources resources;
    for (int view : lights) {
        SCOPED_TRACE(testing::Message() << "light view " << view);
        const auto loops = pack::DecodePlacedLoops(resources.Load(kResTEX, view));
        ASSERT_GE(loops.size(), 2u);
        ASSERT_GE(loops[1].size(), 5u);
        for (const pack::PlacedCel& win : loops[0]) EXPECT_GT(litInside(win), 0);
        for (size_t k = 0; k < loops[1].size(); ++k) {
            EXPECT_EQ(litInside(loops[1][k]), 0) << "chase cel " << k;
            EXPECT_GT(loops[1][k].width, 0) << "chase cel " << k;
        }
    }
}
