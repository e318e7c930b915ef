/*
 * Chooses which seat says which line, and leaves the saying to the caller. HoldemPotSizeTalk
 * grades a win by the chips, HoldemActionLine words a turn's action, and HoldemAfterHandLine turns
 * a talk code and a talker into a seat with its line, using the helpers in holdemtalk.
 * HoldemTournamentWinner finds the seat that HoldemTournamentOverLine then words. Many choices
 * draw random numbers, so the same table can give different lines on two calls.
 */
#include "poker/table/holdem/PokerHoldemScriptTalk.h"

#include <vector>

#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

namespace holdemtalk {

using Line = PokerHoldemLine;

// Accepts null, so the seat filters can be given whatever GetPokerPlayer returns.
bool IsType(PokerSeatView* p, int type) { return p && p->GetPlayerType() == type; }

// The category of the seat's own cards alone, without the widow.
PokerHandValueCategory OwnCardsCategory(PokerSeatView& p) {
    return p.GetLogicalHand().GetBestHandValue(true, true, true, true, false, false, false).GetCategory();
}

// Relies on the categories being ordered from weak to strong. The draw comes second, so no random
// number is used up on a weaker hand, and a good one is mentioned about half the time.
bool GoodHand(PokerSeatView& p, PokerHandValueCategory good) { return OwnCardsCategory(p) >= good && random(2) == 0; }

// One of the seats that pass `keep`, each as likely; -1 for none.
template <class Keep>
int DrawSeat(PokerTableView& table, Keep keep) {
    // Collecting first means a single draw settles it, however few seats pass. The empty case
    // returns before random would be asked for a number below 0 seats.
    std::vector<int> seats;
    for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat)
        if (keep(table.GetPokerPlayer(seat))) seats.push_back(seat);
    return seats.empty() ? -1 : seats[static_cast<size_t>(random(static_cast<int>(seats.size())))];
}

// The computer talker's own line for its win.
Line WinnerLine(PokerSeatView& p, int code, PokerHandValueCategory good) {
    // A good hand can replace only the plain, large-pot and small-pot lines. Codes without a case,
    // such as kHoldemTalkScoopSuitSplit, give kNone and the winner stays silent.
    switch (code) {
        case kHoldemTalkWin: return GoodHand(p, good) ? Line::kIWinWithGoodHand : Line::kIWin;
        case kHoldemTalkLargePot: return GoodHand(p, good) ? Line::kIWinWithGoodHand : Line::kIWinLargePot;
        case kHoldemTalkSmallPot: return GoodHand(p, good) ? Line::kIWinWithGoodHand : Line::kIWinSmallPot;
        case kHoldemTalkNoShowdown: return Line::kIWinWithoutShowdown;
        case kHoldemTalkTie: return Line::kWeTied;
        case kHoldemTalkSplit: return Line::kWeSplit;
        case kHoldemTalkScoop: return Line::kIWinItAll;
        default: return Line::kNone;
    }
}

// The congratulation for the human's win; kNone for a code without one.
Line Congratulation(PokerSeatView& human, int code, PokerHandValueCategory good) {
    // True for any category at or above `good`, with no coin toss as in GoodHand. A small pot
    // ignores it, and ties and splits have no congratulation.
    const bool flush = OwnCardsCategory(human) >= good;
    switch (code) {
        case kHoldemTalkWin: return flush ? Line::kYouWinWithGoodHand : Line::kYouWin;
        case kHoldemTalkLargePot: return flush ? Line::kYouWinWithGoodHand : Line::kYouWinLargePot;
        case kHoldemTalkSmallPot: return Line::kYouWinSmallPot;
        case kHoldemTalkNoShowdown: return Line::kYouWinWithoutShowdown;
        case kHoldemTalkScoop: return Line::kYouWinItAll;
        default: return Line::kNone;
    }
}

// A loser who stayed to the showdown answers the human's win.
Line LoserLine(PokerSeatView& loser, Line congratulation, PokerHandValueCategory good) {
    // The draws run in order, each only if the one before failed. A good hand above NoPair gives
    // kILostWithGoodHand 1/2 of the time, kILost 1/6 and the congratulation 1/3; a middling hand
    // gives kILost 1/3 and the congratulation 2/3.
    const PokerHandValueCategory own = OwnCardsCategory(loser);
    if (own >= good && random(2) == 0) return Line::kILostWithGoodHand;
    if (own == PokerHandValue::NoPair && random(2) == 0) return Line::kILostWithRunt;
    if (random(3) == 0) return Line::kILost;
    return congratulation;
}

}  // namespace holdemtalk

