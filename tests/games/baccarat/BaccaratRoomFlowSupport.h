#pragma once
// Whole baccarat games through the real room on the fake clock: a scripted
// human who stakes and ends betting through the finished-betting dialog and
// goes on after the results, and a ledger that checks every game's money
// against the hands dealt.

#include <cstdint>
#include <string>
#include <vector>

#include "BaccaratRoomSupport.h"
#include "casino/dialogs/TournamentDialogs.h"
#include "engine/core/zebEntry.h"

class BacRoomFlowFixture : public BacRoomFixture {
protected:
    // What a seat's bets were worth when the cards came, and its bank then.
    struct BacFlowSeat {
        bool playing = false;
        Money bank{0, 0};
        Money stake[3] = {};
    };

    // Three computer players beside the host, with banks that last.
    void FillTable(int dollars) {
        const CIDEnum cids[3] = {VINCENT, XIMENA, AMBROSE};
        for (int s = 1; s < 4; ++s) Computer(s, cids[s - 1], dollars);
    }

    // The human's part of a game: stakes `kind` (the table minimum) when it
    // is his turn, ends betting with the dialog's button, and goes on after
    // the results. Returns true when it did something.
    bool PlayHumansPart(BaccaratBetKind kind = kBaccaratBankerBet) {
        if (!baccaratState || !baccaratRoom) return false;
        const int seat = HumanToBet();
        if (seat != -1 && finishedBettingDialog) {
            CasinoPlayer* p = Seat(seat);
            const int min = Room().GetMinDollarBet();
            if (stakeHuman && !baccaratState->HasMoneyOnTheTable(seat) && p->GetBankDollars() >= min)
                Stake(seat, kind, min);
            finishedBettingDialog->DoClick(0);
            return true;
        }
        if (finishedViewingDialog) {
            CheckTheGamesMoney();
            finishedViewingDialog->DoClick(FinishedViewingResultsDialog::kContinueButton);
            ++gamesEnded;
            return true;
        }
        return false;
    }

    // Notes the seats' stakes and banks when the first card is on the table.
    void WatchTheDeal() {
        if (!baccaratState) return;
        const bool dealt = baccaratState->GetNumCardsPlayerHasInHand(kBaccaratPlayerHand) > 0;
        if (dealt && !atDeal) {
            for (int s = 0; s < kBaccaratSeats; ++s) {
                BacFlowSeat& f = seats[s];
                CasinoPlayer* p = Seat(s);
                f.playing = p && !p->IsEmpty() && !p->bFinishedThisGame;
                f.bank = p ? p->GetBank() : Money{0, 0};
                for (int k = 0; k < 3; ++k)
                    f.stake[k] = baccaratState->GetBet(s, static_cast<BaccaratBetKind>(k)).GetBet(s, 0);
            }
        }
        atDeal = dealt;
    }

    // Each seat's bank at the end of a game against what its stakes were owed
    // by the hands on the table: player 1:1, banker 19:20, tie 8:1 with the
    // player and banker stakes returned. Call it while the results show.
    void CheckTheGamesMoney() {
        const int pv = baccaratState->GetPlayerHandValue();
        const int bv = baccaratState->GetBankerHandValue();
        if (pv == bv) ++ties;
        for (int s = 0; s < kBaccaratSeats; ++s) {
            const BacFlowSeat& f = seats[s];
            if (!f.playing) continue;
            const int64_t tie = f.stake[kBaccaratTieBet].Cents();
            const int64_t banker = f.stake[kBaccaratBankerBet].Cents();
            const int64_t player = f.stake[kBaccaratPlayerBet].Cents();
            int64_t owed = 0;
            if (pv == bv) {
                owed = 9 * tie + banker + player;
            } else if (bv > pv) {
                owed = banker + banker * 95 / 100;
            } else {
                owed = 2 * player;
            }
            const int64_t got = Seat(s)->GetBank().Cents() - f.bank.Cents();
            if (got != owed) {
                ++moneyFaults;
                ADD_FAILURE() << "seat " << s << " owed " << owed << " got " << got << " (player " << pv
                              << ", banker " << bv << ")";
            }
            staked += tie + banker + player;
        }
        seats[0] = seats[1] = seats[2] = seats[3] = BacFlowSeat{};
    }

    bool stakeHuman = true;
    bool atDeal = false;
    BacFlowSeat seats[kBaccaratSeats];
    int gamesEnded = 0;
    int moneyFaults = 0;
    int ties = 0;
    int64_t staked = 0;
};
