// The Caribbean Stud table: the coin slots, the coins and the jackpot
// meter beside the stud display's cards, circles and labels.

#include "games/caribbeanstud/CaribbeanStudDisplay.h"

#include <cstdio>
#include <cstring>

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/table/LiveFeature.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/caribbeanstud/CaribbeanStudDealScripts.h"
#include "games/caribbeanstud/CaribbeanStudState.h"
#include "games/stud/TableHandRanking.h"
#include "shell/Shell.h"

namespace {

constexpr int kCsSlotPriority = 1;
constexpr int kCsCoinPriority = 2;
constexpr int kCsMeterPriority = 1;
// The lights stand in front of the housing.
constexpr int kCsLightsPriority = 2;
constexpr int kCsHandTextSize = 128;
constexpr int kCsMeterCels = 3;

zebView* MakeCsMeterView(int view, int x, int y, int priority = kCsLightsPriority) {
    auto* v = new zebView;
    v->ParamInit(view, x, y, priority, -1);
    v->Hide();
    return v;
}

void CsDisplaySound(int id) {
    if (Shell* shell = TheShell()) shell->PlayASound(id, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
}

}  // namespace

// ---- The coin ------------------------------------------------------------------------------------

void CaribbeanStudJackpotCoinBet::CelChanged() {
    if (GetCel() == kCaribbeanStudCoinCels - 1 && slot_) slot_->SetCel(1);
}

// ---- The meter -------------------------------------------------------------------------------------

CaribbeanStudJackpotMiniDigits::CaribbeanStudJackpotMiniDigits(CaribbeanStudJackpotDisplay& meter)
    : meter_(meter), nextView_(kCaribbeanStudMiniDigitsView + random(3)) {}

void CaribbeanStudJackpotMiniDigits::CelChanged() {
    const int cel = GetCel();
    if (cel % 2 == 1) {
        SetView(nextView_);
        if (++nextView_ > kCaribbeanStudMiniDigitsLastView) nextView_ = kCaribbeanStudMiniDigitsView;
    }
    if (cel == 0) meter_.Update();
}

CaribbeanStudJackpotDisplay::~CaribbeanStudJackpotDisplay() { Release(); }

void CaribbeanStudJackpotDisplay::Release() {
    DeleteLiveFeature(background_, watches_[0]);
    for (int i = 0; i < 3; ++i) DeleteLiveFeature(separators_[i], watches_[1 + i]);
    for (int i = 0; i < kCaribbeanStudDigits; ++i) DeleteLiveFeature(digits_[i], watches_[4 + i]);
    DeleteLiveFeature(mini_, watches_[4 + kCaribbeanStudDigits]);
}

void CaribbeanStudJackpotDisplay::Init() {
    Release();
    KeepFeature(background_, watches_[0],
                MakeCsMeterView(kCaribbeanStudMeterView, kCaribbeanStudMeterX, kCaribbeanStudMeterY, kCsMeterPriority));
    for (int i = 0; i < 3; ++i)
        KeepFeature(separators_[i], watches_[1 + i],
                    MakeCsMeterView(kCaribbeanStudSeparatorView, 0, kCaribbeanStudSeparatorY));
    for (int i = 0; i < kCaribbeanStudDigits; ++i)
        KeepFeature(digits_[i], watches_[4 + i],
                    MakeCsMeterView(kCaribbeanStudDigitView, 0, kCaribbeanStudDigitY));
    auto* mini = new CaribbeanStudJackpotMiniDigits(*this);
    mini->ParamInit(kCaribbeanStudMiniDigitsView, kCaribbeanStudMiniDigitsX, kCaribbeanStudMiniDigitsY,
                    kCsLightsPriority, -1);
    mini->SetCycle(new zebCycleForward);
    mini->Show();
    KeepFeature(mini_, watches_[4 + kCaribbeanStudDigits], mini);
    Update();
}

void CaribbeanStudJackpotDisplay::Update() {
    ++updates_;
    const int amount = CaribbeanStudState::GetProgressiveJackpotAmount();
    zebView* background = LiveFeature(background_, watches_[0]);
    if (background) {
        if (random(4) < 2) background->SetCel(random(kCsMeterCels));
        background->Show();
    }
    char text[16] = {};
    std::snprintf(text, sizeof text, "%d", amount < 0 ? 0 : amount);
    const int n = static_cast<int>(std::strlen(text));
    if (random(2) != 0)
        for (int i = 0; i < 3; ++i)
            if (zebView* s = LiveFeature(separators_[i], watches_[1 + i])) s->SetCel(random(kCsMeterCels));
    // From the units leftwards: a separator before every third digit, then
    // the dollar sign.
    int x = kCaribbeanStudDigitsRight;
    int separatorsShown = 0;
    int variant = 0;
    for (int i = 0; i < kCaribbeanStudDigits; ++i) {
        zebView* d = LiveFeature(digits_[i], watches_[4 + i]);
        if (i > n) {
            if (d) d->Hide();
            continue;
        }
        if (i > 0 && i < n && i % 3 == 0 && separatorsShown < 3) {
            x -= kCaribbeanStudSeparatorStep;
            if (zebView* s = LiveFeature(separators_[separatorsShown], watches_[1 + separatorsShown])) {
                s->Posn(x, kCaribbeanStudSeparatorY);
                s->Show();
            }
            ++separatorsShown;
        }
        x -= kCaribbeanStudDigitStep;
        if (!d) continue;
        // The sign lights like the digit beside it.
        if (i < n) variant = random(3);
        d->SetView(kCaribbeanStudDigitView + variant);
        d->SetCel(i < n ? text[n - 1 - i] - '0' : kCaribbeanStudDollarCel);
        d->Posn(x, kCaribbeanStudDigitY);
        d->Show();
    }
    for (int i = separatorsShown; i < 3; ++i)
        if (zebView* s = LiveFeature(separators_[i], watches_[1 + i])) s->Hide();
}

// ---- The display -----------------------------------------------------------------------------------

CaribbeanStudDisplay::CaribbeanStudDisplay(CaribbeanStudState& state, StudGame& game)
    : StudDisplay(state, game, CaribbeanStudLayout()), csState_(state) {}

CaribbeanStudDisplay::~CaribbeanStudDisplay() {
    for (int s = 0; s < kStudSeats; ++s) {
        DeleteLiveFeature(coins_[s], coinWatches_[s]);
        DeleteLiveFeature(slots_[s], slotWatches_[s]);
    }
    meter_.reset();
}

void CaribbeanStudDisplay::Init() {
    StudDisplay::Init();
    for (int s = 0; s < kStudSeats; ++s) {
        DeleteLiveFeature(coins_[s], coinWatches_[s]);
        DeleteLiveFeature(slots_[s], slotWatches_[s]);
        auto* slot = new zebButton;
        slot->ParamInit(kCaribbeanStudSlotViews[s], kCaribbeanStudSlotX[s], kCaribbeanStudSlotY[s], kCsSlotPriority, s);
        // The cel says whether a coin is in, whatever the button's state.
        slot->DisableCelUpdate();
        // A right click takes the coin back.
        slot->rightButton = 1;
        slot->SetCel(0);
        slot->Disable();
        slot->Show();
        KeepFeature(slots_[s], slotWatches_[s], slot);

        auto* coin = new CaribbeanStudJackpotCoinBet(slots_[s]);
        coin->ParamInit(kCaribbeanStudCoinView, kCaribbeanStudCoinX[s], kCaribbeanStudCoinY[s], kCsCoinPriority, s);
        coin->Hide();
        KeepFeature(coins_[s], coinWatches_[s], static_cast<zebProp*>(coin));
        coinShown_[s] = false;
    }
    meter_ = std::make_unique<CaribbeanStudJackpotDisplay>();
    meter_->Init();
}

zebButton* CaribbeanStudDisplay::GetCoinSlot(int seat) {
    return seat >= 0 && seat < kStudSeats ? LiveFeature(slots_[seat], slotWatches_[seat]) : nullptr;
}

zebProp* CaribbeanStudDisplay::GetCoin(int seat) {
    return seat >= 0 && seat < kStudSeats ? LiveFeature(coins_[seat], coinWatches_[seat]) : nullptr;
}

void CaribbeanStudDisplay::InsertCoin(int seat) {
    zebProp* coin = GetCoin(seat);
    if (!coin) return;
    coinShown_[seat] = true;
    coin->SetCel(0);
    coin->Show();
    coin->SetCycle(new zebCycleForwardTo(kCaribbeanStudCoinCels - 1, nullptr));
    CsDisplaySound(kCaribbeanStudCoinSound);
}

void CaribbeanStudDisplay::RemoveCoin(int seat) {
    if (seat < 0 || seat >= kStudSeats) return;
    coinShown_[seat] = false;
    if (zebProp* coin = GetCoin(seat)) {
        coin->SetCycle(nullptr);
        coin->Hide();
    }
    if (zebButton* slot = GetCoinSlot(seat)) slot->SetCel(0);
}

void CaribbeanStudDisplay::EnableCoinInsert(int seat) {
    if (zebButton* slot = GetCoinSlot(seat)) slot->Enable();
}

void CaribbeanStudDisplay::DisableCoinInsert(int seat) {
    if (zebButton* slot = GetCoinSlot(seat)) slot->Disable();
}

void CaribbeanStudDisplay::CollectCoins() {
    bool collected = false;
    for (int s = 0; s < kStudSeats; ++s) {
        if (!coinShown_[s]) continue;
        collected = true;
        coinShown_[s] = false;
        if (zebProp* coin = GetCoin(s)) {
            coin->SetCycle(nullptr);
            coin->Hide();
        }
    }
    if (collected) CsDisplaySound(kCaribbeanStudCoinsCollectedSound);
}

void CaribbeanStudDisplay::SyncCoins() {
    const bool dealt = csState_.GetNumCardsOnTable() > 0;
    if (dealt) CollectCoins();
    for (int s = 0; s < kStudSeats; ++s) {
        const bool in = csState_.MadeJackpotBet(s);
        if (!dealt && in && !coinShown_[s]) InsertCoin(s);
        if (!dealt && !in && coinShown_[s]) RemoveCoin(s);
        if (zebButton* slot = GetCoinSlot(s)) {
            zebProp* coin = GetCoin(s);
            const bool dropping = coin && !coin->IsHidden() && coin->GetCel() < kCaribbeanStudCoinCels - 1;
            if (!dropping) slot->SetCel(in ? 1 : 0);
            // Open to the betting human only.
            CasinoPlayer* p = csState_.GetPlayer(s);
            const bool open = s == csState_.GetCurPlayerIndex() && p && p->IsHuman() && !p->bHasBet && !dealt;
            slot->EnableDisable(open);
        }
    }
}

zebScript* CaribbeanStudDisplay::MakeDealScript() { return new CaribbeanStudDealScript(*this); }

void CaribbeanStudDisplay::Show() {
    StudDisplay::Show();
    SyncCoins();
    // A folded seat shows neither marker.
    for (int s = 0; s < kStudSeats; ++s) {
        if (!csState_.IsFolded(s)) continue;
        for (int k = 0; k < state_.Spec().betsPerSeat; ++k)
            if (zebView* marker = GetResultMarker(s * state_.Spec().betsPerSeat + k)) marker->Hide();
    }
}

std::string CaribbeanStudDisplay::HandLabel(int seat) {
    if (seat < 0 || seat >= kStudHands) return {};
    if (!csState_.IsHandFaceUp(seat)) {
        if (seat < kStudSeats && csState_.IsFolded(seat)) return GSS("SID_CARIBBEANSTUD_FOLD");
        return {};
    }
    if (csState_.GetNumCardsPlayerHasInHand(seat) < csState_.HandSize(seat)) return {};
    char buffer[kCsHandTextSize] = {};
    std::string text = GetHandValueText(csState_.GetHandValue(seat), buffer, sizeof buffer);
    if (seat == kStudDealerSeat) {
        // Whether it qualifies goes on a line of its own.
        std::string qualifies =
            GSS(csState_.DidDealerQualify() ? "SID_CARIBBEANSTUD_QUALIFIES" : "SID_CARIBBEANSTUD_DOESNOTQUALIFY");
        qualifies.erase(0, qualifies.find_first_not_of(' '));
        text += "\n" + qualifies;
    }
    return text;
}
