/*
 * Builds the single-hand machine's views from the layout for its type and changes them as a hand
 * moves from bet to deal, holds and result. Init has to come first, since the flow methods use the
 * views without a check. Those methods read the state from machine_ and return at once when there
 * is none. Each cabinet fills its own set of readouts, odometers or texts, and the code branches
 * on layout_.modern wherever the two differ. shownCredits_ and shownWin_ remember what is on
 * display, so that a rise can be told from other changes.
 */
#include "games/videopoker/display/VideoPokerDisplayScreen.h"

#include "engine/controls/zebButton.h"
#include "engine/controls/zebOdometer.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/videopoker/VideoPokerPay.h"
#include "games/videopoker/VideoPokerStateBase.h"
#include "shell/TextFormat.h"

namespace vp_screen_parts {

constexpr int kScreenMaskPriority = 0;
constexpr int kScreenFramePriority = 1;
constexpr int kScreenCardPriority = 2;
constexpr int kScreenHeldPriority = 7;
constexpr int kScreenReadoutPriority = 8;
constexpr int kScreenLightPriority = 100;
constexpr int kScreenLightSpeed = 8;
constexpr int kScreenBillSpeed = 3;
// The older cabinet's readouts, labels and held marks.
constexpr int kScreenReadoutFont = 145;
constexpr int kScreenLabelFont = 139;
constexpr int kScreenHeldFont = 106;
constexpr int kScreenHeldHeight = 20;
// The modern cabinet's name plate, whose lower half carries the coin's value.
constexpr int kCoinPlateX = 374;
constexpr int kCoinPlateY = 374;
constexpr int kCoinPlateWidth = 134;
constexpr int kCoinPlateHeight = 16;
constexpr int kScreenWinSoundPriority = 10;
constexpr int kScreenBillSoundPriority = 5;
constexpr int kScreenLightFlashes = 7;
constexpr int kScreenInsertButton = kVideoPokerInsertMoney;
constexpr int kScreenMachineButtons = 6;
// The hold items, 1 to 5.
constexpr int kScreenFirstHoldItem = 3208002;
// Menu items of buttons 0 to 5.
constexpr int kScreenButtonItems[kScreenMachineButtons] = {3208010, 3208009, 3208008, 3208007, 3208011, 3208012};

// Returns the handle the shell fills in, or null with no shell or a count of 0. PlayWinSounds
// relies on the second case to leave out a sound.
Resource* PlayOnShell(int sound, int priority, int times) {
    Resource* handle = nullptr;
    if (ZEBshell && times > 0) ZEBshell->PlayASound(sound, nullptr, false, priority, times, 1.0f, 0.5f, &handle);
    return handle;
}

// The caller owns the text and decides when it is shown; the destructor deletes those kept in
// members.
zebText* MakeText(const char* text, int font, int width, int height, int x, int y, int justification) {
    auto* t = new zebText;
    t->ParamInit(text, font, width, height, x, y, kScreenReadoutPriority, justification, -1);
    return t;
}

// The idle chase runs up the credits-bet column only: the light view's later
// cels light the rows and cells of winning hands, which nothing has won.
class BetColumnChase : public zebCycleForward {
public:
    // The base Init has to run first, as it sets the lastCel_ that is then cut down. With a
    // maximum of 5 credits the chase ends at cel 4, just below the first pay row's cel, 5. A view
    // with fewer cels keeps its own end.
    void Init(zebProp* prop, bool hideWhenDone) override {
        zebCycleForward::Init(prop, hideWhenDone);
        if (lastCel_ > kVideoPokerMaxCredits - 1) lastCel_ = kVideoPokerMaxCredits - 1;
    }
};

// The light starts hidden. The column, row and cell lights are separate props on the same view, so
// that each can stand on its own cel and two can be lit together.
zebProp* MakeLight(int view) {
    auto* light = new zebProp;
    light->ParamInit(view, 0, 0, kScreenLightPriority, -1);
    light->cycleSpeed = kScreenLightSpeed;
    light->Hide();
    return light;
}

}  // namespace vp_screen_parts

