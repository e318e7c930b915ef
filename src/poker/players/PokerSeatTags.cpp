/*
 * Turns play codes and hand values into the words of a seat's tags, works out where its boxes,
 * texts and ribbons lie, and keeps the features that draw them. The setup calls have to run before
 * the show calls, which draw nothing for a feature that is not there. The hand's name and the low
 * hand's line share one box, so showing or hiding the low line lays the name out again, from the
 * two lengths ShowHand stored. Features are fetched through their watch at each use, and null
 * means there is none to draw on.
 */
#include "poker/players/PokerSeatTags.h"

#include <cinttypes>
#include <cstdio>

#include "casino/table/LiveFeature.h"
#include "engine/core/zebView.h"
#include "engine/text/zebFontTable.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "poker/players/PokerPlayer.h"
#include "shell/TextFormat.h"

// ---- Words ------------------------------------------------------------------------------------------------

std::string FormatPlayTagAmount(int64_t dollars) {
    // The magnitude as unsigned, so the most negative amount has one too.
    const bool negative = dollars < 0;
    // Unsigned subtraction wraps, which gives the magnitude without a signed overflow: -5 becomes
    // 2^64 - 5, and taking that from 0 leaves 5.
    uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(dollars) : static_cast<uint64_t>(dollars);
    std::string digits;
    int inGroup = 0;
    // Digits come out lowest first and go in at the front. The loop runs at least once, so zero
    // reads "$0".
    do {
        // The comma waits until a further digit is due, so none ever leads: 999 stays "999", while
        // 1234567 becomes "1,234,567".
        if (inGroup == 3) {
            digits.insert(digits.begin(), ',');
            inGroup = 0;
        }
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++inGroup;
    } while (magnitude != 0);
    // The sign goes before the dollar sign, so -1500 reads "-$1,500".
    return (negative ? "-$" : "$") + digits;
}

