#pragma once
// What the seats and the computer players' decisions read of the poker
// table: its seats (by index and by pot index), whose turn it is, the widow
// that holds the community cards, the pot, the rule set, the stakes, the
// dealer and the tournament standings. The table implements it; tests give
// a fake.

#include <cstdint>

#include "poker/PokerRules.h"

class PokerDrawDecisionState;
class PokerHoldemDecisionState;
class PokerStudDecisionState;
struct PokerDrawHandState;
struct PokerHoldemHandState;
struct PokerStudHandState;
class PokerPot;
class PokerSeatView;

class PokerTableView {
public:
    virtual ~PokerTableView() = default;

    // ---- Seats -------------------------------------------------------------------------
    // 7 in or entering a tournament, else 8.
    virtual int GetNumberOfPlayersAtTable() const = 0;
    // Null (after an assertion) for a seat outside 0 to the count - 1.
    virtual PokerSeatView* GetPokerPlayer(int seat) = 0;
    // -1 (after an assertion) when no seat has that pot index.
    virtual int GetPlayerWithPotIndex(int potIndex) = 0;
    virtual PokerSeatView* GetPokerPlayerWithPotIndex(int potIndex) = 0;
    virtual int GetCurrentPlayer() const = 0;
    // A seat outside the table asserts and changes nothing.
    virtual void SetCurrentPlayer(int seat) = 0;
    virtual PokerSeatView* GetCurrentPokerPlayer() = 0;
    // The table's own card holder, seat -1.
    virtual PokerSeatView* GetWidow() = 0;
    virtual PokerPot& GetPot() = 0;
    // The seat holding the dealer button.
    virtual int GetDealer() const = 0;
    // The hold'em family's decisions' per-seat state, kept across hands.
    virtual PokerHoldemDecisionState& GetHoldemDecisionState() = 0;
    // The draw and stud families' decisions' state, kept across hands.
    virtual PokerDrawDecisionState& GetDrawDecisionState() = 0;
    virtual PokerStudDecisionState& GetStudDecisionState() = 0;
    // Each family's state of the hand in play, shared by its scripts.
    virtual PokerHoldemHandState& GetHoldemHandState() = 0;
    virtual PokerDrawHandState& GetDrawHandState() = 0;
    virtual PokerStudHandState& GetStudHandState() = 0;
    // What the human won of the hand (a tournament counts it); the table
    // clears them at each betting round. A table keeping no results ignores them.
    enum HumanHandResult : int { kHumanWonHand = 0, kHumanWonHigh = 1, kHumanWonLow = 2 };
    virtual void SetHumanHandResult(int which, bool on) {}

    // ---- Rules ---------------------------------------------------------------------------
    virtual const PokerGameRuleSet& GetRuleSet() const = 0;
    // Cincinnati: the widow position (1-4) whose card names the split suit; 0 none.
    virtual int GetSuitSplitPosition() const { return 0; }
    // 0 to 6 the casino games, 23 dealer's choice, -1 none.
    virtual int GetMasterGameNumber() const = 0;
    virtual bool GetAutoAnte() const = 0;

    // ---- Stakes, in chips ------------------------------------------------------------------
    // Dollars a chip is worth (the smallest amount a seat can put in).
    virtual int GetLowChipAmount() const = 0;
    virtual int64_t GetAnteChipAmount() const = 0;
    virtual int64_t GetCasinoBlindChipAmount() const = 0;
    virtual int64_t GetCasinoFirstChipAmount() const = 0;
    virtual int64_t GetCasinoSecondChipAmount() const = 0;
    virtual int64_t GetLimitMinimumChipAmount() const = 0;
    virtual int64_t GetLimitFirstMaximumChipAmount() const = 0;
    virtual int64_t GetLimitSecondMaximumChipAmount() const = 0;

    // ---- Tournaments -------------------------------------------------------------------------
    virtual bool InATournament() const = 0;
    // The seat's place (1 + the seated players with a larger bank) and how
    // far it trails the largest other bank (negative when it leads).
    virtual void GetCasinoTournamentPosition(short seat, short& place, long& trail) = 0;
    // The tournament being played (0 to 7) while one runs, else -1.
    virtual int GetCurrentTournament() const = 0;
    // Its round, 1 to 3 (0 outside a tournament): the triple crown plays a
    // different game each round.
    virtual int GetTournamentRound() const = 0;
    // Hands still to be dealt in the tournament.
    virtual int GetTournamentHandsLeft() const = 0;

    // ---- Read through the rule set -------------------------------------------------------------
    int GetGameRules() const { return GetRuleSet().GetGameRules(); }
    int GetGameNumber() const { return GetRuleSet().GetGameNumber(); }
    int GetGameType() const { return GetRuleSet().GetGameType(GetMasterGameNumber()); }
    int GetBettingRules() const { return GetRuleSet().GetBettingRules(); }
    int GetWildCardRules() const { return GetRuleSet().GetWildCardRules(); }
};
