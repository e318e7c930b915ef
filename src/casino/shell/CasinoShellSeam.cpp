/*
 * Answers the money rules' questions about seats, rooms, bets and tournaments by passing them to
 * the shell, its state words or the current room. Calls that need a room check epoProductRoom
 * first; without one they do nothing or answer zero, false or null. The seam itself keeps the chip
 * views of each seat and a queue of notices. The notice calls only append to that queue, and
 * ShowQueuedNotices later takes the whole batch and opens the dialogs through ShowNow.
 */
#include "casino/shell/CasinoShellSeam.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "cards/FaceFiles.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/shell/ProgressivePools.h"
#include "casino/table/BettingControls.h"
#include "casino/table/TableNote.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "shell/RoomInterface.h"
#include "shell/TextFormat.h"
#include "shell/facemaker/FacesFolder.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"
#include "shell/login/LoginDialog.h"

namespace {

// Above a plate's texts (+2, +3), marker (+4), tags (+5) and comment
// buttons.
constexpr int kChipsAbovePlate = 10;

// A "_FORMAT" key takes the amount; any other is shown as it is.
bool IsFormatKey(const char* key) {
    constexpr const char* kTail = "_FORMAT";
    const size_t n = std::strlen(key);
    const size_t m = std::strlen(kTail);
    // Compares only the tail: for "BET_FORMAT" n is 10 and m is 7, so the comparison starts at
    // offset 3. The length test must come first, or a shorter key would be read from before its
    // start.
    return n >= m && std::strcmp(key + n - m, kTail) == 0;
}

}  // namespace

// ---- Seats and rooms ---------------------------------------------------------------

CasinoPlayer* CasinoShellSeam::GetPlayer(int seat) { return ::GetPlayer(seat); }
int CasinoShellSeam::GetMaxPlayersInAnyGame() { return shell_.GetMaxPlayersInAnyGame(); }
bool CasinoShellSeam::InAGameRoom() { return shell_.InAGameRoom(-1); }
int CasinoShellSeam::GetCurrentRoomNumber() { return shell_.GetCurrentRoomNum(); }
int CasinoShellSeam::GetPreviousRoomNumber() { return shell_.GetPreviousRoomNum(); }
bool CasinoShellSeam::IsLoginDialogOpen() { return loginDialog != nullptr; }

// ---- Tournament state words ------------------------------------------------------------

bool CasinoShellSeam::InATournament() { return shell_.InAGameRoom(-1) && shell_.state.bInTournament != 0; }
// The entering flag counts in any room, while InATournament also needs the shell to be in a game
// room. So this can be true while InATournament is still false.
bool CasinoShellSeam::InOrEnteringATournament() { return InATournament() || shell_.state.bEnteringTournament != 0; }
int CasinoShellSeam::GetTournamentBuyIn() { return shell_.state.tournamentBuyIn; }
bool CasinoShellSeam::IsReturningBets() { return shell_.state.bReturningBets != 0; }
bool CasinoShellSeam::HandleTournamentFeesLater() {
    return epoProductRoom && epoProductRoom->HandleTournamentFeesLater();
}
bool CasinoShellSeam::IAmAhead(int seat) { return epoProductRoom && epoProductRoom->IAmAhead(seat); }
bool CasinoShellSeam::IAmBehind(int seat) { return epoProductRoom && epoProductRoom->IAmBehind(seat); }

// ---- The table ----------------------------------------------------------------------------

