// The chip rack: its layout, the window of chip values it offers and the
// bet to place that its chips build up.

#include "casino/table/BettingControls.h"

#include <cmath>
#include <cstring>

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/BetTag.h"
#include "casino/table/ChipRackLayout.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"

namespace {

constexpr int kRackChipPriority = 100;
constexpr int kRackArrowPriority = 50;
constexpr int kRackTextPriority = 1001;
constexpr int kRackFont = 32;
constexpr int kRackDownArrowView = 1032;
constexpr int kRackUpArrowView = 1033;
constexpr int kRackClearView = 1070;
constexpr int kRackPlateView = 1071;
constexpr int kRackPlatePriority = 1000;
constexpr int kRackCentred = 48;
constexpr int kRackLeftTop = 5;
// The clear button's tag: dark print on the tags' pale ground.
constexpr int kRackTagFont = 4;
constexpr int kRackTagPriority = 2000;

// The opening window, lowest chip first.
constexpr double kRackOpeningValues[BettingControls::kNumChipButtons] = {1, 5, 10, 25};

constexpr int kRackChipViews[BettingControls::kNumChipValues] = {1069, 1016, 1017, 1018, 1019, 1020,
                                                                 1021, 1022, 1023, 1024, 1025, 1026,
                                                                 1027, 1028, 1029, 1030, 1088, 1087};

// The largest chip the rack may offer, from the money the player may stake.
constexpr int kRackChipLimits[] = {100000000, 10000000, 1000000, 500000, 100000, 50000,
                                   25000,     10000,    5000,    1000,   500,    100};
constexpr int kRackLowestChipLimit = 50;

int RackChipIndex(double value) {
    for (int i = 0; i < BettingControls::kNumChipValues; ++i)
        if (BettingControls::kChipValues[i] == value) return i;
    return -1;
}

CasinoPlayer* RackCurrentPlayer() { return epoProductRoom ? epoProductRoom->GetCurPlayer() : nullptr; }

BettingControls* RoomRack() { return epoProductRoom ? epoProductRoom->GetBettingControls() : nullptr; }

// A chip's value as an amount: whole dollars, the quarter in cents.
Money RackChipMoney(double value) {
    return MoneyFromCents(static_cast<int64_t>(std::llround(value * 100.0)));
}

}  // namespace

const double BettingControls::kChipValues[kNumChipValues] = {
    0.25, 1, 5, 10, 25, 50, 100, 500, 1000, 5000, 10000, 25000, 50000, 100000, 500000, 1000000, 10000000, 100000000};

int BettingControls::ChipViewForValue(double value) {
    const int i = RackChipIndex(value);
    return i < 0 ? 1016 : kRackChipViews[i];
}

BettingControls::~BettingControls() {
    for (CasinoChipButton*& b : chipButtons) {
        delete b;
        b = nullptr;
    }
    for (ChipButtonCycleButton*& b : cycleButtons) {
        delete b;
        b = nullptr;
    }
    delete clearButton;
    clearButton = nullptr;
    delete betLabel;
    betLabel = nullptr;
    delete betAmount;
    betAmount = nullptr;
    delete amountPlate;
    amountPlate = nullptr;
}

