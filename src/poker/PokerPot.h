#pragma once
// The money of one poker hand and the referee of its betting. Seats are pot
// indexes 0 to n-1. The pot runs ante and betting rounds (whose turn it is,
// what a call costs, whether a raise is allowed, when the round is over),
// hands back chips nobody can match, and at the end settles the side pots one
// level at a time, high only, low only or split high-low.
//
// Every precondition is checked and logged; the pot then carries on, except
// where going on would take chips out of nowhere or read past its seats: such
// a request is refused and the pot's books stay as they were.

#include <cstdint>
#include <vector>

#include "poker/PokerHandValue.h"

// What the pot needs from the table that holds it.
class PokerPotTable {
public:
    virtual ~PokerPotTable() = default;
    // A betting round starts: the table forgets the human's hand results and
    // bet of the round before.
    virtual void OnBettingRoundStarted() = 0;
    // A hand's pot has been set up: the chips that go in are undecided again.
    virtual void OnPotInitialized() {}
    // In a tournament the raise cap holds even heads-up.
    virtual bool InATournament() const = 0;
};

class PokerPot {
public:
    // Results of the operations that move the action; a seat is 0 or more.
    enum : int { ENDOFROUND = -1, ONEPLAYERLEFT = -2, REFUND = -3, TIE = -4, NOWINNER = -5 };

    // A seat's claim in a high-low showdown.
    enum Declaration : int32_t { CARDSSPEAK = 0, DECLAREHIGH = 1, DECLARELOW = 2, DECLAREHIGHLOW = 3 };

    // Raises a betting round allows; one more when forced bets open it.
    static constexpr short kRaisesPerRound = 3;
    static short MaxRaisesForRound(bool opensWithForcedBets) {
        return opensWithForcedBets ? kRaisesPerRound + 1 : kRaisesPerRound;
    }

    // The low a high-low split must beat: an eight-or-better low under the
    // eights-or-better rules; in a suit split a pair of aces low, which only
    // the split card's fake low (no pair) beats; otherwise the worst value,
    // which any real low beats.
    enum class LowQualifier { EightsOrBetter, SuitSplit, AnyLow };
    static PokerHandValue HighLowQualifier(LowQualifier rule);
    static PokerHandValue HighLowQualifier(bool eightsOrBetter) {
        return HighLowQualifier(eightsOrBetter ? LowQualifier::EightsOrBetter : LowQualifier::AnyLow);
    }

    PokerPot() = default;
    ~PokerPot() { Cleanup(); }
    PokerPot(const PokerPot&) = delete;
    PokerPot& operator=(const PokerPot&) = delete;

    // The table asked about tournaments and told of new betting rounds; may be null.
    void SetTable(PokerPotTable* table) { table_ = table; }

    // Life and set-up.
    void Initialize(short totalPlayers);
    void Cleanup();
    void ResetCheckBetRaiseTotals();

    // Ante round.
    void StartAnteRound(int64_t anteChips, short firstSeat);
    int Ante();
    int AnteAllIn(int64_t partialChips);  // 0: the whole ante

    // Betting round.
    void StartBettingRound(short firstSeat, short maxRaises);
    int64_t GetChipsNeededToCall() const;
    bool IsCheckOrBetPossible() const;
    bool IsCallPossible() const;
    bool IsRaisePossible() const;
    int Check();
    int Bet(int64_t betChips);
    int Call();
    int Raise(int64_t raiseChips);
    int Fold();
    int BetAllIn(int64_t betChips);
    int CallAllIn(int64_t callChips);  // 0: all that is needed to call
    int RaiseAllIn(int64_t raiseChips);
    int BlindBet(int64_t betChips, bool keepOption);
    int BlindRaise(int64_t raiseChips, bool keepOption);

    // Between rounds.
    int AllIn(short seat);
    void AddBonusChips(int64_t bonusChips);

    // Queries.
    bool IsInitialized() const { return bInitialized; }
    short GetTotalPlayers() const { return shTotalPlayers; }
    short GetCurrentPlayer() const { return shCurrentPlayer; }
    int GetRaisesLeft() const { return shRaisesLeft; }
    bool IsBettingRoundInProgress() const { return bBettingRoundInProgress; }
    bool IsAnteRoundInProgress() const { return bAnteRoundInProgress; }
    short ActivePlayersLeft() const;
    short TotalPlayersLeft() const;
    bool IsFolded(short seat) const;
    bool IsAllIn(short seat) const;
    int64_t GetTotalChipsInPot() const { return lTotalPot; }
    int64_t GetTotalBonusChips() const { return lTotalBonusChips; }
    int64_t GetPlayerChipsInPot(short seat) const;
    // What the seat has put in this hand, antes included, between rounds
    // too (GetPlayerChipsInPot answers 0 outside a betting round); 0 for a
    // seat outside the pot.
    int64_t GetChipsPutIn(short seat) const;
    int GetBetsOrRaisesThisRound(short seat) const;
    int GetCallsThisRound(short seat) const;
    int GetChecksThisRound(short seat) const;
    int GetTotalBetsOrRaises(short seat) const;
    int GetTotalCalls(short seat) const;
    int GetTotalChecks(short seat) const;
    short GetRefundPlayer() const;
    int64_t GetRefundChips() const;
    short GetNoShowdownWinningPlayer() const;

