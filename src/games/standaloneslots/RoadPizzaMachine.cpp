/*
 * Runs a spin from bet to payout as a state machine that Tick moves forward and Hurry cuts short.
 * Spin fixes the symbols at once, EnterSpinStep shows them in stages, and CalculatePayout settles
 * the bet and goes back through EnterWaiting. The pizza lives across spins: pizzaTime_ stays true
 * while slices gather, and EnterWaiting pays them once that flag has dropped. A player who leaves
 * midway is paid by the same steps, so GetRoundPhase and DecidedPay must agree with them.
 */
#include "games/standaloneslots/RoadPizzaMachine.h"

#include "engine/core/zebGlue.h"

const VideoSlotLimits kRoadPizzaLimits{kRoadPizzaMaxBet, 999999999, "SID_ROADPIZZA_MAXCREDITS", "SID_ROADPIZZA"};

namespace {
// The pizza light's cel after the slice that filled n slots before it.
int PizzaLightCel(int n, int current) {
    switch (n) {
    case 0: return 3;
    case 1: return 2;
    case 3: return 1;
    case 6: return 0;
    default: return current;
    }
}

// 0 means silence, since Sound skips it. Symbol 5 falls to the default because spin step 3 has
// already played its own sound, and four 8s are silent during pizza time, when they start no new
// countdown.
int SqueakSound(int symbol, bool pizzaTime) {
    switch (symbol) {
    case 0:
    case kRoadPizzaWild: return 103017;
    case 2: return 103009;
    case 3:
    case 4: return 103015;
    case 6: return 103006;
    case 7: return 103008;
    case kRoadPizzaPizzaSymbol: return pizzaTime ? 0 : kRoadPizzaInsertSound;
    case kRoadPizzaSpoilerSymbol: return 103020;
    default: return 0;
    }
}
}  // namespace

RoadPizzaMachine::RoadPizzaMachine(VideoSlotHost& host) : VideoSlotMeter(kRoadPizzaLimits), host_(host) {}

void RoadPizzaMachine::Sound(int sound) {
    if (sound && host_.SoundEffectsOn()) PlaySound(sound);
}

void RoadPizzaMachine::InitGame() {
    SetMachineValue();
    pizzaTime_ = false;
    timerRunning_ = false;
    pizza_.Clear();
    screen_ = RoadPizzaScreen{};
    phase_ = Phase::Waiting;
    drawn_ = false;
    EnterWaiting();
}

void RoadPizzaMachine::ForceNextSymbols(const RoadPizzaReels& reels) {
    forced_ = true;
    forcedSymbols_ = reels;
}

// ---- Waiting -------------------------------------------------------------------------------------------

void RoadPizzaMachine::EnterWaiting() {
    phase_ = Phase::Waiting;
    screen_.insertShown = false;
    if (!pizzaTime_) CalculatePizzaPayout();
    buttons_ = WaitingButtons();
    // FinishDecidedRound comes through here too, and leaving_ keeps the dialog from opening on a
    // player who is going.
    if (!leaving_ && IsOutOfMoney()) host_.ShowOutOfMoneyDialog();
}

int64_t RoadPizzaMachine::InsertAndShow(int64_t n) {
    if (phase_ != Phase::Waiting) return 0;
    // Read before InsertCredits changes the credits.
    const bool wasEmpty = Credits() == 0 && Bet() == 0;
    const int64_t in = InsertCredits(n);
    if (in <= 0) return 0;
    if (wasEmpty) HidePayoutHighlights();
    Sound(kRoadPizzaInsertSound);
    Sound(kVideoSlotBillSound);
    phase_ = Phase::Inserting;
    insertTicks_ = kRoadPizzaInsertTicks;
    screen_.insertShown = true;
    buttons_ = VideoSlotButtons{};
    return in;
}

// ---- Spinning ------------------------------------------------------------------------------------------

void RoadPizzaMachine::Spin() {
    if (Bet() == 0 || phase_ != Phase::Waiting) return;
    buttons_ = VideoSlotButtons{};
    SetWinnings(0);
    // Slices already paid stay on show until this point; during pizza time they are kept so that
    // the pizza can grow.
    if (!pizzaTime_) ClearPizza();
    HidePayoutHighlights();
    phase_ = Phase::Spinning;
    // The spin is decided as it starts; the reels show it from step 0.
    spinSymbols_ = forced_ ? forcedSymbols_ : RoadPizzaDrawReels();
    forced_ = false;
    drawn_ = true;
    spinStep_ = -1;
    // One tick leads to step 0, then 209 + 10 + 25 + 20 + 15 = 279 pass in steps 0 to 4, which
    // makes the 280 ticks of a spin.
    stepTicks_ = 1;
}

