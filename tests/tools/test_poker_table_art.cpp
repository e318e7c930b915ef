// The poker room's pictures as the table places them: every card place
// lies on the felt, the middle where the pot's piles and texts go is plain
// felt, the piles are small stacks that tell their denominations apart,
// the dealer button is a small white puck, the board's tag points at the
// card it marks, and the shared cards stay readable fanned 13 pixels apart.
// Golden sheets show a hold'em flop and a stud hand with a marked board.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mkresources/poker/PokerTableArt.h"
#include "mkresources/casino/TableFurnitureArt.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

using pokerart::Area;

class PokerTableArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sprites_ = new pack::PackSprites; }
    static void TearDownTestSuite() {
        delete sprites_;
        sprites_ = nullptr;
    }
    const std::vector<pack::PlacedCel>& Sprite(int number) { return sprites_->Sprite(number); }
    const pack::PlacedCel* Room() {
        const std::vector<pack::PlacedCel>& room = Sprite(pokerart::kRoom);
        return room.size() == 1 ? &room[0] : nullptr;
    }
    static pack::PackSprites* sprites_;
};
pack::PackSprites* PokerTableArt::sprites_ = nullptr;

// Felt: opaque and green above its red and blue.
bool IsFelt(const RGBA& p) { return p.alpha == 255 && p.green > p.red + 25 && p.green > p.blue + 10; }

TEST_F(PokerTableArt, TheRoomFillsTheScreenWithEveryCardPlaceOnTheFelt) {
    const pack::PlacedCel* room = Room();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->width, pokerart::kRoomWidth);
    ASSERT_EQ(room->height, pokerart::kRoomHeight);
    EXPECT_TRUE(pack::AlphaWithin(*room, {0, 0, room->width, room->height}, 255, 255));
    // The corners of the seven cards of every seat and of the board's five.
    for (int seat = -1; seat < 8; ++seat)
        for (int n = 1; n <= (seat < 0 ? 5 : 7); ++n) {
            const sPOINT at = seat < 0 ? pokerart::BoardCardAt(n) : pokerart::HandCardAt(seat, n);
            for (const sPOINT corner : {at, sPOINT{at.x + pokerart::kCardWidth - 3, at.y},
                                        sPOINT{at.x, at.y + pokerart::kCardHeight - 3},
                                        sPOINT{at.x + pokerart::kCardWidth - 3, at.y + pokerart::kCardHeight - 3}})
                EXPECT_TRUE(IsFelt(room->At(corner.x, corner.y)))
                    << "seat " << seat << " card " << n << " corner (" << corner.x << ", " << corner.y << ")";
        }
}

// Where the pot's piles land and its texts are written, the felt is plain:
// green everywhere, with no line or print (no step between neighbours
// beyond the cloth's grain and its light).
TEST_F(PokerTableArt, ThePotsAreasArePlainFelt) {
    const pack::PlacedCel* room = Room();
    ASSERT_NE(room, nullptr);
    // The grain and the palette's nearest colours part neighbours by less;
    // the faintest print on the felt by more.
    constexpr int kCloth = 48;
    for (const Area& area : {pokerart::kHoldemPotArea, pokerart::kOtherPotArea, pokerart::kPotTextBand}) {
        SCOPED_TRACE(::testing::Message() << "area from (" << area.left << ", " << area.top << ")");
        int notFelt = 0, steps = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const RGBA& p = room->At(x, y);
                notFelt += !IsFelt(p);
                if (x + 1 < area.right) steps += pack::ColourDistance(p, room->At(x + 1, y)) > kCloth;
                if (y + 1 < area.bottom) steps += pack::ColourDistance(p, room->At(x, y + 1)) > kCloth;
            }
        EXPECT_EQ(notFelt, 0);
        EXPECT_EQ(steps, 0);
    }
}

