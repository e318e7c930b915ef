#pragma once
// What the info pages print about a machine's bonus, made from its board
// record so that the glass tells the board the player meets: how the board
// opens, the picks, what a picked tile can turn up. A board may draw from
// more prizes than it has tiles (Jewel Box: ten for nine), so the text says
// what a pick turns up, never what the tiles hide. Header-only: the resource
// generator draws the pages from it and the tests read it.

#include <string>
#include <vector>

#include "games/videoslots/MLVSlotTables.h"
#include "games/videoslots/OneOfNinePicks.h"

struct MLVBonusRulesText {
    std::string opens;                  // "Three BONUS symbols ... open a board of nine tiles"
    std::string picks;                  // "pick three"
    std::string turnsUp;                // what a picked tile shows, before the prizes
    std::vector<int> prizes;            // credits, in table order
    std::vector<std::string> specials;  // the extra pick and the end tile, as the board has them
    std::string paid;                   // how the prizes are paid
};

// "three", "nine": the small counts the pages spell out.
inline std::string MLVCountWord(int n) {
    static const char* const kWords[] = {"no",    "one",  "two", "three", "four",   "five",  "six",
                                         "seven", "eight", "nine", "ten",  "eleven", "twelve"};
    return n >= 0 && n <= 12 ? kWords[n] : std::to_string(n);
}

inline MLVBonusRulesText MLVBonusRules(const OneOfNineBoardSpec& board) {
    MLVBonusRulesText text;
    text.opens = "Three BONUS symbols on reels 1, 3 and 5 open a board of " + MLVCountWord(board.columns * board.rows) +
                 " tiles";
    text.picks = "pick " + MLVCountWord(kOneOfNineFirstPicks);
    text.turnsUp = "each tile picked turns up one of these, none twice:";
    bool extra = false, end = false;
    for (const OneOfNineWinEntry* e = board.prizes; e->value != kOneOfNineListEnd; ++e) {
        if (e->value > 0) text.prizes.push_back(e->value);
        extra = extra || e->value == kOneOfNineExtraPick;
        end = end || e->value == kOneOfNineEndsBonus;
    }
    if (extra) text.specials.push_back("EXTRA PICK: one more pick.");
    if (end) text.specials.push_back("END: the bonus ends at once.");
    text.paid = "Prizes are credits, paid whatever the bet.";
    return text;
}

// The prizes as the pages print them: "1   5   10 ...".
inline std::string MLVBonusPrizeLine(const MLVBonusRulesText& text, const char* gap = "   ") {
    std::string line;
    for (int value : text.prizes) line += (line.empty() ? "" : gap) + std::to_string(value);
    return line;
}
