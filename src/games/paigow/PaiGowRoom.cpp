/*
 * Joins Pai Gow to the stud room: it makes the game's objects and turns clicks and keys into bets,
 * card picks and splits. A click on a card goes through ClickCard; at two picked cards either the
 * done dialog opens and answers through DoneWithHand, or the split goes straight to the game. The
 * state decides which seat is setting its hand, and nearly every action asks it first. The globals
 * only point at objects owned elsewhere, and SetGlobals fills and clears them together.
 */
#include "games/paigow/PaiGowRoom.h"

#include "casino/dialogs/CasinoDialogOnce.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "games/paigow/PaiGowDisplay.h"
#include "games/paigow/PaiGowDoneDialog.h"
#include "games/paigow/PaiGowGame.h"
#include "games/paigow/PaiGowSetup.h"
#include "games/paigow/PaiGowState.h"
#include "games/paigow/PaiGowTutorialPages.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/flow/StudGame.h"
#include "games/studtable/rules/StudState.h"
#include "shell/rooms/DialogSlot.h"

PaiGowRoom* paiGowRoom = nullptr;
PaiGowState* paiGowState = nullptr;
PaiGowGame* paiGowGame = nullptr;
PaiGowDisplay* paiGowDisplay = nullptr;
PaiGowAI* paiGowAI = nullptr;

// A variation other than Fortune is stored as the plain one. Only the room's own global is set
// here, because the state, game and display do not exist until Init has made them.
PaiGowRoom::PaiGowRoom(int variation)
    : StudRoom(PaiGowSetup(variation)),
      variation_(variation == kPaiGowFortuneVariation ? kPaiGowFortuneVariation : kPaiGowPlainVariation) {
    paiGowRoom = this;
    paiGowState = nullptr;
    paiGowGame = nullptr;
    paiGowDisplay = nullptr;
    paiGowAI = nullptr;
}

// The stud room deletes the objects; the globals go before they do.
PaiGowRoom::~PaiGowRoom() {
    DeleteDoneDialog();
    // A virtual call in a destructor reaches this class's version; by the time the base destructor
    // runs, this override can no longer be called.
    SetGlobals(false);
}

std::unique_ptr<StudState> PaiGowRoom::MakeState() { return std::make_unique<PaiGowState>(*this, variation_); }

std::unique_ptr<StudGame> PaiGowRoom::MakeGame(StudState& state, StudStage& stage) {
    // The cast holds because MakeState makes a PaiGowState.
    return std::make_unique<PaiGowGame>(static_cast<PaiGowState&>(state), stage);
}

std::unique_ptr<StudDisplay> PaiGowRoom::MakeDisplay(StudState& state, StudGame& game) {
    return std::make_unique<PaiGowDisplay>(static_cast<PaiGowState&>(state), game);
}

const CasinoTutorialInfo* PaiGowRoom::TutorialPage(int page) { return &PaiGowTutorialPage(page); }

void PaiGowRoom::SetGlobals(bool set) {
    if (!set) {
        paiGowRoom = nullptr;
        paiGowState = nullptr;
        paiGowGame = nullptr;
        paiGowDisplay = nullptr;
        paiGowAI = nullptr;
        return;
    }
    paiGowRoom = this;
    auto* state = static_cast<PaiGowState*>(GetState());
    paiGowState = state;
    paiGowGame = static_cast<PaiGowGame*>(GetGame());
    paiGowDisplay = static_cast<PaiGowDisplay*>(GetDisplay());
    // The AI is part of the state, so this pointer is good only as long as the state lives.
    paiGowAI = state ? &state->AI() : nullptr;
}

int PaiGowRoom::SeatSettingHand() const {
    auto* state = static_cast<PaiGowState*>(GetState());
    return state ? state->SeatSettingHand() : -1;
}

// The stud room has first call on the event, and one it has claimed goes no further. Space is
// claimed only if a chip was placed, while T is claimed whether or not a hint showed.
void PaiGowRoom::HandleEvent(zebEvent& event) {
    StudRoom::HandleEvent(event);
    if (event.IsClaimed()) return;
    if (event.type == kEventKeyPress && event.keyCode == ' ') {
        if (SpacePlacesChip()) event.Claim();
        return;
    }
    if (event.type == kEventKeyPress && (event.keyCode == 't' || event.keyCode == 'T')) {
        // The hint's own checks (tutorial, no tournament, the item enabled).
        ShowHint();
        event.Claim();
        return;
    }
    if (event.type != kEventMouseUp) return;
    const int seat = SeatSettingHand();
    StudDisplay* display = GetDisplay();
    StudPlayerDisplay* hand = seat >= 0 && display ? display->GetPlayerDisplay(seat) : nullptr;
    if (!hand) return;
    // The card on top (the rightmost) takes the click.
    for (int i = kStudMaxCards - 1; i >= 0; --i) {
        zebView* view = hand->GetCardView(i);
        if (view && view->OnMeXY(event.x, event.y)) {
            // The first card hit ends the search even if the pick is refused, so a click never
            // falls through to a card underneath.
            if (ClickCard(i)) event.Claim();
            return;
        }
    }
}

