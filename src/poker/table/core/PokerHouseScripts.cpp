/*
 * Plays a simple form of each poker family in which nobody is asked for a decision.
 * InstallPokerHouseScripts() sets a factory that supplies the deal panel and the two scripts of a
 * hand. Showing the panel sets the stakes and starts the deal; the deal script then picks the
 * seats that can pay, numbers them for the pot and deals their first cards. The play script relies
 * on those statuses and pot numbers as it takes antes, runs two betting rounds of one bet and
 * calls, deals the later cards and pays the best hands. Both scripts are state machines moved on
 * by timers or by landing cards.
 */
#include "poker/table/core/PokerHouseScripts.h"

#include <deque>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "platform/base/DebugLog.h"
#include "poker/PokerHand.h"
#include "poker/PokerPot.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/room/PokerRoomInterface.h"

namespace {

// Cards each active seat gets from the deal script, and later in the hand.
struct FamilyCards {
    int down;       // first cards, face down (the human sees his own)
    int up;         // first cards, face up
    int laterUp;    // dealt face up to each seat after the first round
    int boardFlop;  // to the widow after the first round
    int boardLater; // to the widow after the second round
};

// Hold'em seats end with 2 cards of their own and 3 + 2 on the board, stud seats with 2 + 1 + 2 of
// their own. Any other family gets 5 cards down and nothing later.
FamilyCards CardsOf(int family) {
    switch (family) {
        case kPokerHoldemFamily: return {2, 0, 0, 3, 2};
        case kPokerStudFamily: return {2, 1, 2, 0, 0};
        default: return {5, 0, 0, 0, 0};
    }
}

bool IsActive(PokerPlayer* p) { return p && p->GetPlayerStatus() == PokerSeatView::ACTIVE; }

// ---- Dealing one card at a time ---------------------------------------------------------------------------

// A script that deals a queue of cards, one each time it is cued, then
// goes on to `afterDealing`.
class HouseDealingScript : public zebScript {
protected:
    struct ToDeal {
        PokerPlayer* player;
        bool faceUp;
    };
    // Shares the state number with the subclasses' own states, so it must stay clear of their
    // values, which run from 0 to 8.
    static constexpr int kDealing = 100;

    explicit HouseDealingScript(PokerGame& table) : table_(table) {}

    // Goes round the table once per card, as at a real table: 2 cards for seats 0 and 1 are queued
    // as 0, 1, 0, 1. Seats that are not active are left out, so the statuses must be set first.
    void QueueRound(int cards, bool faceUp) {
        for (int c = 0; c < cards; ++c)
            for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat) {
                PokerPlayer* p = table_.GetPokerPlayer(seat);
                if (IsActive(p)) queue_.push_back({p, faceUp || p->IsHuman()});
            }
    }
    void QueueBoard(int cards) {
        for (int c = 0; c < cards; ++c) queue_.push_back({table_.GetWidow(), true});
    }
    // Deals the next card (the card's landing cues this script) or, with
    // none left, goes on.
    void DealNext(int afterDealing) {
        if (queue_.empty()) {
            SetNextStateTicks(afterDealing, 0);
            return;
        }
        // Copied, because pop_front() destroys the entry.
        const ToDeal next = queue_.front();
        queue_.pop_front();
        // Set before the card leaves, so that the cue from its landing finds the script in the
        // dealing state and brings it back here.
        SetNextState(kDealing);
        if (table_.DealTo(next.player, 1, next.faceUp, this, false, 0, false) == PokerGame::DECK_USED_UP) {
            // With the deck used up the rest of the queue is dropped and the script cues itself.
            // That cue finds the queue empty and goes on to afterDealing, so the hand does not
            // wait for a card that never lands.
            queue_.clear();
            SetTicks(0);
        }
    }
    // Unhooks the script from its parent, which lets the parent see that it has finished. Both
    // callers do this as their last step and touch no member afterwards.
    void RemoveSelf() {
        if (auto* parent = dynamic_cast<zebScript*>(GetClient())) parent->SetScript(nullptr);
    }

