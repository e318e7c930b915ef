/*
 * Exercises the craps table's bets from the static tables up to whole-seat operations. A bet kind
 * maps to one or more slots, and each slot holds the stakes of the seats; the state finds the
 * slot, applies the rules for the point and the current player, and moves money between the stake
 * and the bank. The fixture's Stake puts money on a spot without charging the bank, so expected
 * banks count only what the tested call moves. Calls to the screen and the casino are recorded in
 * hooks and seam, which the tests read back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CrapsTestSupport.h"
#include "platform/base/DebugLog.h"

namespace {

using namespace CrapsBetID;

// Slot numbers and bet kinds are two different numberings. They drift apart because two kinds own
// eight slots each, and the order also changes: slot 34 holds kind 25 while slot 43 holds kind 24.
// Code must look a slot up rather than calculate it.
TEST(CrapsBetTableFacts, SlotsAndRatios) {
    // Every kind has a first slot; the eleven and any craps own eight each.
    int count[kCrapsBetKinds] = {};
    for (int id : crapsBetIDs) ++count[id];
    for (int id = 0; id < kCrapsBetKinds; ++id) EXPECT_EQ(id == eleven || id == anyCraps ? 8 : 1, count[id]) << id;
    EXPECT_EQ(18, crapsBetIDs[32]);
    EXPECT_EQ(19, crapsBetIDs[33]);
    EXPECT_EQ(25, crapsBetIDs[34]);
    EXPECT_EQ(24, crapsBetIDs[43]);
    EXPECT_EQ(37, crapsBetIDs[46]);
    EXPECT_EQ(42, crapsBetIDs[56]);
    EXPECT_EQ(43, crapsBetIDs[57]);
    EXPECT_EQ(61, crapsBetIDs[75]);
    // Ratios are indexed by slot, not by kind. Slot 57 holds kind 43 and pays 5 to 6, so using the
    // kind as the index would read another bet's payout.
    EXPECT_EQ(7, crapsBetsRatios[45].numerator);
    EXPECT_EQ(6, crapsBetsRatios[45].denominator);
    EXPECT_EQ(5, crapsBetsRatios[57].numerator);
    EXPECT_EQ(6, crapsBetsRatios[57].denominator);
    EXPECT_EQ(0, crapsBetsRatios[70].numerator);
    // The number comes from the offset within a family. Lays run 4, 5, 6, 8, 9, 10, so offset 5 is
    // 10; hard ways run 4, 6, 8, 10, so offset 2 is 8. A bet without a number of its own gives 0.
    EXPECT_EQ(10, CrapsBetNumber(lay4 + 5));
    EXPECT_EQ(8, CrapsBetNumber(hard4 + 2));
    EXPECT_EQ(0, CrapsBetNumber(field));
}

class CrapsTable : public CrapsFixture {};

TEST_F(CrapsTable, InitAndLookups) {
    EXPECT_EQ(1, state.roller);
    EXPECT_EQ(-1, state.curPlayer);
    EXPECT_EQ(1, state.lastShooter);
    EXPECT_EQ(14, state.GetIndexOfBetFromID(eleven));
    EXPECT_EQ(24, state.GetIndexOfBetFromID(anyCraps));
    // Unknown kinds and seats give -1, a null pointer or false, so lookups can be made without
    // checking the range first.
    EXPECT_EQ(-1, state.GetIndexOfBetFromID(62));
    EXPECT_EQ(nullptr, state.GetBetFromID(-5));
    EXPECT_FALSE(state.MadeThisBet(0, 99));
    EXPECT_FALSE(state.MadeThisBet(7, passLine));

    // Byte 19 of the host's block is the auto-roll switch. With it on, Init sets roller to -1 even
    // though it was 1 just before.
    hooks.blocks[4][19] = 1;  // auto roll
    CrapsState autoRolling(hooks);
    autoRolling.roller = 1;
    autoRolling.Init();
    EXPECT_EQ(-1, autoRolling.roller);
    hooks.blocks[4][19] = 0;
    state.Init();
    EXPECT_EQ(1, state.roller);
}

// The eleven starts at slot 14, so a stake in slot 17 is of the same kind but not in its first
// circle. HasMoneyOnTheTable does find it there, so the two queries can't replace each other.
TEST_F(CrapsTable, MadeThisBetLooksAtTheFirstCircleOnly) {
    Stake(2, eleven, M(5));
    EXPECT_TRUE(state.MadeThisBet(2, eleven));
    state.GetBet(14)->ClearBet(2, 0);
    state.GetBet(17)->SetBet(M(5), 2, 0);
    EXPECT_FALSE(state.MadeThisBet(2, eleven));
    EXPECT_TRUE(state.HasMoneyOnTheTable(2));
    EXPECT_FALSE(state.HasMoneyOnTheTable(1));
}

// Seats run from 0 to 3, so a stake for seat 4 is dropped. The odds spot reports the initial bet
// of the flat bet it belongs to, which is why passOdds gives $15 after its own stake of $5, and
// why clearing the come point brings its odds spot back to zero.
TEST_F(CrapsTable, SetBetIgnoresOtherSeatsAndRecordsInitialBets) {
    Stake(4, passLine, M(10));
    EXPECT_FALSE(Spot(passLine).HasStake(4));
    Stake(0, passLine, M(10));
    Stake(0, passLine, M(15));  // no odds yet: the flat stake follows
    EXPECT_EQ(M(15), Spot(passLine).GetInitialBet(0));
    Stake(0, passOdds, M(5));
    Stake(0, passLine, M(30));  // odds behind it: the initial bet stays
    EXPECT_EQ(M(15), Spot(passLine).GetInitialBet(0));
    EXPECT_EQ(M(15), Spot(passOdds).GetInitialBet(0));
    Stake(0, comePoint4 + 2, M(12));
    Stake(0, comePoint4 + 2, M(20));  // not the line: only the first stake counts
    EXPECT_EQ(M(12), Spot(comeOdds4 + 2).GetInitialBet(0));
    Spot(comePoint4 + 2).ClearBet(0, 0);
    EXPECT_EQ(M(0), Spot(comeOdds4 + 2).GetInitialBet(0));
}

// The odds maximum: flat stake, free-odds choice, kind and point.
TEST_F(CrapsTable, MaxOddsExamples) {
    // The choice is the index of the multiple, and don't bets are measured by what they win. At
    // double odds, $10 on don't pass aims to win $20: that takes $40 against a 4, $30 against a 9
    // and $24 against a 6. Rounding can go past the plain multiple: $5 at single odds on a 5
    // allows $6, which pays a whole $9 at 3 to 2. Come cases leave the point at 0 because their
    // number comes from the spot itself.
    struct Case {
        int flatID, oddsID, flat, choice, point, want;
    } cases[] = {
        {passLine, passOdds, 10, 0, 6, 10},  {passLine, passOdds, 15, 0, 6, 25},
        {passLine, passOdds, 10, 1, 6, 25},  {passLine, passOdds, 15, 1, 6, 30},
        {passLine, passOdds, 5, 0, 5, 6},    {passLine, passOdds, 15, 0, 5, 20},
        {passLine, passOdds, 20, 0, 9, 20},  {passLine, passOdds, 10, 2, 5, 30},
        {passLine, passOdds, 7, 2, 8, 21},   {passLine, passOdds, 10, 4, 4, 100},
        {dontPass, dontPassOdds, 10, 1, 4, 40}, {dontPass, dontPassOdds, 10, 1, 9, 30},
        {dontPass, dontPassOdds, 10, 1, 6, 24}, {dontPass, dontPassOdds, 5, 0, 5, 9},
        {dontPass, dontPassOdds, 7, 0, 8, 12},  {dontPass, dontPassOdds, 7, 2, 8, 25},
        {comePoint4 + 1, comeOdds4 + 1, 5, 0, 0, 6},   {comePoint4 + 2, comeOdds4 + 2, 9, 0, 0, 15},
        {comePoint4 + 3, comeOdds4 + 3, 7, 1, 0, 15},  {comePoint4 + 5, comeOdds4 + 5, 7, 1, 0, 14},
        {dontComePoint4, dontComeOdds4, 10, 0, 0, 20}, {dontComePoint4 + 4, dontComeOdds4 + 4, 5, 0, 0, 9},
    };
    for (const Case& c : cases) {
        state.Init();
        state.SetFreeOdds(c.choice);
        state.point = c.point;
        Stake(1, c.flatID, M(c.flat));
        EXPECT_EQ(c.want, state.GetMaxOdds(1, state.GetIndexOfBetFromID(c.oddsID)))
            << c.oddsID << " $" << c.flat << " choice " << c.choice << " point " << c.point;
    }
    // A seat or slot outside the table allows no odds at all.
    EXPECT_EQ(0, state.GetMaxOdds(5, 1));
    EXPECT_EQ(0, state.GetMaxOdds(1, 99));
}

// How a click becomes a stake: each case a kind, a selection and a request,
// and the line that says a stake other than the Bet box showed (with the
// amounts it names), or none.
TEST_F(CrapsTable, AddToBetRounding) {
    // A zero request means the player's selection, and an empty selection means the table minimum
    // of $5. A negative request is an amount to take off, and its size is rounded up too: $7 off a
    // $24 place 6 removes $12. Place 6 and 8 go in sixes, place 5 in fives and the horn in fours,
    // and an empty horn starts from four minimums, $20.
    struct Case {
        const char* what;
        int id;
        int selected;
        Money request;
        Money start;
        Money wantStake;
        Money wantBank;
        const char* note;
        std::vector<Money> noted;
    } cases[] = {
        {"place 6 of $10 becomes $12", place4 + 2, 10, M(0), M(0), M(12), M(988),
         "SID_CRAPS_BETNOTE_PLACESIXES_FORMAT", {M(10), M(12)}},
        {"place 5 of $7 becomes $10", place4 + 1, 7, M(0), M(0), M(10), M(990), "SID_CRAPS_BETNOTE_PLACEFIVES_FORMAT",
         {M(7), M(10)}},
        {"place 8 of nothing is the minimum rounded", place4 + 3, 0, M(0), M(0), M(6), M(994),
         "SID_CRAPS_BETNOTE_PLACESIXES_FORMAT", {M(5), M(6)}},
        {"place 4 exact request", place4, 10, M(0), M(0), M(10), M(990), nullptr, {}},
        {"place 6 taking off rounds to sixes", place4 + 2, 6, M(-7), M(24), M(12), M(1012), nullptr, {}},
        {"horn of $5 becomes $8", horn, 5, M(0), M(0), M(8), M(992), "SID_CRAPS_BETNOTE_HORN_FORMAT", {M(5), M(8)}},
        {"horn of $12 as asked", horn, 12, M(0), M(0), M(12), M(988), nullptr, {}},
        {"horn of nothing is four minimums", horn, 0, M(0), M(0), M(20), M(980), "SID_CRAPS_BETNOTE_HORNEMPTY_FORMAT",
         {M(20)}},
        {"horn taking off rounds to fours", horn, 5, M(-5), M(16), M(8), M(1008), nullptr, {}},
        {"hard way ignores the maximum", hard4, 5, M(0), M(1000), M(1005), M(995), nullptr, {}},
        {"pass line keeps the maximum", passLine, 5, M(0), M(1000), M(1000), M(1000), nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.Init();
        state.point = 6;
        players.clear();
        seam.betNotes.clear();
        CasinoPlayer& p = Human(0, M(1000));
        Current(0);
        p.betToBePlaced = M(c.selected);
        Stake(0, c.id, c.start);
        Money request = c.request;
        Spot(c.id).AddToBet(request, 0, true);
        EXPECT_EQ(c.wantStake, Spot(c.id).GetStake(0));
        EXPECT_EQ(c.wantBank, p.GetBank());
        if (!c.note) {
            EXPECT_TRUE(seam.betNotes.empty());
            continue;
        }
        // Stops the test here if the count is wrong, since the next lines index the first note.
        ASSERT_EQ(seam.betNotes.size(), 1u);
        EXPECT_EQ(seam.betNotes[0].text, c.note);
        EXPECT_EQ(seam.betNotes[0].amounts, c.noted);
    }
}

// With take-max odds on, one click stakes the full maximum instead of the $5 selected: $10 at
// double odds on a 6 allows $25. A second click finds no room left and must not charge the bank
// again.
TEST_F(CrapsTable, OddsClicksTakeTheMaximumOnce) {
    CasinoPlayer& p = Human(0, M(1000));
    Current(0);
    p.betToBePlaced = M(5);
    state.SetFreeOdds(1);
    state.point = 6;
    Stake(0, passLine, M(10));
    Money none{0, 0};
    Spot(passOdds).AddToBet(none, 0, true);
    EXPECT_EQ(M(25), Spot(passOdds).GetStake(0));
    Spot(passOdds).AddToBet(none, 0, true);
    EXPECT_EQ(M(25), Spot(passOdds).GetStake(0));
    EXPECT_EQ(M(975), p.GetBank());

    // Without the take-max option: the selection, capped at what is left.
    state.SetUseMaxOdds(false);
    Stake(0, dontPass, M(10));
    p.betToBePlaced = M(15);
    Spot(dontPassOdds).AddToBet(none, 0, true);
    // The maximum is $24, so after the first $15 this click can add just $9.
    Spot(dontPassOdds).AddToBet(none, 0, true);
    EXPECT_EQ(M(24), Spot(dontPassOdds).GetStake(0));
    // The bank caps the request.
    p.SetBank(M(3));
    Stake(0, comePoint4, M(10));
    // The odds maximum here would be $20 and the selection is $15, but the bank holds $3, so $3 is
    // staked instead of the bet being refused.
    Spot(comeOdds4).AddToBet(none, 0, true);
    EXPECT_EQ(M(3), Spot(comeOdds4).GetStake(0));
    EXPECT_EQ(M(0), p.GetBank());
}

// A lay pays 5 % of what it would win, a buy 5 % of its stake. $20 laid on 4 wins $10 and costs
// $0.50, so the bank falls to $79.50; $20 bought on 6 costs $1.
TEST_F(CrapsTable, BuyAndLayCommissions) {
    CasinoPlayer& p = Human(0, M(100));
    Current(0);
    state.point = 5;
    p.betToBePlaced = M(20);
    Money none{0, 0};
    Spot(lay4).AddToBet(none, 0, true);
    EXPECT_EQ(M(20), Spot(lay4).GetStake(0));
    EXPECT_EQ(M(79, 50), p.GetBank());
    Money off{-5, 0};
    // Asking for $5 off takes the whole $20 down, and its $0.50 commission comes back with it.
    Spot(lay4).AddToBet(off, 0, true);
    EXPECT_EQ(M(0), Spot(lay4).GetStake(0));
    EXPECT_EQ(M(100), p.GetBank());
    EXPECT_EQ(1, hooks.chipEnables);

    Spot(buy4 + 2).AddToBet(none, 0, true);
    EXPECT_EQ(M(79), p.GetBank());
    // A stake and commission beyond the bank: refused with the message, nothing taken.
    p.betToBePlaced = M(76);
    // $76 fits the bank of $79 by itself, but the 5 % adds $3.80 and makes $79.80, so the check
    // has to include the commission.
    Spot(buy4 + 5).AddToBet(none, 0, true);
    EXPECT_EQ(M(0), Spot(buy4 + 5).GetStake(0));
    EXPECT_EQ(M(79), p.GetBank());
    ASSERT_EQ(1u, seam.messages.size());
    EXPECT_EQ("SID_CASINO_NOTENOUGHMONEYTOPLACEBET", seam.messages[0].text);
    EXPECT_EQ("SID_CASINO_BANKEXCEEDED", seam.messages[0].caption);
    // A stake the table cuts to its maximum pays commission on what it took.
    seam.maxBet = 30;
    p.betToBePlaced = M(40);
    p.SetBank(M(100));
    Spot(lay4 + 2).AddToBet(none, 0, true);
    EXPECT_EQ(M(30), Spot(lay4 + 2).GetStake(0));
    EXPECT_EQ(M(68, 75), p.GetBank());  // $30 and 5 % of its $25 win
    // A refused stake keeps no commission.
    Money more{5, 0};
    // The lay already stands at the table's maximum of $30, so nothing can be added and the bank
    // must not move.
    Spot(lay4 + 2).AddToBet(more, 0, true);
    EXPECT_EQ(M(68, 75), p.GetBank());
}

// Goes through the open rules in two stages, because later checks build on stakes laid by earlier
// ones. The come-out allows line and one-roll bets but no numbers; a point opens the numbers, the
// come bets and the odds.
TEST_F(CrapsTable, OpenRulesByKind) {
    Human(0, M(1000));
    Human(1, M(1000), "Lee");
    Current(0);
    auto open = [&](int id) { return state.CanPlaceABetHere(&Spot(id)); };
    // Come-out.
    EXPECT_TRUE(open(passLine));
    EXPECT_TRUE(open(dontPass));
    EXPECT_FALSE(open(passOdds));
    EXPECT_FALSE(open(come));
    EXPECT_FALSE(open(place4));
    EXPECT_FALSE(open(lay4));
    EXPECT_TRUE(open(hard4 + 1));
    EXPECT_TRUE(open(field));
    EXPECT_TRUE(open(horn));
    EXPECT_FALSE(open(comePoint4));
    EXPECT_FALSE(open(comeOdds4));
    // The all-bets-working option is what opens place and buy bets before there is a point.
    AllBetsWorking(true);
    EXPECT_TRUE(open(place4));
    EXPECT_TRUE(open(buy4));
    AllBetsWorking(false);
    // Point on.
    state.point = 8;
    EXPECT_TRUE(open(passLine));
    // With a point on, the pass line can still be joined late, but once it has a stake it closes
    // and its odds open instead.
    Stake(0, passLine, M(5));
    EXPECT_FALSE(open(passLine));
    EXPECT_TRUE(open(passOdds));
    EXPECT_FALSE(open(dontPass));
    EXPECT_FALSE(open(dontPassOdds));
    EXPECT_TRUE(open(come));
    EXPECT_TRUE(open(dontCome));
    // Offset 3 is the 8, so the point's own number can be laid too.
    EXPECT_TRUE(open(lay4 + 3));
    Stake(0, comePoint4 + 4, M(5));
    EXPECT_TRUE(open(comeOdds4 + 4));
    // Come odds need a come point on the same number: a stake at offset 4 opens the odds there and
    // not at offset 3.
    EXPECT_FALSE(open(comeOdds4 + 3));
    Stake(0, dontComeOdds4 + 1, M(5));
    EXPECT_TRUE(open(dontComeOdds4 + 1));
    // Taking back.
    auto removable = [&](int id) { return state.CanRemoveABetHere(&Spot(id)); };
    Stake(0, dontPass, M(5));
    EXPECT_TRUE(removable(dontPass));
    // Odds lock the don't bet in front of them. They have to come down first, or they would stand
    // with no flat bet behind them.
    Stake(0, dontPassOdds, M(5));
    EXPECT_FALSE(removable(dontPass));
    Stake(0, dontComePoint4 + 2, M(5));
    EXPECT_TRUE(removable(dontComePoint4 + 2));
    Stake(0, dontComeOdds4 + 2, M(5));
    EXPECT_FALSE(removable(dontComePoint4 + 2));
    // No stake lies on place4 or lay4 + 5 here. The answer is about the kind of bet and the
    // moment, not about whether there is money to take.
    EXPECT_TRUE(removable(place4));
    EXPECT_TRUE(removable(lay4 + 5));
    EXPECT_FALSE(removable(passLine));
    EXPECT_FALSE(removable(comePoint4));
    EXPECT_FALSE(removable(anyCraps));
}

// Slot 15 is the eleven's second circle. Once a seat has money there it is closed to the others
// but stays open to its owner, and clearing the stake frees it for anyone.
TEST_F(CrapsTable, SharedCirclesBelongToTheFirstBettor) {
    Human(0, M(1000));
    Human(1, M(1000), "Lee");
    Current(1);
    CrapsBet& second = *state.GetBet(15);
    EXPECT_TRUE(state.CanPlaceABetHere(&second));
    second.SetBet(M(5), 1, 0);
    Current(0);
    EXPECT_FALSE(state.CanPlaceABetHere(&second));
    EXPECT_TRUE(state.CanPlaceABetHere(state.GetBet(14)));  // the first circle follows the table rules
    Current(1);
    EXPECT_TRUE(state.CanPlaceABetHere(&second));
    second.ClearBet(1, 0);
    Current(0);
    EXPECT_TRUE(state.CanPlaceABetHere(&second));
}

// The checks on the spot itself add who is acting: there must be a current seat, it must be human,
// and it must not have finished betting. Placing and removing are judged apart, so on the come-out
// place4 refuses a new bet and still allows one to be taken back.
TEST_F(CrapsTable, CanPlaceOnlyForABettingHuman) {
    CasinoPlayer& kim = Human(0, M(1000));
    Seat(1, PLAYER_AI, "Bot", M(1000));
    EXPECT_FALSE(Spot(field).CanPlaceABet());
    Current(1);
    EXPECT_FALSE(Spot(field).CanPlaceABet());
    Current(0);
    EXPECT_TRUE(Spot(field).CanPlaceABet());
    EXPECT_FALSE(Spot(place4).CanPlaceABet());
    EXPECT_TRUE(Spot(place4).CanRemoveABet());
    // bHasBet marks the seat as done, which blocks removing as well as placing.
    kim.bHasBet = 1;
    EXPECT_FALSE(Spot(field).CanPlaceABet());
    EXPECT_FALSE(Spot(place4).CanRemoveABet());
}

// Bets are remembered only when saved at point 0, so a save in the middle of a round leaves no
// valid last bet. Placing them again first returns what the seat has on the table, then lays the
// saved stakes, marks the seat as finished and continues the game.
TEST_F(CrapsTable, LastBetsSavedOnComeOutAndPlacedInSlotOrder) {
    CasinoPlayer& p = Human(0, M(1000));
    Current(0);
    Stake(0, passLine, M(10));
    Stake(0, place4 + 2, M(12));
    Stake(0, field, M(0, 50));
    state.point = 6;
    state.SaveLastBets();  // not a come-out: nothing remembered
    EXPECT_FALSE(state.LastBetValid(0));
    state.point = 0;
    state.SaveLastBets();
    EXPECT_TRUE(state.LastBetValid(0));
    EXPECT_FALSE(state.LastBetValid(1));
    EXPECT_FALSE(state.LastBetValid(9));
    state.ClearAllBets(0);
    Stake(0, hard4, M(5));
    Stake(0, lay4, M(20));  // its $0.50 commission comes back with it
    p.SetBank(M(999, 50));
    const int before = seam.sounds.size();
    state.PlaceLastBet(0);
    EXPECT_EQ(M(10), Spot(passLine).GetStake(0));
    EXPECT_EQ(M(12), Spot(place4 + 2).GetStake(0));
    EXPECT_EQ(M(0), Spot(field).GetStake(0));  // under a dollar: not placed
    EXPECT_EQ(M(0), Spot(hard4).GetStake(0));  // returned to the bank first
    EXPECT_EQ(M(0), Spot(lay4).GetStake(0));
    EXPECT_EQ(M(1003), p.GetBank());  // $999.50 + $25.50 back - $22
    EXPECT_EQ(1, p.bHasBet);
    EXPECT_EQ(1, hooks.continues);
    EXPECT_EQ(1, hooks.dialogDeletes);
    EXPECT_GT(static_cast<int>(seam.sounds.size()), before);
    // The finished flag set by the first call makes this one do nothing. Without that, a repeated
    // click would pay for the bets twice.
    state.PlaceLastBet(0);  // finished betting: nothing more
    EXPECT_EQ(M(1003), p.GetBank());
    EXPECT_EQ(1, hooks.continues);
}

TEST_F(CrapsTable, TableQueries) {
    Human(0, M(1000));
    Human(1, M(1000), "Lee");
    EXPECT_TRUE(state.PreGame());
    Stake(1, field, M(2));
    EXPECT_FALSE(state.PreGame());
    // The minimum is compared with the seat's total over its spots: $2 on the field is short, and
    // $3 more on a hard way reaches $5.
    EXPECT_TRUE(state.IsBetBelowMinimum(1));
    Stake(1, hard4, M(3));
    EXPECT_FALSE(state.IsBetBelowMinimum(1));
    EXPECT_FALSE(state.NotShowingBets(1));
    hooks.hiddenStacks.push_back({8, 1});
    EXPECT_TRUE(state.NotShowingBets(1));

    Stake(0, comePoint4 + 1, M(5));
    Stake(0, comePoint4 + 3, M(5));
    Stake(0, comeOdds4 + 1, M(5));
    // The last argument chooses which come points flash: false picks those still without odds,
    // here offset 3, and true picks those that have them, offset 1.
    EXPECT_TRUE(state.CheckForComeOddsBets(0, true, false));
    EXPECT_EQ(std::vector<int>{comePoint4 + 3}, hooks.flashes);
    hooks.flashes.clear();
    EXPECT_TRUE(state.CheckForComeOddsBets(0, true, true));
    EXPECT_EQ(std::vector<int>{comePoint4 + 1}, hooks.flashes);
    EXPECT_FALSE(state.CheckForDontComeOddsBets(0, true, true));
    EXPECT_TRUE(state.MadeComeNumberBet(0));
    EXPECT_FALSE(state.MadeDontComeNumberBet(0));

    // This maximum stands for no limit at all, so it works as a marker as well as an amount.
    seam.maxBet = 1000000000;
    EXPECT_TRUE(state.IsNoLimitTable());
}

// The sweep goes by the result Payout recorded, with one exception: a won place bet stays up for
// the next roll. The losing field bet is left on the table too, and AnyLosingBets goes on
// reporting it until ResetForNewGame.
TEST_F(CrapsTable, SweepingKeepsPlaceBetsAndLosers) {
    Human(0, M(1000));
    Stake(0, place4, M(10));
    Stake(0, passLine, M(10));
    Stake(0, field, M(10));
    Stake(0, comeOdds4, M(10));
    state.point = 4;
    Spot(place4).Payout(0, kCrapsWin);
    Spot(passLine).Payout(0, kCrapsWin);
    Spot(field).Payout(0, kCrapsLose);
    Spot(comeOdds4).Payout(0, kCrapsReturned);
    EXPECT_TRUE(state.AnyLosingBets());
    state.ClearWonAndReturnedBets();
    EXPECT_TRUE(Spot(place4).HasStake(0));
    EXPECT_FALSE(Spot(passLine).HasStake(0));
    EXPECT_TRUE(Spot(field).HasStake(0));
    EXPECT_FALSE(Spot(comeOdds4).HasStake(0));
    state.ResetForNewGame();
    EXPECT_FALSE(state.AnyLosingBets());
}

}  // namespace

namespace {

class CrapsTakeBack : public CrapsFixture {};

// Taking a seat's stakes down before its last bets are laid again returns
// only what its owner could take down at that moment.
TEST_F(CrapsTakeBack, OnlyWhatTheOwnerCouldTakeDownComesBack) {
    using namespace CrapsBetID;
    struct Case {
        int id;
        int point;
        bool comesBack;
    };
    // The point decides the line bet: pass comes back on the come-out but is locked once a point
    // is on, as is a come point. Don't bets stay removable because leaving them up favours the
    // player once a number is set.
    const Case cases[] = {
        {passLine, 6, false},        {passLine, 0, true},      {comePoint4 + 2, 6, false},
        {dontComePoint4, 6, true},   {come, 6, true},          {place4, 6, true},
        {hard4, 6, true},            {field, 0, true},         {dontPass, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        players.clear();
        CasinoPlayer& p = Human(0, M(100));
        state.Init();
        state.point = c.point;
        Stake(0, c.id, M(10));
        state.TakeDownRemovableBets(0);
        // The stake was never charged to the bank of $100, so a returned $10 shows as $110.
        EXPECT_EQ(c.comesBack ? M(110) : M(100), p.GetBank());
        EXPECT_EQ(!c.comesBack, Spot(c.id).HasStake(0));
    }
}

// Whether a bet may come down is judged against the table as it stood when the call began. The
// first call returns $20 plus $1 for the buy and $10 of odds, making $131, and holds the don't
// pass even though its odds are leaving.
TEST_F(CrapsTakeBack, BuyComesBackWithItsCommissionOnce) {
    using namespace CrapsBetID;
    CasinoPlayer& p = Human(0, M(100));
    state.point = 6;
    Stake(0, buy4, M(20));  // $1 commission was paid with it
    Stake(0, dontPass, M(10));
    Stake(0, dontPassOdds, M(10));  // odds behind it hold the don't pass
    state.TakeDownRemovableBets(0);
    // The buy with its $1, and the odds; the don't pass stays while they stood.
    EXPECT_EQ(M(131), p.GetBank());
    EXPECT_FALSE(Spot(buy4).HasStake(0));
    EXPECT_TRUE(Spot(dontPass).HasStake(0));
    // With the odds gone the don't pass is free, adding its $10 for $141. The $1 must not be paid
    // again, so the first call has to have forgotten it.
    state.TakeDownRemovableBets(0);  // now the bare don't pass, and no commission again
    EXPECT_EQ(M(141), p.GetBank());
}

// A come point is reached by a come bet moving to a number and can't be bet directly, so it is
// left out when the saved bets are laid again. The rest are still placed and the seat still
// finishes.
TEST_F(CrapsTakeBack, RestoringLastBetsSkipsComePoints) {
    using namespace CrapsBetID;
    CasinoPlayer& p = Human(0, M(1000));
    Current(0);
    Stake(0, passLine, M(10));
    Stake(0, comePoint4 + 1, M(10));
    state.SaveLastBets();
    state.ClearAllBets(0);
    state.PlaceLastBet(0);
    EXPECT_EQ(M(10), Spot(passLine).GetStake(0));
    EXPECT_FALSE(Spot(comePoint4 + 1).HasStake(0));
    EXPECT_EQ(1, p.bHasBet);
}

}  // namespace

namespace {

// The tutorial advice: betting (item 0) and strategy (item 1) for the bets a
// seat holds, as pieces joined into paragraphs.
TEST_F(CrapsTable, TutorialAdviceFollowsTheSeatsBets) {
    // Each expected text is a list of string keys joined by a double bar, in the order the advice
    // is given; an empty string means there is nothing to say.
    struct Case {
        const char* what;
        int point;
        std::vector<int> bets;
        bool afterBetting;
        const char* betting;
        const char* strategy;
    };
    // With a point on, piece 5 asks for odds behind a line bet, and after betting it appears even
    // when odds are down. Piece 6 appears when there is no come bet, and don't pass bettors get 7
    // in its place. Piece 3 joins the betting text only for a come point, not for a don't come
    // point.
    const Case cases[] = {
        {"come-out", 0, {passLine}, false, "SID_CRAPS_TUTORIAL_1", "SID_CRAPS_TUTORIAL_4"},
        {"point, nothing down", 6, {}, false, "SID_CRAPS_TUTORIAL_2", "SID_CRAPS_TUTORIAL_6"},
        {"point, pass without odds", 6, {passLine}, false, "SID_CRAPS_TUTORIAL_2",
         "SID_CRAPS_TUTORIAL_5||SID_CRAPS_TUTORIAL_6"},
        {"point, pass with odds and a come bet", 6, {passLine, passOdds, come}, false, "SID_CRAPS_TUTORIAL_2", ""},
        {"after betting asks for odds anyway", 6, {passLine, passOdds, come}, true, "SID_CRAPS_TUTORIAL_2",
         "SID_CRAPS_TUTORIAL_5"},
        {"don't pass without odds, a come point", 6, {dontPass, comePoint4 + 1}, false,
         "SID_CRAPS_TUTORIAL_2||SID_CRAPS_TUTORIAL_3", "SID_CRAPS_TUTORIAL_5||SID_CRAPS_TUTORIAL_7"},
        {"a don't come point is no come point", 6, {dontPass, dontPassOdds, dontComePoint4}, false,
         "SID_CRAPS_TUTORIAL_2", "SID_CRAPS_TUTORIAL_7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.Init();
        hooks.tutorialTexts.clear();
        players.clear();
        Human(0, Money{1000, 0});
        Current(0);
        state.point = c.point;
        for (int id : c.bets) Stake(0, id, Money{10, 0});
        state.SetTutorialText(c.afterBetting);
        // Both items are sent on every call, even when the strategy is empty, so text left from an
        // earlier call is replaced.
        ASSERT_EQ(2u, hooks.tutorialTexts.size());
        EXPECT_EQ(0, hooks.tutorialTexts[0].item);
        EXPECT_EQ("SID_CASINO_BETTING", hooks.tutorialTexts[0].title);
        EXPECT_EQ(c.betting, hooks.tutorialTexts[0].text);
        EXPECT_EQ(1, hooks.tutorialTexts[1].item);
        EXPECT_EQ("SID_CRAPS_STRATEGY", hooks.tutorialTexts[1].title);
        EXPECT_EQ(c.strategy, hooks.tutorialTexts[1].text);
    }
}

// Without a current seat there are no bets to advise on, so the call must report through the debug
// output and send no text.
TEST_F(CrapsTable, TutorialAdviceNeedsACurrentSeat) {
    int asserts = 0;
    SetDebugStringSink([&asserts](const char*) { ++asserts; });
    state.SetCurPlayerIndex(-1, false);
    state.SetTutorialText(true);
    // The sink refers to a local counter, so it has to be removed before the test ends; a later
    // message would otherwise write to a variable that no longer exists.
    SetDebugStringSink(nullptr);
    EXPECT_TRUE(hooks.tutorialTexts.empty());
    EXPECT_GT(asserts, 0);
}

}  // namespace
