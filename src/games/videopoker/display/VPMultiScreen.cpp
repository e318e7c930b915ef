/*
 * Draws a multi-hand video poker machine and turns the player's clicks into calls on VPMultiState.
 * Init builds the views, and the Show methods then bring them in line with the machine's state:
 * bets, deal, holds and result. ShowResult shows the main hand's payout at once and starts a
 * reveal that steps through the extra hands, tick by tick. While it runs, revealing_ and
 * pendingWin_ hold the win back from the credit meter; ticking to the end, skipping and being cut
 * short all finish in EndReveal, which releases it.
 */
#include "games/videopoker/display/VPMultiScreen.h"

#include <algorithm>

#include "casino/money/CasinoSeam.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "games/videopoker/VPMultiState.h"
#include "games/videopoker/VideoPokerHand.h"
#include "shell/Money.h"
#include "shell/Shell.h"

namespace {

constexpr int kMainCardPriority = 10;
constexpr int kDealPropPriority = 2;
constexpr int kHeldPriority = 50;
constexpr int kHandButtonPriority = 1;
constexpr int kBillPriority = 3;
constexpr int kCashOutPriority = 100;
constexpr int kSignPriority = 600;
constexpr int kPayTablePriority = 500;
constexpr int kCaptionPriority = 600;
constexpr int kTextPriority = 2;
constexpr int kButtonPriority = 2;
constexpr int kResultPanelPriority = 100;
constexpr int kSkipCatcherPriority = 5000;
constexpr int kTextFont = 42;
constexpr int kTextJustification = 5;  // left, top
constexpr int kMaxCreditsBet = 5;
constexpr unsigned char kUnaffordableAlpha = 110;
constexpr int kWinSoundPriority = 10;
constexpr int kDrumLoops = 100;

// Hand-count button cels.
constexpr int kCountNormal = 0;
constexpr int kCountPressed = 1;
constexpr int kCountHighlighted = 2;
constexpr int kCountSelected = 3;

// Machine buttons 0, 1, 3, 4, 5 and the bill slot 6, with their views.
constexpr int kMachineButtonIds[5] = {kVideoPokerBetMax, kVideoPokerBetOne, kVideoPokerHoldAll, kVideoPokerDealDraw,
                                      kVideoPokerCashOut};

// The shell's mixer and speed setting.
class ShellSounds : public VPMultiSounds {
public:
    void Play(int sound, int priority, int loops) override {
        if (Shell* s = TheShell()) s->PlayASound(sound, nullptr, false, priority, loops, 1.0f, 0.5f, nullptr);
    }
    void Stop(int sound) override {
        if (Shell* s = TheShell()) s->StopSoundByResourceID(sound, true);
    }
    bool IsPlaying(int sound) override {
        Shell* s = TheShell();
        return s && s->IsSoundPlayingByResourceID(sound);
    }
    int Speed() override {
        Shell* s = TheShell();
        // Without a shell the speed reads 0, which DealCycleSpeed turns into cycle speed 0.
        return s ? s->GetSpeed(0) : 0;
    }
};

// Steps the reveal once per tick from a prop of the screen.
class VPMultiRevealScript : public zebScript {
public:
    explicit VPMultiRevealScript(VPMultiScreen& screen) : screen_(screen) {}
    void HandleStateChange() override {
        if (GetState() != 0) return;
        // RevealTick may take this script off the ticker, so nothing that uses the script should
        // follow the call.
        screen_.RevealTick();
    }

private:
    VPMultiScreen& screen_;
};

zebPlane* MainPlane() { return ZEBshell ? ZEBshell->GetMainPlane() : nullptr; }

}  // namespace

int VPMultiMenuItemFor(int button) {
    switch (button) {
        case kVideoPokerBetMax: return 3220009;
        case kVideoPokerBetOne: return 3220008;
        case kVideoPokerHoldAll: return 3220007;
        case kVideoPokerDealDraw: return 3220010;
        case kVideoPokerCashOut: return 3220011;
        // The bill slot has no menu item; EnableButton and DisableButton skip the menu on -1.
        default: return -1;
    }
}

// ---- companions ----------------------------------------------------------------------------

