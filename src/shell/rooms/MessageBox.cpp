/*
 * Blocks the caller inside Show until the box has an answer. Build turns the flags into a layout,
 * gives each used button a role (label, hotkeys, result code) and stores the codes in
 * buttonResult. RunLoop then spins until DoClick copies one of those codes to result and sets
 * done, or until ModalLoopMayGoOn refuses and DismissResult supplies the answer. The step hook is
 * shared by all boxes, while done and result belong to one box and must be reset before its loop
 * starts.
 */
#include "shell/rooms/MessageBox.h"

#include "engine/controls/zebButton.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"
#include "platform/app/VWindow.h"

namespace {

MessageBoxStep step;

enum Layout { kLayoutOK, kLayoutOKCancel, kLayoutYesNo, kLayoutYesNoCancel };

// The higher bit wins when several are set: flags 12 give Yes/No/Cancel, and flags 0 fall through
// to OK alone.
Layout LayoutOf(unsigned int flags) {
    if (flags & 8) return kLayoutYesNoCancel;
    if (flags & 4) return kLayoutYesNo;
    if (flags & 1) return kLayoutOKCancel;
    return kLayoutOK;
}

// Keys are character codes, 13 for Enter and 27 for Escape; a key2 of 0 means the button has no
// second hotkey.
struct ButtonRole {
    const char* label;
    int result;
    char key1;
    char key2;
};

constexpr ButtonRole kYesRole{"SID_GENERIC_YES", zebMessageBox::kYes, 13, 'y'};
constexpr ButtonRole kNoRole{"SID_GENERIC_NO", zebMessageBox::kNo, 27, 'n'};
constexpr ButtonRole kCancelRole{"SID_GENERIC_CANCEL", zebMessageBox::kCancel, 27, 0};
constexpr ButtonRole kOkRole{"SID_GENERIC_OK", zebMessageBox::kOK, 13, ' '};
constexpr ButtonRole kYesDefaultNoRole{"SID_GENERIC_YES", zebMessageBox::kYes, 'y', 0};
constexpr ButtonRole kNoDefaultRole{"SID_GENERIC_NO", zebMessageBox::kNo, 13, 'n'};

}  // namespace

void SetMessageBoxStep(MessageBoxStep s) { step = std::move(s); }

bool ModalLoopMayGoOn() {
    // The hook runs before the shell is checked, so it is called on every turn, even one on which
    // the shell is already done.
    const bool goOn = !step || step();
    // A forced quit marks the shell done: nobody is left to answer.
    return goOn && !(ZEBshell && ZEBshell->IsDone());
}

ShellMessageBox::ShellMessageBox(bool modal, zebPlane* parent) : zebDialogBox(modal, parent) {}

int ShellMessageBox::DismissResult(unsigned int flags) {
    switch (LayoutOf(flags)) {
    case kLayoutYesNoCancel: case kLayoutOKCancel: return kCancelRole.result;
    case kLayoutYesNo: return kNoRole.result;
    case kLayoutOK: break;
    }
    return kOkRole.result;
}

void ShellMessageBox::DoClick(int id) {
    // An id outside 0 to 2 still ends the box but leaves result as it was.
    if (id >= 0 && id <= 2) result = buttonResult[id];
    done = 1;
}

void ShellMessageBox::HandleEvent(zebEvent& event) {
    // The base class sees the event first, so a key that a button has claimed, or that has already
    // ended the box, is not answered twice.
    zebDialogBox::HandleEvent(event);
    if ((okOnly_ || defaultNo_) && !done && !event.IsClaimed() && event.type == kEventKeyPress &&
        event.keyCode == 27) {
        event.Claim();
        DoClick(okOnly_ ? 0 : 1);
    }
}

