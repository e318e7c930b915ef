/*
 * Adds the extra hands to the base machine's round through its overridden hooks. StartExtraHands
 * deals the grid and seeds the draw, DrawExtraHands fills it from the main hand's holds,
 * PayExtraHands adds up the wins, and AfterHandPaid trims the hand count to what the player can
 * afford. Count changes go through SetNumHands, which keeps the number of bets in step with the
 * grid.
 */
#include "games/videopoker/VPMultiState.h"

#include <cstdint>
#include <iterator>
#include <memory>

#include "engine/core/zebGlue.h"
#include "games/videopoker/VPMultiAI.h"
#include "games/videopoker/VideoPokerPay.h"
#include "platform/base/DebugLog.h"

namespace {
// Wild deuces pay by rows of their own here: no absolute table.
constexpr int kWildDeucesRow[] = {500, 100, 20, 10, 8, 4, 4, 2, 2, 1};
constexpr int kWildDeucesType = 7;
// Paid for index 0 at five credits, in place of the 5 x 500 = 2500 the row would give.
constexpr int kWildDeucesTopTotal = 4000;

bool IsAllowedHandCount(int hands) {
    for (int allowed : kVPHandCounts)
        if (hands == allowed) return true;
    return false;
}
}  // namespace

VPMultiState::VPMultiState(VPMultiDisplay& screen, VideoPokerRoomSeam& host)
    : VideoPokerStateBase(std::make_unique<VPMultiAI>(), screen, host), multiDisplay(screen) {}

void VPMultiState::Init() {
    VideoPokerStateBase::Init();
    // Starts from the full grid because SetupMaxHands can only lower the count.
    SetNumHands(kVPMaxExtraHands, true);
    SetupMaxHands(true);
    extraHands.DoFirstDealToHands(GetMachineType(), GetRandomSource());
    gameOver = true;
}

// Takes the extra hands, not the total: 9 means ten hands and ten bets. Callers that only try a
// count pass notify as false, so the screen does not follow each attempt.
void VPMultiState::SetNumHands(int extra, bool notify) {
    extraHands.SetNumHands(extra);
    numBets = extra + 1;
    if (notify) multiDisplay.UpdateNumHands();
}

Money VPMultiState::GetCostOfOneBet() { return GetMoneyFromCredits(numBets); }

bool VPMultiState::PlayerCanPlayMachine(int hands) {
    if (!IsAllowedHandCount(hands)) {
        OSAssertNamed("numHands==1 || numHands==5 || numHands==10 || numHands==25 || numHands==50");
        return false;
    }
    // PlayerCanBet has no count parameter, so the count is set for the question and put back
    // afterwards.
    const int before = extraHands.GetNumHands();
    SetNumHands(hands - 1, false);
    const bool can = PlayerCanBet();
    SetNumHands(before, false);
    return can;
}

void VPMultiState::SetupMaxHands(bool notify) {
    const int before = extraHands.GetNumHands();
    int found = 1;
    for (int i = static_cast<int>(std::size(kVPHandCounts)) - 1; i >= 0; --i) {
        SetNumHands(kVPHandCounts[i] - 1, false);
        if (PlayerCanBet()) {
            found = kVPHandCounts[i];
            break;
        }
    }
    // From 25 hands, a found count of 50 leaves 25, while a found count of 10 sets 9 extra hands.
    // When no count is affordable, found is still 1, so callers can't take the result as proof
    // that a bet is possible.
    SetNumHands(found > before + 1 ? before : found - 1, notify);
}

bool VPMultiState::PlayerCanStillAfordMachine() {
    const int before = extraHands.GetNumHands();
    SetupMaxHands(false);
    // Asked again because SetupMaxHands falls back to one hand even if that is too dear.
    const bool can = PlayerCanBet();
    SetNumHands(before, false);
    return can;
}

bool VPMultiState::PlayerIsOutOfMoney() {
    return credits == 0 && creditsBet == 0 && !PlayerCanBet() && !PlayerCanStillAfordMachine();
}

bool VPMultiState::SetNumberOfHands(int hands) {
    // A standing bet blocks the change, since creditsBet counts per hand and another count would
    // alter the total staked.
    if (!IsAllowedHandCount(hands) || !CanChangeBet() || creditsBet > 0) return false;
    SetNumHands(hands - 1, true);
    return true;
}