void VPMultiNumHandsButton::HandleMouseMove(zebEvent& event) {
    if (screen_.Machine().IsGameOver()) {
        if (OnMe(event)) {
            event.Claim();
            // The count in use keeps its selected cel under the pointer.
            if (!selected) SetCel(kCountHighlighted);
        } else {
            SetCel(selected ? kCountSelected : kCountNormal);
        }
    }
    HandledMouseMove(event);
}

void VPMultiNumHandsButton::HandleLeftMouseDown(zebEvent& event) {
    if (screen_.Machine().IsGameOver() && !selected) SetCel(kCountPressed);
    zebButton::HandleLeftMouseDown(event);
}

void VPMultiNumHandsButton::HandleLeftMouseUp(zebEvent& event) {
    // Read before the base handler runs, because a click delivered there selects this button. The
    // test below then sees that selected has changed and does not choose the count a second time.
    const bool wasSelected = selected;
    zebButton::HandleLeftMouseUp(event);
    // Released off the button still chooses its count.
    if (!wasSelected && !selected && IsEnabled()) DoClick();
}

void VPMultiNumHandsButton::DoClick() { screen_.ChooseHandCount(index_); }

void VPMultiCardDisplay::HandleLeftMouseDown(zebEvent& event) {
    // CardReleased asks the same question again, since the stage may change between press and
    // release.
    if (!screen_.CardTakesClicks()) return;
    HandledMouseDown(event);
}

void VPMultiCardDisplay::HandleLeftMouseUp(zebEvent& event) {
    HandledMouseUp(event);
    screen_.CardReleased(place_);
}

void VPMultiSkipCatcher::HandleLeftMouseDown(zebEvent& event) {
    // The catcher covers the whole 640 by 480 screen during the reveal, so a press anywhere counts
    // as a skip and not as a press on a button beneath it.
    event.Claim();
    screen_.SkipReveal();
}

void VPMultiSkipCatcher::HandleKeyPress(zebEvent& event) {
    if (event.keyCode != 's' && event.keyCode != 'S') return;
    event.Claim();
    screen_.SkipReveal();
}

// ---- the screen ------------------------------------------------------------------------------

VPMultiScreen::VPMultiScreen(VideoPokerRoomSeam& room, VPMultiState& machine)
    : room_(room),
      machine_(machine),
      shellSounds_(std::make_unique<ShellSounds>()),
      extraHands_(machine, *this) {
    sounds_ = shellSounds_.get();
}

VPMultiScreen::~VPMultiScreen() {
    // The room may go in the middle of the reveal: its drum goes with it.
    if (drumSound_) sounds_->Stop(drumSound_);
}

int VPMultiScreen::MachineType() { return machine_.GetMachineType(); }

void VPMultiScreen::PlaySound(int sound, int priority, int loops) { sounds_->Play(sound, priority, loops); }

void VPMultiScreen::StopSound(int sound) { sounds_->Stop(sound); }

