// The stud table as drawn: building it, redrawing it from the state, the
// cards' places and cels, the hand labels and the end of a round.

#include "games/studtable/display/StudDisplay.h"

#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/LiveFeature.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/studtable/display/StudActionDialog.h"
#include "games/studtable/flow/StudGame.h"
#include "games/studtable/rules/StudState.h"
#include "platform/base/DebugLog.h"
#include "shell/settings/SettingsDialog.h"

namespace {

constexpr int kStudBetAreaPriority = 2;
constexpr int kStudMarkerPriority = 100;
constexpr int kStudLabelWidth = 240;
constexpr int kStudLabelHeight = 18;
constexpr int kStudLabelPriority = 90;
// The left hand starts one priority above the right. The deal may swap the two at the layout's
// swapPriorityStep, for the hands it marks.
constexpr int kStudHandPriorityLeft = 51;
constexpr int kStudHandPriorityRight = 50;
constexpr int kStudDeckPriority = 1;
// Watch slots of the display's own pieces (the seats keep their own).
constexpr int kStudWatchLabels = 0;
// Each run of slots starts where the one before it ends: a label per hand, an area per bet, a
// marker per bet, then four single pieces. A new piece has to join this chain and stay under the
// limit asserted below.
constexpr int kStudWatchBetAreas = kStudWatchLabels + kStudHands;
constexpr int kStudWatchMarkers = kStudWatchBetAreas + kStudMaxBets;
constexpr int kStudWatchDealer = kStudWatchMarkers + kStudMaxBets;
constexpr int kStudWatchLeftHand = kStudWatchDealer + 1;
constexpr int kStudWatchRightHand = kStudWatchLeftHand + 1;
constexpr int kStudWatchDeck = kStudWatchRightHand + 1;
// The last slot is the action dialog's.
static_assert(kStudWatchDeck < 63, "the display keeps 64 watches");

// Accepts the dealer's index as well as the player seats. Code that concerns bets or bank must
// test against kStudSeats instead.
bool StudHandIndex(int seat) { return seat >= 0 && seat < kStudHands; }

// The prop is hidden at once, so nothing appears on the table until a script shows it. The caller
// takes it over and hands it to KeepFeature.
zebProp* MakeStudProp(int view, int priority) {
    auto* prop = new zebProp;
    prop->ParamInit(view, 0, 0, priority, -1);
    prop->Hide();
    return prop;
}

}  // namespace

// Binds references only and owns neither state, game nor layout. The pieces stay null until Init()
// builds them.
StudDisplay::StudDisplay(StudState& state, StudGame& game, const StudLayout& layout)
    : state_(state), game_(game), layout_(layout), spec_(state.Spec()) {}

// The action dialog goes first, while the rest of the display still stands, and then the seats and
// the single pieces.
StudDisplay::~StudDisplay() {
    if (GetActionDialog()) DeleteActionDialog();
    // The loop takes each pointer by reference, so the array entry itself is cleared. Seats carry
    // no watch here; each one deletes its own card views.
    for (StudPlayerDisplay*& p : players_) {
        delete p;
        p = nullptr;
    }
    // The watch goes in with the pointer because the plane may already have deleted the piece.
    for (int i = 0; i < kStudHands; ++i) DeleteLiveFeature(labels_[i], watches_[kStudWatchLabels + i]);
    for (int i = 0; i < kStudMaxBets; ++i) {
        DeleteLiveFeature(betAreas_[i], watches_[kStudWatchBetAreas + i]);
        DeleteLiveFeature(markers_[i], watches_[kStudWatchMarkers + i]);
    }
    DeleteLiveFeature(dealer_, watches_[kStudWatchDealer]);
    DeleteLiveFeature(leftHand_, watches_[kStudWatchLeftHand]);
    DeleteLiveFeature(rightHand_, watches_[kStudWatchRightHand]);
    DeleteLiveFeature(deck_, watches_[kStudWatchDeck]);
}

