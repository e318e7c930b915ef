#pragma once
// The arena at the poker room of a headless casino shell, on the hand
// driver: computer players against one kind of bot at a hold'em, stud or
// draw table of four (poker seats 0-3, the host sitting out; stud takes 2 to
// 7 seats, the draw games 2 to 8, the host's seat played by the computer
// players' own decisions when it is on their side), every deck made up front
// from the seed and dealt twice with the seats of computers and bots
// swapped, each seat's bank set to 100 big bets before every hand. The
// computers' net a hand is kept in percent of the big bet; every hand can
// be traced. The poker tests and the odds program both run it.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "casino_shell_harness_poker.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/PokerCardText.h"
#include "poker/ai/equity/PokerArenaBots.h"
#include "poker/ai/equity/PokerArenaLedger.h"
#include "poker/ai/equity/PokerEquity.h"
#include "poker/ai/core/PokerRaiseWar.h"
#include "poker/ai/draw/PokerDrawAI.h"
#include "poker/ai/draw/PokerLowballAI.h"
#include "poker/table/draw/PokerDrawScriptState.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandDriver.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/stud/PokerStudHomeChoices.h"

struct HoldemArenaRun {
    double meanPercent = 0, standardErrorPercent = 0;
    long decks = 0;
    int64_t computersNet = 0, botsNet = 0;  // chips over every hand
    int64_t bigBet = 0;                     // as the table set it
    std::vector<std::string> trace;
    std::string failure;                    // the driver's, when a hand failed
};

class HoldemArenaPlay {
public:
    static constexpr int kPokerGame = 11;
    static constexpr int kSeatCount = 4;
    static constexpr int kReplays = 2;
    static constexpr int kBanksInBigBets = 100;
    static constexpr long kEquityTrials = 300;

    // `seatChoice`: the decisions the caller's decide hook hands out by seat.
    HoldemArenaPlay(CasinoShellHarness& h, PokerHandDriver& driver, std::map<int, std::function<int()>>& seatChoice)
        : h_(h), driver_(driver), seatChoice_(seatChoice) {}

    static constexpr int kStud = 3, kStudHighLow = 4, kDrawMaster = 5, kLowballMaster = 6;
    // A stud home game's rule set to play instead of `master`'s own, or -1.
    int ruleSet = -1;
    static bool IsDrawGame(int master) { return master == kDrawMaster || master == kLowballMaster; }
    // The equity bot reads the hold'em games only.
    static bool BotPlays(int master, PokerArenaBot bot) { return bot != PokerArenaBot::Equity || master < kStud; }