// Only chooses the layout; no view exists until Init has run.
VideoPokerScreen::VideoPokerScreen(VideoPokerRoomSeam& room, int machineType)
    : room_(room), machineType_(machineType), layout_(GetVideoPokerLayout(machineType)) {}

// Only one cabinet's readouts and held marks are built, so the other's pointers must be null by
// now: delete accepts null but not an unset pointer. The win sounds are stopped first because they
// play in the shell and are not tied to the views.
VideoPokerScreen::~VideoPokerScreen() {
    StopWinSounds();
    for (int p = 0; p < kVideoPokerCards; ++p) {
        delete cards_[p];
        delete overlays_[p];
        delete heldMarkers_[p];
        delete heldTexts_[p];
    }
    for (zebButton* b : buttons_) delete b;
    for (zebText* t : labels_) delete t;
    delete mask_;
    delete frame_;
    delete bill_;
    delete betLights_;
    delete rowLight_;
    delete cellLight_;
    delete creditMeter_;
    delete betMeter_;
    delete winMeter_;
    delete creditText_;
    delete betText_;
    delete resultText_;
}

void VideoPokerScreen::Init() {
    if (ZEBshell) ZEBshell->SetGameName(GSS("SID_VIDEOPOKER"));
    Build();
    betLights_->Show();
    ChaseBetLights();
    // Everything is switched off first, because ShowInitial mostly switches on what the machine
    // allows at the moment.
    DisableMachineButtons();
    ShowInitial();
}

// ---- The layout --------------------------------------------------------------------------------------

void VideoPokerScreen::Build() {
    using namespace vp_screen_parts;
    mask_ = new zebView;
    // The pay table art depends on the exact machine type, while the frame below is shared by all
    // types on the same cabinet.
    mask_->ParamInit(GetVideoPokerMaskView(machineType_), 0, 0, kScreenMaskPriority, -1);
    mask_->Show();
    frame_ = new zebView;
    frame_->ParamInit(layout_.frameView, 0, 0, kScreenFramePriority, -1);
    frame_->Show();
    for (int p = 0; p < kVideoPokerCards; ++p) {
        const int x = layout_.cardX[p];
        auto* card = new zebButton;
        card->ParamInit(layout_.cardView, x, layout_.cardY, kScreenCardPriority, kVideoPokerCardButtonBase + p);
        // The cel is the card's face, not the button's state.
        card->DisableCelUpdate();
        card->SetCel(kVideoPokerBackCel);
        card->Hide();
        cards_[p] = card;
        auto* overlay = new zebView;
        // Sits exactly on the card, one priority step above it, and stays hidden until ShowCard
        // finds a wild deuce.
        overlay->ParamInit(layout_.wildOverlayView, x, layout_.cardY, kScreenCardPriority + 1, -1);
        overlay->Hide();
        overlays_[p] = overlay;
        if (layout_.heldView) {
            auto* held = new zebView;
            held->ParamInit(layout_.heldView, 0, 0, kScreenHeldPriority, -1);
            // Centres the marker on the card, which needs both widths and so comes after both
            // ParamInit calls. With a card 80 wide at x 51 and a marker 40 wide, the left edge is
            // 51 + 40 - 20 = 71.
            held->Posn(x + card->GetWidth() / 2 - held->GetWidth() / 2, layout_.heldY);
            held->Hide();
            heldMarkers_[p] = held;
        } else {
            // The older cabinet lights its word in the window under the card.
            heldTexts_[p] = MakeText(GSS("SID_VIDEOPOKER_HELD"), kScreenHeldFont, card->GetWidth() + 8, kScreenHeldHeight,
                                     x - 4, layout_.heldY, zebText::kJustCentreAcross | zebText::kJustCentreDown);
            heldTexts_[p]->Hide();
        }
    }
    const int lightView = GetVideoPokerLightView(machineType_);
    betLights_ = MakeLight(lightView);
    rowLight_ = MakeLight(lightView);
    cellLight_ = MakeLight(lightView);
    bill_ = new zebProp;
    bill_->ParamInit(layout_.billView, 0, 0, kScreenReadoutPriority, -1);
    bill_->cycleSpeed = kScreenBillSpeed;
    bill_->Hide();
    BuildReadouts();
    BuildButtons();
}

