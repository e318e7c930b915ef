// The casino's money and tournament dialogs as their code lays them out:
// white print on navy, gold print on dark and dark print on ivory wherever
// the code puts a text; the credit cards clear round the card, quiet and
// mid-dark under the number and name, one per level in the small cards'
// colours; the champion's panel dark under the winner's name and prize; the
// net plaque the size of the name plate, light under its lines at rest and
// turning through edge-on. The embossing click is short, the fanfare ends on
// a C major chord. Two golden contact sheets show them put together.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "mkresources/casino/CasinoDialogArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/TableFurnitureArt.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

namespace cd = casinodialogs;
namespace tf = tablefurniture;

using DialogArtCel = pack::PlacedCel;
using DialogArtRect = pack::PixelRect;

testing::AssertionResult DialogArtLight(const DialogArtCel& cel, DialogArtRect r) {
    return pack::GroundWithin(cel, r, 180, 255);
}
// Dark enough for white or gold print.
testing::AssertionResult DialogArtDark(const DialogArtCel& cel, DialogArtRect r) {
    return pack::GroundWithin(cel, r, 0, 125);
}

double DialogArtMeanLuminance(const DialogArtCel& cel, DialogArtRect r) {
    double sum = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) sum += pack::Luminance(cel.At(x, y));
    return sum / ((r.right - r.left) * (r.bottom - r.top));
}

// The channels of a mean colour, strongest first (0 red, 1 green, 2 blue).
std::vector<int> ChannelOrder(const std::vector<double>& rgb) {
    std::vector<int> order = {0, 1, 2};
    std::sort(order.begin(), order.end(), [&](int a, int b) { return rgb[a] > rgb[b]; });
    return order;
}

// A dialog's picture: the size its code lays out, plus at most the shadow.
void ExpectDialogSize(const DialogArtCel& cel, int width, int height) {
    EXPECT_EQ(cel.x, 0);
    EXPECT_EQ(cel.y, 0);
    EXPECT_GE(cel.width, width);
    EXPECT_GE(cel.height, height);
    EXPECT_LE(cel.width, width + kit::kDialogShadow);
    EXPECT_LE(cel.height, height + kit::kDialogShadow);
    EXPECT_EQ(cel.At(width / 2, height - 2).alpha, 255);
}

class CasinoDialogArt : public ::testing::Test {
protected:
    const std::vector<DialogArtCel>& Sprite(int number) { return sprites_.Sprite(number); }
    const DialogArtCel* OnlyCel(int number) {
        const std::vector<DialogArtCel>& cels = Sprite(number);
        EXPECT_EQ(cels.size(), 1u) << number;
        return cels.size() == 1 ? &cels[0] : nullptr;
    }

    pack::PackSprites sprites_;
};

