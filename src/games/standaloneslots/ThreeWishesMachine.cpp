/*
 * Plays the Three Wishes machine: Spin draws and decides the result at once, and the steps from
 * there to CalculatePayout only show it. Tick is the clock: it moves the fades, the lamp, the
 * sparkle and the bet light, and their ends take the spin or the bonus to its next step. state_
 * says which phase runs, and the phases come back to Waiting through EnterWaiting, which renews
 * the buttons. multiplier_ outlives the spin that won it and is used up or replaced by the next
 * one. What is to be drawn is written into screen_.
 */
#include "games/standaloneslots/ThreeWishesMachine.h"

#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"

const VideoSlotLimits kThreeWishesLimits{kThreeWishesMaxBet, 999999, "SID_THREEWISHES_MAXCREDITS", "SID_THREEWISHES"};

namespace {
// A fade changes alpha by this much at a time, so a full fade takes 16 changes: upward 16, 32 and
// so on to 240 and then 255, downward 239, 223 and so on to 15 and then 0.
constexpr int kFadeSteps = 16;
constexpr int kSpinFadeSteps = 9;
constexpr int kWindDownStep = kSpinFadeSteps + 1;
constexpr int kLightSpeed = 10;
constexpr int kSpinSoundPriority = 10;
constexpr int kSpinSoundLoops = 3;
}  // namespace

// Alpha is left as it is, so a fade continues from the present value and a full fade-in needs
// alpha set to 0 first. Fading out keeps the picture shown until Tick reaches 0.
void ThreeWishesFade::Start(int direction, int ticks) {
    step = direction;
    speed = ticks;
    sinceChange = 0;
    if (direction > 0) shown = true;
}

// Returns true only on the tick that finishes the fade; an idle fade has step 0 and returns false.
bool ThreeWishesFade::Tick() {
    if (step == 0 || ++sinceChange < speed) return false;
    sinceChange = 0;
    const int a = alpha + kFadeSteps * step;
    if (a >= 1 && a <= 255) {
        alpha = a;
        return false;
    }
    if (step > 0) {
        alpha = 255;
    } else {
        alpha = 0;
        shown = false;
    }
    step = 0;
    return true;
}

ThreeWishesMachine::ThreeWishesMachine(VideoSlotHost& host) : VideoSlotMeter(kThreeWishesLimits), host_(host) {}

void ThreeWishesMachine::Sound(int sound, int loops) {
    if (!host_.SoundEffectsOn()) return;
    if (loops == 1) PlaySound(sound);
    else TheCasinoSeam().PlaySound(sound, kSpinSoundPriority);
}

void ThreeWishesMachine::InitGame() {
    SetMachineValue();
    multiplier_ = kThreeWishesNoMultiplier;
    screen_ = ThreeWishesScreen{};
    drawn_ = false;
    lightTarget_ = -1;
    sparkleTick_ = -1;
    CyclePayoutHighlight();
    EnterWaiting();
}

void ThreeWishesMachine::ForceNextSymbols(const ThreeWishesIcons& icons) {
    forced_ = true;
    forcedSymbols_ = icons;
}

int ThreeWishesMachine::DrawMultiplier() {
    if (forcedMultiplier_ >= 0) {
        const int m = forcedMultiplier_;
        forcedMultiplier_ = -1;
        return m;
    }
    return ThreeWishesDrawMultiplier();
}

// ---- Waiting and credits -------------------------------------------------------------------------------

void ThreeWishesMachine::EnterWaiting() {
    state_ = State::Waiting;
    screen_.insertShown = false;
    buttons_ = WaitingButtons();
    // The dialog is held back while the machine is being left, when FinishDecidedRound or
    // RoundLeft comes through here.
    if (!leaving_ && IsOutOfMoney()) host_.ShowOutOfMoneyDialog();
}

// An emptied machine shows the attract display first.
void ThreeWishesMachine::WaitOrAttract() {
    if (Credits() == 0) CyclePayoutHighlight();
    EnterWaiting();
}

void ThreeWishesMachine::MachineEmptied() {
    CyclePayoutHighlight();
    if (state_ == State::Waiting) EnterWaiting();
}