CasinoPlayer* CasinoShellSeam::GetCurPlayer() { return epoProductRoom ? epoProductRoom->GetCurPlayer() : nullptr; }
int CasinoShellSeam::GetMinDollarBet() { return epoProductRoom ? epoProductRoom->GetMinDollarBet() : 0; }
int CasinoShellSeam::GetMaxDollarBet() { return epoProductRoom ? epoProductRoom->GetMaxDollarBet() : 0; }
void CasinoShellSeam::GetTotalBet(int seat, Money& total) {
    // The room's hook gives the seat's stake; the seam adds it.
    if (!epoProductRoom) return;
    // The hook writes into a zeroed local, so the caller's running total survives: a total of 50
    // dollars and a stake of 20 come back as 70. Without a room the total stays as it was.
    Money onTable{0, 0};
    epoProductRoom->GetTotalBet(seat, onTable);
    total = total + onTable;
}
void CasinoShellSeam::HumanPlacedABet() {
    if (epoProductRoom) epoProductRoom->HumanPlacedABet();
}
void CasinoShellSeam::SetInitialBankForPlayer(CasinoPlayer& player) {
    if (epoProductRoom) epoProductRoom->SetInitialBankForPlayer(&player);
}
void CasinoShellSeam::SaveSpecialNet(CasinoPlayer& player, int seat, Money applied) {
    if (epoProductRoom) epoProductRoom->SaveSpecialNet(&player, seat, applied);
}
int CasinoShellSeam::GetMachineValue() { return shell_.state.machineValue; }

// ---- Displays and sounds ------------------------------------------------------------------
// The rack belongs to the current room; the chip stacks beside the
// characters belong to the seam, one stack of bet and one of won chips a seat.

void CasinoShellSeam::ShowPlayerBank(int seat) { ::ShowPlayerBank(seat); }
// The seat is ignored, because a room has one rack and the rack knows what to show. A room may
// have no rack, hence the second check.
void CasinoShellSeam::ShowCurrentBet(int) {
    BettingControls* rack = epoProductRoom ? epoProductRoom->GetBettingControls() : nullptr;
    if (rack) rack->ShowCurrentBet();
}

// ---- The chip stack beside each character ----------------------------------------------------

CasinoShellSeam::SeatChips* CasinoShellSeam::ChipsOf(int seat) {
    // The negative test comes before the cast, which would turn -1 into a huge index. The chip
    // methods below look their seat up here, so a bad seat makes them do nothing or return null.
    return seat >= 0 && seat < static_cast<int>(chips_.size()) ? &chips_[static_cast<size_t>(seat)] : nullptr;
}

zebView* CasinoShellSeam::ChipViewAt(ChipViews& views, int k) {
    // Null has two causes here: an index outside the stack, or a slot that holds no live view.
    return k >= 0 && k < static_cast<int>(views.size()) ? views[static_cast<size_t>(k)].Get() : nullptr;
}

void CasinoShellSeam::ClearChipViews(ChipViews& views) {
    for (auto& view : views) {
        // A view may already have gone with the room's plane, so Get is checked before hiding.
        // Destroy runs on each slot either way and leaves it ready for the next stack.
        if (zebView* v = view.Get()) v->Hide();
        view.Destroy();
    }
}

zebView* CasinoShellSeam::BetChipView(int seat, int k) {
    SeatChips* chips = ChipsOf(seat);
    return chips ? ChipViewAt(chips->bet, k) : nullptr;
}

zebView* CasinoShellSeam::WonChipView(int seat, int k) {
    SeatChips* chips = ChipsOf(seat);
    return chips ? ChipViewAt(chips->won, k) : nullptr;
}

