#pragma once
// The stud tables' pictures (Three Card Poker's table first): the felt, the
// hands' cards, the bets' clickable circles and chips, the deck's sliding
// card, the dealer's dealing arms and the action dialog's pieces. The
// generator and the pack's tests both read these numbers.

#include <array>
#include <utility>
#include <vector>

#include "mkresources/core/Pack.h"
#include "platform/base/Geometry.h"

class Canvas;
class FontLibrary;
struct Colour;

namespace studart {

// Three Card Poker's room background, 640 x 480.
inline constexpr int kThreeCardTable = 3215000;

// Hands 0 to 3 are the seats, 4 the dealer.
inline constexpr int kHands = 5;
// Card views by hand; cel 13 x suit block + rank index (spades, clubs,
// diamonds, hearts; ace 0, two to king 1 to 12), 53 the back.
inline constexpr std::array<int, kHands> kCardViews = {3215002, 3215003, 3215001, 3215004, 3215005};
inline constexpr int kCardCels = 54;
inline constexpr int kBackCel = 53;
inline constexpr int kFanStep = 12;
// The first card's top-left corner by hand.
inline constexpr std::array<sPOINT, kHands> kCardAt = {sPOINT{332, 237}, sPOINT{222, 238}, sPOINT{425, 138},
                                                       sPOINT{115, 138}, sPOINT{275, 82}};

// Bets by index seat x 3 + k: k 0 play, 1 ante, 2 Pair Plus. `chip` is
// the top-left corner of the stack's first chip; `cel` the cel of the
// shapes' view that is the bet's circle.
enum BetKind { kPlay = 0, kAnte = 1, kPairPlus = 2 };
inline constexpr int kBets = 12;
inline constexpr std::array<sPOINT, kBets> kChipAt = {
    sPOINT{370, 391}, sPOINT{361, 348}, sPOINT{350, 307}, sPOINT{201, 390}, sPOINT{214, 346}, sPOINT{224, 306},
    sPOINT{532, 257}, sPOINT{501, 227}, sPOINT{470, 199}, sPOINT{44, 261},  sPOINT{76, 230},  sPOINT{105, 202}};
inline constexpr std::array<int, kBets> kShapeCel = {5, 4, 3, 8, 7, 6, 2, 1, 0, 11, 10, 9};
// The circles' clickable shapes, one cel per bet placed by its own offset,
// drawn with alpha 0 over the felt's printed circles.
inline constexpr int kBetShapes = 3215006;
// The shape's half axes about the first chip's middle: they take in the
// whole chip and stay clear of the neighbouring circles.
inline constexpr double kShapeRx = 23, kShapeRy = 16.5;
// The chips of every seat's stacks, blackjack's felt chips (30 x 21).
inline constexpr int kChips = 3215007;
// The card sliding out of the shoe, a forward cycle ending at the place the
// dealer's hand takes it from.
inline constexpr int kDeck = 3215008;
inline constexpr int kDeckCels = 5;

// The dealer's hands dealing one hand's three cards, left and right views
// by hand; the cards land on the table after the deal cel, so every cel up
// to it holds them in the dealer's picture and none after it does.
inline constexpr std::array<int, kHands> kLeftDealViews = {3215023, 3215021, 3215025, 3215019, 3215027};
inline constexpr std::array<int, kHands> kRightDealViews = {3215024, 3215022, 3215026, 3215020, 3215028};
inline constexpr std::array<int, kHands> kDealCel = {36, 21, 28, 21, 19};
// The cel from which the hand holds the sliding card (the deck's picture
// is hidden there).
inline constexpr int kTakeCel = 9;
// Cels after the deal cel: the hand coming back to the ready pose.
inline constexpr int kReturnCels = 8;
// The hands rising from rest to ready, and back: left, right.
inline constexpr int kRestToReadyLeft = 2022, kRestToReadyRight = 2023;
inline constexpr int kReadyToRestLeft = 2024, kReadyToRestRight = 2025;

// The bets' result marks are baccarat's (3216018): won 0, lost 1, and a
// push 3, which reads PUSH as at the other tables.
inline constexpr int kMarkWonCel = 0, kMarkLostCel = 1, kMarkPushCel = 3;

// The sound of a card dealt or slid.
inline constexpr int kDealSound = 100006;

}  // namespace studart

// The felt, the cards, the shapes, the chips and the deck.
void AddStudTableViews(Pack& pack, FontLibrary& fonts);

// Pieces of the stud felts for the other stud tables to print their own.
class Canvas;
struct Colour;
struct Image;
// A bet's ring round (cx, cy) in the bet's tint.
void PaintStudRing(Canvas& c, double cx, double cy, const Colour& tint);
// The ring's size and shading, for a table whose rings are printed apart.
struct StudRingStyle {
    double rx = 20, ry = 13;
    double shadowDx = 1;
    int shadowAlpha = 50;
    double innerAlpha = 0.35, outerAlpha = 0.8;
    int ruleAlpha = 120;
};
void PaintStudRing(Canvas& c, double cx, double cy, const Colour& tint, const StudRingStyle& style);
// A gilt frame: the title, then the rows of a hand and its pay (an empty
// pay: a line of the title's text), in `columns` columns.
void PaintStudPlaque(Canvas& c, FontLibrary& fonts, const char* title,
                     const std::vector<std::pair<const char*, const char*>>& rows, double left, double top,
                     double width, int columns, int textSize = 7);
// Two gilt rules either side of the four suits, centred on cx at y.
void PaintStudSuitsRule(Canvas& c, FontLibrary& fonts, double cx, double y);
// A bet's clickable shape about the first chip whose top-left corner is `chip`.
Image DrawStudBetShape(sPOINT chip);

// The dealer's hands and dealing arms.
void AddStudDealerViews(Pack& pack);
// The card-slide sound.
void AddStudSounds(Pack& pack);
// Let It Ride's felt, rings' shapes, chips and decision panel.
void AddLetItRideViews(Pack& pack, FontLibrary& fonts);
// Big Raise's felt and its action panel, buttons and hint marker.
void AddBigRaiseViews(Pack& pack, FontLibrary& fonts);
// The deck's sliding card under another view number.
void AddStudDeckView(Pack& pack, int number);
// The dealer's hands dealing a packet that lands about `landedCentre` at
// `dealCel`, under another table's left and right view numbers.
void AddStudDealViews(Pack& pack, int leftView, int rightView, sPOINT landedCentre, int dealCel);
// Four Card Poker's table, discard panel, card buttons, discard mark,
// the panels' Cancel and Help buttons and its deck.
void AddFourCardPokerViews(Pack& pack, FontLibrary& fonts);