void VideoPokerScreen::BuildReadouts() {
    using namespace vp_screen_parts;
    // The modern cabinet gets three odometers and one label and returns early, leaving the text
    // members and labels 0 and 1 untouched. Code that uses those has to check the layout or the
    // pointer.
    if (layout_.modern) {
        // Each entry points at the member to fill, so one loop can create all three meters and
        // store them for the destructor to delete.
        const struct {
            zebOdometer** meter;
            short digits;
            int x;
        } meters[] = {{&creditMeter_, 7, 109}, {&betMeter_, 7, 244}, {&winMeter_, 5, 525}};
        for (const auto& m : meters) {
            *m.meter = new zebOdometer;
            (*m.meter)->ParamInit(m.digits, 3208027, m.x, 360, kScreenReadoutPriority, -1);
            (*m.meter)->SetCounterValue(0, true);
            (*m.meter)->Hide();
        }
        // What a credit is worth, on the name plate between the meters.
        labels_[2] = MakeText(FormatString("SID_VIDEOPOKER_COINVALUE_FORMAT", CoinText()).c_str(), kScreenLabelFont,
                              kCoinPlateWidth, kCoinPlateHeight, kCoinPlateX, kCoinPlateY,
                              zebText::kJustCentreAcross | zebText::kJustCentreDown);
        labels_[2]->Show();
        return;
    }
    // The readout windows under the cards, and the message bar between the
    // pay table and the cards: the coin's value left, the last result right.
    constexpr int kRight = zebText::kJustRight | zebText::kJustCentreDown;
    constexpr int kCentre = zebText::kJustCentreAcross | zebText::kJustCentreDown;
    constexpr int kLeft = zebText::kJustLeft | zebText::kJustCentreDown;
    // The three readouts start empty and hidden. ShowReadouts fills the credits and the bet, and
    // ShowWin fills the result.
    creditText_ = MakeText("", kScreenReadoutFont, 84, 24, 306, 383, kRight);
    betText_ = MakeText("", kScreenReadoutFont, 54, 24, 140, 383, kCentre);
    resultText_ = MakeText("", kScreenReadoutFont, 150, 24, 270, 210, kRight);
    creditText_->Hide();
    betText_->Hide();
    resultText_->Hide();
    labels_[0] = MakeText(GSS("SID_VIDEOPOKER_COINSIN"), kScreenLabelFont, 100, 16, 117, 362, kCentre);
    labels_[1] = MakeText(GSS("SID_VIDEOPOKER_CREDIT"), kScreenLabelFont, 100, 16, 300, 362, kCentre);
    labels_[2] = MakeText(FormatString("SID_VIDEOPOKER_COINVALUE_FORMAT", CoinText()).c_str(), kScreenLabelFont, 140,
                          24, 122, 210, kLeft);
    for (zebText* label : labels_) label->Show();
}

// Gives the value of one credit as money, or an empty string when no machine is set. The label
// takes this text once, while the screen is built, so the machine has to be known before Init for
// the value to appear.
std::string VideoPokerScreen::CoinText() const {
    char coin[32] = "";
    if (machine_) MoneyToString(machine_->GetMoneyFromCredits(1), coin, true, true, true);
    return coin;
}

