/*
 * Turns the facts of a stud hand into a line to say or a pair of hint keys. StudActionLine splits
 * the work: calls and raises go to their own rule lists, and the other talk codes go to the
 * hold'em chooser. In those lists the first rule that holds wins, so their order is part of the
 * result. Strength is judged from the up cards alone, never from what a seat hides.
 */
#include "poker/table/stud/PokerStudScriptTalk.h"

#include "engine/core/zebGlue.h"
#include "poker/PokerHandValue.h"
#include "poker/ai/core/PokerTableView.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"

namespace studtalk {

constexpr int kFiveCardStud = 2;
constexpr int kPassTheTrash = 7;
constexpr int kStudHighLow = 4;
constexpr int kHomeStudHighLow = 11;
constexpr int kMurder = 18;

using Line = PokerHoldemLine;

PokerHandValue Value(PokerHandValueCategory category, PokerCardValue strength) {
    PokerHandValue v;
    v.SetTo(category, strength);
    return v;
}

PokerHandValue ShowingHigh(const PokerStudLineFacts& f) {
    return f.showing.GetBestHandValue(true, true, true, true, false, false, false);
}

// The card count of seven-card stud, one less in the five-card games.
int Cards(const PokerStudLineFacts& f, int sevenCardCount) {
    // Every game number but 1 loses a card here, pass the trash included: Cards(f, 5) is 5 for
    // game 1 and 4 for games 2 and 7.
    return f.gameNumber == 1 ? sevenCardCount : sevenCardCount - 1;
}

bool ShowsAceOfSpades(const PokerHand& showing) {
    return showing.ContainsCard(PokerCard(PokerCard::AceRank, PokerCard::SpadesSuit));
}

}  // namespace studtalk

bool StudFinalStreet(const PokerStudLineFacts& f) {
    // Pass the trash never counts as final by its cards: its hands already hold seven when the
    // discards are made, and the rolling rounds still follow.
    if (f.gameNumber == studtalk::kPassTheTrash) return false;
    return f.cards >= (f.gameNumber == studtalk::kFiveCardStud ? 5 : 7);
}

PokerHoldemLine StudCallLine(const PokerStudLineFacts& f) {
    using namespace studtalk;
    if (StudFinalStreet(f)) return Line::kICallWithFullWidow;
    // In seven-card stud this starts at four cards: a 7 and a 3 showing qualify, while a pair does
    // not, however small.
    if (f.highLow && f.gameNumber != kPassTheTrash && !f.wildCards && f.cards >= Cards(f, 4) &&
        ShowingHigh(f) <= Value(PokerHandValue::NoPair, PokerHandValue::EightValue))
        return Line::kICallLow;
    return Line::kICall;
}

PokerHoldemLine StudRaiseLine(const PokerStudLineFacts& f) {
    using namespace studtalk;
    const bool trash = f.gameNumber == kPassTheTrash;
    const bool plain = !trash && !f.baseball;
    const PokerHandValue high = ShowingHigh(f);
    // Up to the fifth card a showing pair of jacks is enough. From the sixth the next rule asks
    // for two pair, so a lone pair of aces no longer passes as a good hand there.
    if (plain && f.cards <= Cards(f, 5) && high >= Value(PokerHandValue::OnePair, PokerHandValue::JackValue))
        return Line::kIRaiseWithGoodHand;
    if (plain && f.cards >= Cards(f, 6) && high.GetCategory() >= PokerHandValue::TwoPair)
        return Line::kIRaiseWithGoodHand;
    if ((f.variant == kStudHighLow || f.variant == kHomeStudHighLow) && f.cards >= 5 &&
        high.GetCategory() == PokerHandValue::NoPair) {
        const PokerHandValue low = f.showing.GetBestHandValue(false, true, true, true, false, false, false);
        // Only the strength is compared, not the category, so the no-pair test above is needed: a
        // small pair could otherwise pass for a low hand.
        if (low.GetStrength().ucValue <= PokerHandValue::SevenValue.ucValue) return Line::kIRaiseWithGoodHand;
    }
    if (plain && f.showing.GetMostOfOneSuit() >= 4) return Line::kIRaiseWithGoodHand;
    if (f.variant == kMurder && ShowsAceOfSpades(f.showing)) return Line::kIRaiseWithGoodHand;
    // Plain games with four of a suit have already returned above, so the suit test here can only
    // decide for pass the trash.
    if (!f.highLow && !f.baseball && f.cards >= Cards(f, 4) &&
        high <= Value(PokerHandValue::NoPair, PokerHandValue::TenValue) && f.showing.GetMostOfOneSuit() <= 3)
        return Line::kIRaiseWithBadHand;
    if (f.highLow && !trash && !f.wildCards && f.cards >= Cards(f, 4) &&
        f.showing.GetBestHandValue(false, true, true, true, false, false, false) <=
            Value(PokerHandValue::NoPair, PokerHandValue::EightValue))
        return Line::kIRaiseWithLowHand;
    return StudFinalStreet(f) ? Line::kIRaiseFinalRound : Line::kIRaise;
}

PokerHoldemLine StudActionLine(PokerTableView& table, int talkCode, long potChips, int playersInPot,
                               const PokerStudLineFacts& f) {
    if (talkCode == kHoldemTalkCall) return StudCallLine(f);
    if (talkCode == kHoldemTalkRaise) return StudRaiseLine(f);
    // Fold, check, bet and all in speak as at hold'em, the final street as the river.
    constexpr int kRiver = 5;
    // Only the final street is told apart; every earlier one is passed as 0.
    return HoldemActionLine(table, talkCode, potChips, playersInPot, StudFinalStreet(f) ? kRiver : 0);
}

bool StudPairCatch(const PokerStudLineFacts& f, bool remarkedThisStreet) {
    if (remarkedThisStreet || f.highLow || f.baseball) return false;
    // In seven-card and five-card stud these counts are the moment a seat first shows two cards,
    // the earliest a pair can be seen.
    if (f.cards != (f.gameNumber == 1 ? 4 : 3)) return false;
    return studtalk::ShowingHigh(f).GetCategory() == PokerHandValue::OnePair;
}

// Only three and four cards give hints. Three cards in a high-low home game, for example, give the
// high-hand key and then the low-hand key; five cards give two empty keys.
PokerStudHintKeys StudHintKeys(bool highLow, bool homeRules, int cards) {
    const char* worst = "SID_POKER_WORSTCARDSHOWINGBLINDOPEN";
    const char* best = "SID_POKER_HIGHHANDSHOWINGOPENS";
    if (!highLow) {
        if (homeRules) return {};
        if (cards == 3) return {worst, ""};
        if (cards == 4) return {best, ""};
        return {};
    }
    if (cards == 3) return {homeRules ? best : worst, "SID_POKER_BESTLOWHAND"};
    if (cards == 4 && !homeRules) return {best, "SID_POKER_BESTLOWHAND"};
    return {};
}
