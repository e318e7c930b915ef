/*
 * Draws what Pai Gow adds to the stud table: the first-hand and banker tokens, envy lights, win or
 * loss badges, hint arrows and the hand-setting prompt. Init creates the tokens and lights, while
 * badges and arrows are made when first needed and deleted when they no longer apply. Show then
 * brings everything into line with pgState_ on each redraw. Each view pointer is paired with a
 * slot in watches_, and the same pair must be used to keep, look up and delete it.
 */
#include "games/paigow/PaiGowDisplay.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/LiveFeature.h"
#include "casino/dialogs/CasinoDialogOnce.h"
#include "engine/core/zebView.h"
#include "games/paigow/PaiGowHandPrompt.h"
#include "games/paigow/PaiGowSetup.h"
#include "games/paigow/PaiGowState.h"
#include "shell/rooms/DialogSlot.h"

namespace {

constexpr int kPaiGowMarkerPriority = 1;
constexpr int kPaiGowEnvyPriority = 3;
constexpr int kPaiGowHintPriority = 32;
// Pixels a low card lies below its hand's row.
constexpr int kPaiGowLowDrop = 25;
// Watch slots: first-hand token, banker token, four lights, two arrows.
constexpr int kPaiGowWatchFirst = 0;
constexpr int kPaiGowWatchBanker = 1;
// The slot ranges follow one another: lights 2 to 5, arrows 6 and 7, then two badges for each of
// the five hands, 8 to 17. Adding a seat or a piece means moving the later bases, or two pieces
// would share a slot.
constexpr int kPaiGowWatchEnvy = 2;
constexpr int kPaiGowWatchHint = 6;
constexpr int kPaiGowWatchResults = 8;
constexpr int kPaiGowResultPriority = 80;
// Each hand's badges from its first card: the high hand's over the five
// cards, the low hand's over the two dropped below them.
struct PaiGowResultPlace {
    sPOINT high, low;
};
constexpr PaiGowResultPlace kPaiGowResultAt[kPaiGowHands] = {
    {{8, 35}, {90, 50}}, {{8, 35}, {90, 50}}, {{10, 30}, {90, 45}}, {{10, 30}, {90, 45}}, {{7, 31}, {87, 46}}};
// Where each seat's envy light sits, beside its Fortune circle.
constexpr sPOINT kPaiGowEnvyAt[kPaiGowPlayerSeats] = {{400, 200}, {295, 194}, {449, 103}, {231, 146}};
// The hint arrow above its card (cel 0, pointing down), or, where the
// seat's bet circles lie above its cards (the two front seats), below it
// (cel 1, pointing up), clear of the circles and their chips.
constexpr int kPaiGowHintDy = -17;
constexpr int kPaiGowHintBelowGap = 2;
constexpr int kPaiGowHintDownCel = 0, kPaiGowHintUpCel = 1;
constexpr bool kPaiGowHintBelow[kPaiGowPlayerSeats] = {true, true, false, false};

// Places round the table, seats 0 to 3 then the dealer, that the
// first-hand token counts by.
constexpr int kPaiGowSeatPlace[kPaiGowHands] = {3, 2, 4, 1, 5};

// The view comes back hidden, so a piece made in Init does not appear before its state is known.
// The caller takes charge of it and hands it to KeepFeature.
zebView* PaiGowMakeView(int view, int x, int y, int priority, int cel) {
    auto* v = new zebView;
    v->ParamInit(view, x, y, priority, -1);
    v->SetCel(cel);
    v->Hide();
    return v;
}

}  // namespace

// The state is passed to the base class and also kept here under its own type, so it has to
// outlive the display.
PaiGowDisplay::PaiGowDisplay(PaiGowState& state, StudGame& game)
    : StudDisplay(state, game, PaiGowLayout(state.GetVariation())), pgState_(state) {}