TEST_F(CasinoDialogArt, MoneyDialogsPutEveryTextOnGroundItCanBeReadOn) {
    const DialogArtCel* out = OnlyCel(cd::kOutOfMoney);
    const DialogArtCel* loan = OnlyCel(cd::kLoan);
    const DialogArtCel* repay = OnlyCel(cd::kRepay);
    const DialogArtCel* award = OnlyCel(cd::kCreditCardDialog);
    ASSERT_TRUE(out && loan && repay && award);
    const std::vector<DialogArtCel>& radio = Sprite(3200202);
    const std::vector<DialogArtCel>& ok = Sprite(kit::kOkButton);
    ASSERT_FALSE(radio.empty());
    ASSERT_FALSE(ok.empty());

    // Out of money: the gold heading on the band; three radio buttons with
    // their labels on ivory up to the picture, wide enough for the longest
    // loan's ("Borrow $1,000,000.00 from the casino"); the rule and OK below.
    ExpectDialogSize(*out, cd::kOutOfMoneyWidth, cd::kOutOfMoneyHeight);
    EXPECT_TRUE(DialogArtDark(*out, {3, 4, cd::kOutOfMoneyWidth - 11, 27}));
    EXPECT_GE(cd::kOutOfMoneyPictureX, 23 + 20 + 230);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(DialogArtLight(*out, {23, 54 + 25 * i, cd::kOutOfMoneyPictureX - 4, 54 + 25 * i + radio[0].height}))
            << i;
    EXPECT_TRUE(DialogArtLight(*out, {3, 140, cd::kOutOfMoneyWidth - 3, 155 + ok[0].height}));

    // Loan and repayment: the heading band, the picture down the left, the
    // white title on its navy plate and the message on ivory to the buttons.
    struct LoanCase {
        const DialogArtCel* cel;
        DialogArtRect title, message;
    };
    const LoanCase cases[] = {
        {loan, {199, 50, 369, 68}, {199, cd::kLoanTitleBottom + 2, 441, 272}},
        {repay, {199, 50, 439, 84}, {199, cd::kRepayTitleBottom + 3, 441, 272}},
    };
    for (const LoanCase& c : cases) {
        ExpectDialogSize(*c.cel, cd::kLoanWidth, cd::kLoanHeight);
        EXPECT_TRUE(DialogArtDark(*c.cel, {6, 4, 444, 26}));
        EXPECT_TRUE(DialogArtDark(*c.cel, c.title));
        EXPECT_TRUE(DialogArtLight(*c.cel, c.message));
        EXPECT_TRUE(DialogArtLight(*c.cel, {200, 280, 446, 312}));  // the buttons' row
        // The picture is a picture: many colours, not a flat box.
        std::vector<uint32_t> colours;
        for (int y = 40; y < 310; y += 3)
            for (int x = 10; x < cd::kPictureRight - 4; x += 3) {
                const RGBA& p = c.cel->At(x, y);
                colours.push_back((uint32_t(p.red) << 16) | (uint32_t(p.green) << 8) | p.blue);
            }
        std::sort(colours.begin(), colours.end());
        colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
        EXPECT_GT(colours.size(), 60u);
    }
    EXPECT_NE(loan->pixels, repay->pixels);

    // The card award: the title on the band, the rule and OK on ivory.
    ExpectDialogSize(*award, cd::kCreditCardDialogWidth, cd::kCreditCardDialogHeight);
    EXPECT_TRUE(DialogArtDark(*award, {7, 6, 180, 26}));
    EXPECT_TRUE(DialogArtLight(*award, {4, 151, 204, 163 + ok[0].height}));
}

TEST_F(CasinoDialogArt, CreditCardsLeaveRoomForTheNumberAndNameInEveryLevelsColours) {
    const std::vector<DialogArtCel>& cards = Sprite(cd::kCreditCards);
    const std::vector<DialogArtCel>& small = Sprite(tf::kSmallCreditCard);
    ASSERT_EQ(cards.size(), static_cast<size_t>(cd::kCreditLevels));
    ASSERT_EQ(small.size(), static_cast<size_t>(cd::kCreditLevels));
    auto meanColour = [](const DialogArtCel& cel, DialogArtRect r) {
        double sum[3] = {0, 0, 0}, n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const RGBA& p = cel.At(x, y);
                if (p.alpha < 255) continue;
                sum[0] += p.red, sum[1] += p.green, sum[2] += p.blue, n += 1;
            }
        return std::vector<double>{sum[0] / n, sum[1] / n, sum[2] / n};
    };
    for (size_t level = 0; level < cards.size(); ++level) {
        const DialogArtCel& card = cards[level];
        SCOPED_TRACE(level);
        ASSERT_EQ(card.x, 0);
        ASSERT_EQ(card.y, 0);
        ASSERT_EQ(card.width, cd::kCardCanvasWidth);
        ASSERT_EQ(card.height, cd::kCardCanvasHeight);
        // The award dialog's title band shows above the card, and so does
        // the sign-in's bank line, 20 high from the picture's 20th row.
        ASSERT_GE(cd::kCardY - 2, 20 + 20);
        for (int y = 0; y < cd::kCardY - 2; ++y)
            for (int x = 0; x < card.width; ++x) ASSERT_EQ(card.At(x, y).alpha, 0) << x << "," << y;
        // Light letters of font 40: the card number (19 characters) and the
        // holder's name (107 wide) lie on quiet, mid-dark plastic.
        for (DialogArtRect r : {DialogArtRect{22, 93, 22 + 140, 108}, DialogArtRect{22, 115, 22 + 107, 130}}) {
            EXPECT_TRUE(pack::GroundWithin(card, r, 0, 255));
            EXPECT_LT(DialogArtMeanLuminance(card, r), 175);
        }
        for (size_t other = 0; other < level; ++other) EXPECT_NE(card.pixels, cards[other].pixels) << other;
        // Its colour agrees with the small card of the same level: the same
        // strongest channel in the plastic of a coloured card, and about as
        // grey as a grey one.
        const std::vector<double> big = meanColour(card, {22, 93, 162, 130});
        const std::vector<double> little = meanColour(small[level], {14, 2, 21, 9});
        auto spread = [](const std::vector<double>& c) {
            return *std::max_element(c.begin(), c.end()) - *std::min_element(c.begin(), c.end());
        };
        if (spread(little) > 30)
            EXPECT_EQ(ChannelOrder(big)[0], ChannelOrder(little)[0]);
        else
            EXPECT_LT(spread(big), 45);
        EXPECT_GT(spread(big), spread(little) * 0.4) << "no greyer than the small card";
    }
}