void VideoPokerScreen::BuildButtons() {
    using namespace vp_screen_parts;
    // The insert button has to be the highest index, since the loop ends on it. It has its own
    // view, while the others count up from the first: on the modern cabinet button 3 uses 3208010
    // + 3 = 3208013.
    for (int b = 0; b <= kScreenInsertButton; ++b) {
        auto* button = new zebButton;
        const int view = b == kScreenInsertButton ? layout_.insertView : layout_.firstButtonView + b;
        button->ParamInit(view, 0, 0, kScreenReadoutPriority, b);
        button->SetButtonDefaultCels();
        button->Show();
        buttons_[b] = button;
    }
}

// ---- Buttons -------------------------------------------------------------------------------------------

int VideoPokerScreen::MenuItemOfButton(int button) const {
    // A result of 0 means the button has no menu item, as with the insert button, and EnableButton
    // then leaves the menu alone.
    return button >= 0 && button < vp_screen_parts::kScreenMachineButtons ? vp_screen_parts::kScreenButtonItems[button] : 0;
}

// Switches the button and its menu item together, so the two can't disagree. An index out of range
// is ignored.
void VideoPokerScreen::EnableButton(int button, bool on) {
    if (button < 0 || button > vp_screen_parts::kScreenInsertButton) return;
    if (buttons_[button]) buttons_[button]->EnableDisable(on);
    if (const int item = MenuItemOfButton(button)) room_.EnableMenuItem(item, on);
}

bool VideoPokerScreen::IsButtonEnabled(int button) const {
    return button >= 0 && button <= vp_screen_parts::kScreenInsertButton && buttons_[button] && buttons_[button]->IsEnabled();
}

void VideoPokerScreen::DisableMachineButtons() {
    for (int b = 0; b <= vp_screen_parts::kScreenInsertButton; ++b) EnableButton(b, false);
    // The hold items belong to no machine button, so EnableButton can't reach them; their ids run
    // in a row from the first.
    for (int i = 0; i < kVideoPokerCards; ++i) room_.EnableMenuItem(vp_screen_parts::kScreenFirstHoldItem + i, false);
}

// ---- Cards and holds ---------------------------------------------------------------------------------------

void VideoPokerScreen::ShowCard(CardValue card, int place) {
    // A bad place, or a call before the cards are built, is ignored.
    if (place < 0 || place >= kVideoPokerCards || !cards_[place]) return;
    cards_[place]->SetCel(GetVideoPokerCardCel(card));
    cards_[place]->Show();
    // The overlay marks a deuce only on types where deuces are wild. It has to be hidden
    // otherwise, because the card shown here before may have left it on.
    const bool wildDeuce = VideoPokerDeucesAreWild(machineType_) && GetRank(card) == 2;
    if (wildDeuce)
        overlays_[place]->Show();
    else
        overlays_[place]->Hide();
}

void VideoPokerScreen::HideCard(int place) {
    if (place < 0 || place >= kVideoPokerCards || !cards_[place]) return;
    // The new card waits face down until the deal turns it.
    cards_[place]->SetCel(kVideoPokerBackCel);
    cards_[place]->Show();
    // The overlay and the held mark belonged to the old card and would otherwise stay on the
    // face-down one.
    overlays_[place]->Hide();
    if (heldMarkers_[place]) heldMarkers_[place]->Hide();
    if (heldTexts_[place]) heldTexts_[place]->Hide();
}

// Build makes either a marker view or a held text for each place, so at most one is found. The
// result is null for a bad place or before Build.
zebFeature* VideoPokerScreen::GetHeldMarker(int place) const {
    if (place < 0 || place >= kVideoPokerCards) return nullptr;
    if (heldMarkers_[place]) return heldMarkers_[place];
    return heldTexts_[place];
}

bool VideoPokerScreen::IsHeldShown(int place) const {
    const zebFeature* marker = GetHeldMarker(place);
    return marker && marker->IsNotHidden();
}