int HoldemPotSizeTalk(PokerTableView& table, long chips, int playersInPot, int otherwise) {
    const int p = playersInPot;
    // The bar is drawn anew on each call. With 4 players each draw is 0 to 7, so a large pot is
    // one above 5 to 19 times the second limit amount.
    const long large = (random(2 * p) + random(2 * p) + 5) * static_cast<long>(table.GetLimitSecondMaximumChipAmount());
    if (chips > large) return kHoldemTalkLargePot;
    // The division drops the remainder: 8 to 11 players give p / 4 = 2, two draws of 0 or 1, and a
    // bar of 3 to 5 first chips. A pot equal to either bar keeps the caller's `otherwise`.
    const long small = (random(p / 4) + random(p / 4) + 3) * static_cast<long>(table.GetCasinoFirstChipAmount());
    if (chips < small) return kHoldemTalkSmallPot;
    return otherwise;
}

PokerHoldemLine HoldemActionLine(PokerTableView& table, int talkCode, long potChips, int playersInPot,
                                 int cardsInWidow) {
    using Line = PokerHoldemLine;
    const bool river = cardsInWidow >= 5;
    switch (talkCode) {
        case kHoldemTalkFold: {
            const int p = playersInPot;
            const long large =
                (random(2 * p) + random(2 * p) + 5) * static_cast<long>(table.GetLimitSecondMaximumChipAmount());
            // The large pot is tested before the river, so a fold on the last round over a big pot
            // speaks of the pot.
            if (potChips > large) return Line::kIFoldLargePot;
            return river ? Line::kIFoldLastRound : Line::kIFold;
        }
        case kHoldemTalkCheck: return Line::kICheck;
        case kHoldemTalkCall:
            // The full board is settled first. After that 0 to 2 shared cards mean the flop is
            // still to come, and 3 or 4 mean one more card is awaited, each line sharing its
            // chance with the plain call.
            if (river) return Line::kICallWithFullWidow;
            if (cardsInWidow < 3) return random(2) == 0 ? Line::kICall : Line::kICallToSeeFlop;
            return random(2) == 0 ? Line::kICall : Line::kICallToSeeNextWidowCard;
        case kHoldemTalkBet: return river ? Line::kIBetFinalRound : Line::kIBet;
        case kHoldemTalkRaise: return river ? Line::kIRaiseFinalRound : Line::kIRaise;
        case kHoldemTalkAllIn: return Line::kIAmAllIn;
        default: return Line::kNone;
    }
}

