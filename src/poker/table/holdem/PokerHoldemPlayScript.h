#pragma once
// One hand of Texas hold'em or Omaha (high, or high-low eights or better)
// after the deal: the blinds, the betting rounds with the flop, turn and
// river between them, the showdown pot by pot, the payments, the players'
// comments and the tournament's step; then it cues the room script and goes.
// Each step names the next and waits for a number of ticks, a card's
// landing or a spoken line.
//
// The code is split by concern: PokerHoldemPlayScript.cpp (the hand's road,
// blinds, refunds, the widow), PokerHoldemScriptTurns.cpp (a seat's turn),
// PokerHoldemScriptShowdown.cpp (showing and paying) and
// PokerHoldemScriptAfterHand.cpp (the last word and the tournament).

#include "engine/core/zebScript.h"
#include "poker/table/holdem/PokerHoldemScriptHints.h"

class PokerGame;
class PokerPlayer;
class PokerShowdownPayout;
enum class PokerHoldemWin : int;

class PokerHoldemPlayScript : public zebScript {
public:
    enum State : int {
        kStart = 0,
        kShowHumanHand = 1,
        kBlinds = 2,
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
        kDealWidowCard = 14,
        kNextPot = 23,
        kShowSeat = 24,
        kPayPot = 25,
        kPayLastSeat = 26,
        kAfterHand = 27,
        kTournamentOver = 28,
        kPause = 29,
        kFinish = 32,
    };

    explicit PokerHoldemPlayScript(PokerGame& table);
    void ChangeState(int state) override;

    // Which hold'em game the table plays.
    static PokerHoldemGame GameOf(PokerGame& table);

private:
    // The road of the hand.
    void Start();
    void ShowHumanHand();
    void PostBlinds();
    void PostBigBlind(PokerPlayer& seat);
    void StartLaterRound();
    void Route();
    void Refund();
    void EndOfRound();
    void DealWidowCard();
    // Every card of the hand is out: the river's betting is the last.
    bool RiverDealt() const;
    // Every seated player counts a hand (or a flop) seen of every seat still active.
    void RecordSeen(bool flop);
    void Pause();
    void Finish();
    // A seat's turn.
    void StartTurn();
    void Decide();
    void WaitForHuman();
    void ShowHumanHints();
    void SayComputerLine();
    void CarryOut();
    int AskDecision(int seat);
    // A legal action for the pot as it stands.
    int Legal(int action);
    // Showing and paying.
    void NextPot();
    void ShowSeat();
    void PayPot();
    void PayLastSeat();
    // Pays the pots for this hand's talk and talker.
    PokerShowdownPayout Payout();
    // The last word.
    void AfterHand();
    void TournamentOver();

    // The chips the seat of pot index `potIndex` has put in this hand.
    long PutIn(int potIndex);
    void TellAct(int seat, int action, long before);

    PokerGame& table_;
    PokerHoldemGame game_ = PokerHoldemGame::kTexas;
};