// ---- Pieces ----------------------------------------------------------------------------------------------

StudPlayerDisplay* StudDisplay::GetPlayerDisplay(int seat) { return StudHandIndex(seat) ? players_[seat] : nullptr; }

// The range check protects both arrays: index kStudMaxBets would land on the first marker's watch
// slot. Callers must also expect null for a bet the table does not have.
StudBetArea* StudDisplay::GetBetArea(int index) {
    if (index < 0 || index >= kStudMaxBets) return nullptr;
    return LiveFeature(betAreas_[index], watches_[kStudWatchBetAreas + index]);
}

// Also null on a table without a marker view, since Init() then makes none. Show() skips such
// bets.
zebView* StudDisplay::GetResultMarker(int index) {
    if (index < 0 || index >= kStudMaxBets) return nullptr;
    return LiveFeature(markers_[index], watches_[kStudWatchMarkers + index]);
}

zebText* StudDisplay::GetHandLabel(int seat) {
    if (!StudHandIndex(seat)) return nullptr;
    return LiveFeature(labels_[seat], watches_[kStudWatchLabels + seat]);
}

StudDealerDisplay* StudDisplay::GetDealer() { return LiveFeature(dealer_, watches_[kStudWatchDealer]); }
zebProp* StudDisplay::GetLeftHand() { return LiveFeature(leftHand_, watches_[kStudWatchLeftHand]); }
zebProp* StudDisplay::GetRightHand() { return LiveFeature(rightHand_, watches_[kStudWatchRightHand]); }
zebProp* StudDisplay::GetDeck() { return LiveFeature(deck_, watches_[kStudWatchDeck]); }

// One visible hand is enough. A hand that is gone counts as hidden.
bool StudDisplay::DealerHandsVisible() {
    zebProp* left = GetLeftHand();
    zebProp* right = GetRightHand();
    return (left && !left->IsHidden()) || (right && !right->IsHidden());
}

// ---- Building --------------------------------------------------------------------------------------------