PaiGowDisplay::~PaiGowDisplay() {
    DeleteLiveFeature(firstHand_, watches_[kPaiGowWatchFirst]);
    DeleteLiveFeature(banker_, watches_[kPaiGowWatchBanker]);
    for (int s = 0; s < kPaiGowPlayerSeats; ++s) DeleteLiveFeature(envy_[s], watches_[kPaiGowWatchEnvy + s]);
    // Badge slots are numbered by hand and then by high or low: hand 3's low badge is 8 + 2 x 3 +
    // 1 = 15.
    for (int s = 0; s < kPaiGowHands; ++s)
        for (int w = 0; w < 2; ++w) DeleteLiveFeature(results_[s][w], watches_[kPaiGowWatchResults + 2 * s + w]);
    HideHint();
    DeleteOnce(prompt_);
}

// May be run again: each token and light is deleted before its slot is filled anew.
void PaiGowDisplay::Init() {
    StudDisplay::Init();
    DeleteLiveFeature(firstHand_, watches_[kPaiGowWatchFirst]);
    zebView* first = PaiGowMakeView(kPaiGowFirstHandMarkerView, 0, 0, kPaiGowMarkerPriority, 0);
    first->Show();
    KeepFeature(firstHand_, watches_[kPaiGowWatchFirst], first);

    DeleteLiveFeature(banker_, watches_[kPaiGowWatchBanker]);
    KeepFeature(banker_, watches_[kPaiGowWatchBanker],
                PaiGowMakeView(kPaiGowBankerMarkerView, 0, 0, kPaiGowMarkerPriority, 0));

    for (int s = 0; s < kPaiGowPlayerSeats; ++s) {
        DeleteLiveFeature(envy_[s], watches_[kPaiGowWatchEnvy + s]);
        // Tested after the delete, so lights left from a Fortune game go away when the variation
        // has none.
        if (!pgState_.IsFortune()) continue;
        KeepFeature(envy_[s], watches_[kPaiGowWatchEnvy + s],
                    PaiGowMakeView(kPaiGowEnvyLightView, kPaiGowEnvyAt[s].x, kPaiGowEnvyAt[s].y,
                                   kPaiGowEnvyPriority, 0));
    }
    HideHint();
}

// ---- Pieces -------------------------------------------------------------------------------------------

zebView* PaiGowDisplay::GetFirstHandMarker() { return LiveFeature(firstHand_, watches_[kPaiGowWatchFirst]); }
zebView* PaiGowDisplay::GetBankerMarker() { return LiveFeature(banker_, watches_[kPaiGowWatchBanker]); }

// A seat outside the player seats gives null, as does a light that is not there, so callers have
// to test the result.
zebView* PaiGowDisplay::GetEnvyLight(int seat) {
    if (seat < 0 || seat >= kPaiGowPlayerSeats) return nullptr;
    return LiveFeature(envy_[seat], watches_[kPaiGowWatchEnvy + seat]);
}

zebView* PaiGowDisplay::GetHintMarker(int which) {
    if (which < 0 || which > 1) return nullptr;
    return LiveFeature(hints_[which], watches_[kPaiGowWatchHint + which]);
}

// ---- Redrawing ------------------------------------------------------------------------------------------

void PaiGowDisplay::Show() {
    // The base display goes first, because the badges and arrows below are placed by the cards,
    // and an arrow depends on whether its card is hidden.
    StudDisplay::Show();

    for (int s = 0; s < kPaiGowHands; ++s) ShowHandResults(s);
    for (int s = 0; s < kPaiGowPlayerSeats; ++s) {
        zebView* light = GetEnvyLight(s);
        if (!light) continue;
        // The light goes dark together with the seat's chips, even while the state still has it
        // lit. Without a room there is nothing to ask, and the state alone decides.
        const bool hidden = epoProductRoom && epoProductRoom->TimeToHideChips(s);
        if (pgState_.EnvyLight(s) && !hidden)
            light->Show();
        else
            light->Hide();
    }

    if (zebView* first = GetFirstHandMarker()) {
        first->SetCel(FirstHandMarkerCel());
        first->Show();
    }
    ShowBankerMarker(pgState_.bankerMarkerSeat);
    ShowHint();
    ShowHandPrompt();
}

void PaiGowDisplay::ShowHandPrompt() {
    const int seat = pgState_.SeatSettingHand();
    // The prompt stays up while a seat is setting its hand and has chosen fewer than two cards;
    // the second choice removes it.
    if (seat < 0 || pgState_.GetNumSelectedCards(seat) >= 2) {
        DeleteOnce(prompt_);
        return;
    }
    CasinoDialogOnce(prompt_, 0, PaiGowHandPrompt::kOffsetY)->Show();
}