void VPMultiScreen::Init() {
    const int type = MachineType();
    if (ZEBshell) ZEBshell->SetGameName(GSS("SID_VIDEOPOKER_MULTI"));
    if (zebPlane* plane = MainPlane()) plane->SetBackgroundView(vpm::kBackground, 0);

    resultPanel_.Init();
    resultPanel_.SetPri(kResultPanelPriority);
    resultPanel_.Hide();

    auto* bill = new zebProp;
    bill->ParamInit(vpm::kBillAnimation, 0, 0, kBillPriority, -1);
    bill->cycleSpeed = 3;
    bill->Hide();
    billProp_.Keep(bill);
    auto* cash = new zebProp;
    cash->ParamInit(vpm::kCashOutAnimation, 0, 0, kCashOutPriority, -1);
    cash->cycleSpeed = 2;
    cash->Hide();
    cashOutProp_.Keep(cash);

    const vpm::DenominationSign sign = vpm::DenominationSignFor(type, TheCasinoSeam().GetMachineValue());
    auto* denomination = new zebView;
    denomination->ParamInit(vpm::kDenominationSign, sign.x, sign.y, kSignPriority, -1);
    denomination->SetCel(sign.cel);
    denomination->Show();
    denomination_.Keep(denomination);

    if (const int maskView = vpm::MaskViewFor(type)) {
        auto* mask = new zebView;
        mask->ParamInit(maskView, 0, 0, kPayTablePriority, -1);
        mask->Show();
        mask_.Keep(mask);
    }
    const vpm::PayTableArt art = vpm::PayTableFor(type);
    if (art.artwork) {
        auto* table = new zebView;
        table->ParamInit(art.artwork, 0, 0, kPayTablePriority, -1);
        table->Show();
        payTable_.Keep(table);
    }
    for (int row = 0; row < vpm::kPayRows; ++row) {
        // Eleven rows are built whatever the machine type, so later loops need no check for a
        // missing one. Those from art.rows on are made invisible; a type without a table has
        // art.rows 0 and so shows none.
        payRows_[row].Init(type, row, art.litRows, art.dimRows, row < art.rows);
        if (row < art.rows)
            payRows_[row].ShowDim();
        else
            payRows_[row].Hide();
    }

    auto* prompt = new zebProp;
    prompt->ParamInit(vpm::kBillPrompt, 0, 0, kPayTablePriority, -1);
    prompt->cycleSpeed = 20;
    prompt->Hide();
    billPrompt_.Keep(prompt);

    zebPlane* plane = MainPlane();
    for (int i = 0; i < 5; ++i) {
        auto* button = new VPMultiNumHandsButton(*this, i);
        // The same view, place and priority are used with or without a plane, so the screen can
        // also be built without one. AddButton takes the id second, ParamInit takes it last.
        if (plane)
            plane->AddButton(button, -1, vpm::kFirstHandCountButton + i, 0, 0, kHandButtonPriority, nullptr, -1, -1,
                             -1, -1, 0);
        else
            button->ParamInit(vpm::kFirstHandCountButton + i, 0, 0, kHandButtonPriority, -1);
        // The screen sets the cel itself from the four count states, so the button must not change
        // it on its own.
        button->DisableCelUpdate();
        button->SetCel(kCountNormal);
        button->Show();
        handButtons_[i].Keep(button);
    }

    const int captions[3] = {vpm::kCreditCaption, vpm::kCoinsInCaption, vpm::kWonCaption};
    // Paired with captions by index, so the two lists have to keep the same order.
    VPMultiOwned<zebView>* captionSlots[3] = {&creditCaption_, &coinsInCaption_, &wonCaption_};
    for (int i = 0; i < 3; ++i) {
        auto* caption = new zebView;
        caption->ParamInit(captions[i], 0, 0, kCaptionPriority, -1);
        caption->Hide();
        captionSlots[i]->Keep(caption);
    }
    creditNumber_.Init();
    creditNumber_.SetType(vpm::kNumberCredits);
    coinsInNumber_.Init();
    coinsInNumber_.SetType(vpm::kNumberCoinsIn);
    wonNumber_.Init();
    wonNumber_.SetType(vpm::kNumberWon);

    char money[32] = {};
    MoneyToString(machine_.GetMoneyFromCredits(1), money, true, true, false);
    // words, textX and textY go together by index: entry 1 is the credit word at (460, 279), and
    // entry 2 is the value of one credit as money at (430, 320).
    const char* words[3] = {GSS("SID_VIDEOPOKER_MULTI_COINSIN"), GSS("SID_VIDEOPOKER_MULTI_CREDIT"), money};
    const int textX[3] = {42, 460, 430};
    const int textY[3] = {279, 279, 320};
    for (int i = 0; i < 3; ++i) {
        auto* text = new zebText;
        text->ParamInit(words[i], kTextFont, 100, 20, textX[i], textY[i], kTextPriority, kTextJustification, -1);
        text->Show();
        texts_[i].Keep(text);
    }

    for (int place = 0; place < 5; ++place) {
        auto* card = new VPMultiCardDisplay(*this, place);
        card->ParamInit(vpm::kMainCards, vpm::MainCardX(place), vpm::kMainCardY, kMainCardPriority, -1);
        card->SetCel(vpm::kBackCel);
        card->Hide();
        cards_[place].Keep(card);
        auto* deal = new zebProp;
        // It waits below the card, at 2 against 10; ShowCard lifts it to 11 for the flip.
        deal->ParamInit(vpm::kDealAnimation, vpm::MainCardX(place), vpm::kMainCardY, kDealPropPriority, -1);
        deal->cycleSpeed = 0;
        deal->Hide();
        dealProps_[place].Keep(deal);
        auto* held = new zebView;
        held->ParamInit(vpm::kHeldMarker, vpm::HeldMarkerX(place), vpm::kHeldMarkerY, kHeldPriority, -1);
        held->Hide();
        heldMarkers_[place].Keep(held);
    }

    extraHands_.Init();
    extraHands_.Show();

    for (int i = 0; i < 5; ++i) {
        const int id = kMachineButtonIds[i];
        auto* button = new zebButton;
        if (plane)
            plane->AddButton(button, id, vpm::kFirstMachineButton + i, 0, 0, kButtonPriority, nullptr, -1, -1, -1, -1,
                             0);
        else
            button->ParamInit(vpm::kFirstMachineButton + i, 0, 0, kButtonPriority, id);
        button->Show();
        // Kept under its id, not the loop index, because MachineButton looks it up by id: the deal
        // button is loop entry 3 but sits at kVideoPokerDealDraw.
        machineButtons_[id].Keep(button);
    }
    // Start from everything off; ShowInitial, at the end of Init, turns on what the machine
    // allows.
    DisableMachineButtons();
    auto* slot = new zebButton;
    if (plane)
        plane->AddButton(slot, kVideoPokerInsertMoney, vpm::kBillSlot, 0, 0, kButtonPriority, nullptr, -1, -1, -1, -1,
                         0);
    else
        slot->ParamInit(vpm::kBillSlot, 0, 0, kButtonPriority, kVideoPokerInsertMoney);
    // Transparent rather than hidden, so the slot stays a click area without a picture of its own.
    slot->SetAlpha(0);
    slot->Show();
    machineButtons_[kVideoPokerInsertMoney].Keep(slot);

    // This prop is never shown. It only carries the reveal script, so its view does not matter.
    auto* ticker = new zebProp;
    ticker->ParamInit(vpm::kDealAnimation, 0, 0, 0, -1);
    ticker->Hide();
    ticker_.Keep(ticker);
    auto* catcher = new VPMultiSkipCatcher(*this);
    catcher->Init();
    catcher->Posn(0, 0);
    catcher->SetSize(640, 480);
    catcher->SetPri(kSkipCatcherPriority);
    catcher->Hide();
    skipCatcher_.Keep(catcher);

    // Set before ShowInitial, which would otherwise take the opening credits for a rise and run
    // the bill animation.
    lastCredits_ = machine_.GetCredits();
    ShowInitial();
}