namespace {

// Ties a play code to its wording: the key of the first line, the key of the second or null, and
// whether the amount takes the second line.
struct PlayTagRow {
    int code;
    PlayTagKeys keys;
};

// Kept apart from the table because it serves twice: as the row for opening and as the answer for
// a code no row has.
constexpr PlayTagKeys kOpenKeys{"SID_POKER_OPEN", nullptr, true};

// Searched from the top, and the first row with the code wins, so a code should appear once. A
// null second key without the amount leaves the second line blank.
constexpr PlayTagRow kPlayTagRows[] = {
    {kPlayTagOpen, kOpenKeys},
    {kPlayTagRaise, {"SID_POKER_RAISE", nullptr, true}},
    {kPlayTagCall, {"SID_POKER_CALL", nullptr, false}},
    {kPlayTagFold, {"SID_POKER_FOLD", nullptr, false}},
    {kPlayTagCheck, {"SID_POKER_CHECK", nullptr, false}},
    {kPlayTagBlindOpen, {"SID_POKER_BLINDOPEN", nullptr, true}},
    {kPlayTagBlindRaise, {"SID_POKER_BLINDRAISE", nullptr, true}},
    {kPlayTagAllIn, {"SID_POKER_ALLIN", nullptr, false}},
    {kPlayTagMatchPot, {"SID_POKER_MATCHPOT", nullptr, false}},
    {kPlayTagBringIn, {"SID_POKER_BRINGIN", nullptr, true}},
    {kPlayTagThinking, {"SID_POKER_THINKING_ELLIPSIS", nullptr, false}},
    {kPlayTagStandPat, {"SID_POKER_STANDPAT", nullptr, false}},
    {PlayTagDrew(1), {"SID_POKER_DRAW1", nullptr, false}},
    {PlayTagDrew(2), {"SID_POKER_DRAW2", nullptr, false}},
    {PlayTagDrew(3), {"SID_POKER_DRAW3", nullptr, false}},
    {PlayTagDrew(4), {"SID_POKER_DRAW4", nullptr, false}},
    {PlayTagDrew(5), {"SID_POKER_DRAW5", nullptr, false}},
    {kPlayTagImIn, {"SID_POKER_IAMIN", nullptr, false}},
    {kPlayTagSitOut, {"SID_POKER_SITOUT", nullptr, false}},
    // The home games the dealer may call, by game rules.
    {kPlayTagGameNameBase + 7, {"SID_POKER_TEXAS", "SID_POKER_HOLDEM", false}},
    {kPlayTagGameNameBase + 8, {"SID_POKER_OMAHA", "SID_POKER_HOLDEM", false}},
    {kPlayTagGameNameBase + 9, {"SID_POKER_OMAHA", "SID_POKER_HILO", false}},
    {kPlayTagGameNameBase + 10, {"SID_POKER_7CARDSTUD", nullptr, false}},
    {kPlayTagGameNameBase + 11, {"SID_POKER_7CARDSTUD", "SID_POKER_HILO", false}},
    {kPlayTagGameNameBase + 12, {"SID_POKER_5CARDDRAW", nullptr, false}},
    {kPlayTagGameNameBase + 13, {"SID_POKER_5CARDDRAW", "SID_POKER_LOWBALL", false}},
    {kPlayTagGameNameBase + 14, {"SID_POKER_5CARDDRAW", "SID_POKER_JACKS_ELLIPSIS", false}},
    {kPlayTagGameNameBase + 15, {"SID_POKER_5CARDSTUD", nullptr, false}},
    {kPlayTagGameNameBase + 16, {"SID_POKER_BASEBALL", nullptr, false}},
    {kPlayTagGameNameBase + 17, {"SID_POKER_HIGH", "SID_POKER_CHICAGO", false}},
    {kPlayTagGameNameBase + 18, {"SID_POKER_MURDER", nullptr, false}},
    {kPlayTagGameNameBase + 19, {"SID_POKER_THEBITCH", nullptr, false}},
    {kPlayTagGameNameBase + 20, {"SID_POKER_CINCINNATI", nullptr, false}},
    {kPlayTagGameNameBase + 21, {"SID_POKER_CRISSCROSS", nullptr, false}},
    {kPlayTagGameNameBase + 22, {"SID_POKER_PASSTHE", "SID_POKER_TRASH", false}},
};

struct HandTagRow {
    PokerHandValueCategory category;
    const char* key;
};

// A category without a row here has no key, and its tag text comes out empty.
constexpr HandTagRow kHandTagRows[] = {
    {PokerHandValue::NoPair, "SID_POKER_HIGHCARD"},
    {PokerHandValue::OnePair, "SID_POKER_PAIR"},
    {PokerHandValue::FourFlush, "SID_POKER_FOURFLUSH"},
    {PokerHandValue::TwoPair, "SID_POKER_TWOPAIR"},
    {PokerHandValue::ThreeOfAKind, "SID_POKER_3OFAKIND"},
    {PokerHandValue::Straight, "SID_POKER_STRAIGHT"},
    {PokerHandValue::Dog, "SID_POKER_DOG"},
    {PokerHandValue::Tiger, "SID_POKER_TIGER"},
    {PokerHandValue::Flush, "SID_POKER_FLUSH"},
    {PokerHandValue::FullHouse, "SID_POKER_FULLHOUSE"},
    {PokerHandValue::FourOfAKind, "SID_POKER_4OFAKIND"},
    {PokerHandValue::StraightFlush, "SID_POKER_STRAIGHTFLUSH"},
    {PokerHandValue::RoyalFlush, "SID_POKER_ROYALFLUSH"},
    {PokerHandValue::DogFlush, "SID_POKER_DOGFLUSH"},
    {PokerHandValue::TigerFlush, "SID_POKER_TIGERFLUSH"},
    {PokerHandValue::FiveOfAKind, "SID_POKER_5OFAKIND"},
};

// A null key gives an empty string and never reaches GSS, so callers can pass on a missing key as
// it is.
std::string Looked(const char* key) { return key ? GSS(key) : ""; }

}  // namespace

