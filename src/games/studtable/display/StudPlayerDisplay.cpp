// A stud seat as drawn: its character, its bank on the plaque and its
// cards; the dealer's cards too (seat 4).

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/LiveFeature.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/rules/StudState.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"

namespace {

constexpr int kStudSeatedCharacterPriority = 100;

// The deal runs as the room script's sub-script; until it is over every
// seat's cards show as they land.
bool StudDealRunning() {
    // Any sub-script of the room script counts as the deal, so another script run in that place
    // would also keep folded seats' cards in view.
    zebScript* script = ZEBroom ? ZEBroom->GetScript() : nullptr;
    return script && script->GetScript();
}

}  // namespace

StudPlayerDisplay::StudPlayerDisplay(StudDisplay& display, int seat) : display_(display), seat_(seat) {}

StudPlayerDisplay::~StudPlayerDisplay() {
    // Goes through all slots rather than the hand size, so it does not need the state, which may
    // already be gone.
    for (int i = 0; i < kStudMaxCards; ++i) DeleteLiveFeature(cards_[i], cardWatches_[i]);
}

void StudPlayerDisplay::Init() {
    // The size is asked for each seat, so the dealer's hand may differ from the players'.
    const int size = display_.State().HandSize(seat_);
    for (int i = 0; i < kStudMaxCards; ++i) {
        DeleteLiveFeature(cards_[i], cardWatches_[i]);
        // Slots past the hand are cleared but left empty, and GetCardView() then returns null for
        // them.
        if (i >= size) continue;
        auto* card = new zebView;
        card->Init();
        // The view has no picture or place until StudDisplay::ShowCard() sets them.
        card->Hide();
        KeepFeature(cards_[i], cardWatches_[i], card);
    }
}

zebView* StudPlayerDisplay::GetCardView(int i) {
    if (i < 0 || i >= kStudMaxCards) return nullptr;
    return LiveFeature(cards_[i], cardWatches_[i]);
}

void StudPlayerDisplay::Show() {
    StudState& state = display_.State();
    const bool player = seat_ >= 0 && seat_ < kStudSeats;
    if (player) {
        if (Shell* shell = TheShell())
            if (Character* character = shell->GetCharacter(seat_)) {
                character->SetPri(kStudSeatedCharacterPriority);
                character->Show(false, 0);
            }
        if (epoProductRoom) epoProductRoom->ShowBankOnPlaque(seat_, false);
    }
    // All cards are hidden before the test below, so a seat that folds or sits out loses the cards
    // it showed before.
    for (int i = 0; i < kStudMaxCards; ++i)
        if (zebView* card = GetCardView(i)) card->Hide();
    // The dealer is not a player here and never leaves at this point.
    if (player && !StudDealRunning() && (!state.IsPlaying(seat_) || state.IsFolded(seat_))) return;
    const int size = state.HandSize(seat_);
    // Empty places stay hidden, so a hand in the middle of the deal shows just the cards it has
    // received.
    for (int i = 0; i < size && i < kStudMaxCards; ++i)
        if (state.GetPlayerCard(seat_, i) != kNoCard) display_.ShowCard(seat_, i);
}
