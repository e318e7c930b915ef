/*
 * Drives the poker room through whole hands and checks the result. The constructor hooks the
 * program-wide hand events, which fill the records of deals, acts, wins, refunds and faults while
 * scripts run. PlayHand() loops over Step(), which calls the caller's pass function, until the
 * deal panel waits; PressDeal() then counts the chips, empties the records and starts the hand.
 * Once HandOver() holds, CheckHand() compares the table with that count and reads the records.
 * RunUntil() uses the same stepping without the checks, and Fail() adds the recent script states
 * to the reason.
 */
#include "poker/table/core/PokerHandDriver.h"

#include <set>
#include <sstream>

#include "engine/core/zebScript.h"
#include "engine/core/zebShell.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/panels/PokerDealDialog.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/core/PokerTableFactory.h"

namespace handdriver {

constexpr size_t kStatesKept = 12;

PokerGame* Table() { return roomPoker ? roomPoker->GetTable() : nullptr; }

// Follows the chain of child scripts to the last one, which is the script whose timer Step() looks
// at. Null in gives null out.
zebScript* Deepest(zebScript* script) {
    while (script && script->GetScript()) script = script->GetScript();
    return script;
}

// The range test comes before the lookup, so seat -1 or a seat past the table's end simply counts
// as no computer.
bool IsComputer(PokerGame& table, int seat) {
    PokerPlayer* p = seat >= 0 && seat < table.GetNumberOfPlayersAtTable() ? table.GetPokerPlayer(seat) : nullptr;
    return p && p->GetPlayerType() == PokerSeatView::COMPUTER;
}

// A computer answering a human's raises keeps its choice.
bool HumanRaisedThisRound(PokerGame& table) {
    // A negative pot index means the seat is not in the pot, so it is passed over before the pot
    // is asked about it.
    for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (p && p->GetPlayerType() == PokerSeatView::HUMAN && p->GetPlayerPotIndex() >= 0 &&
            table.GetPot().GetBetsOrRaisesThisRound(static_cast<short>(p->GetPlayerPotIndex())) > 0)
            return true;
    }
    return false;
}

}  // namespace handdriver

// The old hooks are saved but not called while the driver lives; a watcher that must still hear
// events belongs in Forward(). The new hooks capture this, so drivers whose lives overlap must be
// destroyed in reverse order, or a hook pointing at a dead driver would come back.
PokerHandDriver::PokerHandDriver(std::function<void(int)> pass, PokerHandDriverOptions options)
    : pass_(std::move(pass)), options_(options) {
    PokerHandEvents& events = ThePokerHandEvents();
    saved_ = events;
    events.onDeal = [this](int seat, int face) {
        dealt_.emplace_back(seat, face);
        if (forward_.onDeal) forward_.onDeal(seat, face);
    };
    events.onAct = [this](int seat, int action, long chips) {
        acts_.push_back({seat, action, chips});
        PokerGame* table = handdriver::Table();
        // With the default limit of -2, a computer's raise that leaves -2 is accepted and one that
        // leaves -3 is recorded. The first such raise of the hand is kept, as later ones follow
        // from it.
        if (table && action == kPokerActRaise && handdriver::IsComputer(*table, seat) &&
            table->GetPot().GetRaisesLeft() < options_.lowestRaisesLeft && !handdriver::HumanRaisedThisRound(*table) &&
            raiseWar_.empty()) {
            std::ostringstream why;
            why << "seat " << seat << " raised with " << table->GetPot().GetRaisesLeft() << " raises left";
            raiseWar_ = why.str();
        }
        if (forward_.onAct) forward_.onAct(seat, action, chips);
    };
    events.onRefund = [this](int seat, long chips) {
        refunds_.emplace_back(seat, chips);
        if (forward_.onRefund) forward_.onRefund(seat, chips);
    };
    events.onWin = [this](int seat, long chips) {
        wins_.emplace_back(seat, chips);
        if (forward_.onWin) forward_.onWin(seat, chips);
    };
    events.onFault = [this](const char* what) {
        // Keeps the first fault of the hand, while every fault is still forwarded.
        if (faults_.empty()) faults_ = what;
        if (forward_.onFault) forward_.onFault(what);
    };
    events.onLine = [this](int seat, int line) {
        if (forward_.onLine) forward_.onLine(seat, line);
    };
    events.onHandEnd = [this] {
        handEnded_ = true;
        if (forward_.onHandEnd) forward_.onHandEnd();
    };
}

