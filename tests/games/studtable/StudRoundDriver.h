#pragma once
// Whole rounds of any stud table through its real room in the casino
// shell: headless, on the fake clock with seeded `random`, sound off and
// the host's speed at 0 (the deal needs no arms, speech ends at once). It
// seats humans and computer players with chosen banks, plays the human's
// part from a script (chips on circles as a click would put them, the
// finished-betting button, the action dialog by choice or key, keys and
// menu items, the continue button), and keeps a ledger that checks every
// seat's bank and net at the end of each round against what the game's
// rules kernel says the seat is owed.
//
// A game's tests derive from it and give the kernel's settlement
// (SettledBankChange) and their registry entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/FinishedBettingDialog.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "casino/dialogs/TournamentDialogs.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"
#include "platform/resources/StringManager.h"
#include "games/studtable/display/StudActionDialog.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/flow/StudGame.h"
#include "games/studtable/room/StudRoom.h"
#include "games/studtable/rules/StudState.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/rooms/MessageBox.h"

class StudRoomRoundDriver : public ::testing::Test {
protected:
    // What the ledger knows of a seat from the deal to the end of a round.
    struct StudLedgerSeat {
        bool playing = false;
        Money bankAtDeal{0, 0};
        Money netAtDeal{0, 0};
        Money stake[kStudMaxBetsPerSeat] = {};
        CardValue hand[kStudMaxCards] = {};
        bool folded = false;
    };

    // The human's plan: dollars per bet kind (kinds left 0 are not bet),
    // and the choice per decision (-1: the game's advice).
    struct StudHumanPlan {
        int dollars[kStudMaxBetsPerSeat] = {};
        std::function<int(int seat)> choose;
    };

    StudRoomRoundDriver(const StudTableSetup& spec, std::function<std::unique_ptr<RoomInterface>()> makeEntry)
        : spec_(spec) {
        h.Shell().Registry().Replace(spec.game, makeEntry());
        // The product loads each registered game's table at start, before
        // the test's entry took the place of the placeholder.
        if (pApp && pApp->stringManager) pApp->stringManager->LoadStrings(spec.texBase);
        // Seated again so that his blocks have the game's size.
        Human(0, "Host", 1000);
        h.Shell().state.tableMinimum = 5;
    }
    ~StudRoomRoundDriver() override {
        // Any modal loop still to come ends unanswered.
        SetMessageBoxStep([] { return false; });
    }

    // ---- The game's kernel ---------------------------------------------------------------------
    // What the seat's bank gains from the deal to the end of the round
    // (stakes placed after the deal, such as a play bet, count against it),
    // and what its net gains, by the game's rules.
    virtual Money SettledBankChange(const StudLedgerSeat& seat, const CardValue* dealer) = 0;
    virtual Money SettledNetChange(const StudLedgerSeat& seat, const CardValue* dealer) = 0;

    // ---- Seats -----------------------------------------------------------------------------------
    CasinoPlayer* Seat(int seat) { return static_cast<CasinoPlayer*>(h.Shell().Shell::GetPlayer(seat)); }
    CasinoPlayer& Human(int seat, const char* name, int dollars) {
        return SeatQuickCasinoHuman(h, seat, name, dollars);
    }
    CasinoPlayer& Computer(int seat, CIDEnum cid, int dollars) { return SeatCasinoComputer(h, seat, cid, dollars); }
    // Three computer players beside the host.
    void FillTable(int dollars) {
        const CIDEnum cids[3] = {VINCENT, XIMENA, AMBROSE};
        for (int s = 1; s < 4; ++s) Computer(s, cids[s - 1], dollars);
    }

    // ---- The room --------------------------------------------------------------------------------
    StudRoom& Enter() {
        ForgetRound();
        h.EnterRoom(spec_.game);
        EXPECT_NE(RoomPtr(), nullptr);
        return Room();
    }
    void Leave() {
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        ForgetRound();
    }
    // The round on the table was cut short (a change of players, leaving):
    // the ledger has nothing to check for it.
    void ForgetRound() {
        for (StudLedgerSeat& f : ledger) f = StudLedgerSeat{};
        atDeal_ = false;
        checkedThisRound_ = false;
    }
    StudRoom* RoomPtr() { return dynamic_cast<StudRoom*>(h.CurrentRoom()); }
    StudRoom& Room() { return *RoomPtr(); }
    StudState& State() { return *Room().GetState(); }
    StudGame& Game() { return *Room().GetGame(); }
    StudDisplay& Display() { return *Room().GetDisplay(); }

