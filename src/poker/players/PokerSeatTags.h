#pragma once
// The small labels beside a poker seat: the name of its hand at the
// showdown (and of its low hand), the winner ribbons, and the play tag that
// says what the seat just did. The words, the amount line and the places
// are worked out here, apart from the pictures, so they can be checked
// without a table; PokerPlayer shows and hides the tags themselves.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/zebLifetime.h"
#include "poker/PokerHandValue.h"

class zebText;
class zebView;

// ---- Play tag codes ---------------------------------------------------------------------------
// What ShowPlayTag announces. Any code not listed reads like an open.
inline constexpr int kPlayTagOpen = 1;
inline constexpr int kPlayTagRaise = 2;
inline constexpr int kPlayTagCall = 3;
inline constexpr int kPlayTagFold = 4;
inline constexpr int kPlayTagCheck = 5;
inline constexpr int kPlayTagBlindOpen = 6;
inline constexpr int kPlayTagBlindRaise = 7;
inline constexpr int kPlayTagAllIn = 9;
inline constexpr int kPlayTagMatchPot = 10;
// A stud table's forced opening bet, by the lowest card showing.
inline constexpr int kPlayTagBringIn = 11;
inline constexpr int kPlayTagThinking = 99;
inline constexpr int kPlayTagStandPat = 100;
// Drew n cards (1 to 5): kPlayTagDrewOne + n - 1.
inline constexpr int kPlayTagDrewOne = 101;
inline constexpr int kPlayTagDrewFive = 105;
inline constexpr int kPlayTagImIn = 200;
inline constexpr int kPlayTagSitOut = 201;
// The dealer's call of a home game: this base plus its game rules (7 to 22).
inline constexpr int kPlayTagGameNameBase = 1000;
inline constexpr int kPlayTagFirstGameName = kPlayTagGameNameBase + 7;
inline constexpr int kPlayTagLastGameName = kPlayTagGameNameBase + 22;

inline constexpr int PlayTagDrew(int cards) { return kPlayTagDrewOne + cards - 1; }

// ---- Pictures, fonts and layers ---------------------------------------------------------------------
inline constexpr int kTagBoxLeftHandView = 100005;
inline constexpr int kTagBoxRightHandView = 100006;
inline constexpr int kHighWinnerTagView = 100008;
inline constexpr int kLowWinnerTagView = 100009;
// 100010 is the roulette table's win marker.
inline constexpr int kWinnerTagView = 100015;
inline constexpr int kSeatTagFont = 56;
inline constexpr int kHandTagBoxPriority = 400;
inline constexpr int kLowHandTagPriority = 401;
inline constexpr int kWinnerTagPriority = 500;
inline constexpr int kPlayTagBoxPriority = 180;

// ---- Words --------------------------------------------------------------------------------------------
// "$999", "$1,000", "$2,000,000", "$1,000,000,000": commas between every
// group of three, any size; a negative amount reads "-$5".
std::string FormatPlayTagAmount(int64_t dollars);

// The string keys of a play tag's two lines; `second` is null for an empty
// line and for the amount, which `showsAmount` asks for instead.
struct PlayTagKeys {
    const char* first;
    const char* second;
    bool showsAmount;
};
PlayTagKeys PlayTagKeysOf(int code);
// Whether the code also clears the hand tags (sitting in or out, a game's name).
bool PlayTagHidesHandTags(int code);

// The two lines as shown, looked up.
struct PlayTagLines {
    std::string first;
    std::string second;
};
PlayTagLines PlayTagLinesOf(int code, int64_t dollars);

// The key naming a hand category (a royal flush's whole byte included);
// null for a value that is no category.
const char* HandTagKey(PokerHandValueCategory category);
// The category's name, looked up ("" for no category).
std::string HandTagText(PokerHandValueCategory category);
// A hand's name: a pair, two pair and three of a kind name their ranks
// ("Pair of Jacks", "Two Pair, Kings and Fives", "Three Sevens"), any other
// hand its category.
std::string HandTagText(const PokerHandValue& value);
// The name as the seat's tag writes it on its two rows ("Two Pair" over
// "Kings, Fives"), and on one row when the other holds the low hand ("Two
// Pair, K-5"); a name that fits one row is the same in all three.
std::string HandTagRowsText(const PokerHandValue& value);
std::string HandTagOneRowText(const PokerHandValue& value);
// A lowball or low hand: a no-pair hand by its five cards, highest first
// ("8-6-4-3-A", a ten written "10"), any other by its name on one row.
std::string LowHandTagText(const PokerHandValue& value);

