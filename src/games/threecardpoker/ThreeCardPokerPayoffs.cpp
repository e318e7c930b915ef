/*
 * Builds the text of the two pay tables, ante bonus first and Pair Plus second, and shows it in a
 * message box. Both tables come from one helper that asks the rules' odds functions about each
 * paying hand, so the text follows the odds that settlement uses.
 */
#include "games/threecardpoker/ThreeCardPokerPayoffs.h"

#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "games/stud/TableHandRanking.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"
#include "shell/TextFormat.h"

namespace {

// The paying hands of three cards, best first: three of a kind beats a
// straight there, and a straight a flush.
constexpr int kTcpPayoffHands[] = {TABLE_HAND_STRAIGHT_FLUSH, TABLE_HAND_THREE_OF_A_KIND, TABLE_HAND_STRAIGHT,
                                   TABLE_HAND_FLUSH, TABLE_HAND_PAIR};

void AddTcpPayTable(std::string& text, const char* titleKey, int (*odds)(int)) {
    text += GSS(titleKey);
    for (int value : kTcpPayoffHands) {
        const int n = odds(value);
        // Odds of 0 mean the table does not pay that hand, so the ante bonus table leaves out the
        // flush and the pair while Pair Plus lists all five.
        if (n <= 0) continue;
        char name[64];
        GetHandValueText(value, name, sizeof name);
        text += "|";
        text += FormatString("SID_THREECARDPOKER_PAYOFFLINE_FORMAT", name, n);
    }
}

}  // namespace

std::string ThreeCardPokerPayoffsText() {
    std::string text;
    AddTcpPayTable(text, "SID_THREECARDPOKER_ANTEBONUSPAYOFFS", ThreeCardPokerAnteBonusOdds);
    text += "||";
    AddTcpPayTable(text, "SID_THREECARDPOKER_PAIRPLUSPAYOFFS", ThreeCardPokerPairPlusOdds);
    return text;
}

void ShowThreeCardPokerPayoffs() {
    const std::string text = ThreeCardPokerPayoffsText();
    const std::string caption = GSS("SID_CASINO_MENU_THREECARDPOKERPAYOFFS");
    ZEBMessageBox(text.c_str(), caption.c_str(), 0);
}