void ShellMessageBox::Build(const char* caption, const char* text, unsigned int flags, int view) {
    okOnly_ = LayoutOf(flags) == kLayoutOK;
    // The default-No flag counts only for a plain Yes/No box; combined with 8 it changes nothing.
    defaultNo_ = LayoutOf(flags) == kLayoutYesNo && (flags & kFlagDefaultNo) != 0;
    // The picture has to be set before the body is measured, since every position below derives
    // from its size.
    SetBackgroundView(view == -1 ? kDefaultView : view, 0);
    Center(0, 0);
    zebPlane::Show();
    // The visible body of the box, without its shadow.
    const sRECT& body = GetOpaqueRect();
    int w = body.right - body.left;
    int h = body.bottom - body.top;
    if (w <= 0 || h <= 0) {
        w = GetWidth();
        h = GetHeight();
    }
    AddText(nullptr, 0, caption, 73, w - 7, 25, 3, 3, 1, 48, -1);
    zebText* message = AddText(nullptr, 1, text, 31, w - 30, h - 60, 15, 30, 1, 48, -1);
    // All three buttons exist in every layout, so the code below can place or hide them freely;
    // unused ones end up hidden.
    zebButton* buttons[3];
    for (int id = 0; id < 3; ++id)
        buttons[id] = AddButton(nullptr, id, id == (defaultNo_ ? 1 : 0) ? kYesNoButtonView : kOtherButtonView, 0, 0,
                                1, "", 72, 75, 74, 72, 0);
    buttons[2]->Hide();
    // May raise h, so the buttons' y is worked out only afterwards.
    if (message) FitToMessage(*message, buttons[0]->GetHeight(), &h);
    const int w0 = buttons[0]->GetWidth();
    const int w1 = buttons[1]->GetWidth();
    const int y = h - buttons[0]->GetHeight() - kButtonMargin;

    const ButtonRole* roles[3] = {nullptr, nullptr, nullptr};
    switch (LayoutOf(flags)) {
    case kLayoutYesNoCancel:
        buttons[2]->Show();
        buttons[0]->Posn(1, y);
        buttons[1]->Posn(w / 3 + 1, y);
        buttons[2]->Posn(2 * (w / 3) + 1, y);
        roles[0] = &kYesRole;
        roles[1] = &kNoRole;
        roles[2] = &kCancelRole;
        break;
    case kLayoutYesNo:
    case kLayoutOKCancel:
        // The pair is centred with a gap of 10 when both are equally wide: with w 300 and widths
        // of 100, the buttons start at 45 and 155.
        buttons[0]->Posn((w - w0 - w1 - 10) / 2, y);
        buttons[1]->Posn(w / 2 + 5, y);
        roles[0] = LayoutOf(flags) == kLayoutYesNo ? &kYesRole : &kOkRole;
        roles[1] = LayoutOf(flags) == kLayoutYesNo ? &kNoRole : &kCancelRole;
        break;
    case kLayoutOK:
        buttons[0]->Posn((w - w0) / 2, y);
        buttons[1]->Hide();
        roles[0] = &kOkRole;
        break;
    }
    // With No the default, Enter moves to No and Yes keeps only its letter;
    // Escape, which No's button cannot take as well, is answered above.
    if (defaultNo_) {
        roles[0] = &kYesDefaultNoRole;
        roles[1] = &kNoDefaultRole;
    }
    for (int id = 0; id < 3; ++id) {
        // A hidden button has no role and gets no label, hotkey or result.
        if (!roles[id]) continue;
        buttons[id]->SetText(GSS(roles[id]->label));
        buttons[id]->SetHotkey(roles[id]->key1);
        if (roles[id]->key2) buttons[id]->SetHotkey2(roles[id]->key2);
        buttonResult[id] = roles[id]->result;
    }
}

void ShellMessageBox::FitToMessage(zebText& message, int buttonHeight, int* height) {
    // The message is centred between the caption and the bottom margin, and
    // must end above the buttons.
    auto fits = [&](int h) { return message.GetMinHeight() <= h - 2 * (buttonHeight + kButtonMargin + kButtonGap); };
    // The button allowance is doubled because centred text grows both ways: with buttons 30 high,
    // a picture 200 high holds a message of up to 200 - 2 * (30 + 13 + 2) = 110. Without a
    // picture, last is 0 and the loop is skipped.
    zebView* picture = GetBackgroundView();
    const int last = picture ? picture->LastCel() : 0;
    int h = *height;
    for (int cel = 1; cel <= last && !fits(h); ++cel) {
        SetBackgroundView(GetBackgroundViewNumber(), cel);
        const sRECT& body = GetOpaqueRect();
        h = body.bottom - body.top;
    }
    // The message was made for the old height, so only a new one calls for resizing it and
    // centring the box again.
    if (h == *height) return;
    *height = h;
    message.SetHeight(h - 60);
    Center(0, 0);
}

void ShellMessageBox::RunLoop(unsigned int flags) {
    while (!done) {
        if (!ModalLoopMayGoOn()) {
            // Leaves done at 0, so IsDone stays false for a box that ended unanswered.
            result = DismissResult(flags);
            break;
        }
        if (pApp) pApp->Idle();
        VWindow* window = GetWindow() ? GetWindow() : (pApp ? pApp->mainWindow : nullptr);
        if (window) window->TruePaintDirty();
    }
}

// The return value is 0 whatever was pressed; callers read the answer from result.
int ShellMessageBox::Show(const char* caption, char* text, unsigned int flags, int view) {
    done = 0;
    result = 0;
    Build(caption ? caption : "", text ? text : "", flags, view);
    RunLoop(flags);
    Hide();
    return 0;
}