    PokerGame& table_;
    std::deque<ToDeal> queue_;
};

// The first cards of the hand; it also chooses who plays it.
class HouseDealScript : public HouseDealingScript {
public:
    HouseDealScript(PokerGame& table, int family) : HouseDealingScript(table), family_(family) {}

    void HandleStateChange() override {
        switch (GetState()) {
            case 0: Start(); break;
            case kDealing: DealNext(kDone); break;
            case kDone: RemoveSelf(); break;
            default: break;
        }
    }

private:
    static constexpr int kDone = 1;

    void Start() {
        table_.ClearTheTable(false);
        table_.HidePotTag();
        // Seating comes before any queueing, since QueueRound() reads the statuses set here. With
        // fewer than two players no card is dealt, and the play script ends early on the same
        // count.
        if (SeatPlayers() < 2) {
            SetNextStateTicks(kDone, 0);
            return;
        }
        table_.MoveToNextDealer();
        table_.ShowDealerIndicator();
        table_.ShuffleDeck();
        const FamilyCards cards = CardsOf(family_);
        QueueRound(cards.down, false);
        QueueRound(cards.up, true);
        DealNext(kDone);
    }

    // Seats who can cover the hand play it, in seat order of the pot.
    int SeatPlayers() {
        const int cost = PokerHouseHandCost(table_);
        int potIndex = 0;
        for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat) {
            PokerPlayer* p = table_.GetPokerPlayer(seat);
            if (!p) continue;
            CasinoPlayer* shellPlayer = ::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(seat));
            // A seat must be able to pay for the whole hand up front, because the play script has
            // no fold or all-in. With an ante of 1 and bets of 2 and 4, a bank of 7 plays and a
            // bank of 6 sits out.
            const bool plays = p->GetPlayerType() != PokerSeatView::EMPTY && shellPlayer &&
                               !shellPlayer->bSitsOut && p->GetBank() >= cost;
            p->SetPlayerStatus(plays ? PokerSeatView::ACTIVE : PokerSeatView::NOTPLAYING);
            p->SetPlayerPotIndex(plays ? potIndex++ : -1);
        }
        return potIndex;
    }

    int family_;
};

// ---- Playing the hand ---------------------------------------------------------------------------------------

class HousePlayScript : public HouseDealingScript {
public:
    HousePlayScript(PokerGame& table, int family, PokerHouseScriptPace pace)
        : HouseDealingScript(table), family_(family), pace_(pace) {}

    // The path is start, antes, first round, later cards, second round, last board cards,
    // showdown, done. kAnte, kAct and kDealing repeat, one seat or card per cue. A family with no
    // later cards has an empty queue and passes straight through the dealing steps.
    void HandleStateChange() override {
        switch (GetState()) {
            case kStart: Start(); break;
            case kAnte: Ante(); break;
            case kFirstRound: StartRound(table_.GetCasinoFirstChipAmount(), kAfterFirstRound); break;
            case kAfterFirstRound: QueueAfterFirstRound(); DealNext(kSecondRound); break;
            case kSecondRound: StartRound(table_.GetCasinoSecondChipAmount(), kAfterSecondRound); break;
            case kAfterSecondRound: QueueBoard(CardsOf(family_).boardLater); DealNext(kShowdown); break;
            case kAct: Act(); break;
            case kShowdown: Showdown(); break;
            case kDealing: DealNext(afterDealing_); break;
            case kDone:
                table_.HidePotTag();
                RemoveSelf();
                break;
            default: break;
        }
    }

private:
    enum : int {
        kStart = 0,
        kAnte,
        kFirstRound,
        kAfterFirstRound,
        kSecondRound,
        kAfterSecondRound,
        kAct,
        kShowdown,
        kDone,
    };

    PokerPot& Pot() { return table_.GetPot(); }

    void Start() {
        const int players = CountActive();
        if (players < 2) {
            SetNextStateTicks(kDone, 0);
            return;
        }
        Pot().Initialize(static_cast<short>(players));
        // One running total per pot number, back at zero for the fresh pot; MoveChipsIntoPot()
        // measures against these.
        inPot_.assign(static_cast<size_t>(players), 0);
        Pot().StartAnteRound(table_.GetAnteChipAmount(), 0);
        SetNextStateTicks(kAnte, pace_.actionTicks);
    }

