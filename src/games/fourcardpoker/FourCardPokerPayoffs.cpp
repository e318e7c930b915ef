/*
 * Turns the two pay tables into text and shows it in a message box. The odds are asked of the
 * rules functions for each hand in a fixed best-first list, so the box follows any change in what
 * the rules pay. Building the text is separate from showing it.
 */
#include "games/fourcardpoker/FourCardPokerPayoffs.h"

#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "games/fourcardpoker/FourCardPokerRules.h"
#include "games/stud/TableHandRanking.h"
#include "shell/TextFormat.h"

namespace {

// The paying hands of four cards, best first: four of a kind beats a
// straight flush there, and three of a kind a flush.
constexpr int kFcpPayoffHands[] = {TABLE_HAND_FOUR_OF_A_KIND, TABLE_HAND_STRAIGHT_FLUSH, TABLE_HAND_THREE_OF_A_KIND,
                                   TABLE_HAND_FLUSH,          TABLE_HAND_STRAIGHT,       TABLE_HAND_TWO_PAIR};

void AddFcpPayLine(std::string& text, const char* name, int odds) {
    text += "|";
    text += FormatString("SID_FOURCARDPOKER_PAYOFFLINE_FORMAT", name, odds);
}

void AddFcpPayTable(std::string& text, const char* titleKey, bool acesUp) {
    text += GSS(titleKey);
    for (int value : kFcpPayoffHands) {
        // The list holds no pair, so false is enough here; the pair of aces gets its own line
        // after the loop.
        const int n = acesUp ? FourCardPokerAcesUpOdds(value, false) : FourCardPokerAnteBonusOdds(value);
        // Hands a table does not pay are left out: the ante bonus drops flush, straight and two
        // pair.
        if (n <= 0) continue;
        char name[64];
        GetHandValueText(value, name, sizeof name);
        AddFcpPayLine(text, name, n);
    }
    if (acesUp)
        AddFcpPayLine(text, GSS("SID_FOURCARDPOKER_PAIROFACES"), FourCardPokerAcesUpOdds(TABLE_HAND_PAIR, true));
}

}  // namespace

std::string FourCardPokerPayoffsText() {
    std::string text;
    AddFcpPayTable(text, "SID_FOURCARDPOKER_ANTEBONUSPAYOFFS", false);
    text += "||";
    AddFcpPayTable(text, "SID_FOURCARDPOKER_ACESUPPAYOFFS", true);
    return text;
}

void ShowFourCardPokerPayoffs() {
    const std::string text = FourCardPokerPayoffsText();
    const std::string caption = GSS("SID_CASINO_MENU_FOURCARDPOKERPAYOFFS");
    ZEBMessageBox(text.c_str(), caption.c_str(), 0);
}
