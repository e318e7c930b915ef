/*
 * Builds and refreshes the controls that the slot screens share, and gives derived screens helpers
 * for their own views. Build creates buttons, counters, bill and plate from the layout table; Sync
 * then copies the meter's values into them. Views belong to owned_, while the other pointers only
 * borrow them. The helpers compare before they act, so a Sync with nothing new leaves running
 * animations alone.
 */
#include "games/standaloneslots/display/VideoSlotScreen.h"

#include <algorithm>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebOdometer.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebView.h"

namespace {
constexpr int kCounterPriority = 10;
constexpr int kBillPriority = 90;
constexpr int kBillX = 120;
constexpr int kBillY = 128;
constexpr int kBillSpeed = 4;
// Over the cabinet's background.
constexpr int kMoneySlotPriority = 12;

bool On(const VideoSlotButtons& b, VideoSlotCommand c) {
    switch (c) {
    case VideoSlotCommand::PlayMax: return b.playMax;
    case VideoSlotCommand::BetMax: return b.betMax;
    case VideoSlotCommand::BetOne: return b.betOne;
    case VideoSlotCommand::Spin: return b.spin;
    case VideoSlotCommand::CashOut: return b.cashOut;
    }
    return false;
}

// Clamps a value to what the counter can display: with 3 digits top becomes 1000, so 1234 shows as
// 999 and -5 as 0. The result fits an int for up to nine digits.
int Shown(int64_t value, int digits) {
    int64_t top = 1;
    for (int i = 0; i < digits; ++i) top *= 10;
    return static_cast<int>(std::clamp<int64_t>(value, 0, top - 1));
}
}  // namespace

VideoSlotScreen::VideoSlotScreen(const VideoSlotScreenLayout& layout, VideoSlotMeter& machine)
    : layout_(layout), machine_(machine) {}

// Defined here because deleting the owned views needs the full zebView type, which the header only
// declares.
VideoSlotScreen::~VideoSlotScreen() = default;

zebView* VideoSlotScreen::MakeView(int view, int x, int y, int priority, bool shown, int cel) {
    auto* v = Own(new zebView);
    // The last argument is where buttons pass their ID; -1 marks a view that has none.
    v->ParamInit(view, x, y, priority, -1);
    v->SetCel(cel);
    if (shown) v->Show();
    else v->Hide();
    return v;
}

zebProp* VideoSlotScreen::MakeProp(int view, int x, int y, int priority, int speed, bool shown, int cel) {
    auto* p = Own(new zebProp);
    p->ParamInit(view, x, y, priority, -1);
    p->cycleSpeed = speed;
    p->SetCel(cel);
    if (shown) p->Show();
    else p->Hide();
    return p;
}

void VideoSlotScreen::ShowIf(zebView* view, bool shown) {
    // Hidden equal to shown means the view is in the wrong state. A hidden view asked to show
    // gives true and true, so the test falls through and Show runs.
    if (!view || view->IsHidden() != shown) return;
    if (shown) view->Show();
    else view->Hide();
}

void VideoSlotScreen::SetCelIf(zebView* view, int cel) {
    if (view && view->GetCel() != cel) view->SetCel(cel);
}

void VideoSlotScreen::ShowLight(zebProp* light, const VideoSlotLightState& state, VideoSlotLightState& shown) {
    // Without this early return a new cycle would be set on each call and the flash or chase would
    // start over. The caller's remembered state begins as Hidden, which matches a prop made with
    // shown set to false.
    if (!light || state == shown) return;
    shown = state;
    switch (state.mode) {
    case VideoSlotLight::Hidden:
        light->SetCycle(nullptr);
        light->Hide();
        return;
    case VideoSlotLight::Still:
        light->SetCycle(nullptr);
        light->SetLoop(kVideoSlotFrameLoop);
        light->SetCel(state.cel);
        break;
    case VideoSlotLight::Flashing:
        light->SetLoop(kVideoSlotFrameLoop);
        light->SetCel(state.cel);
        light->SetCycle(new zebCycleFlash(0, false, true, nullptr, 0));
        break;
    case VideoSlotLight::Cycling:
        // A sprite without a chase loop (the pizza's glow) cycles its own cels.
        light->SetLoop(kVideoSlotChaseLoop);
        light->SetCel(0);
        light->SetCycle(new zebCycleForward);
        break;
    }
    light->Show();
}