zebButton* VPMultiScreen::MachineButton(int button) {
    return button >= 0 && button <= kVideoPokerInsertMoney ? machineButtons_[button].Get() : nullptr;
}

// ---- readouts and buttons -----------------------------------------------------------------------

void VPMultiScreen::ShowCredits() {
    if (zebView* c = creditCaption_.Get()) c->Show();
    // While the extra hands are revealed the meter waits for the last one.
    const int credits = std::max(0, machine_.GetCredits() - (revealing_ ? pendingWin_ : 0));
    // 999999 is still written in digits; 1000000 becomes six signs.
    if (credits > 999999) {
        creditNumber_.SetMaxedOut();
    } else {
        creditNumber_.SetType(vpm::kNumberCredits);
        creditNumber_.SetValue(credits);
    }
    creditNumber_.Show();
    // The whole stake: 5 credits on 10 hands reads 50.
    coinsInNumber_.SetValue(machine_.GetCreditsBet() * machine_.GetNumberOfHands());
    coinsInNumber_.Show();
    if (zebView* c = coinsInCaption_.Get()) c->Show();
}

void VPMultiScreen::ShowInitial() {
    // Credits that rose between hands came through the bill slot.
    const int credits = machine_.GetCredits();
    // A win raises the credits too, so ShowResult sets resultPaid_ to keep it from passing for a
    // bill. With 100 remembered, 120 after a result plays nothing, while 120 without one runs the
    // bill. The flag is cleared below, so it covers one result.
    if (credits > lastCredits_ && !resultPaid_ && machine_.IsGameOver()) InsertBill();
    lastCredits_ = credits;
    resultPaid_ = false;
    ShowCredits();
    ShowHandChoices();
    for (int id : kMachineButtonIds)
        if (zebButton* b = machineButtons_[id].Get()) b->ClickSolidOnly(true);
    if (machine_.PlayerCanBet()) {
        EnableButton(kVideoPokerBetOne);
        EnableButton(kVideoPokerBetMax);
    }
    if (machine_.PlayerCanCashOut())
        EnableButton(kVideoPokerCashOut);
    else
        DisableButton(kVideoPokerCashOut);
    EnableButton(kVideoPokerInsertMoney);
    // Last, so the dialog comes up when the readouts and buttons already show the current state.
    if (machine_.PlayerIsOutOfMoney()) room_.ShowOutOfMoneyDialog();
}

