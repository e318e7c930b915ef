#pragma once
// One hand of five-card draw or lowball after the deal: the blinds, the
// betting round before the draw, the draw (each seat in the hand throws
// cards and is dealt as many, from the seat after the dealer round to the
// dealer), the betting round after it, the showdown pot by pot, the
// payments, the players' comments and the tournament's step; then it cues
// the room script and goes. Each step names the next and waits for a number
// of ticks, a card's landing or a spoken line.
//
// The code is split by concern: PokerDrawPlayScript.cpp (the hand's road,
// blinds, refunds), PokerDrawScriptTurns.cpp (a seat's turn),
// PokerDrawScriptExchange.cpp (the draw) and PokerDrawScriptShowdown.cpp
// (showing, paying, the last word).

#include "engine/core/zebScript.h"

class PokerGame;
class PokerPlayer;

// Talk codes of the draw games: of an action, then of the end of the hand.
enum : int {
    kDrawTalkNone = 0,
    kDrawTalkFold = 1,
    kDrawTalkCheck = 2,
    kDrawTalkCall = 3,
    kDrawTalkBet = 4,
    kDrawTalkRaise = 6,
    kDrawTalkAllIn = 7,
    kDrawTalkWin = 8,
    kDrawTalkWinningTournament = 9,
    kDrawTalkSmallPot = 10,
    kDrawTalkLargePot = 11,
    kDrawTalkNoShowdown = 12,
    kDrawTalkTie = 13,
};

// The hold'em talk helpers' code for a draw code, and back.
int HoldemTalkOfDraw(int drawCode);
int DrawTalkOfHoldem(int holdemCode);

class PokerDrawPlayScript : public zebScript {
public:
    enum State : int {
        kStart = 0,
        kShowHumanHand = 1,
        kBlinds = 2,
        kLaterRound = 3,
        kTurnStart = 4,
        kDecide = 5,
        kWaitForHuman = 6,
        kHumanHandTag = 8,
        kComputerLine = 9,
        kCarryOut = 10,
        kRoute = 11,
        kRefund = 12,
        kEndOfRound = 13,
        kBeginDraw = 14,
        kWhoseExchange = 15,
        kComputerChoice = 16,
        kAnnounce = 17,
        kThrow = 18,
        kHumanChoice = 19,
        kDealReplacement = 20,
        kShowResult = 21,
        kCommentOnHuman = 22,
        kNextExchange = 23,
        kEndOfDraw = 24,
        kNextPot = 33,
        kShowSeat = 34,
        kPayPot = 35,
        kPayLastSeat = 36,
        kAfterHand = 37,
        kTournamentOver = 38,
        kPause = 39,
        kAfterPause = 40,
        kFinish = 42,
    };
    // Raises allowed in a betting round (the blind raise counts as one).
    static constexpr int kMaxRaises = 3;
    // Cards the human may throw.
    static constexpr int kHumanDiscardLimit = 3;

    explicit PokerDrawPlayScript(PokerGame& table);
    void ChangeState(int state) override;

    // The drawing hands a fold before the draw keeps: four to a straight or
    // a flush; in lowball a no-pair hand with at most one card above nine or
    // a pair with none.
    static bool DrawingHandRescue(PokerPlayer& seat, bool lowball);

private:
    // The road of the hand.
    void Start();
    void ShowHumanHand();
    void PostBlinds();
    void StartLaterRound();
    // The seat that opens the betting after the draw; -1 when nobody is left to bet.
    int FirstToBetAfterDraw();
    void Route();
    void Refund();
    void EndOfRound();
    void Pause();
    void Finish();
    // A seat's turn.
    void StartTurn();
    void Decide();
    void WaitForHuman();
    void ShowHumanHandTag();
    void SayComputerLine();
    void CarryOut();
    int AskDecision();
    // The draw.
    void BeginDraw();
    void WhoseExchange();
    void ComputerChoice();
    void Announce();
    void ThrowFlagged();
    void HumanChoice();
    void DealReplacement();
    void ShowResult();
    void CommentOnHuman();
    void NextExchange();
    // Fills the discard flags for the current seat: a watcher's choice, else its own player's.
    void ChooseDiscards(bool computer);
    // The current seat's own discard decision into the flags (the human's: the panel's hint).
    void SuggestDiscards();
    // Throws the card at hand position `position` of the seat onto the pile.
    void ThrowCard(PokerPlayer& seat, int position);
    // Showing and paying.
    void NextPot();
    void ShowSeat();
    void PayPot();
    void PayLastSeat();
    void AfterHand();
    void TournamentOver();
    void RecordSeen(int seen, int kind);

    long PutIn(int potIndex);
    void TellAct(int seat, int action, long before);

    PokerGame& table_;
    bool lowball_ = false;
};