// Cel 0 means no first hand yet, and cels 1 to 5 are a count round the table. When the players
// bank, the count starts from the banker, so GetBanker must then give a hand from 0 to 4.
int PaiGowDisplay::FirstHandMarkerCel() const {
    const int f = pgState_.GetFirstHandDealt();
    if (f < 0 || f >= kPaiGowHands) return 0;
    if (!pgState_.PlayerBanks()) return kPaiGowSeatPlace[f];
    // With the first hand at seat 3 (place 1) and the banker at seat 2 (place 4), 1 - 4 = -3 wraps
    // to 2. The banker's own hand gives 0 and wraps to 5, so cel 0 keeps its meaning.
    int count = kPaiGowSeatPlace[f] - kPaiGowSeatPlace[pgState_.GetBanker()];
    if (count < 1) count += kPaiGowHands;
    return count;
}

int PaiGowDisplay::BankerMarkerCel(int seat) {
    // Cels follow the walk 3, 1, 0, 2, then the dealer.
    constexpr int kCel[kPaiGowHands] = {2, 1, 3, 0, 4};
    // Any other seat gives -1, which ShowBankerMarker takes as the order to hide the token.
    return seat >= 0 && seat < kPaiGowHands ? kCel[seat] : -1;
}

void PaiGowDisplay::ShowBankerMarker(int seat) {
    zebView* marker = GetBankerMarker();
    if (!marker) return;
    const int cel = BankerMarkerCel(seat);
    if (cel < 0) {
        marker->Hide();
        return;
    }
    marker->SetCel(cel);
    marker->Show();
}

// Maps a place on screen to a card. Before the hand is set, places follow the stored order;
// afterwards 0 to 4 are the high hand and 5 and 6 the low hand, with kNoCard for a place that has
// no card.
CardValue PaiGowDisplay::GetSortedCardToShow(int seat, int i) {
    if (!pgState_.IsHandSet(seat)) return pgState_.GetPlayerCard(seat, i);
    const CardValue low1 = pgState_.GetLowCard(seat, 0);
    const CardValue low2 = pgState_.GetLowCard(seat, 1);
    if (i >= 5) {
        // The higher low card first; on equal ranks the first chosen.
        const bool firstHigher = GetRank(low1) >= GetRank(low2);
        const CardValue higher = firstHigher ? low1 : low2;
        const CardValue lower = firstHigher ? low2 : low1;
        return i == 5 ? higher : i == 6 ? lower : kNoCard;
    }
    int view = 0;
    for (int k = 0; k < kPaiGowCardsPerHand; ++k) {
        const CardValue card = pgState_.GetPlayerCard(seat, k);
        // The low cards are skipped by value and the view counter moves on kept cards alone. With
        // low cards at positions 1 and 4, place 3 shows the card from position 5.
        if (card == kNoCard || card == low1 || card == low2) continue;
        if (view++ == i) return card;
    }
    return kNoCard;
}

// The result is added to the card's y, so despite the name it moves the card down by 25. For an
// unset hand it marks the selected cards; for a set one, places 5 and 6.
int PaiGowDisplay::CardRaise(int seat, int i) {
    if (seat < 0 || seat >= kPaiGowHands) return 0;
    if (pgState_.IsHandSet(seat)) return i >= 5 ? kPaiGowLowDrop : 0;
    return pgState_.IsCardSelected(seat, pgState_.GetPlayerCard(seat, i)) ? kPaiGowLowDrop : 0;
}

// ---- Hand results ----------------------------------------------------------------------------------------

zebView* PaiGowDisplay::GetHandResultMarker(int seat, int which) {
    if (seat < 0 || seat >= kPaiGowHands || which < 0 || which > 1) return nullptr;
    return LiveFeature(results_[seat][which], watches_[kPaiGowWatchResults + 2 * seat + which]);
}

