// The blackjack table: building it, redrawing it from the state, where each
// card lies and whether it lies face down, the bets, and the end of a game.

#include "games/blackjack/display/BlackjackDisplay.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/BetTag.h"
#include "casino/table/LiveFeature.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "games/blackjack/flow/BlackjackGame.h"
#include "games/blackjack/room/BlackjackGlobals.h"
#include "games/blackjack/display/BlackjackPanels.h"
#include "games/blackjack/rules/BlackjackState.h"
#include "games/blackjack/display/BlackjackTableLayout.h"
#include "games/blackjack/display/BlackjackText.h"
#include "platform/base/DebugLog.h"
#include "shell/settings/SettingsDialog.h"

namespace {

constexpr int kBlackjackBetAreaPriority = 1;
constexpr int kDealerFigureLeftView = 5026;
constexpr int kDealerFigureRightView = 5027;
constexpr int kDealerFigureLeftPriority = 150;
constexpr int kDealerFigureRightPriority = 151;
constexpr int kShuffleMarkerPriority = 10;
// The tag over a lost insurance stake: the bet tags' print and ground.
constexpr int kInsuranceLostFont = 4;
constexpr int kInsuranceLostHeight = 15;
constexpr int kInsuranceLostMargin = 8;
constexpr int kInsuranceLostPriority = 2900;

// Seats 0 to 4 (the dealer last).
constexpr int kBlackjackCardViews[5] = {5002, 5003, 5001, 5004, kBlackjackDealerCardView};
// Face rows by suit number (clubs 1, diamonds 2, hearts 3, spades 4).
constexpr int kBlackjackSuitConversion[5] = {-1, 1, 2, 3, 0};

constexpr int kDealerCardX = 265;
constexpr int kDealerCardY = 70;
constexpr int kDealerCardStepX = 14;
constexpr int kPlayerCardStepX = blackjack_layout::kCardStepX;
constexpr int kPlayerCardStepY = blackjack_layout::kCardStepY;
// The sideways third card of a doubled hand reaches further right.
constexpr int kDoubledCardShiftX = -20;

bool BlackjackCardPlace(int seat, int hand, int index) {
    if (seat < 0 || seat > kBlackjackDealer) return false;
    if (hand < 0 || hand >= (seat == kBlackjackDealer ? 1 : kBlackjackHands)) return false;
    return index >= 0 && index < kBlackjackHandCards;
}

}  // namespace

BlackjackDisplay::~BlackjackDisplay() {
    for (BlackjackPlayerDisplay*& p : players) {
        delete p;
        p = nullptr;
    }
    for (int s = 0; s < kBlackjackSeats; ++s) DeleteLiveFeature(betAreas[s], betAreaWatches[s]);
    delete flickPad;
    flickPad = nullptr;
    DeleteLiveFeature(dealer, dealerWatch);
    DeleteLiveFeature(leftHalf, leftHalfWatch);
    DeleteLiveFeature(rightHalf, rightHalfWatch);
    DeleteLiveFeature(shuffleMarker, shuffleMarkerWatch);
    for (int seat = 0; seat < kBlackjackSeats; ++seat)
        DeleteLiveFeature(insuranceLost[seat], insuranceLostWatches[seat]);
    delete insuranceDialog;
    insuranceDialog = nullptr;
    delete actionDialog;
    actionDialog = nullptr;
    delete cardCountDialog;
    cardCountDialog = nullptr;
}

// ---- Parts -------------------------------------------------------------------------------------------

BlackjackPlayerDisplay* BlackjackDisplay::GetPlayerDisplay(int seat) const {
    return seat >= 0 && seat <= kBlackjackDealer ? players[seat] : nullptr;
}

BlackjackBetArea* BlackjackDisplay::GetBetArea(int seat) {
    if (seat < 0 || seat >= kBlackjackSeats) return nullptr;
    return LiveFeature(betAreas[seat], betAreaWatches[seat]);
}