void StudDisplay::Init() {
    const StudTableSetup& spec = state_.Spec();
    if (ZEBshell) ZEBshell->SetGameName(GSS(spec.nameKey));
    if (ZEBroom) {
        ZEBroom->SetBackgroundView(spec.Background());
        // The second bound keeps the loop inside the item array whatever count the setup gives. An
        // item of 0 means that choice has no menu entry.
        for (int c = 0; c < spec.decisionCount && c < kStudMaxDecisions; ++c)
            if (spec.decisionItems[c]) ZEBroom->RoomDisableMenuItem(spec.decisionItems[c]);
    }

    for (int seat = 0; seat < kStudHands; ++seat) {
        // Every piece is deleted before it is made again, so Init() can run more than once without
        // leaving old views behind.
        delete players_[seat];
        players_[seat] = new StudPlayerDisplay(*this, seat);
        players_[seat]->Init();

        // The label starts empty and hidden; Show() gives it its text, size and place.
        DeleteLiveFeature(labels_[seat], watches_[kStudWatchLabels + seat]);
        auto* label = new zebText;
        label->ParamInit("", layout_.labelFont, kStudLabelWidth, kStudLabelHeight, 0, 0, kStudLabelPriority,
                         zebText::kJustCentreAcross, -1);
        label->Hide();
        KeepFeature(labels_[seat], watches_[kStudWatchLabels + seat], label);
    }

    for (int i = 0; i < kStudMaxBets; ++i) {
        // The deletes come before the bet count test, so a rebuild with fewer bets also clears the
        // circles and markers beyond the new count.
        DeleteLiveFeature(betAreas_[i], watches_[kStudWatchBetAreas + i]);
        DeleteLiveFeature(markers_[i], watches_[kStudWatchMarkers + i]);
        if (i >= spec.NumBets()) continue;
        auto* area = new StudBetArea(layout_, i);
        area->ParamInit(layout_.betAreaView, layout_.betAreaX[i], layout_.betAreaY[i], kStudBetAreaPriority, i);
        area->SetCel(layout_.betAreaCel[i]);
        // The felt shows the circles; the area only takes their clicks.
        area->SetAlpha(0);
        area->ClickSolidOnly(true);
        // Passes the address of the state's own bet, not a copy, so the area works on the bet the
        // rules use.
        area->SetOwner(&state_.GetBet(i));
        KeepFeature(betAreas_[i], watches_[kStudWatchBetAreas + i], area);
        area->Show();

        // A table that marks results its own way has no marker view.
        if (!layout_.markerView) continue;
        auto* marker = new zebView;
        marker->ParamInit(layout_.markerView, layout_.markerX[i], layout_.markerY[i], kStudMarkerPriority, -1);
        marker->Hide();
        KeepFeature(markers_[i], watches_[kStudWatchMarkers + i], marker);
    }

    DeleteLiveFeature(dealer_, watches_[kStudWatchDealer]);
    auto* voice = new StudDealerDisplay(*this);
    // The dealer piece has no view of its own. It speaks, and drives the two hand props made
    // below.
    voice->ParamInit(0, 0, 0, 0, -1);
    KeepFeature(dealer_, watches_[kStudWatchDealer], voice);

    DeleteLiveFeature(leftHand_, watches_[kStudWatchLeftHand]);
    DeleteLiveFeature(rightHand_, watches_[kStudWatchRightHand]);
    DeleteLiveFeature(deck_, watches_[kStudWatchDeck]);
    KeepFeature(leftHand_, watches_[kStudWatchLeftHand], MakeStudProp(layout_.restToReadyLeft, kStudHandPriorityLeft));
    KeepFeature(rightHand_, watches_[kStudWatchRightHand],
                MakeStudProp(layout_.restToReadyRight, kStudHandPriorityRight));
    KeepFeature(deck_, watches_[kStudWatchDeck], MakeStudProp(layout_.deckView, kStudDeckPriority));
}

// ---- Redrawing -------------------------------------------------------------------------------------------

void StudDisplay::UpdateMenuItems() {
    // An item of 0 means the table has no menu entry for repeating the last bet.
    const int item = state_.Spec().placeLastBetItem;
    if (!ZEBroom || !item) return;
    const int seat = state_.GetNextPlayerToBet();
    // The order matters: the seat may be out of range when nobody is left to bet, and the range
    // tests stop the state from being asked about it. The item is on only for a human whose last
    // bet is still valid.
    const bool enable = seat >= 0 && seat < kStudSeats && state_.IsHumanSeat(seat) && state_.LastBetValid(seat);
    ZEBroom->RoomEnableMenuItem(item, enable);
}