// An unknown code does not fail: it reads as an open, with the amount.
PlayTagKeys PlayTagKeysOf(int code) {
    for (const PlayTagRow& row : kPlayTagRows)
        if (row.code == code) return row.keys;
    return kOpenKeys;
}

// Game names are tested as a range with both ends included, so a new game's code must fall inside
// it to hide the hand tags.
bool PlayTagHidesHandTags(int code) {
    return code == kPlayTagImIn || code == kPlayTagSitOut ||
           (code >= kPlayTagFirstGameName && code <= kPlayTagLastGameName);
}

// The amount takes precedence over a second key, so a row that sets both would never show that
// key's words.
PlayTagLines PlayTagLinesOf(int code, int64_t dollars) {
    const PlayTagKeys keys = PlayTagKeysOf(code);
    return {Looked(keys.first), keys.showsAmount ? FormatPlayTagAmount(dollars) : Looked(keys.second)};
}

const char* HandTagKey(PokerHandValueCategory category) {
    for (const HandTagRow& row : kHandTagRows)
        if (row.category == category) return row.key;
    return nullptr;
}

std::string HandTagText(PokerHandValueCategory category) { return Looked(HandTagKey(category)); }

namespace {

// A card value as a rank 2 to 14 (the ace high), or 0.
int RankOf(PokerCardValue card) {
    // A low ace is moved up to the high one, so both find the same name. Values outside 2 to 14
    // become 0, which callers test before they index a name table.
    int rank = card.ucValue;
    if (rank == PokerHandValue::AceLowValue.ucValue) rank = PokerHandValue::AceHighValue.ucValue;
    return rank >= 2 && rank <= 14 ? rank : 0;
}

// The ranks' names, by rank 2 to 14.
const char* const kPairKeys[] = {"SID_POKER_PAIROF_TWOS",   "SID_POKER_PAIROF_THREES", "SID_POKER_PAIROF_FOURS",
                                 "SID_POKER_PAIROF_FIVES",  "SID_POKER_PAIROF_SIXES",  "SID_POKER_PAIROF_SEVENS",
                                 "SID_POKER_PAIROF_EIGHTS", "SID_POKER_PAIROF_NINES",  "SID_POKER_PAIROF_TENS",
                                 "SID_POKER_PAIROF_JACKS",  "SID_POKER_PAIROF_QUEENS", "SID_POKER_PAIROF_KINGS",
                                 "SID_POKER_PAIROF_ACES"};
// The order matters in these tables: the index is the rank less 2, so twos are at 0, jacks at 9
// and aces at 12.
const char* const kRanksKeys[] = {"SID_POKER_RANKS_TWOS",   "SID_POKER_RANKS_THREES", "SID_POKER_RANKS_FOURS",
                                  "SID_POKER_RANKS_FIVES",  "SID_POKER_RANKS_SIXES",  "SID_POKER_RANKS_SEVENS",
                                  "SID_POKER_RANKS_EIGHTS", "SID_POKER_RANKS_NINES",  "SID_POKER_RANKS_TENS",
                                  "SID_POKER_RANKS_JACKS",  "SID_POKER_RANKS_QUEENS", "SID_POKER_RANKS_KINGS",
                                  "SID_POKER_RANKS_ACES"};

// Singular names, for flushes and straights, which are called by one card; the plural ones name
// pairs, threes and fours.
const char* const kRankKeys[] = {"SID_POKER_RANK_TWO",   "SID_POKER_RANK_THREE", "SID_POKER_RANK_FOUR",
                                 "SID_POKER_RANK_FIVE",  "SID_POKER_RANK_SIX",   "SID_POKER_RANK_SEVEN",
                                 "SID_POKER_RANK_EIGHT", "SID_POKER_RANK_NINE",  "SID_POKER_RANK_TEN",
                                 "SID_POKER_RANK_JACK",  "SID_POKER_RANK_QUEEN", "SID_POKER_RANK_KING",
                                 "SID_POKER_RANK_ACE"};

// The rank must be 2 to 14. A 0 from RankOf would index at -2, so HandName checks the rank before
// it calls this or Rank.
std::string Ranks(int rank) { return GSS(kRanksKeys[rank - 2]); }
std::string Rank(int rank) { return GSS(kRankKeys[rank - 2]); }

// A card's rank as the cards print it: a ten reads "10".
std::string CardLetters(PokerCardValue card) {
    // TranslateCardValue has one character for a card and gives 'T' for a ten, hence the separate
    // case.
    if (card == PokerHandValue::TenValue) return "10";
    return std::string(1, TranslateCardValue(card));
}

// How much of the name a place has room for.
enum class NameRoom { kWords, kTagRows, kTagRow };

// A name in three sizes: in words, as the tag's second row under the
// category, and on one short row with the cards' letters.
std::string Sized(NameRoom room, PokerHandValueCategory category, const std::string& words, const std::string& row,
                  const std::string& oneRow) {
    // The line break in the two-row form is what LayHandText looks for when it decides whether the
    // name needs double height.
    switch (room) {
        case NameRoom::kWords: return words;
        case NameRoom::kTagRows: return HandTagText(category) + "\n" + row;
        case NameRoom::kTagRow: return oneRow;
    }
    return words;
}

// Names a hand by its category and the ranks that matter to it. Names that come back without going
// through Sized are the same for each room. Where a needed rank is 0, the code falls through to
// the category's plain name.
std::string HandName(const PokerHandValue& value, NameRoom room) {
    const PokerHandValueCategory category = value.GetCategory();
    const int rank = RankOf(value.GetStrength());
    // A pair of jacks has rank 11 and takes entry 9. The pair's name is a whole phrase in the
    // string table, so no format is needed.
    if (category == PokerHandValue::OnePair && rank) return GSS(kPairKeys[rank - 2]);
    if (category == PokerHandValue::ThreeOfAKind && rank) return FormatString("SID_POKER_THREE_FORMAT", Ranks(rank));
    if (category == PokerHandValue::FourOfAKind && rank) return FormatString("SID_POKER_FOUR_FORMAT", Ranks(rank));
    // The first kicker holds the second rank of a two-rank hand: the lower pair, or the pair of a
    // full house.
    const int low = RankOf(value.GetKicker1());
    const std::string top = CardLetters(value.GetStrength());
    if (category == PokerHandValue::TwoPair && rank && low)
        return Sized(room, category, FormatString("SID_POKER_TWOPAIR_FORMAT", Ranks(rank), Ranks(low)),
                     FormatString("SID_POKER_TWOPAIR_ROW_FORMAT", Ranks(rank), Ranks(low)),
                     FormatString("SID_POKER_TWOPAIR_SHORT_FORMAT", top, CardLetters(value.GetKicker1())));
    // Kings full of tens give rank 13 and low 10: the longer forms get the two plural names, the
    // short one "K" and "10".
    if (category == PokerHandValue::FullHouse && rank && low)
        return Sized(room, category, FormatString("SID_POKER_FULLHOUSE_FORMAT", Ranks(rank), Ranks(low)),
                     FormatString("SID_POKER_FULLHOUSE_ROW_FORMAT", Ranks(rank), Ranks(low)),
                     FormatString("SID_POKER_FULLHOUSE_SHORT_FORMAT", top, CardLetters(value.GetKicker1())));
    // The one-row form reuses the wording of the long one, with the card's letter in place of its
    // name.
    if (category == PokerHandValue::Flush && rank)
        return Sized(room, category, FormatString("SID_POKER_FLUSH_FORMAT", Rank(rank)),
                     FormatString("SID_POKER_FLUSH_ROW_FORMAT", Rank(rank)), FormatString("SID_POKER_FLUSH_FORMAT", top));
    if (category == PokerHandValue::Straight && rank)
        return Sized(room, category, FormatString("SID_POKER_STRAIGHT_FORMAT", Rank(rank)),
                     FormatString("SID_POKER_STRAIGHT_ROW_FORMAT", Rank(rank)),
                     FormatString("SID_POKER_STRAIGHT_SHORT_FORMAT", top));
    // A straight flush to the ace is the royal flush.
    if (category == PokerHandValue::StraightFlush && value.GetStrength() == PokerHandValue::AceHighValue)
        return HandTagText(PokerHandValue::RoyalFlush);
    // Reached by categories with no wording of their own above, and by hands whose ranks were not
    // usable.
    return HandTagText(category);
}

}  // namespace

