/*
 * Drives one button of the tutorial bar, which is either a topic painted as nested rectangles or a
 * control without any. Controls leave frames_ null, and the layout and visibility code skips null
 * entries, so both kinds share it. A state change asks StyleFor for a row of kFrameStyles and a
 * label font, and PaintFrames then applies that row. A click is passed on to the Tutorial.
 */
#include "shell/rooms/TutorialButton.h"

#include "engine/core/zebRect.h"
#include "engine/text/zebFontTable.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "shell/rooms/Tutorial.h"

namespace {

struct FrameStyle {
    RGB outline[4];  // frames 0-3; black: none
    RGB fill;        // frame 4; black: none
};

// Other topic, current topic, pressed or lit, already passed.
const FrameStyle kFrameStyles[4] = {
    {{{0, 0, 0}, {133, 96, 168}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}},
    {{{0, 0, 0}, {45, 45, 70}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}},
    {{{0, 0, 0}, {242, 101, 34}, {255, 242, 0}, {0, 0, 0}}, {255, 242, 0}},
    {{{0, 0, 0}, {0, 113, 53}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}},
};

bool IsBlack(RGB c) { return c.red == 0 && c.green == 0 && c.blue == 0; }

}  // namespace

TutorialButton::TutorialButton(Tutorial* tutorial, int id) : tutorial_(tutorial) {
    id_ = id;
    if (!IsTopic()) return;
    for (zebRect*& frame : frames_) frame = new zebRect;
}

TutorialButton::~TutorialButton() {
    for (zebRect*& frame : frames_) {
        delete frame;
        frame = nullptr;
    }
}

// Pressed and highlighted share style 2 but use fonts 94 and 96. With current 3 and a normal
// state, topic 1 gets style 3 and font 97, topic 3 gets 1 and 95, and topic 4 keeps 0 and 94. A
// current of -1 is below each topic index, so a normal button gets 0.
void TutorialButton::StyleFor(int state, int mine, int current, int* style, int* font) {
    int s = 0, f = 94;
    if (state == kPressed) {
        s = 2;
    } else if (state == kHighlighted) {
        s = 2, f = 96;
    } else if (state == kNormal) {
        if (current == mine) s = 1, f = 95;
        if (current > mine) s = 3, f = 97;
    }
    if (style) *style = s;
    if (font) *font = f;
}

void TutorialButton::SetPri(int priority) {
    zebButton::SetPri(priority + kFrames);
    for (int k = 0; k < kFrames; ++k)
        if (frames_[k]) {
            // The constructor gives a frame no plane, so the first call here passes on the
            // button's plane and initialises the frame. plane_ therefore has to be set before this
            // runs; later calls change only the priority.
            if (!frames_[k]->IsInitialised()) {
                frames_[k]->SetPlane(plane_);
                frames_[k]->Init();
            }
            frames_[k]->SetPri(priority + k);
        }
}

void TutorialButton::SetSize(int width, int height) {
    zebButton::SetSize(width, height);
    // Each frame is one pixel smaller on every side than the one around it, matching the offset in
    // Posn: in a button of 100 by 40, frame 4 is 92 by 32.
    for (int k = 0; k < kFrames; ++k)
        if (frames_[k]) frames_[k]->SetSize(width - 2 * k, height - 2 * k);
    if (GetLabel()) PositionText();
}

void TutorialButton::Posn(int x, int y) {
    zebButton::Posn(x, y);
    for (int k = 0; k < kFrames; ++k)
        if (frames_[k]) frames_[k]->Posn(x + k, y + k);
}

void TutorialButton::Show() {
    // Setting the same state again recomputes the style, because the current topic may have moved
    // on while the button was hidden.
    SetState(GetState());
    zebButton::Show();
    for (zebRect* frame : frames_)
        if (frame) frame->Show();
}

void TutorialButton::Hide() {
    zebButton::Hide();
    for (zebRect* frame : frames_)
        if (frame) frame->Hide();
}

void TutorialButton::SetState(int state) {
    zebButton::SetState(state);
    // Controls stop here: they have no frames to paint, and their IDs are not topic indexes to
    // compare with the current one.
    if (!IsTopic()) return;
    int font = 94;
    StyleFor(state, id_, tutorial_ ? tutorial_->GetCurrentTopicIndex() : -1, &style_, &font);
    PaintFrames();
    if (zebText* label = GetLabel()) label->SetFont(font, -1, defaultFTColor);
}

void TutorialButton::PaintFrames() {
    const FrameStyle& style = kFrameStyles[style_];
    for (int k = 0; k < kFrames - 1; ++k) {
        if (!frames_[k]) continue;
        if (IsBlack(style.outline[k]))
            frames_[k]->ClearOutlineColor();
        else
            frames_[k]->SetOutlineColor(style.outline[k]);
        frames_[k]->MarkAsUpdated();
    }
    if (zebRect* inner = frames_[kFrames - 1]) {
        inner->SetInnerColor(style.fill);
        inner->MarkAsUpdated();
    }
}

void TutorialButton::DoClick() {
    if (!tutorial_) return;
    if (IsTopic()) {
        tutorial_->ClearClickTimers();
        tutorial_->GotoTopic(id_);
        return;
    }
    tutorial_->FlashControlHighlight(0);
    switch (id_) {
    case kNext: tutorial_->StepForward(); break;
    case kBack: tutorial_->StepBackward(); break;
    case kPause: tutorial_->Pause(true); break;
    case kEnd: tutorial_->EndTutorial(); break;
    default: DebugString("Tutorial: no control %d\n", id_); break;
    }
}