TEST_F(CasinoDialogArt, TournamentPanelsHoldTheirTextsAndOneChampionPictureAGame) {
    const DialogArtCel* status = OnlyCel(cd::kTournamentStatus);
    ASSERT_NE(status, nullptr);
    EXPECT_GE(status->width, cd::kStatusWidth);
    EXPECT_LE(status->width, cd::kStatusWidth + cd::kStatusShadow);
    EXPECT_GE(status->height, cd::kStatusHeight);
    EXPECT_LE(status->height, cd::kStatusHeight + cd::kStatusShadow);
    // Gold print (font 73): "Tournament" at (7, 6) and the count right-
    // justified in (115, 7) 60 x 23.
    EXPECT_TRUE(DialogArtDark(*status, {7, 8, 98, 26}));
    EXPECT_TRUE(DialogArtDark(*status, {117, 9, 174, 27}));

    const std::vector<DialogArtCel>& winner = Sprite(cd::kTournamentWinner);
    ASSERT_EQ(winner.size(), static_cast<size_t>(cd::kWinnerCels));
    // The winner's name at y 157 and the prize at y 197, 35 high, in large
    // gold letters across the whole width: dark and even in every cel.
    const DialogArtRect foot{6, 157, cd::kWinnerWidth - 6, 232};
    for (size_t game = 0; game < winner.size(); ++game) {
        SCOPED_TRACE(game);
        ExpectDialogSize(winner[game], cd::kWinnerWidth, cd::kWinnerHeight);
        EXPECT_TRUE(pack::GroundWithin(winner[game], foot, 0, 60));
    }
    // The foot is the same in every cel; each game has its own top.
    auto footOf = [](const DialogArtCel& cel) {
        std::vector<RGBA> rows(cel.pixels.begin() + static_cast<long>(cd::kWinnerTextTop + 2) * cel.width,
                               cel.pixels.begin() + static_cast<long>(cd::kWinnerHeight - 4) * cel.width);
        return rows;
    };
    auto topOf = [](const DialogArtCel& cel) {
        return std::vector<RGBA>(cel.pixels.begin(), cel.pixels.begin() + static_cast<long>(cd::kWinnerTextTop) * cel.width);
    };
    for (size_t game = 1; game < winner.size(); ++game) {
        SCOPED_TRACE(game);
        EXPECT_EQ(footOf(winner[game]), footOf(winner[0]));
        // Games 0 to 17 have pictures of their own; 18 to 21 share the
        // casino's emblem.
        for (size_t other = 0; other < std::min<size_t>(game, 18); ++other)
            EXPECT_NE(topOf(winner[game]), topOf(winner[other])) << other;
    }
    for (size_t game = 19; game < winner.size(); ++game) EXPECT_EQ(winner[game].pixels, winner[18].pixels) << game;

    // The set-up dialog shares the face dialogs' panel: its buttons at
    // y 225 and the lowest radio button at y 136 fit on ivory; its second
    // cel, for a game without choices of its own (no decks band), is 50
    // shorter and holds the buttons 50 higher.
    const std::vector<DialogArtCel>& setup = Sprite(cd::kTournamentSetup);
    const std::vector<DialogArtCel>& cancel = Sprite(kit::kCancelButton);
    const std::vector<DialogArtCel>& radio = Sprite(3200202);
    ASSERT_TRUE(setup.size() == 2 && !cancel.empty() && !radio.empty());
    for (size_t cel = 0; cel < setup.size(); ++cel) {
        const int band = cel == 0 ? 0 : 50;
        EXPECT_GE(setup[cel].width, 336);
        EXPECT_EQ(setup[cel].height, setup[0].height - band);
        EXPECT_TRUE(DialogArtLight(setup[cel], {80, 136, 80 + 20 + 150, 136 + radio[0].height})) << cel;
        EXPECT_TRUE(DialogArtLight(setup[cel], {4, 217 - band, 332, 225 - band + cancel[0].height})) << cel;
        EXPECT_EQ(setup[cel].At(170, 225 - band + cancel[0].height + 2).alpha, 255) << cel;
    }
}