void VPMultiScreen::ShowBetIncrease() {
    // Ending a reveal shows the won caption and number again, so it has to come before the lines
    // that hide them.
    FinishReveal();
    ShowCredits();
    if (machine_.GetCreditsBet() <= 0) return;
    DisableMachineButtons();
    if (zebView* c = wonCaption_.Get()) c->Hide();
    wonNumber_.Hide();
    resultPanel_.Hide();
    EnableButton(kVideoPokerDealDraw);
    // The stake depends on the number of hands, so the count is fixed once a credit is bet;
    // ChooseHandCount refuses it as well.
    for (auto& b : handButtons_)
        if (VPMultiNumHandsButton* button = b.Get()) button->Disable();
    // DisableMachineButtons has just turned the bet buttons off. At five credits they stay off and
    // the bill slot closes too; below that they come back if the player can still bet.
    if (machine_.GetCreditsBet() >= kMaxCreditsBet) {
        DisableButton(kVideoPokerInsertMoney);
    } else if (machine_.PlayerCanBet()) {
        EnableButton(kVideoPokerBetOne);
        EnableButton(kVideoPokerBetMax);
    }
}

void VPMultiScreen::ShowHandChoices() {
    const int inUse = machine_.GetNumberOfHands();
    for (int i = 0; i < 5; ++i) {
        VPMultiNumHandsButton* button = handButtons_[i].Get();
        if (!button) continue;
        const int count = kVPHandCounts[i];
        const bool can = machine_.PlayerCanPlayMachine(count);
        button->EnableDisable(can);
        button->SetAlpha(can ? 255 : kUnaffordableAlpha);
        // A count the player cannot afford is not marked as selected, even when it is the one in
        // use.
        button->selected = can && count == inUse;
        button->SetCel(button->selected ? kCountSelected : kCountNormal);
    }
}

void VPMultiScreen::ChooseHandCount(int index) {
    if (index < 0 || index > 4 || !machine_.IsGameOver() || machine_.GetCreditsBet() > 0) return;
    // The machine may refuse the count; the buttons then keep their old marks and no click is
    // heard.
    if (!machine_.SetNumberOfHands(kVPHandCounts[index])) return;
    PlaySound(kVPMultiClickSound, 5, 1);
    for (int i = 0; i < 5; ++i)
        if (VPMultiNumHandsButton* button = handButtons_[i].Get()) {
            button->selected = i == index;
            button->SetCel(i == index ? kCountSelected : kCountNormal);
        }
    ShowCredits();
}

void VPMultiScreen::EnableButton(int button) {
    if (zebButton* b = MachineButton(button)) b->Enable();
    const int item = VPMultiMenuItemFor(button);
    if (item >= 0) room_.EnableMenuItem(item, true);
}

void VPMultiScreen::DisableButton(int button) {
    if (zebButton* b = MachineButton(button)) b->Disable();
    const int item = VPMultiMenuItemFor(button);
    if (item >= 0) room_.EnableMenuItem(item, false);
}

void VPMultiScreen::EnableHoldAllButton(bool on) {
    // The five single-hold menu items follow the hold-all button, so menu and screen offer holding
    // at the same time.
    for (int i = 0; i < 5; ++i) room_.EnableMenuItem(kVPMultiFirstHoldItem + i, on);
    if (on)
        EnableButton(kVideoPokerHoldAll);
    else
        DisableButton(kVideoPokerHoldAll);
}

void VPMultiScreen::EnableDealButton(bool on) {
    if (on)
        EnableButton(kVideoPokerDealDraw);
    else
        DisableButton(kVideoPokerDealDraw);
}

void VPMultiScreen::DisableMachineButtons() {
    for (int id : kMachineButtonIds) DisableButton(id);
    for (int i = 0; i < 5; ++i) room_.EnableMenuItem(kVPMultiFirstHoldItem + i, false);
}