    int CountActive() {
        int n = 0;
        for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat) n += IsActive(table_.GetPokerPlayer(seat));
        return n;
    }

    // Takes one seat's ante per cue. The pot returns the next seat to pay, or a negative number
    // when the antes are complete.
    void Ante() {
        const int next = Pot().Ante();
        MoveChipsIntoPot();
        SetNextStateTicks(next >= 0 ? kAnte : kFirstRound, pace_.actionTicks);
    }

    // Stores the bet size and the state to follow, because Act() serves both rounds and needs them
    // over several cues.
    void StartRound(int64_t bet, int after) {
        bet_ = bet;
        afterRound_ = after;
        Pot().StartBettingRound(0, PokerPot::MaxRaisesForRound(false));
        SetNextStateTicks(kAct, 0);
    }

    // The seat to act bets when nobody has, else calls.
    void Act() {
        // The pot knows players by pot number and the table by seat, so the number is translated
        // before the table is told whose turn it is.
        const int seat = table_.GetPlayerWithPotIndex(Pot().GetCurrentPlayer());
        if (seat >= 0) table_.SetCurrentPlayer(seat);
        table_.SetBettingTurn(true);
        // The first to act opens with the round's bet and the others call it. With three players
        // that is a bet and two calls, and no raise ever follows.
        const int next = Pot().IsCheckOrBetPossible() ? Pot().Bet(bet_) : Pot().Call();
        MoveChipsIntoPot();
        if (next >= 0) {
            SetNextStateTicks(kAct, pace_.actionTicks);
            return;
        }
        table_.SetBettingTurn(false);
        SetNextStateTicks(afterRound_, pace_.actionTicks);
    }

    void QueueAfterFirstRound() {
        const FamilyCards cards = CardsOf(family_);
        QueueRound(cards.laterUp, true);
        QueueBoard(cards.boardFlop);
        afterDealing_ = kSecondRound;
    }
    // Hides the base version to remember the target state, since the cues of landing cards come
    // back through kDealing, which has no other way to know where to go next.
    void DealNext(int after) {
        afterDealing_ = after;
        HouseDealingScript::DealNext(after);
    }

    // What each seat put in since the last look leaves its bank and shows on the table.
    void MoveChipsIntoPot() {
        for (short i = 0; i < static_cast<short>(inPot_.size()); ++i) {
            const int64_t now = Pot().GetChipsPutIn(i);
            const int64_t added = now - inPot_[static_cast<size_t>(i)];
            if (added == 0) continue;
            inPot_[static_cast<size_t>(i)] = now;
            if (PokerPlayer* p = table_.GetPokerPlayerWithPotIndex(i)) p->DecreaseBank(static_cast<int>(added));
            if (added > 0) {
                table_.ShowPotTag(added);
                table_.MakePotChipNoise();
            }
        }
    }

    void Showdown() {
        std::vector<PokerPlayer*> winners;
        PokerHandValue best;
        const PokerHand board = table_.GetWidow() ? table_.GetWidow()->GetLogicalHand() : PokerHand();
        for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat) {
            PokerPlayer* p = table_.GetPokerPlayer(seat);
            if (!IsActive(p)) continue;
            p->ShowHandFaceUp();
            // The board is empty in families without one, so the same sum serves them all.
            const PokerHandValue value =
                (p->GetLogicalHand() + board).GetBestHandValue(true, true, true, true, false, false, false);
            // The empty test comes first because best holds no real hand until the first seat has
            // been valued. A better hand replaces all earlier winners, and an equal one joins
            // them.
            if (winners.empty() || value > best) {
                winners.assign(1, p);
                best = value;
            } else if (value == best) {
                winners.push_back(p);
            }
        }
        const int64_t pot = Pot().GetTotalChipsInPot();
        if (!winners.empty()) {
            const int64_t share = pot / static_cast<int64_t>(winners.size());
            for (size_t i = 0; i < winners.size(); ++i) {
                // Division drops the remainder, so the first winner in seat order receives it: 100
                // chips among three pay 34, 33 and 33, and no chip is lost.
                const int64_t paid = share + (i == 0 ? pot - share * static_cast<int64_t>(winners.size()) : 0);
                winners[i]->IncreaseBank(static_cast<int>(paid));
            }
        }
        // Marked after the banks are credited; from then on the chips count as the winners' and no
        // longer as the pot's.
        table_.MarkPotPaid();
        SetNextStateTicks(kDone, pace_.endOfHandTicks);
    }

    int family_;
    PokerHouseScriptPace pace_;
    std::vector<int64_t> inPot_;
    int64_t bet_ = 0;
    int afterRound_ = kShowdown;
    int afterDealing_ = kShowdown;
};