// Brings every marker in line with the machine, which is asked by card and not by place. An empty
// place counts as not held, without asking about kNoCard.
void VideoPokerScreen::ShowHolds() {
    if (!machine_) return;
    for (int p = 0; p < kVideoPokerCards; ++p) {
        const CardValue card = machine_->GetCardAtPlace(p);
        const bool held = card != kNoCard && machine_->IsCardHeld(card);
        zebFeature* marker = GetHeldMarker(p);
        if (!marker) continue;
        if (held)
            marker->Show();
        else
            marker->Hide();
    }
}

void VideoPokerScreen::HideHeldMarkers() {
    for (int p = 0; p < kVideoPokerCards; ++p) {
        if (heldMarkers_[p]) heldMarkers_[p]->Hide();
        if (heldTexts_[p]) heldTexts_[p]->Hide();
    }
}

// ---- Lights --------------------------------------------------------------------------------------------

void VideoPokerScreen::StopLights(zebProp* light) {
    // The cycle goes as well as the view, so that no flash is left running on a hidden light.
    light->SetCycle(nullptr);
    light->Hide();
}

void VideoPokerScreen::ChaseBetLights() {
    betLights_->SetCel(0);
    betLights_->SetCycle(new vp_screen_parts::BetColumnChase);
    betLights_->Show();
}

// ---- The flow of a hand ------------------------------------------------------------------------------------

void VideoPokerScreen::ShowInitial() {
    if (!machine_) return;
    // The comparison is made before ShowReadouts stores the new credits in shownCredits_;
    // afterwards the two would be equal and no rise could be seen.
    ShowReadouts(machine_->GetCredits() > shownCredits_);
    if (machine_->PlayerCanBet()) {
        EnableButton(kVideoPokerBetOne, true);
        EnableButton(kVideoPokerBetMax, true);
    }
    if (machine_->PlayerCanCashOut()) {
        EnableButton(kVideoPokerCashOut, true);
    } else {
        EnableButton(kVideoPokerCashOut, false);
        // The idle chase starts only when there is nothing to cash out and no bet on the table, so
        // it doesn't wipe out the light of a standing bet.
        if (machine_->GetCreditsBet() == 0) {
            ChaseBetLights();
            StopLights(rowLight_);
            StopLights(cellLight_);
        }
    }
    EnableButton(kVideoPokerInsertMoney, true);
    if (machine_->PlayerIsOutOfMoney()) room_.ShowOutOfMoneyDialog();
}

void VideoPokerScreen::ShowBetIncrease() {
    if (!machine_) return;
    ShowReadouts(false);
    const int bet = machine_->GetCreditsBet();
    // Without a bet only the readouts change; going on would ask for cel -1.
    if (bet == 0) return;
    DisableMachineButtons();
    // The chase has to stop before GetCel is read below, or the step would be measured from a
    // moving light.
    betLights_->SetCycle(nullptr);
    // Between hands the light may stand on any cel the chase reached, so the climb starts from the
    // bottom again.
    if (machine_->GetDealStage() == kVideoPokerNoHand) betLights_->SetCel(0);
    betLights_->Show();
    // A bet of n lights cel n - 1. From cel 0 a bet of 3 gives 3 - 0 - 1 = 2, so the light climbs
    // to cel 2; a bet of 2 gives 1 and is set directly.
    if (bet - betLights_->GetCel() - 1 > 1)
        betLights_->SetCycle(new zebCycleForwardTo(bet - 1, nullptr));
    else
        betLights_->SetCel(bet - 1);
    // The last hand's winning lights and result go out as soon as a new bet is made.
    StopLights(rowLight_);
    StopLights(cellLight_);
    ClearLastResult();
    if (bet >= kVideoPokerMaxCredits) {
        // The machine deals at once.
        EnableButton(kVideoPokerInsertMoney, false);
        return;
    }
    EnableButton(kVideoPokerDealDraw, true);
    if (machine_->PlayerCanBet()) {
        EnableButton(kVideoPokerBetOne, true);
        EnableButton(kVideoPokerBetMax, true);
    }
}