// The three functions differ just in the room they ask for; pairs, threes and fours read alike in
// all of them.
std::string HandTagText(const PokerHandValue& value) { return HandName(value, NameRoom::kWords); }
std::string HandTagRowsText(const PokerHandValue& value) { return HandName(value, NameRoom::kTagRows); }
std::string HandTagOneRowText(const PokerHandValue& value) { return HandName(value, NameRoom::kTagRow); }

// A low hand without a pair is spelled out card by card, the strength first and then the four
// kickers, as in "10-8-6-4-A". With a pair or better it takes the one-row hand name instead.
std::string LowHandTagText(const PokerHandValue& value) {
    if (value.GetCategory() != PokerHandValue::NoPair) return HandTagOneRowText(value);
    const PokerCardValue cards[] = {value.GetStrength(), value.GetKicker1(), value.GetKicker2(), value.GetKicker3(),
                                    value.GetKicker4()};
    std::string text;
    for (PokerCardValue card : cards) {
        // The dash goes before each card except the first, so none trails at the end.
        if (!text.empty()) text += '-';
        // A ten reads "10" here as on the cards.
        if (card == PokerHandValue::TenValue)
            text += "10";
        else
            text += TranslateCardValue(card);
    }
    return text;
}

// ---- Places -----------------------------------------------------------------------------------------------