// talkCode is both read and written: it can become kHoldemTalkWinningTournament, or
// kHoldemTalkNone when no computer can comment, and the caller sees the change.
PokerHoldemSpoken HoldemAfterHandLine(PokerTableView& table, int& talkCode, int talker,
                                      const std::function<bool(int seat)>& hasShadowOverride, PokerGoodHands good) {
    using namespace holdemtalk;
    // A talker outside the table, -1 included, becomes null and so counts as neither computer nor
    // human.
    PokerSeatView* who = talker >= 0 && talker < table.GetNumberOfPlayersAtTable() ? table.GetPokerPlayer(talker)
                                                                                    : nullptr;
    const bool computer = IsType(who, PokerSeatView::COMPUTER);
    if (table.InATournament() && computer) {
        const int c = talkCode;
        // Only codes for a win, tie or split may turn into the tournament boast; kHoldemTalkNone
        // stays silent.
        if (c == kHoldemTalkWin || c == kHoldemTalkSmallPot || c == kHoldemTalkLargePot ||
            c == kHoldemTalkNoShowdown || c == kHoldemTalkTie || c == kHoldemTalkScoop ||
            c == kHoldemTalkScoopSuitSplit || c == kHoldemTalkSplit || c == kHoldemTalkTakeSuitSplit) {
            short place = 0;
            long trail = 0;
            table.GetCasinoTournamentPosition(static_cast<short>(talker), place, trail);
            // First place alone is not enough, as trail must also be below zero. The starting
            // values of 0 fail the test, so a result left unfilled changes nothing.
            if (place == 1 && trail < 0 && random(2) == 0) talkCode = kHoldemTalkWinningTournament;
        }
    }
    if (talkCode == kHoldemTalkNone) return {};
    if (talkCode == kHoldemTalkWinningTournament) return {talker, Line::kIAmWinningTheTournament};
    if (computer) {
        const Line line = WinnerLine(*who, talkCode, good.computer);
        return line == Line::kNone ? PokerHoldemSpoken{} : PokerHoldemSpoken{talker, line};
    }
    if (!IsType(who, PokerSeatView::HUMAN)) return {};

    // The human won: a loser who stayed in answers, else any computer comments.
    int loser = DrawSeat(table, [](PokerSeatView* p) {
        return IsType(p, PokerSeatView::COMPUTER) && p->GetPlayerStatus() == PokerSeatView::ACTIVE;
    });
    // The callback may be empty, and calling an empty std::function throws, so it is tested first.
    // An overridden loser is dropped, which leaves the comment to the general commenter.
    if (loser >= 0 && hasShadowOverride && hasShadowOverride(loser)) loser = -1;
    // Drawn from the computers whatever their status, folded ones included. None here also means
    // no loser was found, since losers are computers too.
    const int commenter = DrawSeat(table, [](PokerSeatView* p) { return IsType(p, PokerSeatView::COMPUTER); });
    if (commenter < 0) {
        talkCode = kHoldemTalkNone;
        return {};
    }
    const Line congratulation = Congratulation(*who, talkCode, good.human);
    if (congratulation == Line::kNone) return {};
    // A win without a showdown has no beaten hand to speak of, so the commenter congratulates even
    // if a loser was drawn.
    if (loser < 0 || talkCode == kHoldemTalkNoShowdown) return {commenter, congratulation};
    // After a scoop the loser congratulates without LoserLine's draws, so the human hears of
    // winning it all.
    if (talkCode == kHoldemTalkScoop) return {loser, congratulation};
    return {loser, LoserLine(*table.GetPokerPlayer(loser), congratulation, good.computer)};
}

// A computer winner speaks for itself. Any other value, a negative or out-of-range seat included,
// has a random computer say kYouWonTournament, and without computers nothing is said.
PokerHoldemSpoken HoldemTournamentOverLine(PokerTableView& table, int winner) {
    using namespace holdemtalk;
    PokerSeatView* who = winner >= 0 && winner < table.GetNumberOfPlayersAtTable() ? table.GetPokerPlayer(winner)
                                                                                   : nullptr;
    if (IsType(who, PokerSeatView::COMPUTER)) return {winner, Line::kIWonTournament};
    // Drawn among the computer seats, never searched for without end.
    const int speaker = DrawSeat(table, [](PokerSeatView* p) { return IsType(p, PokerSeatView::COMPUTER); });
    if (speaker < 0) return {};
    return {speaker, Line::kYouWonTournament};
}

// Gives the seat with the largest bank once no hands are left, -1 while the tournament runs or
// there is none, and -2 when the top bank is shared.
int HoldemTournamentWinner(PokerTableView& table) {
    if (!table.InATournament() || table.GetTournamentHandsLeft() > 0) return -1;
    int best = -1;
    int bestBank = 0;
    bool shared = false;
    for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat) {
        PokerSeatView* p = table.GetPokerPlayer(seat);
        if (!p || p->GetPlayerType() == PokerSeatView::EMPTY) continue;
        // The best < 0 test lets the first occupied seat lead even with a bank of 0; bestBank's
        // starting value is never a bar to pass.
        if (best < 0 || p->GetBank() > bestBank) {
            best = seat;
            bestBank = p->GetBank();
            // A new leader ends an earlier tie: banks of 500, 500 and 800 set shared at seat 1 and
            // clear it at seat 2, which wins. With 800, 500 and 800 the tie stands and the result
            // is -2.
            shared = false;
        } else if (p->GetBank() == bestBank) {
            shared = true;
        }
    }
    return shared ? -2 : best;
}
