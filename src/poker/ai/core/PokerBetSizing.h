#pragma once
// The amount rules of the action executors, pure: what the round's bet is,
// when a call, bet or raise takes the whole bank, and what the betting panel
// offers. Amounts are chips unless named dollars; a chip is `chipValue`
// dollars.

struct PokerBetContext {
    // The casino bet sizes of the early and later rounds, and the stud bring-in.
    long firstBet = 0;
    long secondBet = 0;
    long bringIn = 0;
    // The seat's bank in whole chips, and what it must add to call.
    long bankChips = 0;
    long neededToCall = 0;
    long chipValue = 1;
    // The family's later-round test said yes: the larger bet size.
    bool laterRound = false;
    // Stud: the next raise completes a bring-in, so it is the bet less the bring-in.
    bool nextRaisePartial = false;
};

// The round's fixed bet size in chips: the second size in a later round,
// else the first; less the bring-in while the next raise is partial.
long FixedBetChips(const PokerBetContext& context);

// The bet or raise the panel shows, in dollars: the fixed size when the
// bank covers it after the call, else what is left after the call; 0 when
// the bank does not cover the call.
long FigureBestAmount(const PokerBetContext& context);

// The chips left to the seat once it has called (never below 0).
long ChipsLeftAfterCall(const PokerBetContext& context);

// A bet or raise size lifted to the round's floor (the largest bet or raise
// of the round so far).
long LiftToRoundFloor(long amount, long roundFloor);

// The floor after a bet or raise of `amount`: the larger of the two.
long RoundFloorAfter(long amount, long roundFloor);

// Each is true when the action takes the whole bank (strictly: a bank of
// exactly the call, the bet, or the call plus the raise goes all in).
bool CallGoesAllIn(long neededToCall, long bankChips);
bool BetGoesAllIn(long amount, long bankChips);
bool RaiseGoesAllIn(long amount, long neededToCall, long bankChips);
// A seat that cannot cover more than the call calls instead of raising.
bool RaiseFallsToCall(long neededToCall, long bankChips);

// The chips a no-limit amount of whole dollars stands for; 0 (meaning: the
// round's fixed size) when it is below one chip.
long NoLimitAmountChips(long long dollars, long chipValue);