void BettingControls::ShowChipButtons() {
    for (int i = 0; i < kNumChipButtons; ++i) {
        if (!chipButtons[i]) {
            const double value = kRackOpeningValues[i];
            auto* chip = new CasinoChipButton(value);
            chip->ParamInit(ChipViewForValue(value), chiprack::kChipsAt[static_cast<size_t>(i)].x,
                            chiprack::kChipsAt[static_cast<size_t>(i)].y, kRackChipPriority, -1);
            chip->Disable();
            chipButtons[i] = chip;
        }
        chipButtons[i]->Show();
    }
    const int arrowViews[2] = {kRackDownArrowView, kRackUpArrowView};
    for (int d = kDown; d <= kUp; ++d) {
        if (cycleButtons[d]) continue;
        auto* arrow = new ChipButtonCycleButton(d);
        arrow->ParamInit(arrowViews[d], 0, 0, kRackArrowPriority, -1);
        arrow->Disable();
        arrow->Show();
        cycleButtons[d] = arrow;
    }
    if (!clearButton) {
        clearButton = new ClearCurrentBetButton;
        clearButton->ParamInit(kRackClearView, chiprack::kClearAt.x, chiprack::kClearAt.y, kRackChipPriority, -1);
        clearButton->Show();
    }
    EnableCycleButtons();
    // The bet to place reads on its own dark plate, whatever the cloth.
    if (!amountPlate) {
        amountPlate = new zebView;
        amountPlate->ParamInit(kRackPlateView, chiprack::kPlate.left, chiprack::kPlate.top, kRackPlatePriority, -1);
        amountPlate->Hide();
    }
    if (!betLabel) {
        betLabel = new zebText;
        betLabel->ParamInit(GSS("SID_BETCONTROL_BET_COLON"), kRackFont, chiprack::kLabelWidth, 16,
                            chiprack::kLabelAt.x, chiprack::kLabelAt.y, kRackTextPriority, kRackCentred, -1);
    }
    if (!betAmount) {
        betAmount = new zebText;
        betAmount->ParamInit("", kRackFont, 100, 16, chiprack::kLabelAt.x, chiprack::kAmountY, kRackTextPriority,
                             kRackLeftTop, -1);
    }
}

void BettingControls::EnableChipButtons() {
    if (amountPlate) amountPlate->Show();
    if (betLabel) betLabel->Show();
    ShowCurrentBet();
    for (CasinoChipButton* b : chipButtons)
        if (b) b->Enable();
    if (clearButton) clearButton->Enable();
    CasinoPlayer* player = RackCurrentPlayer();
    if (!player || !player->IsHuman()) return;
    SetUsableChipButtons();
    if (player->GetBetToBePlaced() > player->GetBank()) player->SetBetToBePlaced(Money{0, 0});
    player->ShowChips(player->GetBetToBePlaced(), false);
}

void BettingControls::DisableChipButtons() {
    for (CasinoChipButton* b : chipButtons)
        if (b) b->Disable();
    for (ChipButtonCycleButton* b : cycleButtons)
        if (b) b->Disable();
    if (clearButton) clearButton->Disable();
    if (betLabel) betLabel->Hide();
    if (betAmount) betAmount->Hide();
    if (amountPlate) amountPlate->Hide();
}

void BettingControls::EnableCycleButtons() {
    if (!RackCurrentPlayer()) return;
    CasinoChipButton* lowest = chipButtons[0];
    CasinoChipButton* highest = chipButtons[kNumChipButtons - 1];
    if (cycleButtons[kDown] && lowest) cycleButtons[kDown]->EnableDisable(lowest->value != 1);
    if (cycleButtons[kUp] && highest)
        cycleButtons[kUp]->EnableDisable(highest->value != kChipValues[kNumChipValues - 1] &&
                                         highest->value != chipLimit);
}

void BettingControls::CycleChipButtons(int direction) {
    CasinoChipButton* lowest = chipButtons[0];
    CasinoChipButton* highest = chipButtons[kNumChipButtons - 1];
    if (!lowest || !highest) return;
    if (direction == kUp && highest->value == chipLimit) return;
    // The window never runs off either end of the list: the quarter chip is
    // not the rack's, and there is nothing above the top chip.
    if (direction == kUp && highest->value == kChipValues[kNumChipValues - 1]) return;
    if (direction != kUp && lowest->value == 1) return;
    const int step = direction == kUp ? 1 : -1;
    for (CasinoChipButton* b : chipButtons) {
        const int i = RackChipIndex(b->value);
        const int next = i + step;
        if (i < 0 || next < 0 || next >= kNumChipValues) continue;
        b->value = kChipValues[next];
        b->SetView(kRackChipViews[next]);
    }
    EnableCycleButtons();
    if (filterOn) ApplyDenominationFilter();
}