void CasinoShellSeam::ShowBetChips(int seat, const std::vector<ChipPlacement>& placements) {
    SeatChips* chips = ChipsOf(seat);
    if (!chips) return;
    // The old stack goes before the checks below, so an empty list, or a seat that has lost its
    // figure, ends with no chips rather than stale ones.
    ClearChipViews(chips->bet);
    Player* player = shell_.Shell::GetPlayer(seat);
    Character* figure = player ? player->GetCharacter() : nullptr;
    // A seat without a figure has nowhere to show its stack.
    if (!figure || placements.empty()) return;
    const int x = figure->GetX();
    const int y = figure->GetY();
    // The stack stands on the top corner of the seat's name plate; lift it
    // above the plate, its texts and its buttons when they stand higher.
    Plaque* plate = figure->GetPlaque();
    // One lift for the whole stack, measured from its first chip, keeps the chips' order among
    // themselves. With a plate at 50 and a first chip at 45 the lift is 50 + 10 - 45 = 15; with a
    // first chip at 70 the result would be -10, so max makes it 0 and the stack is never lowered.
    const int lift = plate ? std::max(0, plate->GetPri() + kChipsAbovePlate - placements.front().priority) : 0;
    // Placements beyond the fixed number of slots are not drawn; without the cap the loop would
    // write past the array.
    const size_t count = std::min(placements.size(), chips->bet.size());
    for (size_t k = 0; k < count; ++k) {
        const ChipPlacement& chip = placements[k];
        auto* view = new zebView;
        // The cel before the sprite loads, so it never shows the wrong chip.
        view->SetCel(chip.cel);
        view->ParamInit(kChipView, x + chip.dx, y + chip.dy, chip.priority + lift, -1);
        view->Show();
        // The slot owns the view from here on, and ClearChipViews is what later destroys it.
        chips->bet[k].Reset(view);
    }
}

void CasinoShellSeam::ClearBetChips(int seat) {
    if (SeatChips* chips = ChipsOf(seat)) ClearChipViews(chips->bet);
}

void CasinoShellSeam::ClearWonChips(int seat) {
    if (SeatChips* chips = ChipsOf(seat)) ClearChipViews(chips->won);
}

void CasinoShellSeam::PlaySound(int sound, int priority) {
    shell_.PlayASound(sound, nullptr, false, priority, 1, 1.0f, 0.5f, nullptr);
}

// ---- Messages -------------------------------------------------------------------------------

int CasinoShellSeam::ShowMessage(const char* textKey, const char* captionKey, int flags) {
    // The text is copied before the caption is looked up, so the box does not rely on the first
    // lookup's result outlasting the second.
    std::string text = GSS(textKey ? textKey : "");
    return ZEBMessageBox(text.c_str(), GSS(captionKey ? captionKey : ""), flags);
}

void CasinoShellSeam::ShowBetRefusal(const char* textKey, const char* captionKey, int minimumDollars) {
    const char* key = textKey ? textKey : "";
    // The minimum reaches the player only through a "_FORMAT" key; with another key it is dropped
    // and the text is shown unchanged.
    std::string text = IsFormatKey(key) ? FormatString(key, minimumDollars) : std::string(GSS(key));
    ZEBMessageBox(text.c_str(), GSS(captionKey ? captionKey : ""), kMessageFlagsOK);
}

void CasinoShellSeam::TellBetChanged(const char* textKey, const std::vector<Money>& amounts) {
    const char* key = textKey ? textKey : "";
    std::vector<FormatArg> args;
    for (Money m : amounts) {
        // Whole dollars read as the chips do, without cents.
        char text[32];
        MoneyToString(m, text, m.cents != 0, true, false);
        args.emplace_back(text);
    }
    const std::string line = FormatChecked(GSS(key), std::span<const FormatArg>(args), key, key);
    DebugString("casino: %s\n", line.c_str());
    TableNote::Tell(line);
}

// ---- Notices ---------------------------------------------------------------------------------

void CasinoShellSeam::ShowRepayLoanNotice(const char* playerName) {
    // The name is copied into the notice, since the caller's pointer need not last until the queue
    // is shown. No seat is needed for this kind, so it stays -1.
    Notice notice{Notice::Kind::RepayLoan, playerName ? playerName : "", -1, {}, {}};
    notices_.push_back(std::move(notice));
}

void CasinoShellSeam::ShowCreditCardNotice(CasinoPlayer& player) {
    // Both name and seat are kept: the seat finds the player again when the notice is shown, and
    // the name proves it is still the same person.
    Notice notice{Notice::Kind::CreditCard, player.GetName() ? player.GetName() : "", player.GetSeat(), {}, {}};
    notices_.push_back(std::move(notice));
}

