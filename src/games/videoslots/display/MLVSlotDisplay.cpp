/*
 * Holds what the video slot looks share: it builds the buttons, meters and payline overlays, turns
 * commands into bets on the model, and copies the model back to the screen. Bets, purchases,
 * cash-outs and the info pages wait for IsIdle, and a spin command is passed back unhandled so the
 * subclass can start its own animation. The subclass calls setState as that animation advances,
 * which refreshes lines, meters and buttons through the virtual state queries. The bonus board and
 * the info pages are driven from Doit until doneSecondaryScreen drops them.
 */
#include "games/videoslots/display/MLVSlotDisplay.h"

#include <algorithm>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebOdometer.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "games/videoslots/MLVSlotState.h"
#include "games/videoslots/display/InfoScreenController.h"
#include "games/videoslots/display/MLVSlotBonusGame.h"
#include "games/videoslots/display/MLVSlotInfoPages.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr int kDisplayCommonButtons[] = {kMLVSpinButton,    kMLVBetMaxButton,     kMLVCreditButton, kMLVLineButton,
                                  kMLVCashOutButton, kMLVBuyCreditsButton, kMLVInfoButton};

struct MeterSetup {
    int x, y, digits, cycleTicks;
};
// The rows follow the order of the Meter enum, since InitCreditsDisplays indexes them by meter
// number.
constexpr MeterSetup kDisplayMeters[MLVSlotDisplay::kMeterCount] = {
    {38, 330, 6, 2}, {38, 357, 6, 14}, {508, 330, 2, 14}, {586, 330, 2, 14}, {546, 357, 6, 14}};
constexpr int kDisplayMeterPriority = 1000;
constexpr int kDisplayInsertPriority = 90;
constexpr int kDisplayInsertX = 120, kDisplayInsertY = 108;

}  // namespace

MLVSlotDisplay::MLVSlotDisplay(VideoSlotDisplayHost& host) : host_(host), model_(&host.Model()) {}

// A board or info screen still open is deleted here; one that finished was already dropped by
// doneSecondaryScreen, so it is not deleted twice. The host must outlive the display, because the
// background sounds are restored through it last.
MLVSlotDisplay::~MLVSlotDisplay() {
    delete bonus_;
    delete info_;
    for (zebView* v : paylines_) delete v;
    for (zebOdometer* m : meters_) delete m;
    for (zebButton* b : buttons_) delete b;
    delete insertProp_;
    SetBackgroundQuiet(false);
}

void MLVSlotDisplay::PlayOnce(int sound, int fadeOutTicks) { host_.PlaySound(sound, 5, 1, 0, fadeOutTicks); }

void MLVSlotDisplay::StartSound(const SoundDescription& sound) {
    if (sound.resource) host_.PlaySound(sound.resource, sound.priority, sound.loop ? 0 : 1, sound.fadeIn, sound.fadeOut);
}

void MLVSlotDisplay::SetBackgroundQuiet(bool quiet) {
    if (backgroundQuiet_ == quiet) return;
    backgroundQuiet_ = quiet;
    host_.SetBackgroundSoundsQuiet(quiet);
}

// ---- Building -------------------------------------------------------------------------------------

void MLVSlotDisplay::InitModel(int machineId, const uint8_t* background) {
    plane_ = ZEBMainPlane();
    machineId_ = model_->machineId();
    if (ZEBshell) ZEBshell->SetGameName(GSS("SID_CASINO_VIDEOSLOTS"));
    if (plane_) plane_->SetBackgroundColor(background[0], background[1], background[2]);
    infoPages_ = FindMLVInfoPages(machineId_);
    lastTick_ = NowMs();
}

void MLVSlotDisplay::InitCommonButtons() {
    for (int id : kDisplayCommonButtons) {
        auto* b = new zebButton;
        b->ParamInit(kMLVButtonViewBase + id, 0, 0, kMLVButtonPriority, id);
        b->SetButtonDefaultCels();
        b->Show();
        buttons_.push_back(b);
    }
}

