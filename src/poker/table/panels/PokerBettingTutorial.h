#pragma once
// The tutorial panel's texts while the betting panel is up: the page of
// betting tips, the instructions for the buttons (item 0), the live hint
// about the hand (item 1: the draw games' hand and opponents, the stud
// games' showing hands; hold'em writes its own) and who gives the hints
// (item 10).

#include <string>

#include "casino/table/CasinoTutorialInfo.h"

class PokerGame;

// One item of a poker tips page: its title and text keys (null: an empty
// item) and its width.
struct PokerTutorialTip {
    const char* title;
    const char* info;
    int width;
};
// A page titled "SID_TUTORIAL_TIPS" (state 1, hint available) of these items.
CasinoTutorialInfo MakePokerTutorialPage(const PokerTutorialTip (&tips)[CasinoTutorialInfo::kMaxItems]);

// The betting page: its first 11 items go to the tutorial panel.
const CasinoTutorialInfo& PokerBettingTutorialPage();
inline constexpr int kPokerBettingTutorialItems = 11;
inline constexpr int kPokerTutorialInstructionsItem = 0;
inline constexpr int kPokerTutorialHintItem = 1;
inline constexpr int kPokerTutorialHintGiverItem = 10;

// Texts that are appended as they stand: they must hold no conversion.
inline constexpr const char* kPokerVerbatimTutorialKeys[] = {
    "SID_POKER_OPENINSTRUCTIONS_FORMAT", "SID_POKER_CANTRAISE_FORMAT",     "SID_POKER_RAISEINSTRUCTIONS_FORMAT",
    "SID_POKER_FOLDINSTRUCTIONS_FORMAT", "SID_POKER_HINT_TWOPAIR_FORMAT",  "SID_POKER_HINT_ONEPAIR_FORMAT",
    "SID_POKER_HINT_HIGHCARD_FORMAT",
};

// Item 0: check or call, then open, can't raise or raise, then fold when
// a call is asked.
std::string PokerActionInstructions(bool check, bool open, bool raiseEnabled);
// Item 10: who gives the hints.
std::string PokerHintGiverText(const char* tutorName);
// Item 1 of a draw game: before the draw what the human's hand is worth,
// after it what each opponent drew and likely holds.
std::string PokerDrawHint(PokerGame& table);
// Item 1 of a stud game: the best showing high (and low) hand, and from
// the fifth card on what each showing hand may become.
std::string PokerStudSummary(PokerGame& table);
