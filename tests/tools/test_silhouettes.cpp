// The shadow figures in the default pack: every view the shell's and the
// casino's tables name is there, figure-sized, with a head at rest, every cel its blink
// lists show and the body on the last cel; a figure that turns is the
// mirror of its other facing.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "cards/SilhouetteBlinks.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "casino/shell/CasinoShadowTable.h"
#include "shell/ShadowTable.h"
#include "tools/pack_support.h"

using namespace pack;

namespace {

constexpr int kSilhouetteFigureWidth = 100;
constexpr int kSilhouetteFigureHeight = 84;

// Every view of the shadow tables, and the views of the playful figures
// whose blink lists the script picks by index.
std::set<int> SilhouetteTableViews() {
    std::set<int> views;
    for (const tag_ZarvoShadow& s : gShadowViews) views.insert({s.east, s.west});
    for (const tag_ZarvoShadow& s : gEasterShadowViews) views.insert({s.east, s.west});
    for (const tag_ZarvoShadow& s : kCasinoShadows) views.insert({s.east, s.west});
    for (int index : {26, 37, 38, 41, 53}) views.insert(silhouette::kFirstIndexedView + index);
    return views;
}

// The cels the script may show on the head of a view, over many draws of
// its choice of list.
std::set<int> SilhouetteBlinkCels(int view) {
    std::set<int> cels;
    for (int draw = 0; draw < 200; ++draw) {
        const silhouette::BlinkList list = silhouette::ChooseBlink(view);
        for (size_t i = 0; i < list.count; ++i) cels.insert(list.entries[i].cel);
    }
    return cels;
}

// The first and last rows of column x with a solid pixel; -1 when none.
std::pair<int, int> SilhouetteSolidRows(const Cel& cel, int x) {
    int first = -1, last = -1;
    for (int y = 0; y < cel.height; ++y)
        if (cel.At(x, y).alpha >= 128) {
            if (first < 0) first = y;
            last = y;
        }
    return {first, last};
}

bool SilhouetteMirrors(const Cel& a, const Cel& b) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!(a.At(x, y) == b.At(a.width - 1 - x, y))) return false;
    return true;
}

}  // namespace

TEST(SilhouetteViews, EveryFigureHasItsHeadBlinkCelsAndBody) {
    PackResources resources;
    TheRandomGenerator().Seed(5);
    std::map<int, std::vector<Cel>> figures;
    for (int view : SilhouetteTableViews()) {
        SCOPED_TRACE(view);
        std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, view));
        ASSERT_GE(cels.size(), 2u) << "a head and a body";
        for (const Cel& cel : cels) {
            EXPECT_EQ(cel.width, kSilhouetteFigureWidth);
            EXPECT_EQ(cel.height, kSilhouetteFigureHeight);
        }
        EXPECT_FALSE(cels.front().Transparent());
        EXPECT_FALSE(cels.back().Transparent());
        EXPECT_FALSE(cels.front() == cels.back()) << "the body is a cel of its own";
        // Head and body are drawn at the same place: down the middle the
        // head reaches the body, with the body below.
        const auto [headTop, headBottom] = SilhouetteSolidRows(cels.front(), kSilhouetteFigureWidth / 2);
        const auto [bodyTop, bodyBottom] = SilhouetteSolidRows(cels.back(), kSilhouetteFigureWidth / 2);
        ASSERT_GE(headTop, 0);
        ASSERT_GE(bodyTop, 0);
        EXPECT_LT(headTop, bodyTop);
        EXPECT_GE(headBottom + 1, bodyTop);
        EXPECT_GT(bodyBottom, headBottom);
        // Blink cels are head cels: they come before the body and show
        // something other than the head at rest.
        for (int cel : SilhouetteBlinkCels(view)) {
            ASSERT_LT(static_cast<size_t>(cel) + 1, cels.size()) << "cel " << cel;
            EXPECT_FALSE(cels[static_cast<size_t>(cel)] == cels.front()) << "cel " << cel;
        }
        figures[view] = std::move(cels);
    }
    EXPECT_EQ(figures.size(), SilhouetteTableViews().size());

    // The lists' own figures have the cels the lists name.
    const std::pair<int, size_t> kPlayful[] = {{26, 10}, {37, 10}, {38, 6}, {41, 8}, {53, 7}};
    for (auto [index, count] : kPlayful) EXPECT_GE(figures[silhouette::kFirstIndexedView + index].size(), count) << index;
}

TEST(SilhouetteViews, AFigureThatTurnsIsTheMirrorOfItsOtherFacing) {
    PackResources resources;
    int turning = 0;
    std::vector<tag_ZarvoShadow> rows(std::begin(gShadowViews), std::end(gShadowViews));
    rows.insert(rows.end(), std::begin(kCasinoShadows), std::end(kCasinoShadows));
    for (const tag_ZarvoShadow& s : rows) {
        if (s.west == s.east) continue;
        SCOPED_TRACE(s.east);
        ++turning;
        const std::vector<Cel> east = DecodeSprite(resources.Load(kResTEX, s.east));
        const std::vector<Cel> west = DecodeSprite(resources.Load(kResTEX, s.west));
        ASSERT_EQ(east.size(), west.size());
        for (size_t i = 0; i < east.size(); ++i) EXPECT_TRUE(SilhouetteMirrors(east[i], west[i])) << "cel " << i;
        // It looks one way: the east view is not its own mirror.
        EXPECT_FALSE(SilhouetteMirrors(east.front(), east.front()));
    }
    EXPECT_EQ(turning, 9 + 23);
}

// A player picks one of the casino's figures in the sign-in: each row is a
// person of its own, at rest and in body.
TEST(SilhouetteViews, EachOfTheCasinosFiguresIsADistinctPerson) {
    PackResources resources;
    std::vector<std::pair<int, std::vector<Cel>>> seen;
    for (const tag_ZarvoShadow& s : kCasinoShadows) {
        SCOPED_TRACE(s.east);
        std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, s.east));
        ASSERT_GE(cels.size(), 2u);
        for (const auto& [view, other] : seen) EXPECT_FALSE(cels.front() == other.front()) << "same face as " << view;
        seen.push_back({s.east, std::move(cels)});
    }
}

// The tournaments' own opponents are the casino's figures 2 to 24: each
// face reads as a face beside the table's other players, never green nor
// teal.
TEST(SilhouetteViews, NoTournamentOpponentHasAGreenFace) {
    PackResources resources;
    for (int figure = 2; figure <= 24; ++figure) {
        const int view = kCasinoShadows[figure].east;
        SCOPED_TRACE(view);
        std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, view));
        ASSERT_GE(cels.size(), 2u);
        // The cheeks and chin, below the eyes.
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = 36; y < 50; ++y)
            for (int x = 40; x < 61; ++x) {
                const RGBA& p = cels.front().At(x, y);
                if (p.alpha < 128) continue;
                r += p.red, g += p.green, b += p.blue, ++n;
            }
        ASSERT_GT(n, 100);
        // Green well above red reads green or teal, whatever the blue.
        EXPECT_FALSE(g > r + 15 * n) << "mean " << r / n << ", " << g / n << ", " << b / n;
    }
}