BlackjackDealerDisplay* BlackjackDisplay::GetDealer() { return LiveFeature(dealer, dealerWatch); }
zebProp* BlackjackDisplay::GetLeftHalf() { return LiveFeature(leftHalf, leftHalfWatch); }
zebProp* BlackjackDisplay::GetRightHalf() { return LiveFeature(rightHalf, rightHalfWatch); }
zebView* BlackjackDisplay::GetShuffleMarker() { return LiveFeature(shuffleMarker, shuffleMarkerWatch); }

// ---- Building ----------------------------------------------------------------------------------------

void BlackjackDisplay::Init() {
    if (ZEBshell) ZEBshell->SetGameName(BjGSS("SID_BLACKJACK"));
    if (ZEBroom) ZEBroom->SetBackgroundView(GetTableView());

    for (int s = 0; s <= kBlackjackDealer; ++s) {
        delete players[s];
        players[s] = new BlackjackPlayerDisplay;
        players[s]->Init(s);
    }

    for (int s = 0; s < kBlackjackSeats; ++s) {
        DeleteLiveFeature(betAreas[s], betAreaWatches[s]);
        BlackjackBetArea* area = MakeBetArea(s);
        area->ParamInit(kBlackjackBetAreaView, 0, 0, kBlackjackBetAreaPriority, -1);
        area->SetCel(kBlackjackTablePosition[s]);
        // Only the shape's clicks count: the felt shows through.
        area->SetAlpha(0);
        area->SetSeat(s);
        if (blackjackState) area->SetOwner(&blackjackState->GetBet(s));
        KeepFeature(betAreas[s], betAreaWatches[s], area);
        area->Show();
    }

    DeleteLiveFeature(dealer, dealerWatch);
    auto* voice = new BlackjackDealerDisplay;
    voice->ParamInit(0, 0, 0, 0, -1);
    KeepFeature(dealer, dealerWatch, voice);

    DeleteLiveFeature(leftHalf, leftHalfWatch);
    DeleteLiveFeature(rightHalf, rightHalfWatch);
    DeleteLiveFeature(shuffleMarker, shuffleMarkerWatch);
    auto* left = new zebProp;
    left->ParamInit(kDealerFigureLeftView, 0, 0, kDealerFigureLeftPriority, -1);
    KeepFeature(leftHalf, leftHalfWatch, left);
    auto* right = new zebProp;
    right->ParamInit(kDealerFigureRightView, 0, 0, kDealerFigureRightPriority, -1);
    KeepFeature(rightHalf, rightHalfWatch, right);
    auto* marker = new zebView;
    marker->ParamInit(kBlackjackShuffleMarkerView, 0, 0, kShuffleMarkerPriority, -1);
    KeepFeature(shuffleMarker, shuffleMarkerWatch, marker);
    left->Hide();
    right->Hide();
    marker->Hide();
}

// ---- Redrawing ---------------------------------------------------------------------------------------

void BlackjackDisplay::Show() {
    UpdateMenuItems();
    if (!blackjackState) return;
    BlackjackState& state = *blackjackState;

    // A full shoe has just been shuffled: the cut card is back inside.
    LogicalDeck& deck = state.GetDeck();
    if (deck.GetTopCardIndex() == deck.GetNumCards() - 1)
        if (zebView* marker = GetShuffleMarker()) marker->Hide();
    ShowSeatExtras();

    const bool tournament = epoProductRoom && epoProductRoom->InATournament();
    for (int s = 0; s <= kBlackjackDealer; ++s) {
        if (players[s]) players[s]->Show();
        if (s == kBlackjackDealer || !tournament) continue;
        // A tournament hides the chips of seats at times; once they may
        // show again, a stake left undrawn is drawn.
        BlackjackBetArea* area = GetBetArea(s);
        if (area && state.HasMoneyOnTheTable(s) && !epoProductRoom->TimeToHideChips(s) && !area->GetChip(s, 0, 0))
            RedrawTournamentStake(s);
    }
    if (tournament && !settingsDialog) epoProductRoom->ShowTournamentStatusDialog();
}