int VPMultiState::GetFinalPayout(int index) {
    // A preview is priced at one credit a hand; otherwise the row is multiplied by the credits
    // bet. On type 7, index 3 at five credits pays 10 x 5 = 50.
    const int multiplier = evaluatingPreview ? 1 : creditsBet;
    if (GetMachineType() != kWildDeucesType) return GetVideoPokerPayout(GetMachineType(), index, multiplier);
    if (index < 0 || index >= static_cast<int>(std::size(kWildDeucesRow)) || multiplier < 1 || multiplier > 5) return 0;
    if (index == 0 && multiplier == 5) return kWildDeucesTopTotal;
    return kWildDeucesRow[index] * multiplier;
}

// The bands depend on the machine type: index 9 gives 3220072 on type 0 but 3220073 on types 5 and
// 10. Other types have no win sound.
int VPMultiState::GetWinSound(int index) {
    const int type = GetMachineType();
    if (index < 0) return 0;
    if (type == 0) {
        if (index <= 3) return 3220075;
        if (index <= 5) return 3220074;
        if (index <= 8) return 3220073;
        return 3220072;
    }
    if (type == 5 || type == 10) {
        if (index <= 2) return 3220075;
        if (index <= 5) return 3220074;
        if (index <= 9) return 3220073;
        return 3220072;
    }
    return 0;
}

void VPMultiState::EnableHoldControls() {
    multiDisplay.EnableHoldAllButton(true);
    if (dealStage == kVideoPokerChoosingHolds) multiDisplay.EnableDealButton(true);
}

void VPMultiState::StartExtraHands() {
    gameOver = false;
    SetNumHands(extraHands.GetNumHands(), true);
    extraHands.DoFirstDealToHands(GetMachineType(), GetRandomSource());
    OSRandom* source = GetRandomSource();
    // Takes one number from the machine's source, after the first deal has used its share.
    // Changing that order changes the rounds a given seed produces.
    drawDraws_.Seed(source ? source->GetRandom() : ::random(INT32_MAX));
    multiDisplay.UpdateHands(false);
}

void VPMultiState::DrawExtraHands() {
    CardValue heldAtPlace[kVideoPokerCards];
    for (int p = 0; p < kVideoPokerCards; ++p) {
        const CardValue c = hand.GetCardAtPlace(p);
        heldAtPlace[p] = hand.IsCardHeld(c) ? c : kNoCard;
    }
    // Before the draw the hand is still the five cards dealt.
    extraHands.DoFinalDealToHands(GetMachineType(), heldAtPlace, hand.Cards(), &drawDraws_);
}

// Works out what these holds would pay without touching the round. Both the hands and the
// generator are copies, so the real draw later starts from the same state and gives the same cards
// for the same holds.
int VPMultiState::PayExtraHandsDrawnWith(const CardValue* heldAtPlace) {
    VPExtraHands drawn = extraHands;
    drawn.SetLogging(false);
    OSRandom draws = drawDraws_;
    drawn.DoFinalDealToHands(GetMachineType(), heldAtPlace, hand.Cards(), &draws);
    return PayOf(drawn);
}

int VPMultiState::PayExtraHands() { return PayOf(extraHands); }

int VPMultiState::PayOf(const VPExtraHands& hands) {
    int total = 0;
    const int type = GetMachineType();
    for (int h = 0; h < kVPMaxExtraHands; ++h) {
        // Counts the hands of the last deal, not the number now chosen, which may have changed
        // since.
        if (!hands.IsHandActive(h, true)) continue;
        CardValue sorted[kVideoPokerCards];
        hands.GetSortedHand(h, sorted);
        total += GetFinalPayout(EvaluateVideoPokerHand(type, sorted));
    }
    return total;
}

void VPMultiState::AfterHandPaid() {
    // The win or loss may have changed what is affordable. The screen isn't told here;
    // StartExtraHands reports the count at the next deal.
    SetupMaxHands(false);
    gameOver = true;
}

void VPMultiState::ShowHoldsChanged() {
    display.ShowAfterDeal();
    multiDisplay.UpdateHands(false);
}