    // ---- Scripted input --------------------------------------------------------------------------
    // Chips on a circle as the human's click puts them: through the bet,
    // with the limits and the game's own chip rules.
    void Stake(int seat, int kind, int dollars) {
        Money amount{dollars, 0};
        State().GetBet(seat, kind).AddToBet(amount, 0, true);
    }
    void FinishBetting() {
        ASSERT_NE(finishedBettingDialog, nullptr);
        finishedBettingDialog->DoClick(0);
    }
    StudActionDialog* ActionDialog() { return RoomPtr() ? Display().GetActionDialog() : nullptr; }
    void Choose(int choice) {
        ASSERT_NE(ActionDialog(), nullptr);
        ActionDialog()->DoClick(choice);
    }
    // A key as the keyboard sends it: down, press, up, each to the action
    // dialog first while it shows, then to the room if unclaimed.
    void Key(char key) {
        for (int type : {kEventKeyDown, kEventKeyPress, kEventKeyUp}) {
            zebEvent e;
            e.type = type;
            e.keyCode = static_cast<int8_t>(std::toupper(static_cast<unsigned char>(key)));
            if (StudActionDialog* d = ActionDialog()) d->HandleEvent(e);
            if (!e.IsClaimed() && RoomPtr()) Room().HandleEvent(e);
        }
    }
    void SelectItem(int item) { Room().HandleMenuItemSelection(item, spec_.actionMenu); }
    void Continue() {
        ASSERT_NE(finishedViewingDialog, nullptr);
        finishedViewingDialog->DoClick(FinishedViewingResultsDialog::kContinueButton);
    }

    // Runs the room until `stop` holds; false when it never did.
    bool RunUntil(const std::function<bool()>& stop, int ticks = 20000) {
        return h.RunUntil(stop, ticks, [this] { WatchTheRound(); });
    }
    // Runs the room, the human playing by `plan`, until `stop` holds.
    bool PlayUntil(const StudHumanPlan& plan, const std::function<bool()>& stop, int ticks = 20000) {
        for (int i = 0; i < ticks; ++i) {
            if (stop()) return true;
            if (!RoomPtr()) return false;
            PlayHumansPart(plan);
            h.RunTicks(1);
            WatchTheRound();
        }
        return stop();
    }
    // The human seat whose turn it is to bet (its dialog shown), or -1.
    int HumanToBet() {
        if (!RoomPtr()) return -1;
        // Without the finished-betting button the seat's turn shows in its flags.
        if (spec_.finishedBettingDialog && !finishedBettingDialog) return -1;
        const int cur = State().GetCurPlayerIndex();
        CasinoPlayer* p = State().GetCurPlayer();
        if (!spec_.finishedBettingDialog && (!p || p->bHasBet || p->bSitsOut)) return -1;
        return p && p->IsHuman() && State().GetNextPlayerToBet() == cur ? cur : -1;
    }
    // The human seat deciding (its action dialog shown), or -1.
    int HumanToDecide() { return ActionDialog() ? State().GetCurPlayerIndex() : -1; }
    bool RoundOver() { return finishedViewingDialog != nullptr; }

    // ---- Whole rounds ----------------------------------------------------------------------------
    // Plays the human's part until `rounds` rounds have ended (the continue
    // dialog, or the table cleared for the next round without one); false
    // when they did not within the ticks.
    bool PlayRounds(int rounds, const StudHumanPlan& plan, int ticks = 200000) {
        const int target = roundsEnded + rounds;
        for (int i = 0; i < ticks && roundsEnded < target; ++i) {
            if (!RoomPtr()) return false;
            PlayHumansPart(plan);
            if (roundsEnded >= target) break;
            h.RunTicks(1);
            WatchTheRound();
        }
        return roundsEnded >= target;
    }
    // One step of the human's part; true when it did something.
    virtual bool PlayHumansPart(const StudHumanPlan& plan) {
        const int bettor = HumanToBet();
        if (bettor != -1) {
            if (!State().HasMoneyOnTheTable(bettor))
                for (int k = 0; k < spec_.betsPerSeat; ++k)
                    if (plan.dollars[k] > 0) Stake(bettor, k, plan.dollars[k]);
            if (finishedBettingDialog) finishedBettingDialog->DoClick(0);
            return true;
        }
        const int decider = HumanToDecide();
        if (decider != -1) {
            int choice = plan.choose ? plan.choose(decider) : -1;
            if (choice < 0) choice = Advice(decider);
            ActionDialog()->DoClick(choice);
            return true;
        }
        if (finishedViewingDialog) {
            EndOfRound();
            finishedViewingDialog->DoClick(FinishedViewingResultsDialog::kContinueButton);
            return true;
        }
        return false;
    }
    // The game's advice for the seat, as the hint marks it.
    virtual int Advice(int seat) = 0;