void VideoPokerScreen::ShowPreDeal() {
    if (!machine_) return;
    DisableMachineButtons();
    // With a hand already in play this is the draw: only the lights for the dealt hand go out, and
    // the cards and held marks stay. Otherwise a new deal clears the whole table and stops the
    // sounds of the last win.
    if (machine_->GetDealStage() != kVideoPokerNoHand) {
        StopLights(cellLight_);
        StopLights(rowLight_);
        return;
    }
    StopWinSounds();
    for (int p = 0; p < kVideoPokerCards; ++p) {
        cards_[p]->Hide();
        overlays_[p]->Hide();
    }
    HideHeldMarkers();
}

void VideoPokerScreen::ShowAfterDeal() {
    if (!machine_) return;
    // The index is used as the pay table row; a negative one means the hand pays nothing.
    const int index = machine_->GetAI().GetBestHand(machineType_, machine_->GetHandCards());
    // This runs after the deal and after the draw alike, and the stage tells them apart: only
    // while holds are being chosen do the draw, hold-all and discard-all buttons come on.
    const bool choosing = machine_->GetDealStage() == kVideoPokerChoosingHolds;
    if (choosing) {
        EnableButton(kVideoPokerDealDraw, true);
        EnableButton(kVideoPokerHoldAll, true);
        EnableButton(kVideoPokerDiscardAll, true);
    }
    // Comes before the early return, so the held marks are right for a losing hand or a preview
    // too.
    ShowHolds();
    if (index < 0 || machine_->IsEvaluatingPreview()) return;
    // The credits-bet column gives way to the row and cell lights; ShowBetIncrease or the idle
    // chase shows it again.
    betLights_->SetCycle(nullptr);
    betLights_->Hide();
    const int rowCel = VideoPokerRowLightCel(index);
    rowLight_->SetCel(rowCel);
    // The cell cels follow their row's cel, one for each credit bet. Row 2 is at 6 * 2 + 5 = 17,
    // and its cell at 3 credits is 17 + 3 = 20.
    cellLight_->SetCel(rowCel + machine_->GetCreditsBet());
    for (zebProp* light : {rowLight_, cellLight_}) {
        if (choosing) {
            // The dealt hand already wins: steady until the draw.
            light->SetCycle(nullptr);
        } else {
            // After the draw the win is final and flashes. Each light gets a cycle object of its
            // own.
            light->SetCycle(new zebCycleFlash(vp_screen_parts::kScreenLightFlashes, true, false, nullptr, 0));
        }
        light->Show();
    }
}

void VideoPokerScreen::ShowResult(int payout) {
    if (!machine_) return;
    // A preview updates the win readout below but makes no sound, and neither does a hand that
    // pays nothing.
    if (!machine_->IsEvaluatingPreview() && payout > 0) PlayWinSounds(payout);
    ShowWin(payout);
}

void VideoPokerScreen::InsertBill() {
    using namespace vp_screen_parts;
    // The handle is dropped, so StopWinSounds leaves the bill sound alone.
    PlayOnShell(kVideoPokerBillSound, kScreenBillSoundPriority, 1);
    // Starts from the first cel again, as an earlier bill leaves the prop on a later one.
    bill_->SetCel(0);
    bill_->Show();
    bill_->SetCycle(new zebCycleForwardToEnd);
    // Shows the new credits as a rise and switches on the buttons they now allow.
    ShowInitial();
}

// ---- Sounds ---------------------------------------------------------------------------------------------------

void VideoPokerScreen::PlayWinSounds(int payout) {
    using namespace vp_screen_parts;
    // The old handles are about to be overwritten, and a sound still playing under them could no
    // longer be stopped.
    StopWinSounds();
    // A payout up to 20 plays the first sound three times, and 21 to 100 five times. From 101 the
    // second sound joins in once, or three times beside sixteen of the first when the top hand was
    // dealt. A count of 0 leaves the second handle null.
    int first = 3;
    int second = 0;
    if (payout > 100) {
        first = machine_->WasTopHandDealt() ? 16 : 5;
        second = machine_->WasTopHandDealt() ? 3 : 1;
    } else if (payout > 20) {
        first = 5;
    }
    winSound_ = PlayOnShell(kVideoPokerWinSound, kScreenWinSoundPriority, first);
    secondSound_ = PlayOnShell(kVideoPokerBigWinSound, kScreenWinSoundPriority, second);
}

