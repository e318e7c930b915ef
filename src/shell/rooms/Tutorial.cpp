#include "shell/rooms/Tutorial.h"

#include <algorithm>

#include "engine/core/zebCycle.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"
#include "shell/rooms/Room.h"
#include "shell/rooms/TutorialButton.h"

namespace {

constexpr int kFramePriority = 10200;
constexpr int kProgressPriority = 10210;
constexpr int kTopicPriority = 10220;
constexpr int kControlPriority = 10301;
constexpr int kFlashPriority = 10310;
constexpr int kHighlightPriority = 10100;
constexpr int kFlashCycleSpeed = 30;
constexpr RGB kProgressColour{116, 174, 168};
// The room script's state that ticks the tutorial.
constexpr int kTickState = 1;
constexpr int kAfterLineTicks = 60;
// Ring pictures are drawn about their centre.
constexpr int kRingCentreX = 50;
constexpr int kRingCentreY = 42;

}  // namespace

Tutorial::Tutorial(Room* room) : room_(room), table_(room ? room->GetTutorialTable() : nullptr) {
    if (room_) {
        room_->StopScripts();
        savedBackground_ = room_->GetBackgroundView();
        room_->SetBackgroundView(kBackgroundView);
    }
    frame_ = new zebView;
    frame_->ParamInit(kFrameView, 0, 0, kFramePriority, -1);
    frame_->Show();
    progressBar_ = new zebRect;
    progressBar_->ParamInit(0, kProgressHeight, kProgressLeft, kProgressTop, kProgressPriority, -1);
    progressBar_->SetInnerColor(kProgressColour);
    progressBar_->Show();
    MakeTopicButtons();
    MakeControls();
    MakeHighlights();
    ClearClickTimers();
}

Tutorial::~Tutorial() {
    if (room_ && frame_ && !frame_->IsHidden()) room_->SetBackgroundView(savedBackground_);
    for (zebProp*& p : highlights_) delete p, p = nullptr;
    for (zebProp*& p : controlFlash_) delete p, p = nullptr;
    for (TutorialButton*& b : controlButtons_) delete b, b = nullptr;
    for (TutorialButton*& b : topicButtons_) delete b, b = nullptr;
    delete progressBar_;
    delete frame_;
}

void Tutorial::MakeTopicButtons() {
    const int topics = CountTopics();
    if (topics == 0) DebugString("Tutorial: the table has no topic\n");
    if (topics > kMaxTopics) DebugString("Tutorial: %d topics; only the first %d are offered\n", topics, kMaxTopics);
    topicCount_ = std::min(topics, kMaxTopics);
    topicWidth_ = topicCount_ > 0 ? kBarWidth / topicCount_ : kBarWidth;
    for (int i = 0; i < topicCount_; ++i) {
        auto* b = new TutorialButton(this, i);
        topicButtons_[i] = b;
        b->Init();
        b->SetPri(kTopicPriority);
        b->SetSize(topicWidth_ + 2, kBarHeight);
        const char* label = room_ ? room_->TutorialGetTopicString(GetTopicIDFromTopicIndex(i)) : nullptr;
        b->AddText(label ? label : "", 94, 94, 94, 94, 0, 0);
        b->Posn(i * topicWidth_ + kBarLeft, kBarTop);
        b->Show();
    }
}

void Tutorial::MakeControls() {
    for (int k = 0; k < kControls; ++k) {
        auto* b = new TutorialButton(this, TutorialButton::kNext + k);
        controlButtons_[k] = b;
        b->ParamInit(kControlViews + k, 0, 0, kControlPriority, TutorialButton::kNext + k);
        b->Show();
        auto* flash = new zebProp;
        controlFlash_[k] = flash;
        flash->ParamInit(kControlFlashViews + k, 0, 0, kFlashPriority, -1);
        flash->cycleSpeed = kFlashCycleSpeed;
        flash->Hide();
    }
    controlButtons_[0]->SetHotkey(kKeyReturn);
    controlButtons_[0]->SetHotkey2(' ');
    controlButtons_[1]->SetHotkey(kKeyBackspace);
    controlButtons_[1]->SetHotkey2(kKeyForwardDelete);
    controlButtons_[3]->SetHotkey(kKeyEscape);
}

void Tutorial::MakeHighlights() {
    for (zebProp*& ring : highlights_) {
        ring = new zebProp;
        ring->ParamInit(kRingViews, 0, 0, kHighlightPriority, -1);
        ring->Hide();
    }
}

