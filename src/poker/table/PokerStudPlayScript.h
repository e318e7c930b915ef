#pragma once
// One hand of seven-card stud (high, or high-low where every low counts)
// after the deal: each street dealt round the table, the bring-in and the
// betting rounds, the showdown pot by pot, the payments, the players'
// comments and the tournament's step; then it cues the room script and goes.
// Each step names the next and waits for a number of ticks, a card's
// landing or a spoken line.
//
// The code is split by concern: PokerStudPlayScript.cpp (the hand's road,
// the streets, refunds), PokerStudScriptTurns.cpp (the betting round and a
// seat's turn) and PokerStudScriptShowdown.cpp (showing, paying, the last word).

#include "engine/core/zebScript.h"
#include "poker/PokerHandValue.h"
#include "poker/table/PokerStudScriptTalk.h"

class PokerGame;
class PokerPlayer;

class PokerStudPlayScript : public zebScript {
public:
    enum State : int {
        kStart = 0,
        kShowHumanHand = 1,
        kBringIn = 2,
        kLaterRound = 3,
        kTurnStart = 4,
        kDecide = 5,
        kWaitForHuman = 6,
        kHumanHints = 8,
        kComputerLine = 9,
        kCarryOut = 10,
        kRoute = 11,
        kRefund = 12,
        kEndOfRound = 13,
        kStartStreet = 14,
        kDealStreetCard = 15,
        kAfterSeatCard = 17,
        kPairCatch = 18,
        kStreetDealt = 19,
        kNextPot = 51,
        kShowSeat = 52,
        kPayPot = 53,
        kPayLastSeat = 54,
        kAfterHand = 55,
        kTournamentOver = 56,
        kPause = 57,
        kAfterPause = 58,
        kFinish = 60,
    };
    static constexpr int kSevenCardStud = 1;
    static constexpr int kFiveCardStud = 2;
    static constexpr int kPassTheTrash = 7;

    explicit PokerStudPlayScript(PokerGame& table);
    void ChangeState(int state) override;

    // The seat whose up cards are worst (ties: the first after the dealer)
    // among the ACTIVE seats; -1 when none is.
    static int BringInSeat(PokerGame& table);
    // The seat whose up cards are best (ties: the first after the dealer); -1 when none is.
    static int OpenerSeat(PokerGame& table);
    // A seat's up cards, high: straights and flushes count.
    static PokerHandValue ShowingValue(PokerPlayer& seat);
    // What the seat's cards make, high and low (every low counts).
    static PokerHandValue HighValue(PokerPlayer& seat);
    static PokerHandValue LowValue(PokerPlayer& seat);
    // Deal results other than an ordinary card come here: the home games'
    // special cards are logged and play as ordinary ones; a used-up deck
    // (no card dealt) is a fault, logged. The deal goes on either way.
    static void SpecialCardDealt(int result);

private:
    bool HighLow() const;
    PokerStudLineFacts Facts(PokerPlayer& seat);
    // The road of the hand.
    void Start();
    void ShowHumanHand();
    void StartStreet();
    void DealStreetCard();
    void AfterSeatCard();
    void PairCatch();
    void StreetDealt();
    void Route();
    void Refund();
    void EndOfRound();
    // Every seated player counts a hand seen of every seat in it.
    void RecordSeen();
    void Pause();
    void Finish();
    // The betting round and a seat's turn.
    void BringIn();
    void PayBringIn(PokerPlayer& seat);
    void StartLaterRound();
    void StartTurn();
    void Decide();
    void WaitForHuman();
    void ShowHumanHints();
    void SayComputerLine();
    void CarryOut();
    int AskDecision();
    // Showing and paying.
    void NextPot();
    void ShowSeat();
    void PayPot();
    void PayLastSeat();
    // The last word.
    void AfterHand();
    void TournamentOver();

    // The chips the seat of pot index `potIndex` has put in this hand.
    long PutIn(int potIndex);
    void TellAct(int seat, int action, long before);

    PokerGame& table_;
};