bool IsRightHandTagSeat(int seat) { return seat >= 2 && seat <= 5; }

// Boxes and texts are placed from the anchor, ribbons from the plaque. With both at 400, 50, seat
// 2 gets its box at 289, 140, the hand's name at 292, 142 and the winner ribbon at 400, 45. A seat
// outside 2 to 5, -1 included, is laid out as a left-hand one.
SeatTagPlaces SeatTagPlacesFor(int seat, SeatTagPoint anchor, SeatTagPoint plaque) {
    SeatTagPlaces p;
    p.rightHand = IsRightHandTagSeat(seat);
    // The box hangs on the side of the name plaque toward the table's
    // middle, under the seat's cards; a right-hand box ends where its seat's
    // plaque begins, so that the bottom row's two boxes stay apart.
    p.box = p.rightHand ? SeatTagPoint{anchor.x - 111, anchor.y + 90} : SeatTagPoint{anchor.x + 100, anchor.y + 90};
    // The hand's name reads from the seat's side, the play tag centred.
    const int handDx = p.rightHand ? 3 : 5;
    p.handText = {p.box.x + handDx, p.box.y + 2};
    // 18 pixels below the hand's name, the same step as from the play text to its amount, so both
    // tags keep the same two lines within the box.
    p.lowHandText = {p.box.x + handDx, p.box.y + 20};
    // Joins two independent choices in one value: which side the text runs from, and that it is
    // centred in its height.
    p.handTextJustification = (p.rightHand ? zebText::kJustRight : zebText::kJustLeft) | zebText::kJustCentreDown;
    p.playText = {p.box.x + 3, p.box.y + 2};
    p.amountText = {p.box.x + 3, p.playText.y + 18};
    // The ribbons hang on the plaque's corner and margin toward the middle.
    const int px = p.rightHand ? plaque.x : plaque.x + 100;
    const int py = plaque.y;
    // The high and low ribbons lie 19 pixels apart, so a seat that wins both halves can show the
    // two together.
    const int ribbonDx = p.rightHand ? 4 : -2;
    p.winner = {px, py - 5};
    p.highWinner = {px + ribbonDx, py + 9};
    p.lowWinner = {px + ribbonDx, py + 28};
    return p;
}

// ---- The tags of one seat -----------------------------------------------------------------------------------