TutorialButton* Tutorial::GetControlButton(int id) const {
    const int k = id - TutorialButton::kNext;
    return k >= 0 && k < kControls ? controlButtons_[k] : nullptr;
}

zebProp* Tutorial::GetControlFlash(int id) const {
    const int k = id - TutorialButton::kNext;
    return k >= 0 && k < kControls ? controlFlash_[k] : nullptr;
}

// ---- the current row ----

TutorialRow* Tutorial::GetCurrentAction() const { return table_.Rows() ? &table_.Rows()[itemIndex_] : nullptr; }

int Tutorial::GetCurrentTopicID() const {
    return table_.IsPlayable(itemIndex_) ? table_.Rows()[itemIndex_].topic : -1;
}

int Tutorial::GetCurrentState() const {
    return table_.IsPlayable(itemIndex_) ? table_.Rows()[itemIndex_].state : -1;
}

int Tutorial::GetCurrentTopicIndex() const {
    if (!table_.IsPlayable(itemIndex_)) return -1;
    int topic = -1;
    table_.GetTopicAndTopicItemIndex(itemIndex_, &topic, nullptr);
    return topic;
}

bool Tutorial::Busy() const {
    zebScript* script = room_ ? room_->GetScript() : nullptr;
    if (script && script->GetScript()) return true;
    Shell* s = TheShell();
    if (s && s->IsAnyCharacterTalking()) return true;
    // The tutor need not hold a seat.
    Character* tutor = room_ ? room_->GetTutor() : nullptr;
    return tutor && tutor->IsTalking();
}

void Tutorial::ClearClickTimers() {
    table_.ClearTicks();
    delayCount_ = 0;
}

void Tutorial::SetProgress(int width) {
    progressBar_->SetSize(std::clamp(width, 0, kBarWidth), kProgressHeight);
    progressBar_->MarkAsUpdated();
}

// ---- playing ----

void Tutorial::Tick() {
    TutorialRow* row = GetCurrentAction();
    if (room_) room_->TutorialShowState(row ? row->topic : 0, row ? row->state : 0);
    FlashControlHighlight(0);
    for (int i = 0; i < topicCount_; ++i) topicButtons_[i]->Show();
    if (!row || !table_.IsPlayable(itemIndex_)) {
        SetProgress(kBarWidth);
        FlashControlHighlight(TutorialButton::kEnd);
        return;
    }
    row->tick = static_cast<int32_t>(GetTickCount());
    int topic = 0, item = 0;
    table_.GetTopicAndTopicItemIndex(itemIndex_, &topic, &item);
    const int items = std::max(CountTopicItems(row->topic), 1);
    SetProgress(topicWidth_ * topic + topicWidth_ * item / items);
    if (paused_) return;
    UpdateHighlights();
    RunAction(*row);
}

void Tutorial::CheckNextRowLeadsOn(const char* action) const {
    const TutorialRow* rows = table_.Rows();
    const TutorialRow& row = rows[itemIndex_];
    const TutorialRow& next = rows[itemIndex_ + 1];
    if (next.topic != row.topic || next.state == row.state)
        DebugString("Tutorial: the %s row %d does not lead to another state of its topic\n", action, itemIndex_);
}

void Tutorial::RunAction(TutorialRow& row) {
    zebScript* script = room_ ? room_->GetScript() : nullptr;
    const TutorialRow& next = table_.Rows()[itemIndex_ + 1];
    switch (row.action) {
    case kTutorialNothing:
        break;
    case kTutorialDelay:
        if (delayCount_ < 1) {
            delayCount_ = std::max(row.param, 1);
        } else if (--delayCount_ == 0) {
            if (next.action == kTutorialDelay) DebugString("Tutorial: delay row %d follows a delay\n", itemIndex_ + 1);
            NextRow();
        }
        if (script) script->SetNextStateTicks(kTickState, 0);
        break;
    case kTutorialSay:
        if (Character* tutor = room_ ? room_->GetTutor() : nullptr) {
            tutor->DoLipSyncSpecific(row.param, NO_SITUATION, script, kAfterLineTicks, true);
        } else {
            DebugString("Tutorial: say row %d without a tutor\n", itemIndex_);
            if (script) script->SetNextStateTicks(kTickState, kAfterLineTicks);
        }
        NextRow();
        break;
    case kTutorialWait:
        CheckNextRowLeadsOn("wait");
        if (room_) room_->TutorialWaitForPlayerAction(next.topic, next.state);
        FlashControlHighlight(TutorialButton::kNext);
        break;
    case kTutorialStep:
        FlashControlHighlight(TutorialButton::kNext);
        break;
    case kTutorialAnimate:
        CheckNextRowLeadsOn("animate");
        if (room_) room_->TutorialAnimateToState(next.topic, next.state);
        NextRow();
        break;
    default:
        // An unknown action waits for Next like a step.
        DebugString("Tutorial: row %d has action %d\n", itemIndex_, row.action);
        FlashControlHighlight(TutorialButton::kNext);
        break;
    }
}