// Credits going onto the meter sparkle while animations are on.
void ThreeWishesMachine::CreditsShown() {
    // Going from 20 to 50 credits starts the sparkle, going down does not; shownCredits_ is
    // updated either way so the next comparison starts from the current meter.
    if (Credits() > shownCredits_ && host_.AnimationsOn()) sparkleTick_ = 0;
    shownCredits_ = Credits();
}

int64_t ThreeWishesMachine::InsertAndShow(int64_t n) {
    if (state_ != State::Waiting) return 0;
    const bool wasEmpty = Credits() == 0 && Bet() == 0;
    const int64_t in = InsertCredits(n);
    if (in <= 0) return 0;
    if (wasEmpty) HidePayoutHighlights();
    Sound(101014);
    state_ = State::Inserting;
    insertTicks_ = kThreeWishesInsertTicks;
    screen_.insertShown = true;
    buttons_ = VideoSlotButtons{};
    return in;
}

// ---- Highlights ----------------------------------------------------------------------------------------

void ThreeWishesMachine::BetChanging(int newBet) {
    if (newBet == 0) return;
    const int old = Bet();
    screen_.rowLight.mode = VideoSlotLight::Hidden;
    screen_.columnLight.mode = VideoSlotLight::Hidden;
    screen_.cellLight.mode = VideoSlotLight::Still;
    lightTarget_ = -1;
    if (newBet <= old + 1) {
        screen_.cellLight.cel = kThreeWishesBetColumnCel + newBet;
        return;
    }
    // A jump walks the light one cel every kLightSpeed ticks. From bet 0 to 3 it starts at the
    // base cel + 1, shows + 2 after 10 ticks and + 3 after 20, when Tick clears the target. From a
    // bet above 0 it starts at the cel already set.
    if (old == 0) screen_.cellLight.cel = kThreeWishesBetColumnCel + 1;
    lightTarget_ = kThreeWishesBetColumnCel + newBet;
    lightTicks_ = 0;
}

void ThreeWishesMachine::HidePayoutHighlights() {
    screen_.cellLight.mode = VideoSlotLight::Hidden;
    screen_.rowLight.mode = VideoSlotLight::Hidden;
    screen_.columnLight.mode = VideoSlotLight::Hidden;
    lightTarget_ = -1;
}

void ThreeWishesMachine::CyclePayoutHighlight() {
    screen_.rowLight.mode = VideoSlotLight::Hidden;
    screen_.columnLight.mode = VideoSlotLight::Hidden;
    screen_.cellLight.mode = VideoSlotLight::Cycling;
    lightTarget_ = -1;
}

// ---- The spin ------------------------------------------------------------------------------------------

void ThreeWishesMachine::Spin() {
    if (Bet() == 0 || state_ != State::Waiting) return;
    buttons_ = VideoSlotButtons{};
    SetWinnings(0);
    state_ = State::Spinning;
    // The spin is decided as it starts; the lamp and the fades show it.
    symbols_ = forced_ ? forcedSymbols_ : ThreeWishesDrawIcons();
    forced_ = false;
    drawn_ = true;
    spinStep_ = -1;
    stepTicks_ = 1;
}

// Step 0 starts the lamp and fades the icons out, steps 1 to 9 fade in one icon each, and step 10
// winds the lamp down. Tick calls this when the current step has ended.
void ThreeWishesMachine::SpinStep() {
    ++spinStep_;
    if (spinStep_ == 0) {
        for (ThreeWishesFade& icon : screen_.icons) icon.Start(-1, kThreeWishesIconSpeed);
        screen_.lampCoverShown = false;
        screen_.lamp = ThreeWishesLamp::StartUp;
        screen_.lampCel = 0;
        lampTicks_ = 0;
        return;
    }
    if (spinStep_ <= kSpinFadeSteps) {
        // With three icons, step 5 gives k = 4, so pass 1 and icon 1, which shows a random symbol;
        // step 9 gives k = 8, so pass 2 and icon 2, which shows its drawn symbol.
        const int k = spinStep_ - 1;
        const int pass = k / kThreeWishesIcons;
        const int icon = k % kThreeWishesIcons;
        screen_.lamp = ThreeWishesLamp::Spinning;
        if (k == 0) Sound(kThreeWishesSpinSound, kSpinSoundLoops);
        screen_.iconCel[icon] = pass < 2 ? random(kThreeWishesSymbols) : symbols_[icon];
        screen_.icons[icon].alpha = 0;
        screen_.icons[icon].Start(+1, kThreeWishesIconSpeed);
        const int previous = icon == 0 ? kThreeWishesIcons - 1 : icon - 1;
        // In the first two passes the icon before fades out as this one comes in. In the last pass
        // that happens only on icon 0's turn, to clear the random symbol left by the second pass;
        // icons already landed stay.
        if (pass < 2 || icon == 0) screen_.icons[previous].Start(-1, kThreeWishesIconSpeed);
        return;
    }
    screen_.lamp = ThreeWishesLamp::WindDown;
    screen_.lampCel = 0;
    lampTicks_ = 0;
}