    // ---- The ledger --------------------------------------------------------------------------------
    // Notes banks and stakes when the first card lands, the hands and folds
    // while they lie on the table, and settles the books when the table
    // clears without a continue dialog.
    void WatchTheRound() {
        StudRoom* room = RoomPtr();
        if (!room || !room->GetState()) return;
        StudState& s = *room->GetState();
        const bool dealt = s.GetNumCardsOnTable() > 0;
        if (dealt && !atDeal_) {
            for (int seat = 0; seat < kStudSeats; ++seat) {
                StudLedgerSeat& f = ledger[seat];
                f = StudLedgerSeat{};
                CasinoPlayer* p = Seat(seat);
                f.playing = p && s.IsPlaying(seat) && s.HasMoneyOnTheTable(seat);
                f.bankAtDeal = p ? p->GetBank() : Money{0, 0};
                f.netAtDeal = p ? p->net : Money{0, 0};
                for (int k = 0; k < spec_.betsPerSeat; ++k) f.stake[k] = s.GetStake(seat, k);
            }
        }
        if (dealt) {
            for (int seat = 0; seat < kStudHands; ++seat) {
                const CardValue* hand = s.GetHand(seat);
                CardValue* into = seat == kStudDealerSeat ? dealerHand_ : ledger[seat].hand;
                std::copy(hand, hand + kStudMaxCards, into);
                if (seat < kStudSeats) ledger[seat].folded = ledger[seat].folded || s.IsFolded(seat);
            }
        }
        if (!dealt && atDeal_ && !checkedThisRound_) EndOfRound();
        if (!dealt) checkedThisRound_ = false;
        atDeal_ = dealt;
    }
    // Every playing seat's bank and net against the kernel; counts the round.
    void EndOfRound() {
        if (checkedThisRound_) return;
        checkedThisRound_ = true;
        ++roundsEnded;
        for (int seat = 0; seat < kStudSeats; ++seat) {
            const StudLedgerSeat& f = ledger[seat];
            if (!f.playing || !Seat(seat)) continue;
            ++seatsSettled;
            const Money bankChange = Seat(seat)->GetBank() - f.bankAtDeal;
            const Money netChange = Seat(seat)->net - f.netAtDeal;
            const Money wantBank = SettledBankChange(f, dealerHand_);
            const Money wantNet = SettledNetChange(f, dealerHand_);
            if (bankChange != wantBank || netChange != wantNet) {
                ++moneyFaults;
                ADD_FAILURE() << "round " << roundsEnded << " seat " << seat << ": bank changed by "
                              << bankChange.Cents() << " (owed " << wantBank.Cents() << "), net by "
                              << netChange.Cents() << " (owed " << wantNet.Cents() << ")";
            }
        }
    }

    // ---- Tournaments ----------------------------------------------------------------------------------
    // Enters the table through the tournament dialog of the lobby.
    void EnterTournament() {
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        ASSERT_NE(epoProductRoom, nullptr);
        epoProductRoom->ShowTournamentDialog(spec_.game, -1);
        ASSERT_NE(tournamentDialog, nullptr);
        h.AnswerWithKey('n');
        tournamentDialog->DoClick(TournamentDialog::kOKButton);
        h.RunTicks(1);
        ASSERT_NE(RoomPtr(), nullptr);
        ASSERT_TRUE(epoProductRoom->InATournament());
    }

    bool Logged(const std::string& text) { return h.Logged(text); }

    const StudTableSetup& spec_;
    CasinoShellHarness h;
    StudLedgerSeat ledger[kStudSeats];
    int roundsEnded = 0;
    int seatsSettled = 0;
    int moneyFaults = 0;

private:
    CardValue dealerHand_[kStudMaxCards] = {};
    bool atDeal_ = false;
    bool checkedThisRound_ = false;
};