void Tutorial::StepForward() {
    const bool busy = Busy();
    if (room_) room_->StopScripts();
    const bool wasPaused = paused_ != 0;
    paused_ = 0;
    ClearClickTimers();
    if (table_.IsPlayable(itemIndex_) && !busy && !wasPaused) {
        const TutorialRow& row = table_.Rows()[itemIndex_];
        if (row.action == kTutorialWait) {
            // The room plays the action the player was asked for.
            if (room_) room_->TutorialAnimateToState(row.topic, table_.Rows()[itemIndex_ + 1].state);
            NextRow();
            return;
        }
        NextRow();
        if (!table_.IsEnd(itemIndex_) && table_.Rows()[itemIndex_].action == kTutorialDelay) NextRow();
    }
    Tick();
}

void Tutorial::StepBackward() {
    if (room_) room_->StopScripts();
    paused_ = 0;
    const uint32_t now = GetTickCount();
    if (itemIndex_ > 0) --itemIndex_;
    const TutorialRow* rows = table_.Rows();
    auto skip = [&](const TutorialRow& r) {
        const bool recent = r.tick != 0 && static_cast<uint32_t>(r.tick) + kBackSkipMs >= now;
        return r.action == kTutorialDelay || r.action == kTutorialStep || recent;
    };
    while (rows && itemIndex_ > 0 && skip(rows[itemIndex_])) --itemIndex_;
    delayCount_ = 0;
    Tick();
}

void Tutorial::Pause(bool on) {
    if (!on || paused_ || !Busy()) return;
    if (room_) room_->StopScripts();
    paused_ = 1;
    // The interrupted row plays again when the player goes on.
    if (itemIndex_ > 0) --itemIndex_;
    delayCount_ = 0;
    Tick();
    FlashControlHighlight(TutorialButton::kNext);
}

void Tutorial::GotoTopic(int topicIndex) {
    const int row = table_.FirstRowOfTopic(topicIndex);
    if (row < 0) return;
    paused_ = 0;
    itemIndex_ = row;
    delayCount_ = 0;
    Tick();
}

void Tutorial::EndTutorial() {
    if (!room_) return;
    room_->TutorialShowState(0, 0);
    room_->EndTutorial();
}

void Tutorial::PlayerInitiatedExpectedAction() {
    const TutorialRow* row = GetCurrentAction();
    if (row && row->topic != 0) NextRow();
}

void Tutorial::Retire() {
    FlashControlHighlight(0);
    for (zebProp* ring : highlights_) ring->Hide();
    for (TutorialButton* b : controlButtons_) b->Hide();
    for (int i = 0; i < topicCount_; ++i) topicButtons_[i]->Hide();
    progressBar_->Hide();
    if (!frame_->IsHidden() && room_) room_->SetBackgroundView(savedBackground_);
    frame_->Hide();
}

// ---- flashes and rings ----

void Tutorial::FlashControlHighlight(int id) {
    for (zebProp* flash : controlFlash_) {
        flash->SetCycle(nullptr);
        flash->Hide();
    }
    if (zebProp* flash = GetControlFlash(id)) {
        flash->Show();
        flash->SetCycle(new zebCycleFlash(0, false, true, nullptr, 0));
    }
}

void Tutorial::UpdateHighlights() {
    for (zebProp* ring : highlights_) {
        ring->SetCycle(nullptr);
        ring->Hide();
    }
    const TutorialRow* row = GetCurrentAction();
    if (!room_ || !row || !table_.IsPlayable(itemIndex_)) return;
    TutorialHighlight places[kHighlights] = {};
    room_->TutorialGetHighlightInfo(row->topic, row->state, table_.Rows()[itemIndex_ + 1].state, places);
    for (int i = 0; i < kHighlights; ++i) {
        const TutorialHighlight& h = places[i];
        if (h.kind < 1 || h.kind > 3) continue;
        zebProp* ring = highlights_[i];
        ring->SetView(kRingViews + h.kind - 1);
        ring->SetCel(0);
        ring->Posn(h.x - kRingCentreX, h.y - kRingCentreY);
        ring->SetCycle(new zebCycleForward);
        ring->Show();
    }
}