    // `master`: 0 Texas hold'em, 1 Omaha, 2 Omaha high-low, 3 seven-card
    // stud, 4 stud high-low, 5 five-card draw, 6 lowball; `seats`: 2 to 4 at
    // hold'em, 2 to 7 at stud, 2 to 8 at the draw games.
    HoldemArenaRun Run(int master, PokerArenaBot bot, int decks, int seed, bool trace, int seats = kSeatCount) {
        HoldemArenaRun run;
        // The computers' own draws start from the seed too, so a line does
        // not depend on the lines run before it.
        TheRandomGenerator().Seed(seed);
        if (!Open(master)) {
            run.failure = "the poker table did not open";
            return run;
        }
        for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat)
            if (CasinoPlayer* p = ::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(seat))) p->bSitsOut = seat >= seats;
        const bool lowball = master == kLowballMaster;
        // Nobody clicks the home games' panels: the host's seat takes its hints.
        TheStudHomeChoices().humanOnHints = true;
        ThePokerHandEvents().discards = [this, lowball](int seat) {
            return seatDiscards_.count(seat) ? seatDiscards_[seat](lowball) : -1;
        };
        // The table sets its limits as a hand starts: the big bet is twice the table's minimum.
        const int64_t bigBet = 2 * static_cast<int64_t>(h_.Shell().state.tableMinimum);
        PokerArenaTally tally(bigBet);
        const PokerEquityRules rules = master == 0   ? PokerEquityRules::Texas
                                       : master == 1 ? PokerEquityRules::Omaha
                                                     : PokerEquityRules::OmahaHighLow;
        Watch(run, trace, master == kStud || master == kStudHighLow);
        long hand = 0;
        for (const std::vector<int>& deck : MakePokerArenaDecks(seed, decks)) {
            std::vector<int64_t> nets;
            for (int replay = 0; replay < kReplays; ++replay) {
                seatChoice_.clear();
                seatDiscards_.clear();
                dealtThisHand_.clear();
                for (int seat = 0; seat < seats; ++seat) {
                    Table().GetPokerPlayer(seat)->SetBank(static_cast<int>(kBanksInBigBets * bigBet));
                    if (!PokerArenaComputerSeat(seat, seats, replay)) {
                        seatChoice_[seat] = [this, bot, seat, rules] { return BotChoice(bot, seat, rules); };
                        seatDiscards_[seat] = [this, seat](bool low) { return SimpleDiscards(seat, low); };
                    } else if (seat == PokerGame::kHumanSeat) {
                        // The host's seat on the computers' side plays their game.
                        seatChoice_[seat] = [this, lowball] { return ComputerChoice(lowball); };
                        seatDiscards_[seat] = [this](bool low) { return ComputerDiscards(low); };
                    }
                }
                if (trace) run.trace.push_back(PokerTraceHand(++hand));
                Table().StackNextDeck(deck);
                if (!driver_.PlayHand()) {
                    run.failure = driver_.Failure();
                    Unwatch();
                    ThePokerHandEvents().discards = nullptr;
                    return run;
                }
                int64_t computers = 0;
                for (int seat = 0; seat < seats; ++seat)
                    (PokerArenaComputerSeat(seat, seats, replay) ? computers : run.botsNet) += SeatNet(seat);
                run.computersNet += computers;
                nets.push_back(computers);
            }
            tally.AddDeck(nets);
        }
        Unwatch();
        ThePokerHandEvents().discards = nullptr;
        seatChoice_.clear();
        seatDiscards_.clear();
        run.bigBet = Table().GetLimitSecondMaximumChipAmount();
        run.meanPercent = tally.MeanPercent();
        run.standardErrorPercent = tally.StandardErrorPercent();
        run.decks = tally.Decks();
        return run;
    }

    // The odds program's line for a run: name, return, error, sim.
    static std::string Line(PokerArenaBot bot, const HoldemArenaRun& run) {
        char line[96];
        std::snprintf(line, sizeof line, "ai-vs-%s\t%.4f\t%.4f\tsim", PokerArenaBotName(bot), run.meanPercent,
                      run.standardErrorPercent);
        return line;
    }

