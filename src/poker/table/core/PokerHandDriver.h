#pragma once
// Plays whole hands of the poker room's real loop and scripts, as fast as
// they go: the caller supplies the shell's passes on a fake clock, and the
// driver presses Deal, skips the clock to the next script cue whenever
// nothing else is moving, and checks every hand as it ends: chips kept, no
// bank below zero, the pot paid out, no card in two live hands, no raise war
// past the computer players' limit, no fault the scripts went round, no hand longer than its step limit (a
// stall reports its last states). The tests and the odds tool's arena run it.
//
// It installs the hand events' watch hooks (onDeal, onAct, onRefund, onWin,
// onHandEnd, onLine, onFault) while it lives and forwards each to the hook the caller set
// in `Forward()`; the decision hook is left to the caller.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "poker/table/core/PokerHandEvents.h"

class PokerGame;

struct PokerHandDriverOptions {
    // Shell passes one hand may take before it counts as stalled.
    int stepLimit = 20000;
    // Actions one hand may take (a raise war that never ends).
    int actionLimit = 200;
    // Raises left a computer seat's raise may leave the round at, at least
    // (the computer players' raise-war limit; lower it for seats a caller decides).
    int lowestRaisesLeft = -2;
};

class PokerHandDriver {
public:
    // `pass(ticks)`: moves the game clock on by `ticks` (1 or more) and runs one pass of the shell.
    explicit PokerHandDriver(std::function<void(int ticks)> pass, PokerHandDriverOptions options = {});
    ~PokerHandDriver();
    PokerHandDriver(const PokerHandDriver&) = delete;
    PokerHandDriver& operator=(const PokerHandDriver&) = delete;

    PokerHandDriverOptions& Options() { return options_; }
    // The watch hooks the caller wants called too (decide is ignored here).
    PokerHandEvents& Forward() { return forward_; }

    // Plays on until a hand has been dealt, played and its play script has
    // ended, then checks it. False on a stall or a failed check: Failure()
    // says which, with the last states.
    bool PlayHand();
    // Plays on until `done` holds (checked after every pass) or the step
    // limit runs out; no hand checks. For a table waiting on a human.
    bool RunUntil(const std::function<bool()>& done);
    // Checks the caller adds: each returns an empty text when the hand is
    // sound, else what went wrong. Run after the driver's own.
    void AddHandCheck(std::function<std::string()> check) { checks_.push_back(std::move(check)); }

    const std::string& Failure() const { return failure_; }
    int HandsPlayed() const { return handsPlayed_; }
    // Cards dealt to each seat this hand (seat -1: the widow), faces 0-51.
    const std::vector<std::pair<int, int>>& DealtThisHand() const { return dealt_; }
    // Every action of this hand: seat, action code, chips.
    struct Act {
        int seat, action;
        long chips;
    };
    const std::vector<Act>& ActsThisHand() const { return acts_; }
    // Chips paid to each seat this hand (several entries for side pots).
    const std::vector<std::pair<int, long>>& WinsThisHand() const { return wins_; }
    const std::vector<std::pair<int, long>>& RefundsThisHand() const { return refunds_; }

    // Every seat's bank plus the chips of a pot not yet paid.
    static int64_t ChipsOnTheTable(PokerGame& table);

private:
    void Step();
    bool WaitingForDeal() const;
    void PressDeal();
    bool HandOver() const;
    void RememberState();
    std::string CheckHand();
    std::string LastStates() const;
    void Fail(const std::string& why);

    std::function<void(int)> pass_;
    PokerHandDriverOptions options_;
    PokerHandEvents forward_;
    PokerHandEvents saved_;
    std::vector<std::function<std::string()>> checks_;
    std::deque<std::string> lastStates_;
    std::string failure_;
    int handsPlayed_ = 0;
    bool dealt_hand_ = false;
    bool handEnded_ = false;
    int64_t chipsAtDeal_ = 0;
    std::string raiseWar_;
    std::string faults_;
    std::vector<std::pair<int, int>> dealt_;
    std::vector<Act> acts_;
    std::vector<std::pair<int, long>> wins_;
    std::vector<std::pair<int, long>> refunds_;
};
