/*
 * Draws the extra hands of the multi-hand machine and paces their reveal. Init builds the sprites,
 * and UpdateNumHands reloads which hands are active and clears old results. For a draw,
 * RememberHolds must come before DoPreDeal, which turns the holds into face-up flags, and
 * RememberPayouts before the first payout is shown, because RevealStep only reads stored results.
 * RevealStep then advances until it returns true, reporting each win to the sink. Pointer events
 * set hover flags, from which ShowRollover picks the hand to enlarge.
 */
#include "games/videopoker/display/VPMultiExtraHands.h"

#include "games/videopoker/VPMultiState.h"
#include "games/videopoker/VideoPokerHand.h"

namespace {
constexpr int kHandFramePriority = 20;
constexpr int kSmallCardPriority = 30;
constexpr int kHandPayoutPriority = 40;
// The same 6 pixels that SmallCardPlace takes off each card's y; changing one alone moves the
// frames against their cards.
constexpr int kFrameDropY = -6;
constexpr unsigned char kHandDimAlpha = 50;
constexpr int kRolloverY = 154;
constexpr int kRolloverCardX[5] = {167, 205, 244, 283, 322};
constexpr int kRolloverCardY = 260;
// The enlarged cards use this plus 1 and the payout panel plus 2, which keeps the three layers
// apart.
constexpr int kRolloverPriority = 1800;
constexpr int kHandPlaces = 5;
}  // namespace

void VPMultiExtraHandView::HandleEvent(zebEvent& event) {
    if (OnMe(event)) {
        // Other events over the frame stay unclaimed and leave the hover flag as it was.
        if (event.type == kEventMouseMove) {
            event.Claim();
            owner_.SetHovered(hand_, true);
        }
    } else {
        owner_.SetHovered(hand_, false);
    }
    // One frame refreshes the enlarged copy for the whole grid, using the hover flags as they
    // stand when its own event arrives.
    if (hand_ == 0) owner_.ShowRollover();
}

VPMultiExtraHandsDisplay::VPMultiExtraHandsDisplay(VPMultiState& machine, VPMultiPayoutSink& sink)
    : machine_(machine), sink_(sink) {
    for (int h = 0; h < vpm::kGridHands; ++h) {
        active_[h] = machine_.GetExtraHands().IsHandActive(h, false);
        // A result of -1 means no win; rows of the pay table count from 0.
        results_[h] = -1;
    }
}

int VPMultiExtraHandsDisplay::MachineType() { return machine_.GetMachineType(); }

void VPMultiExtraHandsDisplay::Init() {
    for (int h = 0; h < vpm::kGridHands; ++h) {
        auto* frame = new VPMultiExtraHandView(*this, h);
        frame->ParamInit(vpm::kPlainFrame, 0, kFrameDropY, kHandFramePriority, -1);
        // Frame views are indexed by two cels per hand, 2h without a win and 2h + 1 with one, so
        // hand 3 uses 6 and 7.
        frame->SetCel(2 * h);
        frame->Hide();
        frames_[h].Keep(frame);
        for (int p = 0; p < kHandPlaces; ++p) {
            int x = 0, y = 0;
            vpm::SmallCardPlace(h, p, x, y);
            auto* card = new zebView;
            card->ParamInit(vpm::kSmallCards, x, y, kSmallCardPriority, -1);
            card->SetCel(vpm::kBackCel);
            card->Hide();
            cards_[h][p].Keep(card);
        }
        payoutNumbers_[h].Init();
        // The type carries the hand number: the layout code subtracts kNumberFirstHand to find the
        // payout's place on the grid.
        payoutNumbers_[h].SetType(vpm::kNumberFirstHand + h);
        payoutNumbers_[h].SetValue(0);
        payoutNumbers_[h].SetPri(kHandPayoutPriority);
        payouts_[h] = 0;
        results_[h] = -1;
    }
    auto* frame = new zebView;
    frame->ParamInit(vpm::kRolloverFrame, 0, kRolloverY, kRolloverPriority, -1);
    frame->Hide();
    rolloverFrame_.Keep(frame);
    for (int p = 0; p < kHandPlaces; ++p) {
        auto* card = new zebView;
        card->ParamInit(vpm::kRolloverCards, kRolloverCardX[p], kRolloverCardY, kRolloverPriority + 1, -1);
        card->Hide();
        rolloverCards_[p].Keep(card);
    }
    rolloverPanel_.Init();
    rolloverPanel_.SetType(vpm::kNumberRollover);
    rolloverPanel_.SetPri(kRolloverPriority + 2);
    rolloverPanel_.Hide();
    gridReady_ = true;
}