void BlackjackDisplay::ShowCard(int seat, int hand, int index, bool faceUp) {
    if (!blackjackState || !BlackjackCardPlace(seat, hand, index) || !players[seat]) return;
    BlackjackState& state = *blackjackState;
    const CardValue card = state.GetPlayerCard(seat, hand, index);
    // An empty place has nothing to draw.
    if (card == 0) return;
    const int suit = GetSuit(card);
    const int row = suit >= 0 && suit < 5 ? kBlackjackSuitConversion[suit] : -1;
    const int cel = row * 13 + GetRank(card) - 1;
    // The view keeps a cel within its cels; the fault is only reported.
    if (cel > 51) OSAssertNamed("(suitConversion[GetSuit(card)] * 13) + GetRank(card) - 1 < 52");

    const bool faceDown = OnlyShowCardBack(seat, hand, index) && !faceUp;
    // A card enters the count the first time it is seen face up.
    if (!faceDown && !state.WasCardCounted(seat, hand, index)) state.AddCardToCount(seat, hand, index);

    unsigned char alpha = 255;
    if (seat < kBlackjackSeats) {
        const int active = state.GetActiveHand(seat);
        if (active != -1 && active != hand) alpha = 100;
    }
    players[seat]->DrawCard(hand, index, GetCardView(seat, hand, index), GetCardX(seat, hand, index),
                            GetCardY(seat, hand, index), cel, faceDown, alpha);
}

bool BlackjackDisplay::OnlyShowCardBack(int seat, int hand, int index) {
    if (!blackjackState || !BlackjackCardPlace(seat, hand, index)) return false;
    const BlackjackState& state = *blackjackState;

    if (seat == kBlackjackDealer) {
        const bool revealed = blackjackGame && blackjackGame->dealerBlackjackShown != 0;
        return index == 0 && !revealed && state.GetNextPlayerToTakeAction() != -1;
    }

    // One deck: a computer's first two cards would tell a counter too much.
    CasinoPlayer* player = state.GetPlayer(seat);
    if (state.GetNumDecks() != 1 || !player || player->GetCommonSettings().type != PLAYER_AI) return false;
    if (state.IsHandDoubled(seat, hand) || index > 1) return false;
    if (state.Busted(seat, hand) || state.HasBlackjack(seat)) return false;
    const uint8_t result = state.GetHandResult(seat, hand);
    return result == kResultUnresolved || (result == kResultSurrendered && !state.IsDealerDoneWithOwnHand());
}

// ---- Where a card lies -------------------------------------------------------------------------------

int BlackjackDisplay::GetCardView(int seat, int hand, int index) {
    if (seat < 0 || seat > kBlackjackDealer) return 0;
    if (seat < kBlackjackSeats && index == 2 && blackjackState && blackjackState->IsHandDoubled(seat, hand))
        return kBlackjackDoubledCardView;
    return kBlackjackCardViews[seat];
}

int BlackjackDisplay::GetCardX(int seat, int hand, int index) {
    if (seat == kBlackjackDealer) return kDealerCardX + kDealerCardStepX * index;
    if (seat < 0 || seat >= kBlackjackSeats || !blackjackState) return 0;
    const int slot = blackjack_layout::CardSlot(blackjackState->GetNumHandsPlayerHas(seat), hand);
    int x = GetCardSlot(seat, slot).x + kPlayerCardStepX * index;
    if (index == 2 && blackjackState->IsHandDoubled(seat, hand)) x += kDoubledCardShiftX;
    return x;
}

int BlackjackDisplay::GetCardY(int seat, int hand, int index) {
    if (seat == kBlackjackDealer) return kDealerCardY;
    if (seat < 0 || seat >= kBlackjackSeats || !blackjackState) return 0;
    const int slot = blackjack_layout::CardSlot(blackjackState->GetNumHandsPlayerHas(seat), hand);
    return GetCardSlot(seat, slot).y + kPlayerCardStepY * index;
}

BlackjackTablePoint BlackjackDisplay::GetCardSlot(int seat, int slot) const {
    if (seat < 0 || seat >= kBlackjackSeats || slot < 0 || slot >= 6) return {0, 0};
    const blackjack_layout::Point at = blackjack_layout::kCardSlots[seat][slot];
    return {at.x, at.y};
}

int BlackjackDisplay::GetCardOffset(int numHands, int hand) {
    if (numHands <= 1) return 0;
    if (numHands <= 3) return 1;
    return hand < 2 ? 1 : 2;
}