    // Showdown, one side pot at a time from the highest level down.
    bool GenerateNextShowdown();
    short GetShowdownPlayer();
    void SetShowdownPlayer(short seat, PokerHandValue value);
    void SetHighLowShowdownPlayer(short seat, PokerHandValue high, PokerHandValue low, Declaration declaration);
    short GetShowdownWinner(bool high);
    int64_t GetShowdownChips(short seat) const;
    short GetNextShowdownTieWinner();
    void GenerateHighLowShowdownSplit(PokerHandValue qualifier);
    short GetHighLowShowdownWinner(bool high) const;
    short GetNextHighLowShowdownTieWinner(bool high);
    int64_t GetHighLowShowdownChips(short seat, bool high) const;
    // The chips level of the side pot being settled.
    int64_t GetCurrentShowdownLevel() const { return lCurrentShowdownLevel; }

private:
    // One flag per seat.
    using Flags = std::vector<uint8_t>;

    // A seat's standing at the showdown: chips first, then bonus interest.
    struct Level {
        int64_t chips = 0;
        int64_t bonus = 0;
        bool operator==(const Level&) const = default;
        bool operator>(const Level& o) const { return chips > o.chips || (chips == o.chips && bonus > o.bonus); }
    };

    bool HasSeats() const { return shTotalPlayers > 0 && static_cast<int>(pbFolded.size()) == shTotalPlayers; }
    bool SeatInRange(short seat) const { return seat >= 0 && seat < shTotalPlayers && HasSeats(); }
    bool CheckSeat(short seat, const char* lowText, const char* highText) const;
    bool IsActive(short seat) const { return !pbFolded[seat] && !pbAllIn[seat]; }
    Level LevelOf(short seat) const { return Level{plChipsInPot[seat], plBonusChipInterest[seat]}; }
    bool CheckRoundStart(short firstSeat);

    // Betting actions share these.
    bool CheckBettingAction() const;
    void PutIn(short seat, int64_t chips);
    void TakeOrderNumber(short seat);
    int SetNextBettingPlayer();
    int NextAnteSeat();
    void GenerateRefund();
    int DoBet(int64_t betChips, bool allIn);
    int DoRaise(int64_t raiseChips, bool allIn);

    // Showdown parts.
    bool CheckShowdownSeat(short seat, bool checkBonusLevel) const;
    bool IsContender(short seat) const;
    int64_t GetChipsInThisPot();
    short LastBettor(const Flags& among) const;
    void SplitHighLow(int64_t potChips, const Flags& highWinners, const Flags& lowWinners,
                      short highCount, short lowCount);

    PokerPotTable* table_ = nullptr;

    bool bBettingRoundInProgress = false;
    bool bInitialized = false;
    bool bAnteRoundInProgress = false;
    bool bShowdownInProgress = false;
    bool bHighLowShowdownInProgress = false;
    bool bHaveShowdownResult = false;
    short shTotalPlayers = 0;
    short shCurrentPlayer = 0;
    int64_t lTotalPot = 0;
    int64_t lTotalBonusChips = 0;
    int64_t lCallLevel = 0;
    int64_t lAnteChips = 0;
    int64_t lRefundChips = 0;
    short shRefundPlayer = -1;
    int64_t lCurrentShowdownLevel = 0;
    int64_t lCurrentShowdownBonusLevel = 0;
    int32_t shNextBetOrRaiseIndex = 0;
    short shFirstShowdownPlayer = -1;
    int32_t shRaisesLeft = 0;
    // Winners of the halves of the last high-low split.
    short shHighWinners = 0;
    short shLowWinners = 0;
    short shLastHighWinner = -1;
    short shLastLowWinner = -1;

    Flags pbFolded;
    Flags pbAllIn;
    Flags pbActedThisRound;
    Flags pbInShowdownYet;
    Flags pbTieNotificationYet;
    Flags pbHighWinner;
    Flags pbLowWinner;
    std::vector<int32_t> pshLastBetOrRaiseIndex;
    std::vector<int32_t> pshBetsOrRaisesThisRound;
    std::vector<int32_t> pshCallsThisRound;
    std::vector<int32_t> pshChecksThisRound;
    std::vector<int32_t> pshTotalBetsOrRaises;
    std::vector<int32_t> pshTotalCalls;
    std::vector<int32_t> pshTotalChecks;
    std::vector<int64_t> plChipsInPot;
    std::vector<int64_t> plBonusChipInterest;
    std::vector<int64_t> plShowdownChips;
    std::vector<int64_t> plHighShowdownChips;
    std::vector<int64_t> plLowShowdownChips;
    std::vector<PokerHandValue> pphvHigh;
    std::vector<PokerHandValue> pphvLow;
    std::vector<Declaration> pdeclShowdown;
};