void VideoSlotScreen::Build() {
    for (int id = 0; id < kVideoSlotCommands; ++id) {
        auto* b = Own(new zebButton);
        b->ParamInit(layout_.buttonView[id], layout_.buttonPlace[id][0], layout_.buttonPlace[id][1], kVideoSlotButtonPriority, id);
        const auto& c = layout_.buttonCels[id];
        b->SetButtonCels(c[0], c[1], c[2], c[3]);
        b->EnableDisable(false);
        b->Show();
        // Filed by command rather than by button ID, so SyncButtons and ButtonOf needn't know a
        // machine's button order. A layout must name each command once, or a slot stays null.
        buttons_[static_cast<int>(layout_.commandOfButton[id])] = b;
    }
    moneySlot_ = Own(new zebButton);
    moneySlot_->ParamInit(layout_.moneySlotView, layout_.moneySlotX, layout_.moneySlotY, kMoneySlotPriority,
                          kVideoSlotMoneySlotID);
    moneySlot_->SetButtonDefaultCels();
    moneySlot_->Show();
    const struct {
        zebOdometer** counter;
        VideoSlotCounterPlace place;
    } counters[] = {{&credits_, layout_.credits}, {&winnings_, layout_.winnings}, {&bet_, layout_.bet}};
    // The table holds the addresses of the member pointers, so that the loop can fill in the
    // members themselves.
    for (const auto& c : counters) {
        *c.counter = Own(new zebOdometer);
        (*c.counter)->ParamInit(static_cast<short>(c.place.digits), layout_.digitView, c.place.x, c.place.y,
                                kCounterPriority, -1);
        (*c.counter)->SetCounterValue(0, true);
        (*c.counter)->Show();
    }
    bill_ = MakeProp(kVideoSlotBillView, kBillX, kBillY, kBillPriority, kBillSpeed, false);
    plate_ = MakeView(layout_.plateView, layout_.plateX, layout_.plateY, layout_.platePriority, true, machine_.Denomination());
}

void VideoSlotScreen::SyncBill(bool shown) {
    // Acts only when the visibility changes: the bill plays once from its first cel, and repeated
    // calls while it is shown don't rewind it.
    if (!bill_ || bill_->IsHidden() != shown) return;
    if (shown) {
        bill_->SetCel(0);
        bill_->Show();
        bill_->SetCycle(new zebCycleForwardToEnd(nullptr));
    } else {
        bill_->SetCycle(nullptr);
        bill_->Hide();
    }
}

void VideoSlotScreen::SyncButtons() {
    const VideoSlotButtons& now = machine_.Buttons();
    // The flag forces the first pass through, even if the machine's buttons equal the default
    // shownButtons_.
    if (buttonsShownOnce_ && now == shownButtons_) return;
    buttonsShownOnce_ = true;
    shownButtons_ = now;
    for (int c = 0; c < kVideoSlotCommands; ++c)
        if (buttons_[c]) buttons_[c]->EnableDisable(On(now, static_cast<VideoSlotCommand>(c)));
}

void VideoSlotScreen::Sync() {
    const struct {
        zebOdometer* counter;
        int64_t value;
    } counters[] = {{credits_, machine_.Credits()}, {winnings_, machine_.Winnings()}, {bet_, machine_.Bet()}};
    for (const auto& c : counters) {
        if (!c.counter) continue;
        // Compared after clamping, so a value too large for the counter doesn't set it again on
        // each Sync.
        const int v = Shown(c.value, c.counter->GetNumDigits());
        if (c.counter->GetCounterValue() != v) c.counter->SetCounterValue(v, false);
    }
    SetCelIf(plate_, machine_.Denomination());
    SyncButtons();
}

bool VideoSlotScreen::CommandOfButton(int id, VideoSlotCommand& command) const {
    // The money slot's ID, 10, is refused here too, and command is then left untouched.
    if (id < 0 || id >= kVideoSlotCommands) return false;
    command = layout_.commandOfButton[id];
    return true;
}

// Asks the machine directly, so the answer can be newer than what the buttons show until the next
// Sync.
bool VideoSlotScreen::IsCommandOn(VideoSlotCommand command) const { return On(machine_.Buttons(), command); }

zebButton* VideoSlotScreen::ButtonOf(VideoSlotCommand command) const { return buttons_[static_cast<int>(command)]; }