// Puts the display straight at its end and pays; the result is the same, as the symbols were fixed
// in Spin. Phases other than Spinning are not shortened.
void ThreeWishesMachine::Hurry() {
    if (state_ != State::Spinning) return;
    if (spinStep_ < 0) SpinStep();  // the lamp
    host_.StopSound(kThreeWishesSpinSound);
    for (int i = 0; i < kThreeWishesIcons; ++i) {
        screen_.iconCel[i] = symbols_[i];
        screen_.icons[i] = ThreeWishesFade{true, 255, 0, kThreeWishesIconSpeed, 0};
    }
    spinStep_ = kSpinFadeSteps + 1;
    CalculatePayout();
}

// ---- Paying and the multiplier -------------------------------------------------------------------------

void ThreeWishesMachine::CalculatePayout() {
    screen_.lampCoverShown = true;
    screen_.lamp = ThreeWishesLamp::Idle;
    screen_.lampCel = 0;
    // The bet and whether a multiplier was held are read before SetCurBet(0) and DrawMultiplier
    // change them; the code below needs the old values.
    const int bet = Bet();
    const bool hadMultiplier = multiplier_ != kThreeWishesNoMultiplier;
    SetCurBet(0);
    // Cleared so that the same spin is not paid again on leaving.
    drawn_ = false;
    bool sevens = false;
    if (ThreeWishesAllEqual(symbols_)) {
        const int s = symbols_[0];
        if (s == kThreeWishesMultiplierSymbol) {
            sevens = true;
            HidePayoutHighlights();
            multiplier_ = DrawMultiplier();
        } else {
            SetWinnings(ThreeWishesSpinPay(symbols_, bet, multiplier_));
            // The cells count seven to a bet: bet 2 with symbol 3 lights row cel 3, column cel 8
            // and cell cel 7 * 1 + 3 = 10.
            screen_.rowLight = {VideoSlotLight::Still, s};
            screen_.columnLight = {VideoSlotLight::Still, bet + 6};
            screen_.cellLight = {VideoSlotLight::Flashing, 7 * (bet - 1) + s};
            lightTarget_ = -1;
            Sound(kThreeWishesWinSound);
        }
    } else {
        HidePayoutHighlights();
        SetWinnings(0);
    }
    bonusFirstStep_ = true;
    bonusTicks_ = 0;
    // Four cases: with none held and none won the machine goes back to waiting; a first multiplier
    // is brought in; one won while another is held replaces it; a held one is removed after any
    // other spin, win or lose.
    if (!hadMultiplier && !sevens) {
        WaitOrAttract();
    } else if (!hadMultiplier) {
        state_ = State::AddBonus;
        AddBonus();
    } else if (sevens) {
        state_ = State::ChangeBonus;
        ChangeBonus();
    } else {
        state_ = State::RemoveBonus;
        RemoveBonus();
    }
}