bool PaiGowDisplay::HandSettled(int seat) const {
    // The banker's hand gets no badges, since the other hands are the ones marked as won or lost.
    if (seat < 0 || seat >= kPaiGowHands || seat == pgState_.GetBanker()) return false;
    // The dealer has no CasinoPlayer record to consult here, so its stake is asked about instead.
    // This is reached just when somebody else banks.
    if (seat == kStudDealerSeat) return pgState_.DealerStakeSettled();
    const CasinoPlayer* player = pgState_.GetPlayer(seat);
    return player && !player->bSitsOut && player->bFinishedThisGame;
}

void PaiGowDisplay::ShowHandResults(int seat) {
    if (seat < 0 || seat >= kPaiGowHands) return;
    if (!HandSettled(seat)) {
        // Deleting rather than hiding clears the last round's badges as soon as the hand counts as
        // unsettled again.
        for (int w = 0; w < 2; ++w) DeleteLiveFeature(results_[seat][w], watches_[kPaiGowWatchResults + 2 * seat + w]);
        return;
    }
    const int x0 = GetCardX(seat, 0);
    const int y0 = GetCardY(seat);
    // Index 0 is the high hand and 1 the low hand in both arrays, matching the watch slots and the
    // results_ columns.
    const bool won[2] = {pgState_.HighHandWon(seat), pgState_.LowHandWon(seat)};
    const sPOINT at[2] = {kPaiGowResultAt[seat].high, kPaiGowResultAt[seat].low};
    for (int w = 0; w < 2; ++w) {
        zebView* badge = GetHandResultMarker(seat, w);
        if (!badge) {
            badge = PaiGowMakeView(kPaiGowResultView, 0, 0, kPaiGowResultPriority, 0);
            KeepFeature(results_[seat][w], watches_[kPaiGowWatchResults + 2 * seat + w], badge);
        }
        badge->SetCel(won[w] ? kPaiGowResultWonCel : kPaiGowResultLostCel);
        // Set on every call, not just at creation, so that a badge follows its hand if the cards
        // move.
        badge->Posn(x0 + at[w].x, y0 + at[w].y);
        badge->Show();
    }
}

// ---- The hint --------------------------------------------------------------------------------------------

void PaiGowDisplay::ShowHint() {
    const int seat = pgState_.hintSeat;
    // A hint seat outside the player seats means no hint, and both arrows are removed.
    StudPlayerDisplay* hand = seat >= 0 && seat < kPaiGowPlayerSeats ? GetPlayerDisplay(seat) : nullptr;
    if (!hand) {
        HideHint();
        return;
    }
    for (int which = 0; which < 2; ++which) {
        const int i = pgState_.hintPositions[which];
        zebView* card = hand->GetCardView(i);
        // An arrow needs a visible card to point at. Each of the two is judged alone, so one may
        // go while the other stays.
        if (!card || card->IsHidden()) {
            DeleteLiveFeature(hints_[which], watches_[kPaiGowWatchHint + which]);
            continue;
        }
        zebView* arrow = GetHintMarker(which);
        if (!arrow) {
            arrow = PaiGowMakeView(kPaiGowHintMarkerView, 0, 0, kPaiGowHintPriority, 0);
            KeepFeature(hints_[which], watches_[kPaiGowWatchHint + which], arrow);
        }
        // Includes the drop of a selected card, so the arrow moves down 25 pixels with it.
        const int top = GetCardY(seat) + CardRaise(seat, i);
        if (kPaiGowHintBelow[seat]) {
            arrow->SetCel(kPaiGowHintUpCel);
            // The card's height is added because top is its upper edge: the arrow starts 2 pixels
            // below the lower one. For the two back seats it sits 17 above the upper edge instead.
            arrow->Posn(GetCardX(seat, i), top + card->GetHeight() + kPaiGowHintBelowGap);
        } else {
            arrow->SetCel(kPaiGowHintDownCel);
            arrow->Posn(GetCardX(seat, i), top + kPaiGowHintDy);
        }
        arrow->Show();
    }
}

// Deletes the arrows outright; ShowHint makes new ones when a hint is next wanted.
void PaiGowDisplay::HideHint() {
    for (int which = 0; which < 2; ++which) DeleteLiveFeature(hints_[which], watches_[kPaiGowWatchHint + which]);
}