// Redraws everything from the state, so it may be called after any change; the deal calls it on
// each visit. Seats must come before labels, because the dealer's label is placed from a card the
// seat has just positioned.
void StudDisplay::Show() {
    UpdateMenuItems();

    const int bets = state_.Spec().NumBets();
    for (int i = 0; i < bets && i < kStudMaxBets; ++i) {
        zebView* marker = GetResultMarker(i);
        if (!marker) continue;
        const int result = state_.GetBetResult(i);
        // Hiding here also removes the mark left from the round before.
        if (result == kStudBetUnsettled) {
            marker->Hide();
            continue;
        }
        marker->SetCel(GetBetResultCel(result));
        marker->Show();
    }

    // Being true also proves that epoProductRoom is set, which the uses of it further down rely
    // on.
    const bool tournament = epoProductRoom && epoProductRoom->InATournament();
    for (int seat = 0; seat < kStudHands; ++seat) {
        if (players_[seat]) players_[seat]->Show();
        // The dealer's cards are drawn by now; only the chip work is skipped, as the dealer has no
        // bets.
        if (seat >= kStudSeats || !tournament) continue;
        // A tournament hides the chips at times; once they may show again,
        // a seat that has bet gets its stacks back.
        CasinoPlayer* player = state_.GetPlayer(seat);
        if (!player || !player->bHasBet || epoProductRoom->TimeToHideChips(seat)) continue;
        for (int kind = 0; kind < state_.Spec().betsPerSeat; ++kind) {
            // Bets are numbered seat by seat. With 3 bets per seat, seat 2 and kind 1 give 2 * 3 +
            // 1 = 7.
            StudBetArea* area = GetBetArea(seat * state_.Spec().betsPerSeat + kind);
            // Only a missing stack is put back. Chips are placed slightly off at random, so laying
            // a present stack again on each redraw could make it jump.
            if (area && !area->GetChip(seat, 0, 0)) area->ShowChipStack(seat, 0);
        }
    }

    for (int seat = 0; seat < kStudHands; ++seat) {
        zebText* label = GetHandLabel(seat);
        if (!label) continue;
        const std::string text = HandLabel(seat);
        if (text.empty()) {
            label->Hide();
            continue;
        }
        // The offset is negative by default, which puts a player's label above the cards: a row at
        // y 200 gives 183.
        int y = GetCardY(seat) + layout_.labelOffsetY;
        int width = kStudLabelWidth, height = kStudLabelHeight, centre = layout_.labelOffsetX;
        if (seat == kStudDealerSeat) {
            // Below the dealer's cards, where the felt is clear.
            zebView* first = players_[seat] ? players_[seat]->GetCardView(0) : nullptr;
            // A card view without a height has no picture yet, so the row's own y stands in for
            // its bottom edge.
            const int bottom = first && first->GetHeight() > 0 ? first->GetRect().bottom : GetCardY(seat);
            y = bottom + layout_.dealerLabelGap;
            // A width of 0 keeps the common box. Otherwise width, height and centre change
            // together, so the three layout values must be filled as a set.
            if (layout_.dealerLabelWidth > 0) {
                width = layout_.dealerLabelWidth;
                height = layout_.dealerLabelHeight;
                centre = layout_.dealerLabelOffsetX;
            }
        }
        label->SetWidth(width);
        label->SetHeight(height);
        label->SetText(text.c_str());
        // The offset is to the label's centre, hence the half width taken off. With a first card
        // at x 300 and the default sizes, the left edge is 300 + 41 - 120 = 221.
        label->Posn(GetCardX(seat, 0) + centre - width / 2, y);
        label->Show();
    }

    // Not raised while the settings dialog is open, as a redraw can happen beneath it.
    if (tournament && !settingsDialog) epoProductRoom->ShowTournamentStatusDialog();
}

// Places one card without asking whether the seat should show it; StudPlayerDisplay::Show()
// decides that. An index without a live view does nothing.
void StudDisplay::ShowCard(int seat, int i) {
    StudPlayerDisplay* holder = GetPlayerDisplay(seat);
    zebView* view = holder ? holder->GetCardView(i) : nullptr;
    if (!view) return;
    view->SetView(GetCardView(seat));
    const CardValue card = CardToShow(seat, i);
    // The dealer's up card counts as face up even while the hand as a whole is down. The default
    // of -1 matches no card.
    const bool faceUp = state_.ShowsCardFaceUp(seat, i) || (seat == kStudDealerSeat && i == layout_.dealerUpCard);
    // GetFaceCel() ignores how the hand lies, which a single turned card needs. GetCardCel() gives
    // the back unless the whole hand is face up.
    view->SetCel(faceUp ? GetFaceCel(card) : GetCardCel(seat, card));
    view->Posn(GetCardX(seat, i), GetCardY(seat) + CardRaise(seat, i));
    // Later cards lie over earlier ones, since they overlap by all but the step: card 0 gets 5,
    // card 4 gets 9. That stays well below the dealer's hands at 50.
    view->SetPri(5 + i);
    view->Show();
}