// The first call comes from CalculatePayout, later ones from Tick when bonusTicks_ runs out, and
// each moves the frame one cel until the last, where the marker appears. RemoveBonus is driven the
// same way.
void ThreeWishesMachine::AddBonus() {
    if (bonusFirstStep_) {
        bonusFirstStep_ = false;
        screen_.frame = ThreeWishesFrame::Arriving;
        Sound(kThreeWishesBonusSound);
        if (!host_.AnimationsOn()) {
            screen_.frameCel = kThreeWishesFrameArriveCels - 1;
            screen_.multiplierCel = multiplier_;
            screen_.multiplier = ThreeWishesFade{true, 255, 0, kThreeWishesMultiplierSpeed, 0};
            screen_.markerShown = true;
            EnterWaiting();
            return;
        }
        screen_.frameCel = 0;
        bonusTicks_ = kThreeWishesFrameStep;
        return;
    }
    if (multiplier_ == kThreeWishesNoMultiplier) OSAssertNamed("multiplier != SLTNMP_1X");
    const int c = screen_.frameCel;
    if (c == kThreeWishesFrameMultiplierCel) {
        screen_.multiplierCel = multiplier_;
        screen_.multiplier.alpha = 0;
        screen_.multiplier.Start(+1, kThreeWishesMultiplierSpeed);
    }
    if (c >= kThreeWishesFrameArriveCels - 1) {
        screen_.markerShown = true;
        EnterWaiting();
        return;
    }
    screen_.frameCel = c + 1;
    bonusTicks_ = kThreeWishesFrameStep;
}

void ThreeWishesMachine::ChangeBonus() {
    if (bonusFirstStep_) {
        bonusFirstStep_ = false;
        Sound(kThreeWishesBonusSound);
        if (!host_.AnimationsOn()) {
            screen_.multiplierCel = multiplier_;
            EnterWaiting();
            return;
        }
        screen_.frameCel = 4;
        screen_.multiplier.Start(-1, kThreeWishesMultiplierSpeed);
        // bonusTicks_ is 0 here, so nothing advances until Tick sees the old multiplier faded out
        // and calls again, which shows cel 5.
        waitingForFade_ = true;
        return;
    }
    if (multiplier_ == kThreeWishesNoMultiplier) OSAssertNamed("multiplier != SLTNMP_1X");
    const int c = screen_.frameCel + 1;
    screen_.frameCel = c;
    if (c == kThreeWishesFrameMultiplierCel) {
        screen_.multiplierCel = multiplier_;
        screen_.multiplier.alpha = 0;
        screen_.multiplier.Start(+1, kThreeWishesMultiplierSpeed);
    }
    if (c < kThreeWishesFrameArriveCels - 1) bonusTicks_ = kThreeWishesFrameStep;
    else EnterWaiting();
}

void ThreeWishesMachine::RemoveBonus() {
    if (bonusFirstStep_) {
        bonusFirstStep_ = false;
        // The pay has already been worked out with it, so the multiplier can go at once and only
        // its picture still has to leave.
        multiplier_ = kThreeWishesNoMultiplier;
        screen_.markerShown = false;
        if (!host_.AnimationsOn()) {
            screen_.frame = ThreeWishesFrame::Hidden;
            screen_.multiplier = ThreeWishesFade{};
            WaitOrAttract();
            return;
        }
        screen_.frame = ThreeWishesFrame::Leaving;
        screen_.frameCel = 0;
        screen_.multiplier.Start(-1, 2);
        bonusTicks_ = kThreeWishesFrameStep;
        return;
    }
    if (screen_.frameCel >= kThreeWishesFrameLeaveCels - 1) {
        screen_.frame = ThreeWishesFrame::Hidden;
        WaitOrAttract();
        return;
    }
    ++screen_.frameCel;
    bonusTicks_ = kThreeWishesFrameStep;
}

// ---- Ticks ---------------------------------------------------------------------------------------------

bool ThreeWishesMachine::TickLamp() {
    // Returns true only on the tick when StartUp or WindDown reaches its last cel, where it then
    // stays; the other lamp states loop and report no end. Tick uses this to leave step 0 and,
    // after step 10, to pay.
    if (++lampTicks_ < kThreeWishesLampSpeed) return false;
    lampTicks_ = 0;
    const bool once = screen_.lamp == ThreeWishesLamp::StartUp || screen_.lamp == ThreeWishesLamp::WindDown;
    if (once && screen_.lampCel >= kThreeWishesLampCels - 1) return false;
    screen_.lampCel = (screen_.lampCel + 1) % kThreeWishesLampCels;
    return once && screen_.lampCel == kThreeWishesLampCels - 1;
}