// ---- the main hand ----------------------------------------------------------------------------------

void VPMultiScreen::ShowPreDeal() {
    // The old reveal has to end before the rows are reset below, so that none of its payouts land
    // in the new hand's counts.
    FinishReveal();
    DisableMachineButtons();
    extraHands_.RememberHolds();
    // The cards are cleared away only when there is no hand yet; at any other stage they stay in
    // sight.
    if (machine_.GetDealStage() == kVideoPokerNoHand) {
        StopSound(vpm::kDealSound);
        for (auto& c : cards_)
            if (VPMultiCardDisplay* card = c.Get()) card->Hide();
    }
    for (auto& row : payRows_) {
        row.Reset();
        if (row.IsVisible()) row.ShowDim();
    }
    resultPanel_.Hide();
}

void VPMultiScreen::HideCard(int place) {
    if (place < 0 || place > 4) return;
    if (VPMultiCardDisplay* card = cards_[place].Get()) {
        // Turns the card face down and leaves it in place. Its held marker goes too.
        card->SetCel(vpm::kBackCel);
        card->Show();
    }
    if (zebView* held = heldMarkers_[place].Get()) held->Hide();
}

void VPMultiScreen::ShowCard(CardValue card, int place) {
    if (place < 0 || place > 4) return;
    if (VPMultiCardDisplay* view = cards_[place].Get()) {
        view->card = card;
        view->SetCel(vpm::CardCel(MachineType(), card));
        view->Show();
    }
    // A preview only needs the face: no sound and no flip.
    if (machine_.IsEvaluatingPreview()) return;
    PlaySound(vpm::kDealSound, 10, 1);
    dealSound_ = 1 - dealSound_;
    // A quick flip over the card as it lands.
    if (zebProp* flip = dealProps_[place].Get()) {
        flip->SetPri(kMainCardPriority + 1);
        flip->SetCel(0);
        flip->cycleSpeed = DealCycleSpeed();
        flip->Show();
        flip->SetCycle(new zebCycleForwardToEnd);
        // The flip lies over the card, so it has to vanish at its last cel to uncover the face.
        if (zebCycle* c = flip->GetCycle()) c->SetHideWhenDone(true);
    }
}

int VPMultiScreen::DealCycleSpeed() {
    const int s = sounds_->Speed();
    // The speed setting falls into four bands: 3 or less gives 0, 5 gives 1, 8 gives 2, and 9 or
    // more gives 3.
    if (s <= 3) return 0;
    if (s <= 6) return 1;
    if (s <= 8) return 2;
    return 3;
}

void VPMultiScreen::ShowHolds() {
    for (int place = 0; place < 5; ++place) {
        zebView* held = heldMarkers_[place].Get();
        if (!held) continue;
        const CardValue card = machine_.GetCardAtPlace(place);
        // An empty place holds kNoCard and is ruled out before the machine is asked about a hold.
        held->ShowHide(card != kNoCard && machine_.IsCardHeld(card) && !machine_.IsEvaluatingPreview());
    }
}

void VPMultiScreen::ShowAfterDeal() {
    ShowHolds();
    if (machine_.GetDealStage() != kVideoPokerChoosingHolds) return;
    // The main hand's value lights its row while the holds are chosen.
    const int row = EvaluateVideoPokerHand(MachineType(), machine_.GetHandCards());
    // Rows that are already right are left alone. A hand worth nothing has a negative row, which
    // matches none, so a row lit earlier goes dim.
    for (int r = 0; r < vpm::kPayRows; ++r)
        if (payRows_[r].IsVisible() && payRows_[r].IsLit() != (r == row)) {
            if (r == row)
                payRows_[r].ShowLit();
            else
                payRows_[r].ShowDim();
        }
}

void VPMultiScreen::ShowHints() { machine_.HoldTheAdvice(); }

bool VPMultiScreen::CardTakesClicks() const {
    // Clicks wait until the deal animation is over, even though the stage already allows holds.
    return machine_.GetDealStage() == kVideoPokerChoosingHolds && !machine_.IsDealAnimating();
}

void VPMultiScreen::CardReleased(int place) {
    if (CardTakesClicks()) machine_.SelectCard(place);
}

void VPMultiScreen::UpdateHands(bool lastGame) { extraHands_.UpdateHands(lastGame); }