// Line i + 1 uses loop i of the view. paylines_ and paylineShown_ must stay the same length, as
// updatePaylines indexes both, and each view starts hidden to match its false flag.
void MLVSlotDisplay::InitPaylines(int view, int x, int y, int priority) {
    const int lines = model_->machine().lines;
    for (int i = 0; i < lines; ++i) {
        auto* v = new zebView;
        v->ParamInit(view, x, y, priority + i, -1);
        v->SetLoop(i);
        v->Hide();
        paylines_.push_back(v);
        paylineShown_.push_back(false);
    }
}

void MLVSlotDisplay::InitCreditsDisplays() {
    for (int m = 0; m < kMeterCount; ++m) {
        auto* o = new zebOdometer;
        o->ParamInit(static_cast<short>(kDisplayMeters[m].digits), kMLVDigitsView, kDisplayMeters[m].x, kDisplayMeters[m].y, kDisplayMeterPriority, -1);
        o->cycleSpeed = kDisplayMeters[m].cycleTicks;
        o->SetCounterValue(0, true);
        o->Show();
        meters_[m] = o;
    }
    meters_[kWinMeter]->SetIncreaseSound({0, kMLVRisingWinSounds, 5, 1, 0, 30, 1.0f, 0.5f});
}

// ---- Reading the screen ------------------------------------------------------------------------------

zebButton* MLVSlotDisplay::Button(int id) const {
    for (zebButton* b : buttons_)
        if (b->GetID() == id) return b;
    return nullptr;
}

zebView* MLVSlotDisplay::Payline(int line) const {
    return line >= 1 && line <= static_cast<int>(paylines_.size()) ? paylines_[line - 1] : nullptr;
}

bool MLVSlotDisplay::IsPaylineShown(int line) const {
    return line >= 1 && line <= static_cast<int>(paylineShown_.size()) && paylineShown_[line - 1];
}

bool MLVSlotDisplay::IsCommandEnabled(int cmd) const {
    const zebButton* b = Button(cmd);
    return b && b->IsEnabled();
}

bool MLVSlotDisplay::IsIdle() {
    // A won bonus is played before anything else: a bet, a spin, the info
    // pages or a cash-out in the wait left the board unopened.
    return isOnMainScreen() && !isReelsSpinning() && !model_->bonusOwed();
}

// ---- Commands ------------------------------------------------------------------------------------------

bool MLVSlotDisplay::DoCommand(int cmd) {
    if (!isOnMainScreen()) {
        if (bonus_ && bonus_->DoCommand(cmd)) return true;
        if (info_ && info_->DoCommand(cmd)) return true;
    }
    const bool idle = IsIdle();
    switch (cmd) {
    case kMLVCashOutButton:
        // Cashing out mid-spin would settle a round the reels still show.
        if (!idle) return true;
        PlayOnce(kMLVCashOutSound);
        host_.CashOut();
        UpdateFromModel();
        return true;
    case kMLVBuyCreditsButton:
        if (idle) host_.ShowCreditDialog();
        return true;
    case kMLVSpinButton: {
        DebugString(">>> Start spin\n");
        if (!idle) return false;
        // The meter is topped up to the bet: a bet of 30 with 12 on the meter adds 18. Returning
        // false leaves the spin itself to the subclass, which checks the credits again before it
        // starts.
        const int short_ = model_->totalBet() - model_->creditsInMachine();
        if (short_ > 0) model_->AddCredits(short_);
        return false;
    }
    case kMLVBetMaxButton:
        if (idle) {
            // The largest bet the meter and the bank cover, as the reel
            // machines bet: every line at fewer credits first, then fewer
            // lines. A bet beyond them bought the whole bank onto the meter
            // and then could not spin.
            const int64_t covered = model_->creditsAvailableForPlay();
            // With 15 lines, at most 5 credits a line and 25 covered, perLine falls to 1, because
            // 15 x 2 is 30, and all 15 lines stay. With 7 covered the lines drop to 7 as well;
            // with nothing covered one line remains.
            int lines = model_->machine().lines;
            int perLine = model_->machine().maxCreditsPerLine;
            while (perLine > 1 && static_cast<int64_t>(lines) * perLine > covered) --perLine;
            if (lines > covered) lines = static_cast<int>(std::max<int64_t>(1, covered));
            model_->setPaylineBet(lines, true);
            model_->setPaylineBet(lines + 1, false);
            model_->setCreditsBetPerLine(perLine);
            UpdateFromModel();
            ShowActivePaylines();
            // The call is virtual, so it reaches the subclass and starts its animation. It comes
            // after the bet is set, since the top-up is worked out from totalBet.
            DoCommand(kMLVSpinButton);
        }
        return true;
    case kMLVCreditButton:
        if (idle) {
            model_->addCreditBetPerLine(true);
            UpdateFromModel();
            ShowActivePaylines();
        }
        return true;
    case kMLVLineButton:
        if (idle) {
            model_->addPaylineBet(true);
            ShowActivePaylines();
        }
        return true;
    case kMLVInfoButton:
        if (idle && !info_ && infoPages_) {
            info_ = new InfoScreenController;
            info_->setScreens(*infoPages_);
            info_->Start();
            info_->setCompletedProc(&MLVSlotDisplay::InfoCompletedProc, this);
            startSecondaryScreen();
        }
        return true;
    default:
        break;
    }
    if (cmd >= kMLVFirstLineCommand && cmd <= kMLVLastLineCommand) {
        if (idle) {
            const int k = cmd - (kMLVFirstLineCommand - 1);
            model_->setPaylineBet(k, true);
            model_->setPaylineBet(k + 1, false);
            ShowActivePaylines();
            updatePaylines();
        }
        return true;
    }
    return false;
}