PokerHandDriver::~PokerHandDriver() {
    PokerHandEvents& events = ThePokerHandEvents();
    // Puts back just the hooks the constructor replaced, so a decide or discards hook set in the
    // meantime survives the driver.
    events.onDeal = saved_.onDeal;
    events.onAct = saved_.onAct;
    events.onRefund = saved_.onRefund;
    events.onWin = saved_.onWin;
    events.onHandEnd = saved_.onHandEnd;
    events.onFault = saved_.onFault;
    events.onLine = saved_.onLine;
}

int64_t PokerHandDriver::ChipsOnTheTable(PokerGame& table) {
    int64_t sum = 0;
    for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table.GetPokerPlayer(seat)) sum += p->GetBank();
    // Once the pot is paid its chips are in the winners' banks, and adding it again would count
    // them twice. Banks of 90 and 90 with 20 in the pot make 200, and so do 110 and 90 after
    // payment.
    if (!table.IsPotPaid() && table.GetPot().IsInitialized()) sum += table.GetPot().GetTotalChipsInPot();
    return sum;
}

bool PokerHandDriver::WaitingForDeal() const {
    PokerGame* table = handdriver::Table();
    RoomPokerScript* room = roomPoker ? roomPoker->GetRoomScript() : nullptr;
    if (!table || !room) return false;
    // The deal panel is up and the room script waits for its button's cue.
    return room->GetState() == RoomPokerScript::kDealPanel && !room->IsArmed() && !room->GetScript() &&
           table->GetDealPanel() && table->GetDealPanel()->IsShowing();
}

// The deal button's click (what it does, for a panel of another kind).
void PokerHandDriver::PressDeal() {
    PokerGame* table = handdriver::Table();
    // Broke seats take their newcomers as Deal is pressed: the newcomers'
    // banks come to the table before the hand's chips are counted.
    table->PreDeal();
    chipsAtDeal_ = ChipsOnTheTable(*table);
    dealt_.clear();
    acts_.clear();
    wins_.clear();
    refunds_.clear();
    raiseWar_.clear();
    faults_.clear();
    // Still true from the hand before; left so, HandOver() could accept the new hand before it was
    // played.
    handEnded_ = false;
    dealt_hand_ = true;
    if (auto* panel = dynamic_cast<DealDialog*>(table->GetDealPanel())) {
        panel->DealClicked();
        return;
    }
    // Without a DealDialog to click, the driver deals itself, cues the room script at once and
    // marks the hand as dealt.
    table->PreDeal();
    table->Deal();
    roomPoker->GetRoomScript()->SetTicks(0);
    roomPoker->SetHandDealt(true);
}

bool PokerHandDriver::HandOver() const {
    RoomPokerScript* room = roomPoker ? roomPoker->GetRoomScript() : nullptr;
    // The play script said it ended and has left the room script.
    return dealt_hand_ && handEnded_ && room && !room->GetScript();
}

// Writes one line per state, such as "t1200 room 3@1250 5 seat 2": time 1200, the outer script in
// state 3 with its cue at tick 1250, its child in state 5 with no timer, seat 2 to act. A line
// equal to the last is dropped, and the oldest go once there are more than kStatesKept.
void PokerHandDriver::RememberState() {
    std::ostringstream s;
    RoomPokerScript* room = roomPoker ? roomPoker->GetRoomScript() : nullptr;
    s << "t" << ZEBGameTime() << " room";
    for (zebScript* script = room; script; script = script->GetScript())
        s << " " << script->GetState() << (script->IsArmed() ? "@" + std::to_string(script->GetCueTick()) : "");
    if (PokerGame* table = handdriver::Table()) s << " seat " << table->GetCurrentPlayer();
    std::string line = s.str();
    if (!lastStates_.empty() && lastStates_.back() == line) return;
    lastStates_.push_back(std::move(line));
    while (lastStates_.size() > handdriver::kStatesKept) lastStates_.pop_front();
}