void CasinoShellSeam::ShowNotice(const char* textKey, const char* captionKey) {
    // The keys are queued, not the texts; ShowMessage looks them up when the box opens.
    Notice notice{Notice::Kind::Message, {}, -1, textKey ? textKey : "", captionKey ? captionKey : ""};
    notices_.push_back(std::move(notice));
}

void CasinoShellSeam::BankWasReset(int seat) {
    // ResetBank cleared the statistics itself; the bank on show is stale.
    ::ShowPlayerBank(seat);
    if (epoProductRoom) epoProductRoom->SeatBankWasReset(seat);
}

void CasinoShellSeam::ShowQueuedNotices() {
    // A notice's own box runs passes of its own; what it queues waits.
    if (showing_) return;
    showing_ = true;
    std::deque<Notice> due;
    // The swap empties the member queue before a box opens, so a notice added meanwhile cannot
    // disturb the loop over `due`. If A and B are due and A's box queues C, this call shows A and
    // B, and C waits for the next call.
    due.swap(notices_);
    for (const Notice& notice : due) ShowNow(notice);
    showing_ = false;
}

void CasinoShellSeam::ShowNow(const Notice& notice) {
    switch (notice.kind) {
        case Notice::Kind::Message:
            ShowMessage(notice.textKey.c_str(), notice.captionKey.c_str(), kMessageFlagsOK);
            break;
        case Notice::Kind::RepayLoan:
            DebugString("casino: %s repaid the loan\n", notice.playerName.c_str());
            // Without a room the repaid loan is only logged; the notice has already left the queue
            // and is not shown later.
            if (epoProductRoom) epoProductRoom->ShowRepayLoanDialog(notice.playerName.c_str());
            break;
        case Notice::Kind::CreditCard: {
            DebugString("casino: %s has a new credit card\n", notice.playerName.c_str());
            // The seat may have changed hands since the bank change.
            CasinoPlayer* player = ::GetPlayer(notice.seat);
            const char* name = player ? player->GetName() : nullptr;
            // An empty seat, or one now held by a person of another name, drops the notice. The
            // null test on the name must come before the comparison, which reads it as a string.
            if (epoProductRoom && name && notice.playerName == name) epoProductRoom->ShowCreditCardDialog(player);
            break;
        }
    }
}

// ---- Hall of fame ------------------------------------------------------------------------------

void CasinoShellSeam::DoHallOfFameAnimation(int seat, int category) {
    // The record is announced by the room, so one made with no room present passes without a
    // display.
    if (epoProductRoom) epoProductRoom->AnnounceRecord(seat, category);
}
// The reel slot machines tell the shell which machine runs when they come.
bool CasinoShellSeam::IsReelSlotMachineRunning() { return false; }
int CasinoShellSeam::GetCurrentMachineId() { return shell_.state.machineType; }

const char* CasinoShellSeam::GetGameName(int room) {
    RoomInterface* entry = shell_.GetRoomInterface(room);
    // GetRoomInterface also gives null once the shell has released its entries, so a caller must
    // be ready for a null name even for a room that had one.
    return entry ? entry->GetGameName() : nullptr;
}

bool CasinoShellSeam::LoadFace(const char* faceFile, FACEINFO& out) {
    // A null file name fails before the loader is called, leaving `out` as the caller had it.
    return faceFile && LoadFaceFile(FacesFolder(), faceFile, out);
}

int CasinoShellSeam::GetShadowViewNum(int shadow, bool facingEast) {
    return shell_.GetShadowViewNum(shadow, facingEast);
}

int32_t CasinoShellSeam::GetProgressivePool(int pool) {
    // Valid pools run from 0 to kNumProgressivePools - 1. Another number answers 0, which looks
    // the same as an empty pool.
    return pool >= 0 && pool < kNumProgressivePools ? shell_.progressiveJackpots[pool] : 0;
}

void CasinoShellSeam::SetProgressiveJackpot(int key) { shell_.SetProgressiveJackpot(key); }
