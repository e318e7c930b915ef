// The Royal Match table: blackjack's table on its own felt, each seat with
// a side-bet area beside its main area and a badge that shows how the side
// bet went from its settlement until the user goes on.

#include "games/royalmatch/RoyalMatchDisplay.h"

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebView.h"
#include "games/blackjack/room/BlackjackGlobals.h"
#include "games/blackjack/room/BlackjackRoom.h"
#include "games/royalmatch/RoyalMatchOptions.h"
#include "games/royalmatch/RoyalMatchScripts.h"
#include "games/royalmatch/RoyalMatchState.h"
#include "shell/Player.h"
#include "shell/Shell.h"

namespace {

// The side-bet areas are blackjack's seat shapes moved onto the side-bet
// circles, so each overlaps its seat's main area. They stand one above the
// main areas to be asked first: a side bet refuses the click until the main
// bet holds a dollar, and the main area takes it then.
constexpr int kRmSideAreaPriority = 2;

// Where each seat's bet areas are moved from the shared shapes' places:
// each main area still reaches its side-bet circle's middle.
constexpr BlackjackTablePoint kRmMainAreaShift[4] = {{-4, 9}, {32, 10}, {-7, 33}, {30, 39}};
constexpr BlackjackTablePoint kRmSideAreaShift[4] = {{25, -32}, {80, -35}, {6, -13}, {85, -5}};

// The show-card-count word of the Royal Match block.
constexpr int kRmCardCountWord = 24;
constexpr int kRmWordBytes = 4;

}  // namespace

RoyalMatchState* RoyalMatchDisplayState() { return dynamic_cast<RoyalMatchState*>(blackjackState); }

RoyalMatchDisplay::RoyalMatchDisplay() = default;

RoyalMatchDisplay::~RoyalMatchDisplay() {
    for (int s = 0; s < kBlackjackSeats; ++s) {
        DeleteLiveFeature(sideBetAreas[s], sideBetAreaWatches[s]);
        DeleteLiveFeature(sideBetBadges[s], sideBetBadgeWatches[s]);
    }
}

RoyalMatchBetArea* RoyalMatchDisplay::GetSideBetArea(int seat) {
    if (seat < 0 || seat >= kBlackjackSeats) return nullptr;
    return LiveFeature(sideBetAreas[seat], sideBetAreaWatches[seat]);
}

zebView* RoyalMatchDisplay::GetSideBetBadge(int seat) {
    if (seat < 0 || seat >= kBlackjackSeats) return nullptr;
    return LiveFeature(sideBetBadges[seat], sideBetBadgeWatches[seat]);
}

// ---- Building ----------------------------------------------------------------------------------------

BlackjackBetArea* RoyalMatchDisplay::MakeBetArea(int) {
    auto* area = new RoyalMatchBetArea;
    area->SetKind(RoyalMatchBetArea::kMainKind);
    return area;
}

void RoyalMatchDisplay::Init() {
    BlackjackDisplay::Init();
    RoyalMatchState* state = RoyalMatchDisplayState();
    for (int s = 0; s < kBlackjackSeats; ++s) {
        DeleteLiveFeature(sideBetAreas[s], sideBetAreaWatches[s]);
        auto* side = new RoyalMatchBetArea;
        side->SetKind(RoyalMatchBetArea::kSideKind);
        side->ParamInit(kBlackjackBetAreaView, 0, 0, kRmSideAreaPriority, -1);
        side->SetCel(kBlackjackTablePosition[s]);
        // Only the shape's clicks count: the felt's circle shows through.
        side->SetAlpha(0);
        side->SetSeat(s);
        if (state) side->SetOwner(&state->GetSideBet(s));
        KeepFeature(sideBetAreas[s], sideBetAreaWatches[s], side);
        side->Show();

        DeleteLiveFeature(sideBetBadges[s], sideBetBadgeWatches[s]);
        auto* badge = new zebView;
        const royalmatch_layout::Point at = royalmatch_layout::kSideBetBadgeAt[static_cast<size_t>(s)];
        badge->ParamInit(kRoyalMatchBadgeView, at.x, at.y, kRoyalMatchBadgePriority, -1);
        badge->Hide();
        KeepFeature(sideBetBadges[s], sideBetBadgeWatches[s], badge);
    }
    for (int s = 0; s < kBlackjackSeats; ++s) {
        if (BlackjackBetArea* main = GetBetArea(s)) main->Posn(kRmMainAreaShift[s].x, kRmMainAreaShift[s].y);
        if (RoyalMatchBetArea* side = GetSideBetArea(s)) side->Posn(kRmSideAreaShift[s].x, kRmSideAreaShift[s].y);
    }
}