void ThreeWishesMachine::TickSparkle() {
    if (sparkleTick_ < 0) return;
    const int step = sparkleTick_ / kThreeWishesSparkleSpeed;
    if (step >= 2 * kThreeWishesSparkleCels) {
        sparkleTick_ = -1;
        screen_.sparkleCel = -1;
        return;
    }
    // The cels run forward and then back: with four of them, steps 0 to 7 would show 0, 1, 2, 3,
    // 3, 2, 1, 0.
    screen_.sparkleCel = step < kThreeWishesSparkleCels ? step : 2 * kThreeWishesSparkleCels - 1 - step;
    ++sparkleTick_;
}

void ThreeWishesMachine::Tick() {
    bool fadeEnded = false;
    for (int i = 0; i < kThreeWishesIcons; ++i) {
        const bool ended = screen_.icons[i].Tick();
        // Only the current step's icon reaching full alpha counts; the icon before it may be
        // fading out at the same time, and its end must not move the spin on.
        if (ended && spinStep_ >= 1 && (spinStep_ - 1) % kThreeWishesIcons == i && screen_.icons[i].alpha == 255)
            fadeEnded = true;
    }
    if (screen_.multiplier.Tick() && waitingForFade_) {
        waitingForFade_ = false;
        if (state_ == State::ChangeBonus) ChangeBonus();
    }
    const bool lampEnded = TickLamp();
    TickSparkle();
    if (lightTarget_ >= 0 && ++lightTicks_ >= kLightSpeed) {
        lightTicks_ = 0;
        if (screen_.cellLight.cel < lightTarget_) ++screen_.cellLight.cel;
        if (screen_.cellLight.cel >= lightTarget_) lightTarget_ = -1;
    }
    if (state_ == State::Spinning) {
        // Each step of the spin starts after the one before has ended.
        if (spinStep_ < 0) {
            if (--stepTicks_ <= 0) SpinStep();
        } else if (spinStep_ == 0 || spinStep_ > kSpinFadeSteps) {
            if (lampEnded && spinStep_ == 0) SpinStep();
            else if (lampEnded) CalculatePayout();
        } else if (fadeEnded) {
            SpinStep();
        }
    }
    if (state_ == State::Inserting && --insertTicks_ <= 0) EnterWaiting();
    // bonusTicks_ reaches 0 before the call, and the method sets it again if more cels follow; a
    // bonus begun earlier in this same Tick already counts one tick here.
    if (bonusTicks_ > 0 && --bonusTicks_ == 0) {
        if (state_ == State::AddBonus) AddBonus();
        else if (state_ == State::ChangeBonus) ChangeBonus();
        else if (state_ == State::RemoveBonus) RemoveBonus();
    }
}

// ---- Leaving -------------------------------------------------------------------------------------------

MachineRoundPhase ThreeWishesMachine::GetRoundPhase() const {
    if (state_ == State::Spinning && drawn_) return MachineRoundPhase::OutcomeDecided;
    return VideoSlotMeter::GetRoundPhase();
}

int ThreeWishesMachine::DecidedStake() const { return state_ == State::Spinning && drawn_ ? Bet() : 0; }

int64_t ThreeWishesMachine::DecidedPay() const {
    return DecidedStake() > 0 ? ThreeWishesSpinPay(symbols_, Bet(), multiplier_) : 0;
}

// The drawn spin is paid, its multiplier included; a multiplier not yet
// used lapses.
void ThreeWishesMachine::FinishDecidedRound() {
    leaving_ = true;
    if (state_ == State::Spinning && drawn_) CalculatePayout();
    leaving_ = false;
}

void ThreeWishesMachine::RoundLeft() {
    leaving_ = true;
    multiplier_ = kThreeWishesNoMultiplier;
    drawn_ = false;
    // Clearing this and waitingForFade_ keeps Tick from resuming a bonus phase that leaving cut
    // short.
    bonusTicks_ = 0;
    waitingForFade_ = false;
    screen_.frame = ThreeWishesFrame::Hidden;
    screen_.multiplier = ThreeWishesFade{};
    screen_.markerShown = false;
    screen_.lamp = ThreeWishesLamp::Idle;
    screen_.lampCoverShown = true;
    EnterWaiting();
    leaving_ = false;
}