TEST_F(CasinoDialogArt, NetPlaqueLiesOverTheNamePlateAndTurnsThroughEdgeOn) {
    const std::vector<DialogArtCel>& plate = Sprite(tf::kPlaque);
    const std::vector<DialogArtCel>& net = Sprite(cd::kNetPlaque);
    ASSERT_EQ(plate.size(), 1u);
    ASSERT_EQ(net.size(), static_cast<size_t>(cd::kNetPlaqueFlipCels + 1));
    EXPECT_EQ(cd::kNetPlaqueWidth, tf::kPlaqueWidth);
    EXPECT_EQ(cd::kNetPlaqueHeight, tf::kPlaqueHeight);
    auto opaque = [](const DialogArtCel& cel) {
        int n = 0;
        for (const RGBA& p : cel.pixels) n += p.alpha == 255;
        return n;
    };
    for (size_t i = 0; i < net.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(net[i].x, plate[0].x);
        EXPECT_EQ(net[i].y, plate[0].y);
        EXPECT_EQ(net[i].width, plate[0].width);
        EXPECT_EQ(net[i].height, plate[0].height);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(net[i].pixels, net[j].pixels) << j;
    }
    // At rest it covers the whole plate, and its two dark lines (fonts 31
    // and 4, centred in x 6 to width, y +17 and +34, 20 high) sit on ivory.
    EXPECT_EQ(opaque(net[0]), opaque(plate[0]));
    const int w = net[0].width;
    EXPECT_TRUE(DialogArtLight(net[0], {12, 21, w - 12, 34}));
    EXPECT_TRUE(DialogArtLight(net[0], {12, 38, w - 12, 51}));
    // The turn: thinnest near its quarters, whole again toward its end.
    const size_t quarter = (net.size()) / 4, half = net.size() / 2;
    EXPECT_LT(opaque(net[quarter + 0]) + opaque(net[quarter + 1]), opaque(net[0]));
    EXPECT_LT(opaque(net[half + quarter]) + opaque(net[half + quarter + 1]), opaque(net[0]));
    EXPECT_GT(opaque(net.back()), opaque(net[0]) * 2 / 3);
}

// Sounds: the click is short and loud at once; the fanfare runs two to
// three seconds without a gap and ends on C, E and G.
double DialogArtGoertzel(const std::vector<int16_t>& s, size_t from, size_t to, double hz, long rate) {
    const double w = 2 * M_PI * hz / rate, k = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = from; i < to; ++i) {
        const double s0 = s[i] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - k * s1 * s2) / static_cast<double>(to - from);
}