void BettingControls::SetUsableChipButtons() {
    CasinoPlayer* player = RackCurrentPlayer();
    if (!player || !epoProductRoom) return;
    int cap = player->GetBankDollars();
    int max = 0;
    epoProductRoom->GetTableLimits(nullptr, &max);
    if (max != 0 && max < cap) cap = max;
    if (player->GetDollarBetToBePlaced() > player->GetBankDollars()) player->SetBetToBePlaced(Money{0, 0});
    chipLimit = kRackLowestChipLimit;
    for (int limit : kRackChipLimits) {
        if (limit <= cap) {
            chipLimit = limit;
            break;
        }
    }
    EnableCycleButtons();
    while (chipButtons[kNumChipButtons - 1] && chipButtons[kNumChipButtons - 1]->value > chipLimit) {
        const double before = chipButtons[kNumChipButtons - 1]->value;
        CycleChipButtons(kDown);
        if (chipButtons[kNumChipButtons - 1]->value == before) break;  // a window that cannot slide
    }
}

void BettingControls::AdjustCurBet(Money delta) {
    CasinoPlayer* player = RackCurrentPlayer();
    if (!player || !epoProductRoom) return;
    const Money b = player->GetBetToBePlaced();
    const Money bank = player->GetBank();
    // A table without a maximum leaves only the bank as the limit.
    const int max = epoProductRoom->GetMaxDollarBet();
    const bool capped = max > 0;
    const bool adding = delta.dollars >= 0 && delta.cents >= 0;
    if (adding && ((capped && b.dollars == max) || b == bank)) return;
    Money n = b + delta;
    if (capped && (n.dollars > max || (n.dollars == max && n.cents > 0))) n = Money{max, 0};
    if (n > bank) n = bank;
    if (n.dollars < 0 || n.cents < 0) n = Money{0, 0};
    player->SetBetToBePlaced(n);
    ShowCurrentBet();
    // The chips waiting at the player's place are what the next click on a
    // bet puts down: they show the box's sum before they land, at every
    // table, not the chip just clicked.
    player->ShowChips(n, false);
}

void BettingControls::ShowCurrentBet() {
    CasinoPlayer* player = RackCurrentPlayer();
    if (!player || !player->IsHuman() || !betAmount) return;
    char text[32];
    MoneyToString(player->GetBetToBePlaced(), text, true, true, true);
    const int length = static_cast<int>(std::strlen(text));
    betAmount->SetText(text);
    // Right-aligned by hand: the font's characters are 8 pixels wide.
    betAmount->Posn(chiprack::AmountX(length), chiprack::kAmountY);
    betAmount->Show();
}

void BettingControls::ClearCurBet() {
    CasinoPlayer* player = RackCurrentPlayer();
    if (!player || !player->IsHuman()) return;
    player->SetBetToBePlaced(Money{0, 0});
    ShowCurrentBet();
    player->ShowChips(Money{0, 0}, false);
}

void BettingControls::SetDisableDenominations(int divisor) {
    filterDivisor = divisor;
    filterOn = 1;
    ApplyDenominationFilter();
}

void BettingControls::ApplyDenominationFilter() {
    for (CasinoChipButton* b : chipButtons) {
        if (!b) continue;
        b->Enable();
        if (filterDivisor == 0) continue;
        const double whole = std::floor(b->value);
        const bool quarter = b->value == kChipValues[0];
        if (quarter || std::fmod(whole, static_cast<double>(filterDivisor)) != 0) b->Disable();
    }
}

// ---- the rack's buttons ------------------------------------------------------------------