std::string PokerHandDriver::LastStates() const {
    std::string all;
    for (const std::string& s : lastStates_) all += "\n  " + s;
    return all;
}

void PokerHandDriver::Fail(const std::string& why) { failure_ = why + "; last states:" + LastStates(); }

// One pass, the clock first skipped to the next cue when the innermost
// script only waits for its timer.
void PokerHandDriver::Step() {
    RoomPokerScript* room = roomPoker ? roomPoker->GetRoomScript() : nullptr;
    zebScript* deepest = handdriver::Deepest(room);
    int ticks = 1;
    if (deepest && deepest->IsArmed()) {
        // At time 1200 with a cue at 1250 the pass gets 50 ticks. A cue that is due or overdue
        // gives 1, so the clock still moves on.
        const int wait = deepest->GetCueTick() - ZEBGameTime();
        if (wait > 1) ticks = wait;
    }
    pass_(ticks);
    RememberState();
}

bool PokerHandDriver::RunUntil(const std::function<bool()>& done) {
    for (int step = 0; step < options_.stepLimit; ++step) {
        if (done()) return true;
        Step();
    }
    // The loop tests before each pass, so this last test covers the final one. A condition that
    // already holds costs no pass.
    if (done()) return true;
    Fail("stalled");
    return false;
}

// A hand already under way at the call is played out unchecked, since dealt_hand_ stays false
// until PressDeal(). Passes spent waiting for the panel count towards the step limit too.
bool PokerHandDriver::PlayHand() {
    failure_.clear();
    lastStates_.clear();
    dealt_hand_ = false;
    for (int step = 0; step < options_.stepLimit; ++step) {
        // Tested again before every pass, because a pass may close the room or its table.
        if (!roomPoker || !handdriver::Table()) {
            Fail("no poker table");
            return false;
        }
        if (!dealt_hand_ && WaitingForDeal()) PressDeal();
        if (dealt_hand_ && HandOver()) {
            // Counted before the check, so HandsPlayed() includes a hand that fails it.
            ++handsPlayed_;
            const std::string why = CheckHand();
            if (!why.empty()) {
                Fail(why);
                return false;
            }
            return true;
        }
        if (static_cast<int>(acts_.size()) > options_.actionLimit) {
            Fail("more than " + std::to_string(options_.actionLimit) + " actions in a hand");
            return false;
        }
        Step();
    }
    Fail("a hand took more than " + std::to_string(options_.stepLimit) + " passes");
    return false;
}

// Gathers every problem into one text instead of stopping at the first; an empty text means the
// hand is sound.
std::string PokerHandDriver::CheckHand() {
    PokerGame& table = *handdriver::Table();
    std::ostringstream why;
    const int64_t chips = ChipsOnTheTable(table);
    if (chips != chipsAtDeal_) why << "chips on the table went from " << chipsAtDeal_ << " to " << chips << ". ";
    for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table.GetPokerPlayer(seat); p && p->GetBank() < 0)
            why << "seat " << seat << " has a bank of " << p->GetBank() << ". ";
    if (!table.IsPotPaid()) why << "the pot was not paid. ";
    std::set<int> faces;
    auto collect = [&](PokerPlayer* p, int seat) {
        zebList* hand = p ? p->GetHand() : nullptr;
        // insert() reports false for a face already in the set. If two seats hold face 17, the one
        // looked at second is named in the message.
        for (int i = 0; hand && i < hand->Size(); ++i)
            if (auto* card = dynamic_cast<Card*>(hand->At(i)); card && !faces.insert(card->GetValue()).second)
                why << "card " << card->GetValue() << " twice (seat " << seat << "). ";
    };
    for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (p && p->GetPlayerStatus() != PokerSeatView::NOTPLAYING && p->GetPlayerStatus() != PokerSeatView::FOLDED)
            collect(p, seat);
    }
    collect(table.GetWidow(), -1);
    if (!raiseWar_.empty()) why << "raise war: " << raiseWar_ << ". ";
    if (!faults_.empty()) why << "the scripts met a fault: " << faults_ << ". ";
    for (auto& check : checks_) {
        const std::string more = check();
        if (!more.empty()) why << more << " ";
    }
    return why.str();
}