void RoadPizzaMachine::EnterSpinStep(int step) {
    spinStep_ = step;
    if (step < static_cast<int>(kRoadPizzaSpinStepTicks.size())) stepTicks_ = kRoadPizzaSpinStepTicks[step];
    switch (step) {
    case 0:
        screen_.symbols = spinSymbols_;
        screen_.overlaysShown = false;
        screen_.reelsSpinning = true;
        screen_.symbolsShown = false;
        screen_.spinAnimating = true;
        Sound(kRoadPizzaReelsSound);
        break;
    case 1:
        Sound(kRoadPizzaSlowSound);
        break;
    case 2:
        screen_.overlaysShown = true;
        ++screen_.oneShotPlays;
        Sound(kRoadPizzaStopSound);
        break;
    case 3:
        if (host_.SoundEffectsOn()) {
            // Wilds count, so 5 1 5 5 is four 5s. Other spins rattle with sound 103005 or 103007.
            const bool fives = RoadPizzaFourOfAKind(screen_.symbols) && RoadPizzaWinningSymbol(screen_.symbols) == 5;
            Sound(fives ? kRoadPizzaFiveSound : kRoadPizzaRattleSound + 2 * random(2));
        }
        break;
    case 4:
        screen_.reelsSpinning = false;
        screen_.symbolsShown = true;
        screen_.spinAnimating = false;
        Squeak();
        break;
    default:
        CalculatePayout();
        break;
    }
}

// Jumps to the end of the spin without changing its result. Step 0 must have run, because it
// copies the symbols to the screen, where Squeak reads them. Steps 1 to 3 may be skipped, so the
// overlays that step 2 would show are set here. A spin already at step 4 goes straight to the
// payout and does not squeak twice.
void RoadPizzaMachine::Hurry() {
    if (phase_ != Phase::Spinning) return;
    if (spinStep_ < 0) EnterSpinStep(0);
    host_.StopSound(kRoadPizzaReelsSound);
    host_.StopSound(kRoadPizzaSlowSound);
    if (spinStep_ < 4) {
        screen_.overlaysShown = true;
        EnterSpinStep(4);
    }
    EnterSpinStep(static_cast<int>(kRoadPizzaSpinStepTicks.size()));
}

void RoadPizzaMachine::Squeak() {
    if (!RoadPizzaFourOfAKind(screen_.symbols)) return;
    Sound(SqueakSound(RoadPizzaWinningSymbol(screen_.symbols), pizzaTime_));
}

void RoadPizzaMachine::Tick() {
    // The countdown goes before the spin. If both end on the same tick, StopTimer still sees a
    // spin and leaves pizzaTime_ set, so the payout can add its slice before the pizza is paid.
    if (timerRunning_) {
        ++timerElapsed_;
        if (timerElapsed_ % kRoadPizzaCountdownStep == 0) CountdownStep();
    }
    if (phase_ == Phase::Spinning && --stepTicks_ <= 0) EnterSpinStep(spinStep_ + 1);
    if (phase_ == Phase::Inserting && --insertTicks_ <= 0) EnterWaiting();
}

// ---- Paying --------------------------------------------------------------------------------------------

void RoadPizzaMachine::CalculatePayout() {
    // Read before SetCurBet(0) wipes it, since the win is a multiple of the bet.
    const int bet = Bet();
    SetCurBet(0);
    drawn_ = false;
    const RoadPizzaReels& reels = spinSymbols_;
    if (RoadPizzaFourOfAKind(reels)) {
        const int s = RoadPizzaWinningSymbol(reels);
        const int64_t win = RoadPizzaSpinPay(reels, bet);
        // The row table covers symbols 0 to 7; 8 and 9 would read past its end.
        if (s < kRoadPizzaPizzaSymbol) ShowWinHighlight(s);
        if (const int slice = RoadPizzaSliceOfSpin(reels, pizzaTime_); slice >= 0) AddBitsToPizza(slice);
        SetWinnings(win);
        if (s == kRoadPizzaPizzaSymbol && !pizzaTime_) StartTimer();
        if (RoadPizzaSpinSpoilsPizza(reels)) ClearPizza();
    } else {
        HidePayoutHighlights();
        SetWinnings(0);
    }
    // Must come before pizzaTime_ is dropped. When the countdown ran out during the spin,
    // MachineEmptied still sees pizza time and keeps the slices, which EnterWaiting then pays.
    if (Credits() == 0) MachineEmptied();
    if (!timerRunning_) pizzaTime_ = false;
    EnterWaiting();
}

void RoadPizzaMachine::ShowWinHighlight(int symbol) {
    screen_.payoutLight = {VideoSlotLight::Flashing, kRoadPizzaWinRows[symbol]};
}

void RoadPizzaMachine::HidePayoutHighlights() {
    if (!pizzaTime_) screen_.pizzaLight.mode = VideoSlotLight::Hidden;
    screen_.payoutLight.mode = VideoSlotLight::Hidden;
}

void RoadPizzaMachine::BetChanging(int newBet) {
    if (newBet != 0) HidePayoutHighlights();
}

void RoadPizzaMachine::MachineEmptied() {
    screen_.payoutLight.mode = VideoSlotLight::Cycling;
    if (!pizzaTime_) {
        ClearPizza();
        screen_.pizzaLight.mode = VideoSlotLight::Cycling;
    }
}