void VPMultiExtraHandsDisplay::UpdateNumHands() {
    const VPExtraHands& hands = machine_.GetExtraHands();
    // Inactive hands are reset too, so a hand that leaves the count and later returns brings no
    // old win with it.
    for (int h = 0; h < vpm::kGridHands; ++h) {
        active_[h] = hands.IsHandActive(h, false);
        for (auto& c : cards_[h])
            if (zebView* v = c.Get()) v->SetCel(vpm::kBackCel);
        if (zebView* f = frames_[h].Get()) {
            f->SetView(vpm::kPlainFrame);
            f->SetCel(2 * h);
        }
        payoutNumbers_[h].Hide();
        payoutShown_[h] = false;
        results_[h] = -1;
        payouts_[h] = 0;
    }
    // Keeps the enlarged copy away until DoPreDeal or ShowAllAtOnce sets the flag again, since the
    // results were just cleared.
    gridReady_ = false;
    HideRollover();
}

// Inactive hands only get the lower alpha and are neither shown nor hidden: one already on screen
// stays there dimmed, and one never shown stays hidden.
void VPMultiExtraHandsDisplay::Show() {
    for (int h = 0; h < vpm::kGridHands; ++h) {
        const unsigned char alpha = active_[h] ? 255 : kHandDimAlpha;
        if (zebView* f = frames_[h].Get()) {
            f->SetAlpha(alpha);
            if (active_[h]) f->Show();
        }
        for (auto& c : cards_[h])
            if (zebView* v = c.Get()) {
                v->SetAlpha(alpha);
                if (active_[h]) v->Show();
            }
    }
}

void VPMultiExtraHandsDisplay::DoPreDeal() {
    for (int h = 0; h < vpm::kGridHands; ++h) {
        // Comes before the active test so that numbers of hands out of play are hidden as well.
        payoutNumbers_[h].Hide();
        if (!active_[h]) continue;
        if (zebView* f = frames_[h].Get()) {
            f->SetView(vpm::kPlainFrame);
            f->SetCel(2 * h);
        }
        payoutShown_[h] = false;
        // A held place counts as revealed already and RevealStep passes over it; with places 0 and
        // 2 held, three cards are left to turn.
        for (int p = 0; p < kHandPlaces; ++p) faceUp_[h][p] = rememberedHolds_[p] != kNoCard;
    }
    gridReady_ = true;
}

void VPMultiExtraHandsDisplay::RememberHolds() {
    for (int p = 0; p < kHandPlaces; ++p) {
        const CardValue card = machine_.GetCardAtPlace(p);
        // kNoCard covers both an empty place and a card not held, so DoPreDeal needs a single
        // test.
        rememberedHolds_[p] = card != kNoCard && machine_.IsCardHeld(card) ? card : kNoCard;
    }
}

bool VPMultiExtraHandsDisplay::RevealPending() const {
    for (int h = 0; h < vpm::kGridHands; ++h) {
        if (!active_[h]) continue;
        // ShowPayout sets this flag for losing hands too. A hand with all five cards held is still
        // pending until then.
        if (!payoutShown_[h]) return true;
        for (bool up : faceUp_[h])
            if (!up) return true;
    }
    return false;
}

// Before the final cards the hand number plays no part: each extra hand mirrors the main hand's
// held cards and shows backs elsewhere.
int VPMultiExtraHandsDisplay::CelFor(int hand, int place, bool final) {
    const int type = MachineType();
    if (final) {
        const CardValue card = machine_.GetExtraHands().GetCard(hand, place);
        return card == kNoCard ? vpm::kBackCel : vpm::CardCel(type, card);
    }
    const CardValue main = machine_.GetCardAtPlace(place);
    if (main != kNoCard && machine_.IsCardHeld(main)) return vpm::CardCel(type, main);
    return vpm::kBackCel;
}

void VPMultiExtraHandsDisplay::UpdateHands(bool final) {
    for (int h = 0; h < vpm::kGridHands; ++h) {
        if (!active_[h]) continue;
        for (int p = 0; p < kHandPlaces; ++p)
            if (zebView* v = cards_[h][p].Get()) v->SetCel(CelFor(h, p, final));
    }
}

void VPMultiExtraHandsDisplay::ShowCard(int hand, int place, bool final) {
    if (zebView* v = cards_[hand][place].Get()) v->SetCel(CelFor(hand, place, final));
    faceUp_[hand][place] = true;
}

void VPMultiExtraHandsDisplay::RememberPayouts() {
    const int type = MachineType();
    const VPExtraHands& hands = machine_.GetExtraHands();
    for (int h = 0; h < vpm::kGridHands; ++h) {
        results_[h] = -1;
        payouts_[h] = 0;
        // Hands without five cards keep the -1 and 0 set above and are never passed to the
        // evaluator.
        if (!active_[h] || hands.GetHandSize(h) < kHandPlaces) continue;
        CardValue sorted[kHandPlaces];
        hands.GetSortedHand(h, sorted);
        results_[h] = EvaluateVideoPokerHand(type, sorted);
        payouts_[h] = results_[h] >= 0 ? machine_.GetFinalPayout(results_[h]) : 0;
        // A row that pays nothing is stored as no win, so ShowPayout gives it the plain frame and
        // no sound.
        if (payouts_[h] <= 0) results_[h] = -1;
    }
}