CardValue StudDisplay::CardToShow(int seat, int i) { return state_.GetPlayerCard(seat, i); }

void StudDisplay::ShowBet(int seat, int bet) {
    // The dealer has no stacks. The bet is the table-wide index that GetBetArea() takes, not the
    // kind within the seat.
    if (seat < 0 || seat >= kStudSeats) return;
    if (StudBetArea* area = GetBetArea(bet)) area->ShowChipStack(seat, 0);
}

// ---- Layout queries --------------------------------------------------------------------------------------

int StudDisplay::GetCardX(int seat, int i) const {
    if (!StudHandIndex(seat)) {
        OSAssertNamed("false");
        return 0;
    }
    // With a first card at x 100 and a step of 12, card 3 stands at 136. The index itself is not
    // checked.
    return layout_.cardX[seat] + layout_.cardStepX * i;
}

int StudDisplay::GetCardY(int seat) const {
    if (!StudHandIndex(seat)) {
        OSAssertNamed("false");
        return 0;
    }
    return layout_.cardY[seat];
}

int StudDisplay::GetCardView(int seat) const {
    if (!StudHandIndex(seat)) {
        OSAssertNamed("false");
        return 0;
    }
    return layout_.cardView[seat];
}

// A bad seat quietly gets the card back here, where the other layout queries assert.
int StudDisplay::GetCardCel(int seat, CardValue card) const {
    if (!StudHandIndex(seat) || !state_.IsHandFaceUp(seat)) return layout_.cardBackCel;
    return GetFaceCel(card);
}

int StudDisplay::GetFaceCel(CardValue card) const {
    const int suit = GetSuit(card);
    const int rank = GetRank(card);
    // The joker is tested before the suit and rank ranges, which it need not meet. In a layout
    // without a joker cel it goes on to the range check like any other card.
    if (rank == RANK_JOKER && layout_.jokerCel >= 0) return layout_.jokerCel;
    if (suit < SUIT_CLUBS || suit > SUIT_SPADES || rank < RANK_ACE_LOW || rank > RANK_ACE_HIGH) {
        // Not a card of the deck: its back rather than some other face.
        OSAssertNamed("valid stud card");
        return layout_.cardBackCel;
    }
    // Rows by suit: spades, clubs, diamonds, hearts.
    const int group = suit == SUIT_SPADES ? 0 : suit;
    // Both ace ranks share the first column, so a high ace does not run into the next row. Rank 12
    // in hearts gives 13 * 3 + 11 = 50. The row uses the suit's value directly, so clubs, diamonds
    // and hearts must stay 1, 2 and 3.
    const int index = rank == RANK_ACE_HIGH || rank == RANK_ACE_LOW ? 0 : rank - 1;
    return 13 * group + index;
}

// An unsettled bet would come out as won, so callers must sort it out first, as Show() does.
int StudDisplay::GetBetResultCel(int result) const {
    if (result == kStudBetLoses) return layout_.markerCel[0];
    if (result == kStudBetPush) return layout_.markerCel[2];
    return layout_.markerCel[1];
}

// ---- The end of a round ------------------------------------------------------------------------------------

void StudDisplay::ShowContinueDialog() {
    // AdvanceTournamentHand() runs only inside a tournament. When it returns false, neither the
    // results dialog nor a new round follows.
    if (epoProductRoom && epoProductRoom->InATournament() && !epoProductRoom->AdvanceTournamentHand()) return;
    if (state_.ShouldShowContinueButton()) {
        if (epoProductRoom) epoProductRoom->ShowFinishedViewingResultsDialog(layout_.dialogOffsetX + layout_.resultsDialogShiftX,
                                                             layout_.dialogOffsetY + layout_.resultsDialogDropY);
        return;
    }
    // With no button to wait for, the next round starts by itself after the shell's delay, or
    // after the fixed one when there is no shell.
    game_.StartGame(epoProductShell ? epoProductShell->GetContinueGameTicks() : kStudContinueTicks);
}