// What tells chips apart at a glance: the clay (each channel's median
// over the solid pixels) and the inserts (the mean of the brightest fifth).
struct ChipColours {
    std::array<int, 3> clay{}, inserts{};
};
ChipColours ColoursOf(const pack::PlacedCel& cel) {
    std::vector<RGBA> solid;
    for (const RGBA& p : cel.pixels)
        if (p.alpha >= 200) solid.push_back(p);
    ChipColours out;
    if (solid.empty()) return out;
    for (int c = 0; c < 3; ++c) {
        std::vector<int> v;
        for (const RGBA& p : solid) v.push_back(c == 0 ? p.red : c == 1 ? p.green : p.blue);
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        out.clay[static_cast<size_t>(c)] = v[v.size() / 2];
    }
    std::sort(solid.begin(), solid.end(),
              [](const RGBA& a, const RGBA& b) { return pack::Luminance(a) > pack::Luminance(b); });
    const size_t bright = std::max<size_t>(1, solid.size() / 5);
    for (size_t i = 0; i < bright; ++i) {
        out.inserts[0] += solid[i].red, out.inserts[1] += solid[i].green, out.inserts[2] += solid[i].blue;
    }
    for (int& c : out.inserts) c /= static_cast<int>(bright);
    return out;
}
int Apart(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// The rows from the first to the last with ink.
int InkHeight(const pack::PlacedCel& cel) {
    int top = cel.height, bottom = -1;
    for (int y = 0; y < cel.height; ++y)
        for (int x = 0; x < cel.width; ++x)
            if (cel.At(x, y).alpha >= 128) top = std::min(top, y), bottom = std::max(bottom, y);
    return bottom - top + 1;
}

TEST_F(PokerTableArt, ChipPilesAreSmallStacksOfDistinctDenominations) {
    const std::vector<pack::PlacedCel>& piles = Sprite(pokerart::kChipPiles);
    ASSERT_EQ(piles.size(), static_cast<size_t>(pokerart::kPileDenominations * pokerart::kPileLooks));
    std::vector<ChipColours> denominations;
    for (int d = 0; d < pokerart::kPileDenominations; ++d) {
        SCOPED_TRACE(::testing::Message() << "$" << pokerart::kPileDollars[static_cast<size_t>(d)]);
        std::set<int> heights;
        for (int look = 0; look < pokerart::kPileLooks; ++look) {
            const pack::PlacedCel& cel = piles[static_cast<size_t>(3 * d + look)];
            SCOPED_TRACE(::testing::Message() << "look " << look);
            EXPECT_GE(cel.width, 18);
            EXPECT_LE(cel.width, 30);
            EXPECT_LE(cel.height, 30);
            EXPECT_GE(InkHeight(cel), 12);
            heights.insert(InkHeight(cel));
        }
        EXPECT_EQ(heights.size(), static_cast<size_t>(pokerart::kPileLooks)) << "two looks of one height";
        denominations.push_back(ColoursOf(piles[static_cast<size_t>(3 * d)]));
    }
    // Each denomination differs from every other in its clay or its inserts.
    for (size_t a = 0; a < denominations.size(); ++a)
        for (size_t b = a + 1; b < denominations.size(); ++b) {
            const ChipColours& p = denominations[a];
            const ChipColours& q = denominations[b];
            EXPECT_GT(std::max(Apart(p.clay, q.clay), Apart(p.inserts, q.inserts)), 40)
                << "$" << pokerart::kPileDollars[a] << " and $" << pokerart::kPileDollars[b];
        }
}

TEST_F(PokerTableArt, TheDealerButtonIsASmallWhitePuckWithDarkLettering) {
    const std::vector<pack::PlacedCel>& button = Sprite(pokerart::kDealerButton);
    ASSERT_EQ(button.size(), 1u);
    const pack::PlacedCel& cel = button[0];
    EXPECT_GE(cel.width, 20);
    EXPECT_LE(cel.width, 30);
    EXPECT_LE(cel.height, 30);
    int white = 0, dark = 0, solid = 0;
    for (const RGBA& p : cel.pixels) {
        if (p.alpha < 250) continue;
        ++solid;
        white += pack::Luminance(p) > 200;
        dark += pack::Luminance(p) < 60;
    }
    EXPECT_GT(white, solid / 3);
    EXPECT_GT(dark, 15) << "the lettering";
}

// The board's suit-split tag is shown at (board x + 73 + 13 i, board y - 7)
// over the i-th board card: it must point down into that card's visible
// strip without hiding the card's index.
TEST_F(PokerTableArt, TheSuitSplitTagPointsAtItsBoardCard) {
    // The kit's gilt arrow: the table shows its first cel, pointing down (Pai
    // Gow's front seats use the second, pointing up).
    const std::vector<pack::PlacedCel>& tag = Sprite(pokerart::kSuitSplitTag);
    ASSERT_GE(tag.size(), 1u);
    const pack::PlacedCel& cel = tag[0];
    // Its lowest solid row is the tip: just above the card's top edge (15
    // rows below the tag's place), within the strip the next card leaves.
    int tipRow = -1, tipLeft = cel.width, tipRight = -1;
    for (int y = 0; y < cel.height; ++y)
        for (int x = 0; x < cel.width; ++x)
            if (cel.At(x, y).alpha >= 128) tipRow = y;
    ASSERT_GE(tipRow, 0);
    for (int x = 0; x < cel.width; ++x)
        if (cel.At(x, tipRow).alpha >= 128) tipLeft = std::min(tipLeft, x), tipRight = std::max(tipRight, x);
    EXPECT_GE(cel.y + tipRow, 12);
    EXPECT_LE(cel.y + tipRow, 17);
    EXPECT_GE(cel.x + tipLeft, 2);
    EXPECT_LE(cel.x + tipRight, pokerart::kCardStep - 2);
}

// A card's left 13 pixels are all that shows of it in a fan: each face
// keeps its rank and suit there, and no two faces' strips are alike.
TEST_F(PokerTableArt, CardsReadInTheStripAFanLeavesThem) {
    const std::vector<pack::PlacedCel>& cards = Sprite(pokerart::kCards);
    ASSERT_GE(cards.size(), static_cast<size_t>(pokerart::kCardBackCel + 1));
    constexpr int kIndexRows = 30;
    std::vector<std::vector<RGBA>> strips;
    for (int face = 0; face < 52; ++face) {
        const pack::PlacedCel& card = cards[static_cast<size_t>(face)];
        ASSERT_EQ(card.width, pokerart::kCardWidth);
        ASSERT_EQ(card.height, pokerart::kCardHeight);
        std::vector<RGBA> strip;
        int ink = 0;
        for (int y = 0; y < kIndexRows; ++y)
            for (int x = 0; x < pokerart::kCardStep; ++x) {
                strip.push_back(card.At(x, y));
                ink += card.At(x, y).alpha == 255 && pack::Luminance(card.At(x, y)) < 140;
            }
        EXPECT_GT(ink, 12) << "face " << face;
        strips.push_back(std::move(strip));
    }
    for (size_t a = 0; a < strips.size(); ++a)
        for (size_t b = a + 1; b < strips.size(); ++b) EXPECT_NE(strips[a], strips[b]) << a << " and " << b;
}

// The room with a character at each place: a translucent stand-in for the
// face and the real name plate under it.
class PokerTableSheet {
public:
    PokerTableSheet(pack::PackSprites& sprites, const pack::PlacedCel& room)
        : sprites_(sprites), sheet_(pokerart::kRoomWidth, pokerart::kRoomHeight, RGBA{0, 0, 0, 255}) {
        sheet_.Place(room, 0, 0);
        pack::PlacedCel face;
        face.width = pokerart::kCharacterWidth;
        face.height = pokerart::kCharacterHeight;
        face.pixels.assign(static_cast<size_t>(face.width) * face.height, RGBA{60, 70, 110, 150});
        for (const sPOINT at : pokerart::kCharacterAt) {
            sheet_.Place(face, at.x, at.y);
            sheet_.PlaceSprite(sprites_, tablefurniture::kPlaque, 0, at.x - 2, at.y + pokerart::kCharacterHeight);
        }
    }
    // A seat's hand, `cels` from the first card dealt.
    void Hand(int roomSeat, const std::vector<int>& cels) {
        for (size_t k = 0; k < cels.size(); ++k) {
            const sPOINT at = pokerart::HandCardAt(roomSeat, static_cast<int>(k) + 1);
            Card(cels[k], at);
        }
    }
    void Card(int cel, sPOINT at) {
        sheet_.PlaceSprite(sprites_, pokerart::kCards, static_cast<size_t>(cel), at.x, at.y);
    }
    void Piles(const std::vector<std::array<int, 3>>& piles) {
        for (const auto& [cel, x, y] : piles)
            sheet_.PlaceSprite(sprites_, pokerart::kChipPiles, static_cast<size_t>(cel), x, y);
    }
    void Place(int number, int x, int y) { sheet_.PlaceSprite(sprites_, number, 0, x, y); }
    std::string Compare(const std::string& golden) const {
        const std::unique_ptr<FrameBuffer> frame = sheet_.Frame();
        return CompareFrameWithGolden(frame.get(), std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/" + golden);
    }

private:
    pack::PackSprites& sprites_;
    pack::Sheet sheet_;
};

constexpr int kBack = pokerart::kCardBackCel;

// Hold'em with eight players after the flop: the player's two cards face
// up, the others' backs, the flop, the dealer button at room seat 3 and a
// pot of piles in the hold'em area.
TEST_F(PokerTableArt, HoldemFlopSheetMatchesGolden) {
    const pack::PlacedCel* room = Room();
    ASSERT_NE(room, nullptr);
    PokerTableSheet sheet(*sprites_, *room);
    sheet.Hand(0, {0, 13});
    for (int seat = 1; seat < 8; ++seat) sheet.Hand(seat, {kBack, kBack});
    const std::array flop = {38, 25, 9};
    for (int n = 1; n <= 3; ++n) sheet.Card(flop[static_cast<size_t>(n - 1)], pokerart::BoardCardAt(n));
    sheet.Piles({{15, 330, 182}, {16, 352, 200}, {9, 371, 188}, {10, 398, 206}, {5, 340, 226}, {3, 380, 236},
                 {17, 412, 182}, {21, 360, 258}, {11, 420, 240}, {0, 395, 270}});
    const sPOINT dealer = pokerart::kCharacterAt[3];
    sheet.Place(pokerart::kDealerButton, dealer.x + 80, dealer.y + 65);
    EXPECT_EQ(sheet.Compare("poker_table_holdem_sheet.tga"), "");
}

// Seven-card stud at a full table on the last card, and a four-card board
// with its suit-split tag over the second card.
TEST_F(PokerTableArt, StudHandAndMarkedBoardSheetMatchesGolden) {
    const pack::PlacedCel* room = Room();
    ASSERT_NE(room, nullptr);
    PokerTableSheet sheet(*sprites_, *room);
    for (int seat = 0; seat < 8; ++seat) {
        const int s = (seat * 7) % 52;
        sheet.Hand(seat, {kBack, kBack, s, (s + 17) % 52, (s + 30) % 52, (s + 44) % 52, kBack});
    }
    const std::array board = {12, 24, 36, 48};
    for (int n = 1; n <= 4; ++n) sheet.Card(board[static_cast<size_t>(n - 1)], pokerart::BoardCardAt(n));
    sheet.Place(pokerart::kSuitSplitTag, pokerart::BoardCardAt(2).x, pokerart::kBoardAt.y - 7);
    sheet.Piles({{0, 220, 210}, {4, 250, 230}, {8, 300, 215}, {13, 330, 250}, {20, 380, 220}, {44, 410, 260}});
    const sPOINT dealer = pokerart::kCharacterAt[6];
    sheet.Place(pokerart::kDealerButton, dealer.x, dealer.y + 65);
    EXPECT_EQ(sheet.Compare("poker_table_stud_sheet.tga"), "");
}

// A dealt card is a quick flick ending in its snap, short enough for a
// whole table's deal; the board's card lands lower; the discards' shuffle
// is a riffle of many cards.
struct PokerSound {
    int number;
    double shortest, longest;  // seconds
};

// Zero crossings a second over the loudest 20 ms: how high the snap rings.
double SnapPitch(const pack::DecodedOgg& sound) {
    const size_t window = static_cast<size_t>(sound.rate / 50);
    size_t best = 0;
    double level = -1;
    for (size_t start = 0; start + window <= sound.samples.size(); start += window / 4) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i) sum += std::abs(static_cast<double>(sound.samples[i]));
        if (sum > level) level = sum, best = start;
    }
    int crossings = 0;
    for (size_t i = best + 1; i < best + window; ++i)
        crossings += (sound.samples[i - 1] < 0) != (sound.samples[i] < 0);
    return crossings * 50.0;
}