void RoadPizzaMachine::AddBitsToPizza(int symbol) {
    // Counted before Add, because the light's cel depends on how many slices came earlier.
    const int n = pizza_.Count();
    const int slot = pizza_.Add(symbol);
    if (slot < 0) return;
    screen_.pizzaLight = {VideoSlotLight::Still, PizzaLightCel(n, screen_.pizzaLight.cel)};
    // Closes the gap left by the wild, which is never a slice: symbol 0 gives 0, 2 gives 1 and 7
    // gives 6. With two cels for each k, symbol 7 shows cel 12 or 13.
    const int k = symbol == 0 ? 0 : symbol - 1;
    screen_.sliceCel[slot] = 2 * k + random(2);
    screen_.sliceDx[slot] = random(5) - 2;
    screen_.sliceDy[slot] = random(5) - 2;
    screen_.sliceShown[slot] = true;
}

void RoadPizzaMachine::ClearPizza() {
    pizza_.Clear();
    screen_.sliceShown.fill(false);
    screen_.pizzaLight.mode = VideoSlotLight::Hidden;
}

// Once per countdown: the slices stay on show, but credits put in before the
// next spin do not pay the same pizza again.
void RoadPizzaMachine::CalculatePizzaPayout() {
    const int pay = pizza_.TakePay();
    if (pay <= 0) return;
    AddToWinnings(pay);
    screen_.pizzaLight.mode = VideoSlotLight::Flashing;
    Sound(kRoadPizzaPizzaPaidSound);
}

// ---- The countdown -------------------------------------------------------------------------------------

void RoadPizzaMachine::StartTimer() {
    timerRunning_ = true;
    timerElapsed_ = 0;
    pizzaTime_ = true;
    CountdownStep();
}

void RoadPizzaMachine::CountdownStep() {
    // Whole seconds, rounded down. The clock opens at 7260 / 60 = 121, shown as 2:01, and reaches
    // zero at tick 7205, where 55 / 60 gives 0.
    const int seconds = (kRoadPizzaCountdownTicks - timerElapsed_) / 60;
    const int minutes = seconds / 60;
    const int s = seconds % 60;
    screen_.clock = {minutes, s / 10, s % 10};
    if (seconds <= 0) StopTimer();
}

void RoadPizzaMachine::StopTimer() {
    screen_.clock = {0, 0, 0};
    timerRunning_ = false;
    // During a spin pizza time lasts until that spin has paid.
    if (phase_ == Phase::Waiting) {
        // Dropped first, since EnterWaiting pays the pizza only outside pizza time.
        pizzaTime_ = false;
        EnterWaiting();
    }
}

// ---- Leaving -------------------------------------------------------------------------------------------

MachineRoundPhase RoadPizzaMachine::GetRoundPhase() const {
    if (phase_ == Phase::Spinning && drawn_) return MachineRoundPhase::OutcomeDecided;
    // Pizza time counts as decided even before the first slice, and slices go on counting until
    // they are paid.
    if (pizzaTime_ || (pizza_.Count() > 0 && !pizza_.Paid())) return MachineRoundPhase::OutcomeDecided;
    return VideoSlotMeter::GetRoundPhase();
}

int RoadPizzaMachine::DecidedStake() const { return phase_ == Phase::Spinning && drawn_ ? Bet() : 0; }

// Works on a copy of the pizza, so TakePay marks only the copy as paid. At bet 2, four 3s give 2 *
// 250 = 500; if they add the second slice in pizza time, the pizza gives 50 more, 550 in all.
int64_t RoadPizzaMachine::DecidedPay() const {
    if (GetRoundPhase() != MachineRoundPhase::OutcomeDecided) return 0;
    // As FinishDecidedRound pays: the spin with what it does to the pizza,
    // then the pizza.
    RoadPizzaPizza pizza = pizza_;
    int64_t pay = 0;
    if (phase_ == Phase::Spinning && drawn_) {
        pay = RoadPizzaSpinPay(spinSymbols_, Bet());
        if (const int slice = RoadPizzaSliceOfSpin(spinSymbols_, pizzaTime_); slice >= 0) pizza.Add(slice);
        if (RoadPizzaSpinSpoilsPizza(spinSymbols_)) pizza.Clear();
    }
    return pay + pizza.TakePay();
}

// A drawn spin is paid (the countdown ends with it), then the pizza as it
// stands.
void RoadPizzaMachine::FinishDecidedRound() {
    leaving_ = true;
    // Stopped first so that CalculatePayout drops pizzaTime_ and pays the pizza with the spin. The
    // call further down serves a player who leaves between spins, and gives nothing when the pizza
    // is already paid.
    timerRunning_ = false;
    if (phase_ == Phase::Spinning && drawn_) CalculatePayout();
    pizzaTime_ = false;
    CalculatePizzaPayout();
    leaving_ = false;
}

// Sets the waiting state directly instead of through EnterWaiting, so nothing is paid and no
// dialog opens.
void RoadPizzaMachine::RoundLeft() {
    timerRunning_ = false;
    pizzaTime_ = false;
    drawn_ = false;
    phase_ = Phase::Waiting;
    screen_.clock = {0, 0, 0};
    screen_.reelsSpinning = false;
    screen_.spinAnimating = false;
    screen_.insertShown = false;
    buttons_ = WaitingButtons();
}