void MLVSlotDisplay::InfoCompletedProc(void* display) {
    if (display) static_cast<MLVSlotDisplay*>(display)->doneSecondaryScreen();
}

void MLVSlotDisplay::doneSecondaryScreen() {
    // Both delete themselves.
    bonus_ = nullptr;
    info_ = nullptr;
}

void MLVSlotDisplay::Doit() {
    if (isOnMainScreen()) return;
    // The bonus may end (and the display forget it) inside its Doit.
    if (bonus_) bonus_->Doit();
    if (info_) info_->Doit();
}

// bonus_ is set before startSecondaryScreen, so the board is known as soon as the look leaves its
// main screen. The display and the model are handed over before Start.
void MLVSlotDisplay::startBonusGame() {
    MLVSlotBonusGame* game = MLVSlotBonusGame::create(machineId_);
    if (!game) return;
    bonus_ = game;
    startSecondaryScreen();
    game->setDisplay(this);
    game->setModel(model_);
    game->Start(machineId_);
}

// ---- Showing the model -----------------------------------------------------------------------------------

void MLVSlotDisplay::setState(int s) {
    // The first refresh runs under the old state and the second under the new, since the spinning,
    // idle and bet-line queries depend on it. When Blossom's fade-in ends, the first still touches
    // only the credits meter and the second rolls up the win.
    UpdateFromModel();
    state_ = s;
    UpdateFromModel();
}

void MLVSlotDisplay::UpdateFromModel() {
    updatePaylines();
    updateOdometers(false);
    updateButtons();
}

// Spin has the stricter test: the bet must also fit the credits available for play, which may
// exceed the meter because DoCommand tops it up.
void MLVSlotDisplay::updateButtons() {
    const bool idle = IsIdle();
    for (zebButton* b : buttons_) {
        bool on = idle;
        if (b->GetID() == kMLVSpinButton) on = idle && model_->totalBet() <= model_->creditsAvailableForPlay();
        if (b->IsEnabled() != on) b->EnableDisable(on);
    }
}

void MLVSlotDisplay::updatePaylines() {
    const int lines = static_cast<int>(paylines_.size());
    const bool betLines = isShowingActivePaylines();
    const bool wins = isOnMainScreen() && !isReelsSpinning();
    const int n = wins && !betLines ? model_->winningLineCount() : 0;
    const uint32_t now = NowMs();
    int j = 0;
    for (int i = 1; i <= lines; ++i) {
        bool show = false;
        if (betLines) {
            show = i <= model_->linesBet();
        } else if (n > 0 && model_->lineWon(i)) {
            // Each winning line lights for a second, one after another.
            const uint32_t period = static_cast<uint32_t>(n + 1) * 1000;
            // With 3 winners the period is 4000 ms and the offsets are 0, 1333 and 2666, so at
            // most one line is lit at a time, with a dark gap of about a third of a second
            // between. A single winner has a period of 2000 ms: one second on, one off.
            show = (now + static_cast<uint32_t>(j) * period / static_cast<uint32_t>(n)) % period <= 999;
            ++j;
        }
        if (show == paylineShown_[i - 1]) continue;
        paylineShown_[i - 1] = show;
        if (show)
            paylines_[i - 1]->Show();
        else
            paylines_[i - 1]->Hide();
    }
}