private:
    PokerGame& Table() { return *roomPoker->GetTable(); }

    bool Open(int master) {
        if (ruleSet >= 0) return OpenPokerUnderRuleSet(h_, kPokerGame, ruleSet);
        h_.EnterRoom(CasinoShell::kMainNavigationRoom);
        h_.Shell().state.pokerGameType = master;
        h_.EnterRoom(kPokerGame);
        return roomPoker && h_.RunUntil([] { return roomPoker->GetTable() != nullptr; }, 600);
    }

    // Stud deals say which cards go face up: the third to the sixth.
    void Watch(HoldemArenaRun& run, bool trace, bool stud) {
        if (!trace) return;
        PokerHandEvents& watch = driver_.Forward();
        watch.onDeal = [this, &run, stud](int seat, int face) {
            const int nth = ++dealtThisHand_[seat];
            const char* facing = !stud ? nullptr : nth >= 3 && nth <= 6 ? "up" : "down";
            run.trace.push_back(PokerTraceDeal(seat, face, facing));
        };
        watch.onAct = [&run](int seat, int action, long chips) {
            run.trace.push_back(PokerTraceAct(seat, action, chips));
        };
        watch.onRefund = [&run](int seat, long chips) { run.trace.push_back(PokerTraceRefund(seat, chips)); };
        watch.onWin = [&run](int seat, long chips) { run.trace.push_back(PokerTraceWin(seat, chips)); };
        ThePokerHandEvents().onThrow = [&run](int seat, int face) {
            run.trace.push_back("# throw " + std::to_string(seat) + " " + PokerFaceCode(face));
        };
        ThePokerHandEvents().onReshuffle = [&run](int cards) {
            run.trace.push_back("# reshuffle " + std::to_string(cards));
        };
        // A new deal counts each seat's cards from the first again.
        TheStudHomeChoices().onRedeal = [this, &run] {
            run.trace.push_back("# redeal");
            dealtThisHand_.clear();
        };
        TheStudHomeChoices().onPass = [&run](int from, int to, int face) {
            run.trace.push_back("# pass " + std::to_string(from) + " " + std::to_string(to) + " " + PokerFaceCode(face));
        };
    }
    void Unwatch() {
        TheStudHomeChoices().humanOnHints = false;
        driver_.Forward() = PokerHandEvents{};
        ThePokerHandEvents().onThrow = nullptr;
        ThePokerHandEvents().onReshuffle = nullptr;
        TheStudHomeChoices().onRedeal = nullptr;
        TheStudHomeChoices().onPass = nullptr;
    }

    // The bots' draw: keep a made hand (a straight or better, or in lowball
    // no pair of eight or below), else the pairs (lowball: the distinct
    // cards of eight or below), else the best card alone. Bit i throws hand
    // position i.
    int SimpleDiscards(int seat, bool lowball) {
        PokerPlayer* p = Table().GetPokerPlayer(seat);
        if (!p) return 0;
        const PokerHand hand = p->GetLogicalHand();
        const int n = hand.GetSize() < 5 ? hand.GetSize() : 5;
        int rank[5] = {};
        int count[13] = {};
        for (int i = 0; i < n; ++i) {
            rank[i] = hand.GetCard(static_cast<short>(i)).GetRank().ucRank;
            if (lowball) rank[i] = rank[i] == 12 ? 0 : rank[i] + 1;  // the ace low
            ++count[rank[i]];
        }
        const PokerHandValueCategory category =
            hand.GetBestHandValue(true, true, true, true, false, false, false).GetCategory();
        int keep = 0;
        if (!lowball) {
            if (category >= PokerHandValue::Straight) return 0;
            for (int i = 0; i < n; ++i)
                if (count[rank[i]] >= 2) keep |= 1 << i;
        } else {
            bool seen[13] = {};
            for (int i = 0; i < n; ++i)
                if (rank[i] <= 7 && !seen[rank[i]]) {  // eight or below
                    seen[rank[i]] = true;
                    keep |= 1 << i;
                }
        }
        if (!keep) {
            int best = 0;
            for (int i = 1; i < n; ++i)
                if (lowball ? rank[i] < rank[best] : rank[i] > rank[best]) best = i;
            keep = 1 << best;
        }
        return ~keep & 31;
    }

    int ComputerChoice(bool lowball) {
        const PokerDrawScriptState& hand = DrawScriptState();
        return lowball ? UseLowballAI(Table(), hand.playersInPot, hand.playersLeftInPot)
                       : UseDrawAI(Table(), hand.playersInPot, hand.playersLeftInPot, 0);
    }
    int ComputerDiscards(bool lowball) {
        bool flags[5] = {};
        const int left = DrawScriptState().playersLeftInPot;
        if (lowball)
            UseLowballDiscardAI(Table(), flags, left);
        else
            UseDrawDiscardAI(Table(), flags, left);
        int mask = 0;
        for (int i = 0; i < 5; ++i) mask |= flags[i] ? 1 << i : 0;
        return mask;
    }

    // What the seat took from the pot less what it put in, this hand.
    int64_t SeatNet(int seat) const {
        int64_t net = 0;
        for (const PokerHandDriver::Act& act : driver_.ActsThisHand())
            if (act.seat == seat) net -= act.chips;
        for (auto [s, chips] : driver_.WinsThisHand())
            if (s == seat) net += chips;
        for (auto [s, chips] : driver_.RefundsThisHand())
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
        if (bot == PokerArenaBot::Equity && Table().GetMasterGameNumber() < kStud)
            s.equity = Equity(seat, rules, s.playersIn - 1);
        const int action = PokerArenaBotDecision(bot, s, [](int n) { return n > 0 ? random(n) : 0; });
        return PokerLimitRaiseWar(Table(), action);
    }

    double Equity(int seat, PokerEquityRules rules, int opponents) {
        PokerEquityQuery q;
        q.rules = rules;
        q.opponents = opponents < 1 ? 1 : opponents;
        q.trials = kEquityTrials;
        q.seed = static_cast<uint32_t>(driver_.HandsPlayed() + 1);
        for (auto [s, face] : driver_.DealtThisHand()) {
            if (s == seat) q.hole.push_back(PokerCardOfTableFace(face));
            if (s == -1) q.board.push_back(PokerCardOfTableFace(face));
        }
        const PokerEquityResult r = HandEquity(q);
        return r.valid ? r.equity : 0;
    }

    CasinoShellHarness& h_;
    PokerHandDriver& driver_;
    std::map<int, std::function<int()>>& seatChoice_;
    std::map<int, std::function<int(bool lowball)>> seatDiscards_;
    std::map<int, int> dealtThisHand_;
};
