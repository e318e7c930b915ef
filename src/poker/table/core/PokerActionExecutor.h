#pragma once
// The action executors: a seat's chosen action (a computer decision, or the
// human's click on the betting panel) becomes a bank change, a pot action,
// a play tag and a pot tag. One executor over a family policy (hold'em,
// draw, stud); each family keeps its statics in its hand state on the table.
// An executor always acts for the table's current seat and never chooses
// the action: the play scripts decide and call it. A dry run only works out
// the talk code the action would leave, so a computer seat can speak first.
//
// Amounts are chips; a chip is PokerGame::GetLowChipAmount() dollars, and
// banks change in dollars.

#include <cstdint>

#include "poker/PokerHandValue.h"
#include "poker/ai/core/PokerBetSizing.h"
#include "poker/ai/core/PokerFamilyHandState.h"
#include "poker/table/core/PokerTableFactory.h"

class PokerGame;
class PokerPlayer;
class PokerTableView;

// The talk codes the executors leave in the family's nNextTalk (-1: the
// family has no such action).
struct PokerTalkCodes {
    int call;
    int bet;
    int raise;
    int allIn;
    int blind;
};

// The later-round tests: the bets of the round use the second, larger size.
// Hold'em: more than 3 widow cards up. Stud: 5 or more cards in a hand.
// Draw: the draw has taken place.
bool LaterHoldemRound(PokerTableView& table);
bool LaterStudRound(PokerTableView& table);
bool LaterDrawRound(PokerTableView& table);
// The later-round test of a family (PokerFamily: 0 draw, 1 stud, 2 hold'em);
// the no-limit panel's +/- step uses it.
bool LaterBettingRound(PokerTableView& table, int family);

// ---- Family policies ---------------------------------------------------------------------------------
// Each says where its statics live, its later-round test, its talk codes,
// when a bet shows the raise tag (the forced bets have opened the pot), and
// which of the blind and ante executors it has. The home games' branches
// (other later-round thresholds, the draw's multiplied ante, spread-limit
// amounts) are left to their own policy values.

// The families without a bring-in: no raise ever completes one.
struct PokerNoBringIn {
    static long BringInChips(PokerTableView&) { return 0; }
    static bool NextRaisePartial(PokerTableView&) { return false; }
    static void ClearNextRaisePartial(PokerTableView&) {}
};

struct PokerHoldemPolicy : PokerNoBringIn {
    using HandState = PokerHoldemHandState;
    static constexpr int kFamily = kPokerHoldemFamily;
    static constexpr PokerTalkCodes kTalk{3, 4, 5, 6, 0};
    static constexpr bool kHasBlind = true;
    static constexpr bool kHasAnte = false;
    // Widow cards up beyond which a round is a later one.
    static constexpr int kLaterRoundAboveWidowCards = 3;
    static HandState& State(PokerTableView& table);
    static bool LaterRound(PokerTableView& table);
    // Before the flop the blinds have opened the pot.
    static bool BetShowsRaise(PokerTableView& table);
};

struct PokerDrawPolicy : PokerNoBringIn {
    using HandState = PokerDrawHandState;
    static constexpr int kFamily = kPokerDrawFamily;
    static constexpr PokerTalkCodes kTalk{3, 4, 6, 7, 0};
    static constexpr bool kHasBlind = true;
    static constexpr bool kHasAnte = false;
    static HandState& State(PokerTableView& table);
    static bool LaterRound(PokerTableView& table);
    // Before the draw the blinds have opened the pot.
    static bool BetShowsRaise(PokerTableView& table);
};

struct PokerStudPolicy {
    using HandState = PokerStudHandState;
    static constexpr int kFamily = kPokerStudFamily;
    static constexpr PokerTalkCodes kTalk{3, 4, 5, 6, -1};
    static constexpr bool kHasBlind = false;
    static constexpr bool kHasAnte = true;
    // Cards in a hand from which a round is a later one.
    static constexpr int kLaterRoundFromCards = 5;
    // Cards each hand holds in the first betting round.
    static constexpr int kFirstRoundCards = 3;
    static HandState& State(PokerTableView& table);
    static bool LaterRound(PokerTableView& table);
    // In the first round the bring-in has opened the pot.
    static bool BetShowsRaise(PokerTableView& table);
    // The bring-in a completing raise leaves out.
    static long BringInChips(PokerTableView& table);
    static bool NextRaisePartial(PokerTableView& table);
    static void ClearNextRaisePartial(PokerTableView& table);
};

// What the last executed action showed on the seat's play tag.
struct PokerShownPlayTag {
    int code = 0;  // 0: none yet
    int64_t dollars = 0;
};

template <class Policy>
class PokerActionExecutor {
public:
    // The result of a dry run.
    static constexpr int kDryRun = -99;

    explicit PokerActionExecutor(PokerGame& table) : table_(table) {}

    // Each returns the pot's next-seat result (the next pot index, -1 round
    // over, -2 one player left, -3 uncalled chips refunded), or kDryRun.
    int DoBestCall(bool dryRun);
    // `amount` in chips; 0 or less: the round's fixed size. At a no-limit
    // table the human's amount is the betting panel's text.
    int DoBestBet(bool dryRun, long amount);
    int DoBestRaise(bool dryRun, long amount);
    // Posts a blind of `amount` chips; the blind keeps its option to act.
    int DoBestBlindBet(long amount)
        requires Policy::kHasBlind;
    int DoBestAnte()
        requires Policy::kHasAnte;

    // The bet or raise the betting panel offers the current seat, in dollars.
    long FigureBestAmount();
    bool LaterRound() const { return Policy::LaterRound(table_); }
    // The current seat's amounts as the sizing rules read them.
    PokerBetContext Context() const;

    // The hold'em low-hand hint's character: '2' to '8', 'A' for the low
    // ace; anything else asserts and gives '?'.
    static char TranslateCardValue(const PokerCardValue& value)
        requires(Policy::kFamily == kPokerHoldemFamily);

    const PokerShownPlayTag& LastPlayTag() const { return lastTag_; }

private:
    typename Policy::HandState& State() const { return Policy::State(table_); }
    PokerPlayer* Seat() const;
    // Sets lBankChips from the current seat's bank.
    void CountBankChips() const;
    // The chips of a bet or raise: the human's no-limit amount, or the
    // round's fixed size for an amount below 1; lifted to the round's floor,
    // which a dry run leaves alone.
    long ChooseAmount(long amount, bool raise, bool dryRun);
    // Takes `chips` from the seat's bank and shows the play tag (code 0: none).
    void Pay(PokerPlayer& seat, long chips, int tag, int64_t tagDollars);
    // The whole bank goes in through `action` (given the chips); the talk
    // code is the caller's.
    template <class PotAction>
    int GoAllIn(bool dryRun, PotAction action);
    // The human's no-limit amount from the betting panel, 0 when it names none.
    long HumanNoLimitChips() const;

    PokerGame& table_;
    PokerShownPlayTag lastTag_;
};

using PokerHoldemExecutor = PokerActionExecutor<PokerHoldemPolicy>;
using PokerDrawExecutor = PokerActionExecutor<PokerDrawPolicy>;
using PokerStudExecutor = PokerActionExecutor<PokerStudPolicy>;

extern template class PokerActionExecutor<PokerHoldemPolicy>;
extern template class PokerActionExecutor<PokerDrawPolicy>;
extern template class PokerActionExecutor<PokerStudPolicy>;