bool PaiGowRoom::SpacePlacesChip() {
    auto* state = static_cast<PaiGowState*>(GetState());
    if (!state) return false;
    const int seat = state->GetCurPlayerIndex();
    // The index goes into GetBet, so a round without a current seat stops here.
    if (seat < 0 || seat >= kStudSeats) return false;
    // The bet refuses a seat that may not bet now (a computer, the banker).
    return state->GetBet(seat, 0).LeftClickedBet();
}

void PaiGowRoom::HandleMouseUpOnPlaque(zebEvent& event, Player* player) {
    auto* state = static_cast<PaiGowState*>(GetState());
    const int banker = state ? state->GetBanker() : -1;
    // Only a human banker's plaque is held back; all other plaques behave as in the stud room.
    if (player && banker >= 0 && banker < kStudSeats && state->IsHumanSeat(banker) &&
        state->GetPlayer(banker) == player) {
        TheCasinoSeam().ShowMessage("SID_PAIGOWPOKER_CANTCHANGEBANKER", "SID_PAIGOWPOKER_PLAYERCHANGES", 0);
        return;
    }
    StudRoom::HandleMouseUpOnPlaque(event, player);
}

bool PaiGowRoom::CardShowsItsFace(int seat, int i) {
    StudDisplay* display = GetDisplay();
    StudPlayerDisplay* hand = display ? display->GetPlayerDisplay(seat) : nullptr;
    zebView* view = hand ? hand->GetCardView(i) : nullptr;
    // A card counts as face up when its picture is not the layout's card back. A null display
    // gives a null view, so the test stops before display is used.
    return view && view->IsVisible() && view->GetCel() != display->Layout().cardBackCel;
}

bool PaiGowRoom::ClickCard(int i) {
    const int seat = SeatSettingHand();
    auto* state = static_cast<PaiGowState*>(GetState());
    // A missing state also makes the seat -1, so state needs no null check of its own below.
    if (seat < 0 || i < 0 || i >= kStudMaxCards) return false;
    // Only a card the player can see is picked.
    if (!CardShowsItsFace(seat, i)) return false;
    state->SelectCard(seat, state->GetPlayerCard(seat, i));
    ShowAll();
    // Counted after the pick, since a second click on a picked card takes it out again: going from
    // two cards to one closes the dialog.
    if (state->GetNumSelectedCards(seat) != 2) {
        DeleteDoneDialog();
        return true;
    }
    if (state->ShouldShowDoneWithLowHandButton()) {
        CasinoDialogOnce(doneDialog_, 0, 185)->Show();
        return true;
    }
    if (auto* game = static_cast<PaiGowGame*>(GetGame())) game->HumanConfirmsSplit(seat);
    ShowAll();
    return true;
}

// Ends in one of three ways: the split is taken, it is refused and the picks are gone, or two
// cards are still picked and the dialog waits.
void PaiGowRoom::DoneWithHand(bool dontAskAgain) {
    auto* state = static_cast<PaiGowState*>(GetState());
    auto* game = static_cast<PaiGowGame*>(GetGame());
    const int seat = SeatSettingHand();
    if (!state || !game || seat < 0) {
        DeleteDoneDialog();
        return;
    }
    game->HumanConfirmsSplit(seat);
    if (state->IsHandSet(seat)) {
        // The check box counts only once a split is taken, so a refused one leaves the setting
        // alone.
        state->SetShouldShowDoneWithLowHandButton(!dontAskAgain);
        DeleteDoneDialog();
    } else if (state->GetNumSelectedCards(seat) != 2) {
        // Refused: the human picks again.
        DeleteDoneDialog();
    }
    // Otherwise practice mode held the split back: the dialog stays.
    ShowAll();
}

void PaiGowRoom::DeleteDoneDialog() { DeleteOnce(doneDialog_); }

void PaiGowRoom::DoHint(bool) {
    if (auto* game = static_cast<PaiGowGame*>(GetGame())) game->DoHint();
}

void PaiGowRoom::HumanPlacedABet() {
    auto* state = static_cast<PaiGowState*>(GetState());
    // On the Fortune table betting goes on until the button calls FinishedBetting.
    if (!state || state->IsFortune()) return;
    const int seat = state->GetCurPlayerIndex();
    CasinoPlayer* p = state->GetCurPlayer();
    // A seat that already has its bet is left alone, so betting is not ended twice.
    if (!p || !p->IsHuman() || p->bHasBet) return;
    state->FinishedBetting(seat);
    p->ClearChipsBet();
    if (StudGame* game = GetGame()) game->Tick();
}

void PaiGowRoom::FinishedBetting() {
    auto* state = static_cast<PaiGowState*>(GetState());
    if (state) {
        state->FinishedBetting(state->GetCurPlayerIndex());
        if (CasinoPlayer* p = state->GetCurPlayer()) p->ClearChipsBet();
    }
    // The dialog goes and the script is cued even when there is no state.
    CasinoRoom::DeleteFinishedBettingDialog();
    CueScript();
}

void PaiGowRoom::HandlePlayerChange(bool cleared, CIDEnum cid) {
    // The dialog asks about the hand being set, so it goes before the stud room handles the change
    // of player.
    DeleteDoneDialog();
    StudRoom::HandlePlayerChange(cleared, cid);
}