// ---- The deal panel ----------------------------------------------------------------------------------------------

// Deals as soon as it is shown: the stand-in has no button to wait for.
class HouseDealPanel : public PokerDealPanel {
public:
    explicit HouseDealPanel(PokerGame& table) : table_(table) {}
    void Init() override {}
    void Hide() override { showing_ = false; }
    bool IsShowing() const override { return showing_; }
    // Without a room the minimum stays 0. If PreDeal() or Deal() refuses, the room script is not
    // cued and the hand is not marked as dealt, though the panel still counts as showing.
    void Show() override {
        int minimum = 0;
        if (roomPoker) roomPoker->GetTableLimits(&minimum, nullptr);
        table_.SetStakesFromMinimum(minimum);
        showing_ = true;
        if (!table_.PreDeal() || !table_.Deal()) return;
        if (roomPoker) {
            if (zebScript* script = roomPoker->GetRoomScript()) script->SetTicks(0);
            roomPoker->SetHandDealt(true);
        }
    }

private:
    PokerGame& table_;
    bool showing_ = false;
};

class HousePokerTableFactory : public PokerTableFactory {
public:
    explicit HousePokerTableFactory(PokerHouseScriptPace pace) : pace_(pace) {}
    // One table at a time: the panel of the last table goes with the next.
    PokerDealPanel* MakeDealPanel(PokerGame& table) override {
        dealPanel_ = std::make_unique<HouseDealPanel>(table);
        return dealPanel_.get();
    }
    // No panel is needed, since the play script acts for every seat, the human's included.
    PokerActionPanel* MakeActionPanel(PokerGame&) override { return nullptr; }
    PokerDiscardPanel* MakeDiscardPanel(PokerGame&) override { return nullptr; }
    // The factory keeps no pointer to the scripts it makes, so their lifetime is up to the
    // receiver.
    zebScript* MakeDealScript(PokerGame& table, int family) override { return new HouseDealScript(table, family); }
    zebScript* MakePlayScript(PokerGame& table, int family) override {
        return new HousePlayScript(table, family, pace_);
    }

private:
    PokerHouseScriptPace pace_;
    std::unique_ptr<HouseDealPanel> dealPanel_;
};

}  // namespace

// What one seat pays in a full hand: the ante and one bet in each of the two rounds. A change to
// the betting in HousePlayScript must be matched here, or seats could be let in that cannot pay.
int PokerHouseHandCost(const PokerGame& table) {
    return static_cast<int>(table.GetAnteChipAmount() + table.GetCasinoFirstChipAmount() +
                            table.GetCasinoSecondChipAmount());
}

std::unique_ptr<PokerTableFactory> MakePokerHouseScriptFactory(PokerHouseScriptPace pace) {
    return std::make_unique<HousePokerTableFactory>(pace);
}

// Opens all three families and hands the new factory over, so tables made through it use these
// scripts at the given pace.
void InstallPokerHouseScripts(PokerHouseScriptPace pace) {
    for (int family : {kPokerDrawFamily, kPokerStudFamily, kPokerHoldemFamily}) SetPokerFamilyOpen(family, true);
    SetPokerTableFactory(MakePokerHouseScriptFactory(pace));
}