TEST(CasinoDialogSounds, EmbossingClickIsShortAndTheFanfareEndsOnCMajor) {
    pack::PackResources resources;
    const pack::DecodedOgg click = pack::DecodeOgg(resources.Load(kResOGG, cd::kEmbossClick));
    ASSERT_TRUE(click.ok);
    ASSERT_EQ(click.channels, 1);
    EXPECT_LE(click.samples.size(), static_cast<size_t>(click.rate / 10));
    EXPECT_GE(click.samples.size(), static_cast<size_t>(click.rate / 40));
    int clickPeakAt = 0, clickPeak = 0;
    for (size_t i = 0; i < click.samples.size(); ++i)
        if (std::abs(click.samples[i]) > clickPeak) clickPeak = std::abs(click.samples[i]), clickPeakAt = static_cast<int>(i);
    EXPECT_GT(clickPeak, 12000);
    EXPECT_LT(clickPeakAt, click.rate / 100);  // the strike comes first

    const pack::DecodedOgg fanfare = pack::DecodeOgg(resources.Load(kResOGG, cd::kFanfare));
    ASSERT_TRUE(fanfare.ok);
    ASSERT_EQ(fanfare.channels, 1);
    const long rate = fanfare.rate;
    const double seconds = static_cast<double>(fanfare.samples.size()) / rate;
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 3.2);
    int top = 0;
    for (int16_t v : fanfare.samples) top = std::max(top, std::abs(static_cast<int>(v)));
    EXPECT_LT(top, 32700);
    // No 50 ms window silent between the first call and the last chord's end.
    const size_t window = static_cast<size_t>(rate / 20);
    for (size_t start = 0; start + window < static_cast<size_t>(2.3 * rate); start += window) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i) sum += std::abs(static_cast<double>(fanfare.samples[i]));
        EXPECT_GT(sum / window, 300) << start / static_cast<double>(rate);
    }
    // The last chord: C, E and G ring; C sharp and F sharp do not.
    const size_t from = static_cast<size_t>(1.7 * rate), to = static_cast<size_t>(2.3 * rate);
    const double c = DialogArtGoertzel(fanfare.samples, from, to, 261.63, rate);
    const double e = DialogArtGoertzel(fanfare.samples, from, to, 329.63, rate);
    const double g = DialogArtGoertzel(fanfare.samples, from, to, 392.00, rate);
    const double cSharp = DialogArtGoertzel(fanfare.samples, from, to, 277.18, rate);
    const double fSharp = DialogArtGoertzel(fanfare.samples, from, to, 369.99, rate);
    for (double note : {c, e, g}) {
        EXPECT_GT(note, 5 * cSharp);
        EXPECT_GT(note, 5 * fSharp);
    }
}

// Contact sheets: the pictures placed as their dialogs place them.
TEST_F(CasinoDialogArt, MoneyDialogSheetMatchesGolden) {
    pack::Sheet sheet(990, 650, RGBA{22, 96, 56, 255});
    auto place = [&](int number, size_t cel, int x, int y) { sheet.PlaceSprite(sprites_, number, cel, x, y); };
    place(cd::kLoan, 0, 4, 4);
    place(3200223, 0, 4 + 215, 4 + 284);  // I accept
    place(kit::kCancelButton, 0, 4 + 360, 4 + 284);
    place(cd::kRepay, 0, 468, 4);
    place(kit::kOkButton, 0, 468 + 360, 4 + 284);
    place(cd::kOutOfMoney, 0, 4, 344);
    for (int i = 0; i < 3; ++i) place(3200202, i == 2 ? 1 : 0, 4 + 23, 344 + 54 + 25 * i);
    place(kit::kCancelButton, 0, 4 + (cd::kOutOfMoneyWidth - 86) / 2, 344 + 155);
    place(cd::kCreditCardDialog, 0, 420, 344);
    place(cd::kCreditCards, 3, 420, 344);
    place(kit::kOkButton, 0, 420 + 63, 344 + 163);
    for (int level = 0; level < cd::kCreditLevels; ++level)
        place(cd::kCreditCards, static_cast<size_t>(level), 660 + level * 14 - cd::kCardX,
              340 + level * 30 - cd::kCardY);
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/casino_money_dialogs_sheet.tga"),
              "");
}

TEST_F(CasinoDialogArt, TournamentAndPlaqueSheetMatchesGolden) {
    pack::Sheet sheet(860, 540, RGBA{22, 96, 56, 255});
    auto place = [&](int number, size_t cel, int x, int y) { sheet.PlaceSprite(sprites_, number, cel, x, y); };
    place(cd::kTournamentWinner, 2, 4, 4);
    place(cd::kTournamentWinner, 18, 430, 4);
    place(cd::kTournamentStatus, 0, 4, 264);
    place(cd::kTournamentWinner, 7, 4, 292);
    const std::vector<DialogArtCel>& net = Sprite(cd::kNetPlaque);
    for (size_t i = 0; i < net.size(); ++i) {
        const int x = 430 + static_cast<int>(i % 3) * 130, y = 264 + static_cast<int>(i / 3) * 68;
        place(tf::kPlaque, 0, x, y);
        place(cd::kNetPlaque, i, x, y);
    }
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(), std::string(CASINO_SOURCE_DIR) +
                                                      "/tests/tools/golden/casino_tournament_art_sheet.tga"),
              "");
}

}  // namespace
