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

#include <memory>

#include "engine/core/zebScript.h"
#include "poker/PokerHandValue.h"
#include "poker/PokerRules.h"
#include "poker/table/panels/PokerHomeChoice.h"
#include "poker/table/stud/PokerStudScriptTalk.h"

class PokerGame;
class PokerHomePanel;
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
        // The home games.
        kExtraBaseballCard = 16,
        kMatchOrFold = 20,
        kWaitForMatch = 21,
        kFoldForMatch = 22,
        kMatchPot = 23,
        kAfterMatch = 24,
        kSeeTheQueen = 25,
        kBeforeRedeal = 26,
        kClearForRedeal = 27,
        kShuffleForRedeal = 28,
        kRedealAnteStart = 29,
        kRedealAnte = 30,
        kAfterRedealAnte = 31,
        kRedealCard = 32,
        kRedealDone = 33,
        kPassStart = 34,
        kPassChoose = 35,
        kWaitForPass = 36,
        kPassNext = 37,
        kPassCards = 38,
        kAfterPass = 39,
        kDiscardStart = 40,
        kDiscardSeat = 41,
        kWaitForDiscard = 42,
        kDiscardNext = 43,
        kRollStart = 44,
        kRollSeat = 45,
        kDeclareStart = 46,
        kDeclareSeat = 47,
        kWaitForDeclare = 48,
        kDeclareNext = 49,
        kDeclareComputers = 50,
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
    ~PokerStudPlayScript() override;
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
    // The current seat's betting action (0 fold to 4 raise) as the game's
    // decision function gives it: a computer's choice, the human's hint.
    static int SuggestedAction(PokerGame& table);
    // The rule sets a hand can be played under: the casino's stud games and
    // the stud home games (seven-card stud and its high-low at home, five-card
    // stud, baseball, high chicago, murder, the bitch, pass the trash).
    static bool ServesRuleSet(int variant);
    // The hint keys of the human's two lines in a home game; `pick` is the
    // hand's rotation counter of the game (baseball, murder), moved on when read.
    static PokerStudHintKeys HomeHintKeys(const PokerGameRuleSet& rules, int cards, int& pickBaseball,
                                          int& pickMurder);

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
    // Every card of the hand is out: this street's betting is the last.
    bool LastStreetDealt() const;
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

    // The home games (PokerStudScriptHome.cpp, PokerStudScriptTrash.cpp).
    bool HomeBetting() const;
    bool Baseball() const;
    int SuitSplit() const;
    bool PassTheTrash() const;
    // Where a deal result other than an ordinary card leads.
    void SpecialCardDealt(int result);
    void ExtraBaseballCard();
    void MatchOrFold();
    void WaitForMatch();
    void FoldForMatch();
    void MatchPot();
    void SeeTheQueen();
    void ClearForRedeal();
    void ShuffleForRedeal();
    void RedealAnteStart();
    void RedealAnte();
    void AfterRedealAnte();
    void RedealCard();
    // Under home betting rules: the wanted bet or raise of a computer (or
    // the human's suggestion) set; a computer too short to bet checks.
    int HomeBetSize(PokerPlayer& seat, int action);
    // The showdown's values of a seat in a suit split or pass the trash.
    void ShowHomeSeat(PokerPlayer& seat, short potIndex);
    PokerHandValue HomeHighValue(PokerPlayer& seat);
    // Pass the trash.
    void PassStart();
    void PassChoose();
    void WaitForPass();
    void PassNext();
    void PassCards();
    void AfterPass();
    void DiscardStart();
    void DiscardSeat();
    void WaitForDiscard();
    void DiscardNext();
    void RollStart();
    void RollSeat();
    void DeclareStart();
    void DeclareSeat();
    void WaitForDeclare();
    void DeclareNext();
    void DeclareComputers();
    void KeepAndOrder(PokerPlayer& seat, const bool* discard, const short* order);
    void AnyComputerSays(void (PokerPlayer::*line)(zebScript*), bool allInToo, int waitSeconds);
    // The human's answer to one of the four choices, -1 while he has not
    // given it: 1 match or 0 fold, 1 high or 2 low, 1 once the passed cards
    // (the seat's nTrashPassCardIndex) or the discards (homeDiscard_,
    // homeOrder_) are set. At the poker room he answers on the choice's
    // panel, which opens with the suggestion; elsewhere, or when the home
    // choices' hooks say so, the suggestion is his answer at once.
    int HomePanelAnswer(PokerHomePanelKind kind);
    // The current seat's decision functions' answer; false for a seat outside the table.
    bool SuggestHomeChoice(PokerHomePanelKind kind, PokerHomeChoice& choice);
    int TakeHomeChoice(PokerHomePanelKind kind, const PokerHomeChoice& choice);
    bool homeDiscard_[7] = {};
    short homeOrder_[7] = {};
    std::unique_ptr<PokerHomePanel> homePanel_;

    // The chips the seat of pot index `potIndex` has put in this hand.
    long PutIn(int potIndex);
    void TellAct(int seat, int action, long before);

    PokerGame& table_;
};