void MLVSlotDisplay::updateOdometers(bool atOnce) {
    if (!meters_[kCreditsMeter]) return;
    if (isReelsSpinning()) {
        // The bet leaves the credits meter as the spin starts (it showed the
        // old credits until the reels stopped); the win waits for the reels.
        zebOdometer* credits = meters_[kCreditsMeter];
        const int left = std::clamp(model_->creditsInMachine(), 0, 999999);
        // During a spin this meter only goes down, and only once the model says the bet was
        // charged; a higher balance is held back until the reels stop.
        if (model_->spinCharged() && left < credits->GetCounterValue()) credits->SetCounterValue(left, true);
        return;
    }
    // A rise rolls up unless atOnce is set; a fall jumps, so a win meter going from 500 to 0 does
    // not count down.
    const auto roll = [atOnce](zebOdometer* o, int value) {
        value = std::clamp(value, 0, 999999);
        if (o->GetCounterValue() == value) return;
        o->SetCounterValue(value, atOnce || value < o->GetCounterValue());
    };
    roll(meters_[kWinMeter], model_->lastWin());
    roll(meters_[kCreditsMeter], model_->creditsInMachine());
    const auto set = [](zebOdometer* o, int value) {
        if (o->GetCounterValue() != value) o->SetCounterValue(std::clamp(value, 0, 999999), true);
    };
    set(meters_[kLinesMeter], model_->linesBet());
    set(meters_[kPerLineMeter], model_->creditsBetPerLine());
    set(meters_[kTotalBetMeter], model_->totalBet());
}

void MLVSlotDisplay::moneyWasInserted() {
    if (!insertProp_) {
        insertProp_ = new zebProp;
        insertProp_->ParamInit(kMLVBillView, kDisplayInsertX, kDisplayInsertY, kDisplayInsertPriority, -1);
        insertProp_->cycleSpeed = 4;
        insertProp_->Hide();
    }
    insertProp_->SetCel(0);
    insertProp_->Show();
    auto* cycle = new zebCycleForwardToEnd;
    insertProp_->SetCycle(cycle);
    cycle->SetHideWhenDone(true);
    PlayOnce(kMLVBillSound);
}

// ---- Helpers for the looks ------------------------------------------------------------------------------

float MLVSlotDisplay::TickStep() {
    const uint32_t now = NowMs();
    float dt = static_cast<float>(now - lastTick_) / 1000.0f;
    lastTick_ = now;
    // A stall of 200 ms counts as 33 ms, so the reels slow down rather than leap. At speed 0 that
    // step becomes about 0.054 s, at speed 9 about 0.020 s.
    dt = std::clamp(dt, 0.0f, 1.0f / 30.0f);
    return dt * Pace();
}

// Call this before changing to a state that shows wins or waits for the bonus: IconCel and the
// bonus wait both count from restTime_.
void MLVSlotDisplay::CameToRest() {
    restTime_ = NowMs();
    SetBackgroundQuiet(false);
}

int MLVSlotDisplay::IconCel(int reel, int stripIndex, int lastCel) {
    if (!isShowingWins() || model_->isReelPositionAWinner(reel, stripIndex) < 1) return 0;
    // Cel 0 shows first at rest, then the next every kMLVWinCelMs; with lastCel 3 the cels run 0,
    // 1, 2, 3 and start again at 0.
    return static_cast<int>(((NowMs() - restTime_) / kMLVWinCelMs) % static_cast<uint32_t>(lastCel + 1));
}

// The bonus sound takes the place of any win sound, and the return value lets the caller choose
// between its bonus-waiting and idle states. A losing spin plays nothing.
bool MLVSlotDisplay::PlayResultSounds(const MLVSoundSet& sounds) {
    if (model_->checkForBonusWin()) {
        StartSound(sounds.bonus);
        return true;
    }
    if (model_->winningLineCount() > 0) StartSound(model_->checkForSuperJackpotWin() ? sounds.superJackpot : sounds.win);
    return false;
}