namespace {
constexpr int kPlayTextJustification = zebText::kJustCentreAcross | zebText::kJustCentreDown;
}

// The one way the class reads a kept feature. A null from here makes the setup calls create the
// feature and the show calls skip it.
template <class T>
T* PokerSeatTags::Live(Kept<T>& kept) {
    return LiveFeature(kept.feature, kept.watch);
}

template <class T>
void PokerSeatTags::Drop(Kept<T>& kept) {
    DeleteLiveFeature(kept.feature, kept.watch);
}

// The set owns its features and deletes them here, through the same watches.
PokerSeatTags::~PokerSeatTags() {
    Drop(handBox_);
    Drop(handText_);
    Drop(lowHandText_);
    Drop(winner_);
    Drop(highWinner_);
    Drop(lowWinner_);
    Drop(playBox_);
    Drop(playText_);
    Drop(amountText_);
}

// Does nothing if the view is still live, so a second setup changes neither its picture nor its
// place, even when the places passed in are new.
void PokerSeatTags::MakeView(Kept<zebView>& kept, int view, SeatTagPoint at, int priority) {
    if (Live(kept)) return;
    auto* made = new zebView;
    made->Hide();
    made->ParamInit(view, at.x, at.y, priority, -1);
    KeepFeature(kept.feature, kept.watch, made);
}

// The text starts empty and one row high. LayHandText is what later changes the height, and it
// does so for the hand's name alone.
void PokerSeatTags::MakeText(Kept<zebText>& kept, int width, SeatTagPoint at, int priority, int justification) {
    if (Live(kept)) return;
    auto* made = new zebText;
    made->Hide();
    made->ParamInit("", kSeatTagFont, width, kTagTextHeight, at.x, at.y, priority, justification, -1);
    // The font's letters carry their rim and shadow in their advance: set
    // closer, the longest hand names fit the box.
    made->SetExtraLetterSpacing(kTagLetterSpacing);
    KeepFeature(kept.feature, kept.watch, made);
}

// The hand text lies one priority above its box so that the box does not cover it. The box's
// picture depends on the side of the table and is settled when it is made.
void PokerSeatTags::SetupEndOfHand(const SeatTagPlaces& p) {
    MakeView(handBox_, p.rightHand ? kTagBoxRightHandView : kTagBoxLeftHandView, p.box, kHandTagBoxPriority);
    MakeText(handText_, kHandTagTextWidth, p.handText, kHandTagBoxPriority + 1, p.handTextJustification);
    MakeText(lowHandText_, kHandTagTextWidth, p.lowHandText, kLowHandTagPriority, p.handTextJustification);
    MakeView(winner_, kWinnerTagView, p.winner, kWinnerTagPriority);
    MakeView(lowWinner_, kLowWinnerTagView, p.lowWinner, kWinnerTagPriority);
    MakeView(highWinner_, kHighWinnerTagView, p.highWinner, kWinnerTagPriority);
}

// The play box takes the same place as the hand box, but it is a separate view with its own
// priority, so either can be up without the other.
void PokerSeatTags::SetupPlay(const SeatTagPlaces& p) {
    MakeView(playBox_, p.rightHand ? kTagBoxRightHandView : kTagBoxLeftHandView, p.box, kPlayTagBoxPriority);
    MakeText(playText_, kPlayTagTextWidth, p.playText, kPlayTagBoxPriority + 1, kPlayTextJustification);
    MakeText(amountText_, kPlayTagTextWidth, p.amountText, kPlayTagBoxPriority + 1, kPlayTextJustification);
}

namespace {
// Lets callers pass a getter's result straight in: a feature that was never set up is skipped.
void ShowIf(zebFeature* feature, bool on) {
    if (feature) feature->ShowHide(on);
}
// The words are set before the text is shown, so the previous ones do not appear first.
void SetAndShow(zebText* text, const std::string& words) {
    if (!text) return;
    text->SetText(words.c_str());
    text->Show();
}
}  // namespace

