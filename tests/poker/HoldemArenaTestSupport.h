#pragma once
// The arena on the hand driver: computer players against one kind of bot at
// a hold'em table of four, every deck made up front from the seed and dealt
// twice with the seats of computers and bots swapped, each seat's bank set
// to 100 big bets before every hand. The computers' net a hand is kept in
// percent of the big bet; every hand can be traced.

#include <cstdint>
#include <string>
#include <vector>

#include "HoldemHandsTestSupport.h"
#include "engine/core/zebGlue.h"
#include "poker/ai/PokerArenaBots.h"
#include "poker/ai/PokerArenaLedger.h"
#include "poker/ai/PokerEquity.h"
#include "poker/ai/PokerRaiseWar.h"
#include "poker/PokerCardText.h"

class HoldemArenaFixture : public HoldemHandsFixture {
protected:
    static constexpr int kArenaSeats[] = {0, 1, 2, 3};
    static constexpr int kSeatCount = 4;
    static constexpr int kReplays = 2;
    static constexpr int kBanksInBigBets = 100;
    static constexpr long kEquityTrials = 300;

    struct ArenaRun {
        double meanPercent = 0, standardErrorPercent = 0;
        long decks = 0;
        int64_t computersNet = 0, botsNet = 0;  // chips over every hand
        std::vector<std::string> trace;
        bool ok = true;
    };

    ArenaRun RunArena(int master, PokerArenaBot bot, int decks, int seed, bool trace = false) {
        ArenaRun run;
        Open(master);
        OnlySeats({0, 1, 2, 3});
        // The table sets its limits as a hand starts: the big bet is twice the table's minimum.
        const int64_t bigBet = 2 * static_cast<int64_t>(h.Shell().state.tableMinimum);
        PokerArenaTally tally(bigBet);
        PokerEquityRules rules = master == kTexas ? PokerEquityRules::Texas
                                 : master == kOmaha ? PokerEquityRules::Omaha
                                                    : PokerEquityRules::OmahaHighLow;
        const std::vector<std::vector<int>> deckList = MakePokerArenaDecks(seed, decks);
        long hand = 0;
        Watch(run, trace);
        for (const std::vector<int>& deck : deckList) {
            std::vector<int64_t> nets;
            for (int replay = 0; replay < kReplays; ++replay) {
                seatChoice.clear();
                for (int i = 0; i < kSeatCount; ++i) {
                    const int seat = kArenaSeats[i];
                    Seat(seat).SetBank(static_cast<int>(kBanksInBigBets * bigBet));
                    if (!PokerArenaComputerSeat(i, kSeatCount, replay))
                        seatChoice[seat] = [this, bot, seat, rules] { return BotChoice(bot, seat, rules); };
                }
                if (trace) run.trace.push_back(PokerTraceHand(++hand));
                Table().StackNextDeck(deck);
                if (!PlayHand()) {
                    run.ok = false;
                    return run;
                }
                int64_t computers = 0;
                for (int i = 0; i < kSeatCount; ++i) {
                    const int64_t net = SeatNet(kArenaSeats[i]);
                    (PokerArenaComputerSeat(i, kSeatCount, replay) ? computers : run.botsNet) += net;
                }
                run.computersNet += computers;
                nets.push_back(computers);
            }
            tally.AddDeck(nets);
        }
        EXPECT_EQ(Table().GetLimitSecondMaximumChipAmount(), bigBet) << "the big bet the books count in";
        run.meanPercent = tally.MeanPercent();
        run.standardErrorPercent = tally.StandardErrorPercent();
        run.decks = tally.Decks();
        return run;
    }

    // The odds program's line for a run: name, return, error, sim.
    static std::string ArenaLine(PokerArenaBot bot, const ArenaRun& run) {
        char line[96];
        std::snprintf(line, sizeof line, "ai-vs-%s\t%.4f\t%.4f\tsim", PokerArenaBotName(bot), run.meanPercent,
                      run.standardErrorPercent);
        return line;
    }

private:
    void Watch(ArenaRun& run, bool trace) {
        if (!trace) return;
        PokerHandEvents& watch = driver.Forward();
        watch.onDeal = [&run](int seat, int face) { run.trace.push_back(PokerTraceDeal(seat, face)); };
        watch.onAct = [&run](int seat, int action, long chips) {
            run.trace.push_back(PokerTraceAct(seat, action, chips));
        };
        watch.onRefund = [&run](int seat, long chips) { run.trace.push_back(PokerTraceRefund(seat, chips)); };
        watch.onWin = [&run](int seat, long chips) { run.trace.push_back(PokerTraceWin(seat, chips)); };
    }

    // What the seat took from the pot less what it put in, this hand.
    int64_t SeatNet(int seat) const {
        int64_t net = 0;
        for (const PokerHandDriver::Act& act : driver.ActsThisHand())
            if (act.seat == seat) net -= act.chips;
        for (auto [s, chips] : driver.WinsThisHand())
            if (s == seat) net += chips;
        for (auto [s, chips] : driver.RefundsThisHand())
            if (s == seat) net += chips;
        return net;
    }

    int BotChoice(PokerArenaBot bot, int seat, PokerEquityRules rules) {
        PokerPot& pot = Table().GetPot();
        PokerBotSituation s;
        s.toCall = pot.GetChipsNeededToCall();
        s.pot = pot.GetTotalChipsInPot();
        s.canRaise = s.toCall > 0 ? pot.IsRaisePossible() : pot.IsCheckOrBetPossible();
        s.playersIn = pot.TotalPlayersLeft();
        if (bot == PokerArenaBot::Equity) s.equity = Equity(seat, rules, s.playersIn - 1);
        const int action = PokerArenaBotDecision(bot, s, [](int n) { return n > 0 ? random(n) : 0; });
        return PokerLimitRaiseWar(Table(), action);
    }

    double Equity(int seat, PokerEquityRules rules, int opponents) {
        PokerEquityQuery q;
        q.rules = rules;
        q.opponents = opponents < 1 ? 1 : opponents;
        q.trials = kEquityTrials;
        q.seed = static_cast<uint32_t>(driver.HandsPlayed() + 1);
        for (auto [s, face] : driver.DealtThisHand()) {
            if (s == seat) q.hole.push_back(PokerCardOfTableFace(face));
            if (s == -1) q.board.push_back(PokerCardOfTableFace(face));
        }
        const PokerEquityResult r = HandEquity(q);
        return r.valid ? r.equity : 0;
    }
};