void VPMultiScreen::UpdateNumHands() {
    // Finished while the old grid still stands, because UpdateNumHands renews the hands the reveal
    // is stepping through.
    FinishReveal();
    extraHands_.UpdateNumHands();
    extraHands_.Show();
    // A new hand renews the grid too: the count buttons stay off through it.
    if (machine_.IsGameOver() && machine_.PreGame()) ShowHandChoices();
}

// ---- results -----------------------------------------------------------------------------------------

void VPMultiScreen::ShowResult(int total) {
    resultPaid_ = true;
    const bool preview = machine_.IsEvaluatingPreview();
    // Set before StartReveal, which redraws the credit meter and takes this amount off it.
    pendingWin_ = total;
    ShowMainHandPayout(!preview);
    if (preview) {
        // A preview shows the whole grid and the total at once, and leaves the row counts, the
        // reveal and the win sounds out.
        extraHands_.ShowAllAtOnce();
        ShowWon(total);
        return;
    }
    extraHands_.DoPreDeal();
    extraHands_.RememberPayouts();
    StartReveal();
    // While a reveal runs, the total stays back until EndReveal shows it.
    if (!revealing_) ShowWon(total);
}

void VPMultiScreen::ShowWon(int total) {
    zebView* caption = wonCaption_.Get();
    if (total > 0) {
        if (caption) caption->SetView(vpm::kWonCaption);
        wonNumber_.SetValue(total);
        wonNumber_.Show();
    } else {
        // No win swaps the caption's picture and hides the number, so a 0 is never shown as a
        // payout.
        if (caption) caption->SetView(vpm::kNoWinCaption);
        wonNumber_.SetValue(0);
        wonNumber_.Hide();
    }
    if (caption) caption->Show();
}

void VPMultiScreen::ShowMainHandPayout(bool registering) {
    const int type = MachineType();
    const int row = EvaluateVideoPokerHand(type, machine_.GetHandCards());
    const int credits = row >= 0 ? machine_.GetFinalPayout(row) : 0;
    // The row lit during the holds stood for the hand before the draw, which may have changed.
    for (int r = 0; r < vpm::kPayRows; ++r)
        if (payRows_[r].IsLit()) payRows_[r].ShowDim();
    if (credits <= 0) {
        resultPanel_.Hide();
        return;
    }
    // Counts the hand and lights its row. In a preview the panel still names the hand, but the pay
    // table stays dim and silent.
    if (registering) RegisterPayout(row, credits);
    resultPanel_.SetPayoutResult(type, row);
    resultPanel_.SetCreditsWon(credits);
    resultPanel_.Show();
    if (registering) PlayWinSound(row);
}

void VPMultiScreen::RegisterPayout(int row, int credits) {
    // A hand without a winning row, or a row past the eleven, is dropped. Two hands paying 5
    // credits on the same row leave it at 2 hands and 10 credits.
    if (row < 0 || row >= vpm::kPayRows) return;
    VPMultiPayoutView& view = payRows_[row];
    view.IncHandsWon();
    view.IncCreditsWon(credits);
    view.ShowLit();
}

void VPMultiScreen::PlayWinSound(int row) {
    const int sound = machine_.GetWinSound(row);
    if (sound == 0) return;
    // Two win sounds can overlap: when the first is still playing, the new one is noted in slot 1.
    // EndReveal needs both ids to silence them on a skip.
    const int channel = winSounds_[0] != 0 && sounds_->IsPlaying(winSounds_[0]) ? 1 : 0;
    winSounds_[channel] = sound;
    PlaySound(sound, kWinSoundPriority, 1);
}

// ---- the reveal ---------------------------------------------------------------------------------------

void VPMultiScreen::StartReveal() {
    skipRequested_ = false;
    if (!extraHands_.RevealPending()) {
        ShowWon(pendingWin_);
        return;
    }
    // Set before ShowCredits, which holds the win back only while this is true, and before
    // FinishReveal, which does nothing without it.
    revealing_ = true;
    if (machine_.GetExtraHands().GetNumHandsLastGame() > 0) {
        // One of the sounds 3220066 to 3220071. It loops under the reveal, and its id is kept so
        // EndReveal or the destructor can stop it.
        drumSound_ = vpm::kFirstDrumSound + random(0, vpm::kDrumSounds - 1);
        PlaySound(drumSound_, 10, kDrumLoops);
    }
    if (VPMultiSkipCatcher* catcher = skipCatcher_.Get()) catcher->Show();
    ShowCredits();
    zebProp* ticker = ticker_.Get();
    if (!ticker || !MainPlane()) {
        // No plane runs the ticks: the whole reveal now.
        FinishReveal();
        return;
    }
    ticker->SetScript(new VPMultiRevealScript(*this));
}

