// Pass the trash: a computer player keeps the four lowest cards of its best
// low and passes the other three.

#include <algorithm>

#include "poker/PokerAnalysisSupport.h"
#include "poker/PokerAssert.h"
#include "poker/PokerHand.h"

using namespace pokeranalysis;

void PokerHand::GetPassTheTrashPass(int* pnPass, PokerHand& phPassed, PokerHand& phKept) const {
    PokerCheck(shSize == 7, "shSize == 7");
    const PokerHandValue low = GetBestHandValue(false, true, true, false, false, false, false);
    // Fallback when the low is not a no-pair hand: the first three positions are passed.
    pnPass[0] = 0, pnPass[1] = 1, pnPass[2] = 2;

    if (low.GetCategory() == PokerHandValue::NoPair) {
        bool keep[7] = {};
        // Keeps the loops within the seven flags even when the size check has failed.
        const short cards = shSize < 7 ? shSize : short{7};
        const int kickers[4] = {Kicker1Of(low), Kicker2Of(low), Kicker3Of(low), Kicker4Of(low)};
        // Each kicker claims the first unkept card of its value, so a second card of that value is
        // left to be passed.
        for (int kicker : kickers)
            for (short i = 0; i < cards; ++i)
                if (!keep[i] && AceLowValueOf(ppcCardsInHand[i]) == kicker) {
                    keep[i] = true;
                    break;
                }
        // Missing positions stay -1 and are passed over below.
        pnPass[0] = pnPass[1] = pnPass[2] = -1;
        short shIndex = 0;
        for (short i = 0; i < cards; ++i) {
            if (keep[i]) continue;
            if (PokerCheck(shIndex < 3, "shIndex<3")) pnPass[shIndex++] = i;
        }
        PokerCheck(shIndex == 3, "shIndex == 3");
    }
    // Descending order puts any -1 last. Keeping positions 0, 2, 3 and 5 gives 6, 4, 1.
    std::sort(pnPass, pnPass + 3, [](int a, int b) { return a > b; });

    // phPassed must not be this very hand, whose cards are still to be read.
    phPassed.RemoveAllCards();
    phKept = *this;
    for (int n = 0; n < 3; ++n) {
        if (pnPass[n] < 0 || pnPass[n] >= shSize) continue;
        phPassed.AddCard(ppcCardsInHand[pnPass[n]]);
        // Positions refer to this hand, which stays unchanged while phKept shrinks.
        phKept.RemoveCard(ppcCardsInHand[pnPass[n]]);
    }
    PokerCheck(phPassed.shSize == 3, "phPassed.shSize == 3");
    PokerCheck(phKept.shSize == 4, "phKept.shSize == 4");
}