// ---- Places -------------------------------------------------------------------------------------------
// Seats 2 to 5 sit on the right of the table and have their tags on their
// left; the others (the widow too) the other way round.
bool IsRightHandTagSeat(int seat);

struct SeatTagPoint {
    int x = 0, y = 0;
    bool operator==(const SeatTagPoint&) const = default;
};

// Where every tag of a seat goes, from its tag anchor and its character's
// name plaque (the plaque's top left).
struct SeatTagPlaces {
    SeatTagPoint box;  // the hand tag's and the play tag's box
    SeatTagPoint handText;
    SeatTagPoint lowHandText;
    SeatTagPoint playText;
    SeatTagPoint amountText;
    SeatTagPoint winner;
    SeatTagPoint highWinner;
    SeatTagPoint lowWinner;
    int handTextJustification = 0;
    bool rightHand = false;
};
SeatTagPlaces SeatTagPlacesFor(int seat, SeatTagPoint anchor, SeatTagPoint plaque);

// The tag box is 92 x 42; its texts keep inside its gold rim.
inline constexpr int kHandTagTextWidth = 84;
inline constexpr int kPlayTagTextWidth = 86;
inline constexpr int kTagTextHeight = 20;
inline constexpr int kTagLetterSpacing = -1;

// ---- The tags of one seat ------------------------------------------------------------------------------
// The pictures and texts a seat owns. Each lives in the table's plane, which
// may delete it on a room change: a deleted one reads as null.
class PokerSeatTags {
public:
    PokerSeatTags() = default;
    ~PokerSeatTags();
    PokerSeatTags(const PokerSeatTags&) = delete;
    PokerSeatTags& operator=(const PokerSeatTags&) = delete;

    // Makes whatever is missing, hidden, at the places given.
    void SetupEndOfHand(const SeatTagPlaces& places);
    void SetupPlay(const SeatTagPlaces& places);

    // The hand's name on both rows (a newline between them) while the low
    // row is free, else on the first row alone.
    void ShowHand(const std::string& rows, const std::string& oneRow);
    void ShowHand(const std::string& text) { ShowHand(text, text); }
    void ShowLowHand(const std::string& text);
    void HideHand();
    void HideLowHand();
    void ShowWinner(bool on);
    void ShowHighWinner(bool on);
    void ShowLowWinner(bool on);
    void ShowPlay(const PlayTagLines& lines);
    void HidePlay();

    // Null before they are made or once the plane deleted them.
    zebView* HandBox();
    zebText* HandText();
    zebText* LowHandText();
    zebView* Winner();
    zebView* HighWinner();
    zebView* LowWinner();
    zebView* PlayBox();
    zebText* PlayText();
    zebText* AmountText();

private:
    template <class T>
    struct Kept {
        T* feature = nullptr;
        std::unique_ptr<zebWatch> watch;
    };
    template <class T>
    static T* Live(Kept<T>& kept);
    template <class T>
    static void Drop(Kept<T>& kept);
    static void MakeView(Kept<zebView>& kept, int view, SeatTagPoint at, int priority);
    static void MakeText(Kept<zebText>& kept, int width, SeatTagPoint at, int priority, int justification);
    // Writes the hand's name on the rows free for it.
    void LayHandText();

    Kept<zebView> handBox_;
    Kept<zebText> handText_;
    Kept<zebText> lowHandText_;
    Kept<zebView> winner_;
    Kept<zebView> highWinner_;
    Kept<zebView> lowWinner_;
    Kept<zebView> playBox_;
    Kept<zebText> playText_;
    Kept<zebText> amountText_;
    std::string handRows_, handOneRow_;
};