void VPMultiScreen::RevealTick() {
    if (!revealing_) return;
    // The reveal ends when a step reports that it is done or when no extra hand is left waiting.
    if (extraHands_.RevealStep(skipRequested_) || !extraHands_.RevealPending()) {
        EndReveal(skipRequested_);
        return;
    }
    // Asks for state 0 again one tick later, which brings the script back here; this keeps the
    // reveal moving.
    if (zebProp* ticker = ticker_.Get())
        if (zebScript* script = ticker->GetScript()) script->SetNextStateTicks(0, 1);
}

void VPMultiScreen::SkipReveal() {
    if (!revealing_) return;
    skipRequested_ = true;
    // Passing true brings out what is left in one go, so the grid is complete before EndReveal
    // shows the total.
    extraHands_.RevealStep(true);
    EndReveal(true);
}

// The quiet end, for when a bet, a deal or a new grid cuts in: win sounds play out and no skip
// sound is heard. Without a running reveal it does nothing, so callers need not ask first.
void VPMultiScreen::FinishReveal() {
    if (!revealing_) return;
    extraHands_.RevealStep(true);
    EndReveal(false);
}

void VPMultiScreen::EndReveal(bool skipped) {
    // Cleared first, so that ShowCredits at the end no longer takes the pending win off the meter.
    revealing_ = false;
    if (drumSound_) StopSound(drumSound_);
    // Zero means no drum, so the destructor will not stop it again.
    drumSound_ = 0;
    if (skipped) {
        for (int& s : winSounds_)
            if (s) StopSound(s);
        PlaySound(vpm::kSkipSound, 10, 1);
    }
    if (VPMultiSkipCatcher* catcher = skipCatcher_.Get()) catcher->Hide();
    // Taking the script off stops further ticks.
    if (zebProp* ticker = ticker_.Get()) ticker->SetScript(nullptr);
    ShowWon(pendingWin_);
    ShowCredits();
}

// ---- bill slot and cash out --------------------------------------------------------------------------

void VPMultiScreen::InsertBill() {
    PlaySound(vpm::kBillSound, 5, 1);
    if (zebProp* bill = billProp_.Get()) {
        bill->cycleSpeed = 1;
        // Back to the first cel, so a second bill starts the animation afresh.
        bill->SetCel(0);
        bill->Show();
        bill->SetCycle(new zebCycleForwardToEnd);
        if (zebCycle* c = bill->GetCycle()) c->SetHideWhenDone(true);
    }
    FlashBillPrompt(false);
}

void VPMultiScreen::ShowCashOut() {
    // The credits at cash-out become the new mark, so ShowInitial measures the next bill from here
    // and not from the count before.
    lastCredits_ = machine_.GetCredits();
    if (zebProp* cash = cashOutProp_.Get()) {
        cash->SetCel(0);
        cash->Show();
        cash->SetCycle(new zebCycleForwardToEnd);
        if (zebCycle* c = cash->GetCycle()) c->SetHideWhenDone(true);
    }
    FlashBillPrompt(true);
}

// Turns the prompt off; ShowCashOut is the call that turns it on.
void VPMultiScreen::FlashBillInsert() { FlashBillPrompt(false); }

void VPMultiScreen::FlashBillPrompt(bool on) {
    zebProp* prompt = billPrompt_.Get();
    if (!prompt) return;
    // During a preview a request to flash takes the other branch and puts the prompt out.
    if (on && !machine_.IsEvaluatingPreview()) {
        prompt->SetCel(0);
        prompt->Show();
        // Unlike the bill and cash-out animations, it is not set to hide when done; it goes on
        // until a call with false removes the cycle.
        prompt->SetCycle(new zebCycleForward);
    } else {
        prompt->SetCycle(nullptr);
        prompt->Hide();
    }
}