TEST(PokerTableSounds, DealtCardsSnapAndTheDiscardsRiffle) {
    pack::PackResources resources;
    std::vector<pack::DecodedOgg> sounds;
    for (const PokerSound& s : {PokerSound{pokerart::kDealSound, 0.05, 0.16},
                                PokerSound{pokerart::kBoardDealSound, 0.05, 0.2},
                                PokerSound{pokerart::kDiscardShuffleSound, 1.0, 2.0}}) {
        SCOPED_TRACE(s.number);
        pack::DecodedOgg sound = pack::DecodeOgg(resources.Load(kResOGG, s.number));
        ASSERT_TRUE(sound.ok);
        EXPECT_EQ(sound.channels, 1);
        const double seconds = static_cast<double>(sound.samples.size()) / sound.rate;
        EXPECT_GE(seconds, s.shortest);
        EXPECT_LE(seconds, s.longest);
        int top = 0;
        for (int16_t v : sound.samples) top = std::max(top, std::abs(static_cast<int>(v)));
        EXPECT_GT(top, 8000) << "heard";
        EXPECT_LT(top, 32700) << "not clipped";
        sounds.push_back(std::move(sound));
    }
    EXPECT_LT(SnapPitch(sounds[1]), SnapPitch(sounds[0]) * 0.8) << "the board's card lands lower";
}

}  // namespace
