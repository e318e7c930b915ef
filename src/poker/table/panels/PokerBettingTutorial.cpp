/*
 * Builds the wording for a poker player's turn: a fixed page of tips held as string keys, and live
 * sentences put together from looked-up strings and the state of the table. The page is made once
 * and shared, while the live texts are computed afresh on each call and returned by value. For
 * draw games the hint follows the draw state, first judging the human's own hand and later
 * describing the opponents. For stud games it compares the showing cards of the seats still in the
 * hand. Nothing here changes the table.
 */
#include "poker/table/panels/PokerBettingTutorial.h"

#include <cstring>

#include "engine/text/zebStrings.h"
#include "poker/PokerAssert.h"
#include "poker/PokerHand.h"
#include "poker/PokerHandValue.h"
#include "poker/players/PokerPlayer.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/core/PokerGame.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kHighGame = 0;
// These values are compared with the rule set's GetHighlowType(), so they must keep the same
// numbering as that type.
constexpr int kLowballGame = 1;
constexpr int kHighLowGame = 2;

// A tip's position in the table is its item number on the panel. The null rows 5 to 8 are there to
// keep practice mode at 9 and the hint button at 10, the item that kPokerTutorialHintGiverItem
// names; removing one would shift both.
CasinoTutorialInfo MakeBettingPage() {
    static constexpr PokerTutorialTip kTips[CasinoTutorialInfo::kMaxItems] = {
        {"SID_TUTORIAL_PLAY", "SID_POKER_CALLINSTRUCTIONS", 400},
        {"SID_TUTORIAL_STRATEGY", "SID_POKER_TUTORIAL_STRATEGY", 400},
        {"SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475},
        {"SID_TUTORIAL_CHANGEGAME", "SID_POKER_TUTORIAL_GAMESETUP", 475},
        {"SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475},
        {nullptr, nullptr, 0},
        {nullptr, nullptr, 0},
        {nullptr, nullptr, 0},
        {nullptr, nullptr, 0},
        {"SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400},
        {"SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400},
    };
    return MakePokerTutorialPage(kTips);
}

// An all-in seat can no longer bet but still competes for the pot, so it counts as in the hand. An
// empty seat, passed as null, does not.
bool InHand(PokerPlayer* p) {
    if (!p) return false;
    const int status = p->GetPlayerStatus();
    return status == PokerSeatView::ACTIVE || status == PokerSeatView::ALLIN;
}

// The name key of a made hand worth raising on before the draw; null for the rest.
const char* RaisingHandKey(PokerHandValueCategory category) {
    using V = PokerHandValue;
    // A half-open range: each category from StraightFlush up to, but not including, DogFlush
    // shares this text, so the order of the enumeration matters here.
    if (category >= V::StraightFlush && category < V::DogFlush) return "SID_POKER_HAND_ASTRAIGHTFLUSH";
    if (category == V::FullHouse) return "SID_POKER_HAND_AFULLHOUSE";
    if (category == V::Flush) return "SID_POKER_HAND_AFLUSH";
    if (category == V::Straight) return "SID_POKER_HAND_ASTRAIGHT";
    if (category == V::FourOfAKind) return "SID_POKER_HAND_FOUROFAKIND";
    return nullptr;
}

// Lowball gets one fixed text and never looks at the cards. Otherwise the human's best hand picks
// the sentence, and without a human seat the hint is empty.
std::string BeforeTheDrawHint(PokerGame& table, int highLow) {
    if (highLow == kLowballGame) return GSS("SID_POKER_HINT_BEFOREDRAW");
    PokerPlayer* human = table.GetHumanPlayer();
    if (!human) return "";
    const PokerHandValue value = human->GetLogicalHand().GetBestHandValue(true, true, true, true, false, false, false);
    const PokerHandValueCategory category = value.GetCategory();
    // Three of a kind is named by its rank.
    if (category == PokerHandValue::ThreeOfAKind)
        return FormatString("SID_POKER_HINT_RAISE_FORMAT", HandTagText(value));
    // Three of a kind has to be dealt with before this, because RaisingHandKey returns null for it
    // and the hint would fall through to the high card text.
    if (const char* key = RaisingHandKey(category)) return FormatString("SID_POKER_HINT_RAISE_FORMAT", GSS(key));
    if (category == PokerHandValue::TwoPair) return GSS("SID_POKER_HINT_TWOPAIR_FORMAT");
    if (category == PokerHandValue::OnePair) return GSS("SID_POKER_HINT_ONEPAIR_FORMAT");
    return GSS("SID_POKER_HINT_HIGHCARD_FORMAT");
}

// What a seat that drew `drawn` cards likely holds; null when the count is out of range.
const char* LikelyHandKey(int drawn, bool lowball, bool voluntary) {
    // Rows are the number of cards drawn, 0 to 3; column 0 is a voluntary bet before the draw and
    // column 1 a forced one. In a high game, two cards drawn after a forced bet read kHigh[2][1],
    // which is SID_POKER_LIKELYHAND4.
    static constexpr const char* kHigh[4][2] = {
        {"SID_POKER_LIKELYHAND0", "SID_POKER_LIKELYHAND0"},
        {"SID_POKER_LIKELYHAND1", "SID_POKER_LIKELYHAND2"},
        {"SID_POKER_LIKELYHAND3", "SID_POKER_LIKELYHAND4"},
        {"SID_POKER_LIKELYHAND5", "SID_POKER_LIKELYHAND6"},
    };
    static constexpr const char* kLow[4][2] = {
        {"SID_POKER_LIKELYHAND7", "SID_POKER_LIKELYHAND8"},
        {"SID_POKER_LIKELYHAND9", "SID_POKER_LIKELYHAND10"},
        {"SID_POKER_LIKELYHAND11", "SID_POKER_LIKELYHAND11"},
        {"SID_POKER_LIKELYHAND12", "SID_POKER_LIKELYHAND12"},
    };
    // Keeps the index inside the four rows; a seat that drew 4 or 5 cards gets null, which the
    // caller must check for.
    if (drawn < 0 || drawn > 3) return nullptr;
    return (lowball ? kLow : kHigh)[drawn][voluntary ? 0 : 1];
}

// Adds up to three pieces for each opponent still in the hand, in seat order: how he bet, what he
// drew and what he likely holds. The human and the folded seats are skipped.
std::string AfterTheDrawSummary(PokerGame& table, bool lowball) {
    std::string text = GSS("SID_POKER_SUMMARY_FIRSTROUND");
    for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (!InHand(p) || p->IsHuman()) continue;
        const bool voluntary = p->bVoluntaryBetBeforeDraw != 0;
        text += FormatString("SID_POKER_PLAYERNAMES_FORMAT", p->GetName(),
                             GSS(voluntary ? "SID_POKER_UNFORCEDBET" : "SID_POKER_FORCEDBET"));
        const int drawn = p->nCardsDrawn;
        if (drawn == 0)
            text += GSS(lowball ? "SID_POKER_STOODPAT_FORMAT" : "SID_POKER_STOODPAT");
        else
            text += FormatString("SID_POKER_DREWCOUNT_FORMAT", drawn);
        const char* likely = LikelyHandKey(drawn, lowball, voluntary);
        // The name and the draw count are already in the text by now, so a count outside the table
        // only leaves out the guess about the hand.
        if (PokerCheck(likely != nullptr, "false")) text += GSS(likely);
    }
    return text;
}

// What a hand showing these cards may become; null for nothing to note.
// Later tests win over earlier ones.
const char* MaybeKey(const PokerHand& showing) {
    // Each test overwrites the key, so the order of the tests is their priority. Four cards with
    // three of one suit and a gap count of 1 first get the flush key, then the straight key
    // replaces it.
    const char* key = nullptr;
    const PokerHandValueCategory category =
        showing.GetBestHandValue(true, true, true, true, false, false, false).GetCategory();
    if (category == PokerHandValue::ThreeOfAKind) key = "SID_POKER_MAYBE_FOUROFAKINDFULLHOUSE";
    if (category == PokerHandValue::TwoPair) key = "SID_POKER_MAYBE_FULLHOUSE";
    if (showing.GetMostOfOneSuit() >= 3) key = "SID_POKER_MAYBE_FLUSH";
    // A lone showing card is kept out by the size test, whatever its gap count.
    if (showing.GetSize() > 1 && showing.GetGapCount() < 2) key = "SID_POKER_MAYBE_STRAIGHT";
    return key;
}

}  // namespace

CasinoTutorialInfo MakePokerTutorialPage(const PokerTutorialTip (&tips)[CasinoTutorialInfo::kMaxItems]) {
    // Value-initialised to zeros, which the copies below rely on: each strncpy stops one byte
    // short of its array, so the last byte stays a terminator even when a key is cut off.
    CasinoTutorialInfo page{};
    page.state = 1;
    page.hintAvailable = 1;
    std::strncpy(page.title, "SID_TUTORIAL_TIPS", sizeof page.title - 1);
    for (int i = 0; i < CasinoTutorialInfo::kMaxItems; ++i) {
        CasinoTutorialItem& item = page.items[i];
        // Set before the test for an empty item, so empty items get a height of -1 too.
        item.height = -1;
        if (!tips[i].title) continue;
        std::strncpy(item.title, tips[i].title, sizeof item.title - 1);
        // A tip with a title must also have an info key, since only the title is tested for null.
        std::strncpy(item.info, tips[i].info, sizeof item.info - 1);
        item.width = tips[i].width;
    }
    return page;
}

const CasinoTutorialInfo& PokerBettingTutorialPage() {
    // Built on the first call and kept for the rest of the program, so callers may hold on to the
    // reference.
    static const CasinoTutorialInfo page = MakeBettingPage();
    return page;
}

std::string PokerActionInstructions(bool check, bool open, bool raiseEnabled) {
    std::string text = GSS(check ? "SID_POKER_CHECKINSTRUCTIONS" : "SID_POKER_CALLINSTRUCTIONS");
    // Opening takes precedence: when open is true, raiseEnabled is not looked at. With all three
    // arguments false the text is call, can't raise, fold.
    if (open)
        text += GSS("SID_POKER_OPENINSTRUCTIONS_FORMAT");
    else if (!raiseEnabled)
        text += GSS("SID_POKER_CANTRAISE_FORMAT");
    else
        text += GSS("SID_POKER_RAISEINSTRUCTIONS_FORMAT");
    if (!check) text += GSS("SID_POKER_FOLDINSTRUCTIONS_FORMAT");
    return text;
}

std::string PokerHintGiverText(const char* tutorName) {
    // A null name is formatted as an empty one, so a null pointer never reaches the format.
    return FormatString("SID_POKER_HINTINSTRUCTIONS_FORMAT", tutorName ? tutorName : "");
}

std::string PokerDrawHint(PokerGame& table) {
    const int highLow = table.GetRuleSet().GetHighlowType();
    if (!table.GetDrawHandState().bDoneDrawYet) return BeforeTheDrawHint(table, highLow);
    // Only pure lowball picks the low table; a high-low game is described with the high hands.
    return AfterTheDrawSummary(table, highLow == kLowballGame);
}

// One pass over the seats finds the best showing high and low hands, then a second pass adds what
// each hand may become. With no seat in the hand both leaders stay null and their sentences are
// left out.
std::string PokerStudSummary(PokerGame& table) {
    std::string text;
    PokerPlayer* highSeat = nullptr;
    PokerHandValue high;
    PokerPlayer* lowSeat = nullptr;
    PokerHandValue low;
    int showingCards = 0;
    for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (!InHand(p)) continue;
        const PokerHand showing = p->GetLogicalStudHandShowing();
        // Overwritten by each seat in the hand, so after the loop it is the count of the last such
        // seat.
        showingCards = showing.GetSize();
        const PokerHandValue h = showing.GetBestHandValue(true, true, true, true, false, false, false);
        // The comparison is strict, so on a tie the lower seat number keeps the lead; the low hand
        // below works the same way.
        if (!highSeat || h > high) {
            highSeat = p;
            high = h;
        }
        // The same cards are valued again for low, with the first and fourth flags turned off.
        const PokerHandValue l = showing.GetBestHandValue(false, true, true, false, false, false, false);
        if (!lowSeat || l < low) {
            lowSeat = p;
            low = l;
        }
    }
    if (highSeat)
        text += FormatString("SID_POKER_HIGHESTHAND_FORMAT", highSeat->GetName(), HandTagText(high));
    if (lowSeat && table.GetRuleSet().GetHighlowType() == kHighLowGame && showingCards > 1) {
        // The bound for a low worth naming: an unpaired 8-7-6-5, with EmptyValue in the fifth
        // place because only four cards are given. A low equal to it is still named.
        PokerHandValue eightSevenSixFive;
        eightSevenSixFive.SetTo(PokerHandValue::NoPair, PokerHandValue::EightValue, PokerHandValue::SevenValue,
                                PokerHandValue::SixValue, PokerHandValue::FiveValue, PokerHandValue::EmptyValue);
        if (low <= eightSevenSixFive)
            text += FormatString("SID_POKER_LOWESTHAND_FORMAT", lowSeat->GetName(), LowHandTagText(low));
    }
    PokerPlayer* human = table.GetHumanPlayer();
    // The size of the human's whole hand, not of the showing cards, decides when these notes
    // begin. The loop does not leave him out, so his own showing cards are noted too.
    if (human && human->GetLogicalHand().GetSize() >= 5) {
        for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat) {
            PokerPlayer* p = table.GetPokerPlayer(seat);
            if (!InHand(p)) continue;
            if (const char* maybe = MaybeKey(p->GetLogicalStudHandShowing()))
                text += FormatString("SID_POKER_PLAYERNAME_FORMAT", p->GetName(), GSS(maybe));
        }
    }
    return text;
}