// ---- Bets, menus and the end of a game -------------------------------------------------------------

void BlackjackDisplay::ShowBet(int seat, int spot) {
    if (seat < 0 || seat >= kBlackjackSeats) return;
    if (BlackjackBetArea* area = GetBetArea(seat)) area->ShowChipStack(seat, spot);
    if (blackjackState)
        if (CasinoPlayer* player = blackjackState->GetPlayer(seat)) player->ClearChipsBet();
}

void BlackjackDisplay::ClearBetChips(int seat, int spot) {
    if (seat < 0 || seat >= kBlackjackSeats) return;
    if (BlackjackBetArea* area = GetBetArea(seat)) area->ClearChips(seat, spot);
}

BetTag* BlackjackDisplay::GetInsuranceLostTag(int seat) {
    if (seat < 0 || seat >= kBlackjackSeats) return nullptr;
    return LiveFeature(insuranceLost[seat], insuranceLostWatches[seat]);
}

void BlackjackDisplay::MarkInsuranceLost() {
    for (int seat = 0; seat < kBlackjackSeats; ++seat) {
        BetTag* tag = GetInsuranceLostTag(seat);
        BlackjackBetArea* area = GetBetArea(seat);
        const bool insured = blackjackState && blackjackState->IsInsured(seat) && area;
        if (!insured) {
            if (tag) tag->Hide();
            continue;
        }
        if (!tag) {
            tag = new BetTag;
            tag->ParamInit(BjGSS("SID_BLACKJACK_INSURANCELOST"), kInsuranceLostFont, kInsuranceLostHeight * 4,
                           kInsuranceLostHeight, 0, 0, kInsuranceLostPriority,
                           zebText::kJustCentreAcross | zebText::kJustCentreDown, -1);
            tag->SetBackgroundColor(255, 255, 204);
            KeepFeature(insuranceLost[seat], insuranceLostWatches[seat], tag);
        }
        tag->SetWidth(tag->CalculateFlatWidth() + kInsuranceLostMargin);
        // Over the insurance stack's top chip, centred on the stack.
        const int top = area->GetHighestChipInStackIndex(seat, 1);
        const int x = area->GetBetXNoRandom(seat, 1) + blackjack_layout::kChipWidth / 2;
        const int y = area->GetBetYNoRandom(seat, 1) + (top > 0 ? top : 0) * area->GetBetShiftY(seat, 1);
        tag->Posn(x - tag->GetWidth() / 2, y - kInsuranceLostHeight - 2);
        tag->Show();
    }
}

void BlackjackDisplay::HideBetTexts(BetAreaDisplay* except) {
    for (int seat = 0; seat < kBlackjackSeats; ++seat) {
        BetAreaDisplay* area = GetBetArea(seat);
        if (area && area != except) area->HideBetText();
    }
}

void BlackjackDisplay::RedrawTournamentStake(int seat) {
    if (BlackjackBetArea* area = GetBetArea(seat)) area->ShowChipStack(seat, 0);
}

BlackjackBetArea* BlackjackDisplay::MakeBetArea(int) { return new BlackjackBetArea; }

void BlackjackDisplay::UpdateMenuItems() {
    bool enable = false;
    if (blackjackState) {
        const int seat = blackjackState->GetNextPlayerToBet();
        CasinoPlayer* player = seat >= 0 && seat < kBlackjackSeats ? blackjackState->GetPlayer(seat) : nullptr;
        enable = player && player->IsHuman() && blackjackState->LastBetValid(seat);
    }
    if (ZEBroom) ZEBroom->RoomEnableMenuItem(GetMenuItemBase() + kBlackjackPlaceLastBetOffset, enable);
}

void BlackjackDisplay::ShowContinueDialog() {
    if (epoProductRoom && epoProductRoom->InATournament() && !epoProductRoom->AdvanceTournamentHand()) return;
    if (blackjackState && blackjackState->ShouldShowContinueButton()) {
        if (epoProductRoom) epoProductRoom->ShowFinishedViewingResultsDialog(0, 170);
        return;
    }
    if (blackjackGame)
        blackjackGame->StartGame(epoProductShell ? epoProductShell->GetContinueGameTicks() : 50);
}