// Both lengths are stored even when there is no text to draw on, since a later change to the low
// line has to choose between them again.
void PokerSeatTags::ShowHand(const std::string& rows, const std::string& oneRow) {
    handRows_ = rows;
    handOneRow_ = oneRow;
    LayHandText();
    ShowIf(HandText(), true);
    ShowIf(HandBox(), true);
}

// Picks the form of the name that fits now. The two-row form needs the low line out of the way,
// because its second row would run into it; otherwise the name is kept to one row. Safe to call at
// any time, as it works from the stored names and the low line's present state.
void PokerSeatTags::LayHandText() {
    zebText* text = HandText();
    if (!text) return;
    zebText* low = LowHandText();
    // A low text that does not exist counts as hidden. A name without a line break, such as a
    // pair, takes the one-row form in any case.
    const bool bothRows = (!low || low->IsHidden()) && handRows_.find('\n') != std::string::npos;
    text->SetHeight(bothRows ? 2 * kTagTextHeight : kTagTextHeight);
    // The row count tested next depends on these words, so they have to be set first. If the
    // stored name has no line break, the cut below keeps all of it.
    text->SetText((bothRows ? handRows_ : handOneRow_).c_str());
    // A short name too wide for its one row (a full house of tens) keeps
    // only the hand's category, the first of its two rows.
    if (!bothRows && text->CountLines() > 1) text->SetText(handRows_.substr(0, handRows_.find('\n')).c_str());
}

// The low line has to be showing before the name is laid out, because LayHandText asks whether it
// is hidden. The other way round, a two-row name would stay under the low line.
void PokerSeatTags::ShowLowHand(const std::string& text) {
    SetAndShow(LowHandText(), text);
    LayHandText();
}

// Leaves the stored names and the low line alone; a caller that wants the whole tag gone calls
// HideLowHand as well.
void PokerSeatTags::HideHand() {
    ShowIf(HandText(), false);
    ShowIf(HandBox(), false);
}

// Hidden first, so that the layout finds the room free and a two-row name gets its second row
// back.
void PokerSeatTags::HideLowHand() {
    ShowIf(LowHandText(), false);
    LayHandText();
}

void PokerSeatTags::ShowWinner(bool on) { ShowIf(Winner(), on); }

void PokerSeatTags::ShowHighWinner(bool on) { ShowIf(HighWinner(), on); }

// The ribbon's picture is set again each time it goes up, so it does not depend on what the view
// held before.
void PokerSeatTags::ShowLowWinner(bool on) {
    zebView* ribbon = LowWinner();
    if (ribbon && on) ribbon->SetView(kLowWinnerTagView);
    ShowIf(ribbon, on);
}

// The font and colour are set anew on each call, so nothing the text was given earlier carries
// over to this play.
void PokerSeatTags::ShowPlay(const PlayTagLines& lines) {
    ShowIf(PlayBox(), true);
    if (zebText* text = PlayText()) text->SetFont(kSeatTagFont, -1, defaultFTColor);
    SetAndShow(PlayText(), lines.first);
    // A play without an amount or second key passes an empty string here, which wipes the amount
    // left from the play before.
    SetAndShow(AmountText(), lines.second);
}

void PokerSeatTags::HidePlay() {
    ShowIf(PlayText(), false);
    ShowIf(AmountText(), false);
}

// Callers should fetch these at each use and test for null, not keep the pointer, since a feature
// can be missing or gone by the next call.
zebView* PokerSeatTags::HandBox() { return Live(handBox_); }
zebText* PokerSeatTags::HandText() { return Live(handText_); }
zebText* PokerSeatTags::LowHandText() { return Live(lowHandText_); }
zebView* PokerSeatTags::Winner() { return Live(winner_); }
zebView* PokerSeatTags::HighWinner() { return Live(highWinner_); }
zebView* PokerSeatTags::LowWinner() { return Live(lowWinner_); }
zebView* PokerSeatTags::PlayBox() { return Live(playBox_); }
zebText* PokerSeatTags::PlayText() { return Live(playText_); }
zebText* PokerSeatTags::AmountText() { return Live(amountText_); }