void VideoPokerScreen::StopWinSounds() {
    // Goes through the addresses of the members so that both handles are cleared as well as
    // stopped. A second call, such as the destructor's, then finds nothing to do.
    for (Resource** sound : {&winSound_, &secondSound_}) {
        if (*sound && ZEBshell) ZEBshell->StopSoundByResource(*sound, true);
        *sound = nullptr;
    }
}

// ---- Readouts ----------------------------------------------------------------------------------------------------

std::string VideoPokerScreen::OlderCreditsText(int credits) {
    // The meter holds up to 999,999 credits, and every one of them reads.
    return std::to_string(credits);
}

// Needs a machine, which the callers check. Only a rise in credits passes false as the odometer's
// second argument; the bet always passes true.
void VideoPokerScreen::ShowReadouts(bool creditsGrew) {
    const int credits = machine_->GetCredits();
    const int bet = machine_->GetCreditsBet();
    // Stored on either cabinet, as ShowInitial compares the next credits with it.
    shownCredits_ = credits;
    if (layout_.modern) {
        creditMeter_->SetCounterValue(credits, !creditsGrew);
        betMeter_->SetCounterValue(bet, true);
        creditMeter_->Show();
        betMeter_->Show();
        return;
    }
    creditText_->SetText(OlderCreditsText(credits).c_str());
    betText_->SetText(std::to_string(bet).c_str());
    creditText_->Show();
    betText_->Show();
}

void VideoPokerScreen::ShowWin(int payout) {
    if (layout_.modern) {
        // The second argument is false only when the payout is above the win on display: after 5,
        // a payout of 20 counts as a rise and one of 3 does not.
        winMeter_->SetCounterValue(payout, payout <= shownWin_);
        winMeter_->Show();
    } else if (payout > 0) {
        resultText_->SetText(FormatString("SID_GENERIC_WON_COLON_FORMAT", payout).c_str());
        resultText_->Show();
    } else {
        // On the older cabinet a hand that pays nothing shows the game-over text instead of a
        // zero.
        resultText_->SetText(GSS("SID_VIDEOPOKER_GAMEOVER"));
        resultText_->Show();
    }
    // Updated last, because the comparison above needs the previous win.
    shownWin_ = payout;
}

void VideoPokerScreen::ClearLastResult() {
    // Without this reset, a win of 10 right after another win of 10 would not count as a rise in
    // ShowWin.
    shownWin_ = 0;
    if (layout_.modern)
        winMeter_->SetCounterValue(0, true);
    else
        resultText_->Hide();
}

// Reads the value back from the readout and not from the machine, so it tells what the screen
// holds. It is empty when the readout has not been built.
std::string VideoPokerScreen::CreditsText() const {
    if (layout_.modern) return creditMeter_ ? std::to_string(creditMeter_->GetCounterValue()) : "";
    return creditText_ && creditText_->GetText() ? creditText_->GetText() : "";
}

std::string VideoPokerScreen::BetText() const {
    if (layout_.modern) return betMeter_ ? std::to_string(betMeter_->GetCounterValue()) : "";
    return betText_ && betText_->GetText() ? betText_->GetText() : "";
}

std::string VideoPokerScreen::WinText() const {
    if (layout_.modern) return winMeter_ ? std::to_string(winMeter_->GetCounterValue()) : "";
    // A hidden text still keeps its old words, so after ClearLastResult the older cabinet has to
    // answer with an empty string here, where the modern one gives "0".
    if (!resultText_ || resultText_->IsHidden() || !resultText_->GetText()) return "";
    return resultText_->GetText();
}