void VPMultiExtraHandsDisplay::ShowPayout(int hand) {
    if (!active_[hand]) return;
    const int result = results_[hand];
    zebView* frame = frames_[hand].Get();
    if (frame) frame->SetView(vpm::FrameViewFor(MachineType(), result));
    payoutShown_[hand] = true;
    if (result < 0) {
        if (frame) frame->SetCel(2 * hand);
        return;
    }
    // The preview hand is silent, but its wins still reach the sink below.
    if (!machine_.IsEvaluatingPreview()) sink_.PlayWinSound(result);
    if (frame) frame->SetCel(2 * hand + 1);
    sink_.RegisterPayout(result, payouts_[hand]);
    payoutNumbers_[hand].SetValue(payouts_[hand]);
    payoutNumbers_[hand].Show();
}

// Walks hands in order and places from 0 to 4, stopping after one change unless all is set. With
// places 0 and 4 held, three steps turn places 1 to 3 and a fourth shows the payout; with place 4
// open, the payout comes with that card.
bool VPMultiExtraHandsDisplay::RevealStep(bool all) {
    for (int h = 0; h < vpm::kGridHands; ++h) {
        if (!active_[h]) continue;
        for (int p = 0; p < kHandPlaces; ++p) {
            if (!faceUp_[h][p]) {
                ShowCard(h, p, true);
                if (p == kHandPlaces - 1 && !payoutShown_[h]) ShowPayout(h);
                if (!all) return false;
            } else if (p == kHandPlaces - 1 && !payoutShown_[h]) {
                // The hand's last card was held: its payout is a step of its own.
                ShowPayout(h);
                if (!all) return false;
            }
        }
    }
    // Reached only when nothing was left or all was set. In single steps, the call that turns the
    // last card returns false and the next one returns true.
    return true;
}

void VPMultiExtraHandsDisplay::ShowAllAtOnce() {
    UpdateHands(true);
    // Must come before the loop, because ShowPayout reads the results and payouts stored here.
    RememberPayouts();
    for (int h = 0; h < vpm::kGridHands; ++h) {
        for (bool& f : faceUp_[h]) f = active_[h];
        ShowPayout(h);
    }
    Show();
    gridReady_ = true;
}

void VPMultiExtraHandsDisplay::SetHovered(int hand, bool on) {
    if (hand >= 0 && hand < vpm::kGridHands) hovered_[hand] = on;
}

void VPMultiExtraHandsDisplay::HideRollover() {
    rolloverHand_ = -1;
    if (zebView* f = rolloverFrame_.Get()) f->Hide();
    for (auto& c : rolloverCards_)
        if (zebView* v = c.Get()) v->Hide();
    rolloverPanel_.Hide();
}

void VPMultiExtraHandsDisplay::ShowRollover() {
    // Between hands only: during play or a deal the grid's cards and results can still change
    // under the copy.
    if (!machine_.IsGameOver() || !gridReady_ || machine_.IsDealAnimating()) {
        HideRollover();
        return;
    }
    int hand = -1;
    // The loop runs on after a match, so the highest hand number wins if several flags are set.
    for (int h = 0; h < vpm::kGridHands; ++h)
        if (hovered_[h]) hand = h;
    // Only a hand of the last count whose cards are all on show.
    if (hand < 0 || !machine_.GetExtraHands().IsHandActive(hand, true) || !active_[hand] || !payoutShown_[hand]) {
        HideRollover();
        return;
    }
    // HideRollover puts rolloverHand_ back to -1, so this skips only a copy still on screen.
    // UpdateNumHands hides the copy, which forces a rebuild for new results.
    if (hand == rolloverHand_) return;
    rolloverHand_ = hand;
    const int type = MachineType();
    for (int p = 0; p < kHandPlaces; ++p)
        if (zebView* v = rolloverCards_[p].Get()) {
            v->SetCel(vpm::CardCel(type, machine_.GetExtraHands().GetCard(hand, p)));
            v->Show();
        }
    if (zebView* f = rolloverFrame_.Get()) {
        // The enlarged frame keeps one view and chooses the win's look by cel, whereas the grid
        // frames switch views.
        f->SetCel(vpm::FrameCelFor(vpm::FrameViewFor(type, results_[hand])));
        f->Show();
    }
    if (results_[hand] >= 0) {
        rolloverPanel_.SetPayoutResult(type, results_[hand]);
        rolloverPanel_.SetCreditsWon(payouts_[hand]);
        rolloverPanel_.Show();
    } else {
        rolloverPanel_.Hide();
    }
}