// ---- Redrawing ---------------------------------------------------------------------------------------

BlackjackTablePoint RoyalMatchDisplay::GetCardSlot(int seat, int slot) const {
    if (seat == 0) {
        // Seat 0's hands lie higher than at blackjack.
        if (slot == 0) return RoyalMatchPoint(royalmatch_layout::kSeat0Slot0);
        if (slot == 2) return RoyalMatchPoint(royalmatch_layout::kSeat0Slot2);
        if (slot == 3) return RoyalMatchPoint(royalmatch_layout::kSeat0Slot3);
    }
    return BlackjackDisplay::GetCardSlot(seat, slot);
}

// The badges are up from the side bets' settlement until the user goes on
// from the pause after it; with no pause (continue button off) never.
void RoyalMatchDisplay::ShowSeatExtras() {
    const RoyalMatchState* state = RoyalMatchDisplayState();
    for (int s = 0; s < kBlackjackSeats; ++s) {
        zebView* badge = GetSideBetBadge(s);
        if (!badge) continue;
        const int result = state ? state->GetSideBetResult(s) : -1;
        if (result != -1 && state->intermission == 0) {
            badge->SetCel(result == 0 ? 1 : 0);
            badge->Show();
        } else {
            badge->Hide();
        }
    }
}

void RoyalMatchDisplay::RedrawTournamentStake(int seat) {
    BlackjackDisplay::RedrawTournamentStake(seat);
    if (RoyalMatchBetArea* side = GetSideBetArea(seat)) side->ShowChipStack(seat, 0);
}

// ---- Bets --------------------------------------------------------------------------------------------

void RoyalMatchDisplay::ShowBet(int seat, int spot) {
    if (seat < 0 || seat >= kBlackjackSeats) return;
    if (spot == kRoyalMatchSideBetSpot) {
        if (RoyalMatchBetArea* side = GetSideBetArea(seat)) side->ShowChipStack(seat, 0);
        return;
    }
    if (BlackjackBetArea* main = GetBetArea(seat)) main->ShowChipStack(seat, spot);
}

void RoyalMatchDisplay::ClearBetChips(int seat, int spot) {
    if (spot != kRoyalMatchSideBetSpot) {
        BlackjackDisplay::ClearBetChips(seat, spot);
        return;
    }
    if (RoyalMatchBetArea* side = GetSideBetArea(seat)) side->ClearChips(seat, 0);
}

void RoyalMatchDisplay::HideBetTexts(BetAreaDisplay* except) {
    BlackjackDisplay::HideBetTexts(except);
    for (int s = 0; s < kBlackjackSeats; ++s) {
        RoyalMatchBetArea* side = GetSideBetArea(s);
        if (side && side != except) side->HideBetText();
    }
}

// ---- The pause after the side bets ----------------------------------------------------------------

void RoyalMatchDisplay::ShowIntermissionDialog() {
    const RoyalMatchState* state = RoyalMatchDisplayState();
    if (state && state->ShouldShowContinueButton() && epoProductRoom)
        epoProductRoom->ShowFinishedViewingResultsDialog(0, 170);
}

// ---- Panels and scripts ------------------------------------------------------------------------------

FlickPad* RoyalMatchDisplay::MakeFlickPad() { return new RoyalMatchFlickPad; }

zebScript* RoyalMatchDisplay::MakeHitScript(zebScript* caller) { return new RoyalMatchHitScript(caller); }

zebScript* RoyalMatchDisplay::MakeSayHumanLineScript(int action) { return new RoyalMatchSayHumanLineScript(action); }

// The host's Royal Match block is the room's; a block too short to hold
// the word (an old profile) is left alone.
void RoyalMatchDisplay::SwitchCardCountOff() {
    Shell* shell = TheShell();
    Player* host = shell ? shell->GetHost() : nullptr;
    uint8_t* block = nullptr;
    if (blackjackRoom) {
        block = blackjackRoom->GetWritableHostBlock();
    } else if (host && host->HasSettingsBlocks() &&
               host->GetGameSpecificSettingsSize(-1) >= static_cast<int>(kRoyalMatchBlockSize)) {
        block = reinterpret_cast<uint8_t*>(host->GetGameSpecificSettings(-1));
    }
    if (!block) return;
    for (int i = 0; i < kRmWordBytes; ++i) block[kRmCardCountWord + i] = 0;
    shell->SaveHostSettings();
}