namespace {

constexpr int kRackRepeatDelay = 60;     // a second before the first repeat
constexpr int kRackRepeatInterval = 6;   // then ten a second

// Repeats a held rack button's click: once after the delay, then every
// interval, while the button stays pressed under the pointer.
class RackRepeatScript : public zebScript {
public:
    explicit RackRepeatScript(bool right) : right_(right) {}
    void HandleStateChange() override {
        auto* button = dynamic_cast<zebButton*>(GetClient());
        if (!button) return;
        if (GetState() == 0) {
            SetNextStateTicks(1, button->GetRepeatDelay());
            return;
        }
        SetNextStateTicks(1, button->GetRepeatInterval());
        if (!button->IsEnabled() || button->IsHidden()) return;
        if (right_)
            button->DoRightClick();
        else
            button->DoClick();
    }

private:
    bool right_;
};

// The engine's own repeat waits the whole delay again between repeats; the
// rack's keeps to the interval once it has started.
void UseRackRepeat(zebButton* button, bool right) {
    if (button->GetScript()) button->SetScript(new RackRepeatScript(right));
}

}  // namespace

CasinoChipButton::CasinoChipButton(double v) : value(v) {
    rightButton = 1;
    ClickSolidOnly(true);
    SetRepeat(kRackRepeatDelay, kRackRepeatInterval);
}

void CasinoChipButton::HandleLeftMouseDown(zebEvent& event) {
    zebButton::HandleLeftMouseDown(event);
    UseRackRepeat(this, false);
}

void CasinoChipButton::HandleRightMouseDown(zebEvent& event) {
    zebButton::HandleRightMouseDown(event);
    UseRackRepeat(this, true);
}

// The right press that trails a quick second left click (the entry point's
// echo of a double click) is no right click: it would take back the chip
// the second click just added.
bool CasinoChipButton::ShouldHandleRightMouseDown(zebEvent& event) {
    return !(event.modifiers & kModDoubleClick);
}

void CasinoChipButton::DoClick() {
    if (BettingControls* rack = RoomRack()) rack->AdjustCurBet(RackChipMoney(value));
}

void CasinoChipButton::DoRightClick() {
    if (BettingControls* rack = RoomRack()) rack->AdjustCurBet(RackChipMoney(-value));
}

ChipButtonCycleButton::ChipButtonCycleButton(int d) : direction(d) {
    SetRepeat(kRackRepeatDelay, kRackRepeatInterval);
}

void ChipButtonCycleButton::HandleLeftMouseDown(zebEvent& event) {
    zebButton::HandleLeftMouseDown(event);
    UseRackRepeat(this, false);
}

void ChipButtonCycleButton::DoClick() {
    if (BettingControls* rack = RoomRack()) rack->CycleChipButtons(direction);
}

ClearCurrentBetButton::ClearCurrentBetButton() { ClickSolidOnly(true); }

ClearCurrentBetButton::~ClearCurrentBetButton() {
    delete hoverTag;
    hoverTag = nullptr;
}

void ClearCurrentBetButton::HandleEvent(zebEvent& event) {
    if (event.IsClaimed()) return;
    if (event.type == kEventMouseMove) {
        if (OnMe(event)) {
            if (!hoverTag) {
                hoverTag = new BetTag;
                hoverTag->ParamInit(GSS("SID_BETCONTROL_ERASEBET"), kRackTagFont, chiprack::kClearTagWidth,
                                    chiprack::kClearTagHeight, GetX(), GetY() - chiprack::kClearTagHeight,
                                    kRackTagPriority, kRackCentred, -1);
                hoverTag->SetBackgroundColor(255, 255, 204);
                hoverTag->Show();
            }
        } else if (hoverTag) {
            hoverTag->Hide();
            delete hoverTag;
            hoverTag = nullptr;
        }
    }
    zebButton::HandleEvent(event);
}

void ClearCurrentBetButton::DoClick() {
    if (BettingControls* rack = RoomRack()) rack->ClearCurBet();
}
